#include "printing/engine/LayoutText.h"

#include "core/Err.h"
#include "core/NumText.h"

namespace kavrol {

namespace {

bool isClosing(QChar c) { return c == QLatin1Char(']') || c == QLatin1Char('}'); }

}  // namespace

QString Get_Field(int position, const QString& text, const QString& /*separator*/) {
    return guarded("modPreFormat", "Get_Field", QString(), [&] {
        if (text.trimmed().isEmpty()) return QString();
        const int comma = text.indexOf(QLatin1Char(','), position);
        if (comma < 0) return QString();
        return text.mid(position + 1, comma - position - 1);
    });
}

QString Get_FontBold(PrintState& run, const QString& text, int position) {
    return guarded("modPreFormat", "Get_FontBold", QStringLiteral("False"), [&] {
        run.cellSize = 0;
        if (position < 0 || position >= text.size() || text.at(position) != QLatin1Char(','))
            return QStringLiteral("False");
        for (int i = position + 1; i < text.size() && !isClosing(text.at(i)); ++i) {
            const QChar letter = text.at(i).toUpper();
            if (letter != QLatin1Char('B') && letter != QLatin1Char('N')) continue;
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char(',')) {
                for (int j = i + 2; j < text.size() && !isClosing(text.at(j)); ++j) {
                    if (!text.at(j).isDigit()) continue;
                    QString digits(text.at(j));
                    if (j + 1 < text.size() && text.at(j + 1).isDigit()) digits += text.at(j + 1);
                    run.cellSize = digits.toInt();
                    break;
                }
            }
            return QString(letter);
        }
        return QStringLiteral("False");
    });
}

QString Arange(const QString& text, int width, int align) {
    return guarded("modPreFormat", "Arange", QString(), [&] {
        if (width < 0) raiseError(5, QStringLiteral("Kavrol"), QStringLiteral("Invalid procedure call or argument"));
        if (text.size() > width) return text.left(width);
        const int d = width - int(text.size());
        switch (align) {
            case 0:
                return text + QString(d, QLatin1Char(' '));
            case 2:
                return QString(d, QLatin1Char(' ')) + text;
            case 1: {
                const int h = int(Round(d / 2.0));
                return QString(h, QLatin1Char(' ')) + text + QString(d - h, QLatin1Char(' '));
            }
            default:
                return QString();
        }
    });
}

SectionCell readCell(const QString& text, int position) {
    SectionCell cell;
    if (text.at(position) == QLatin1Char('$')) {
        int end = position + 1;
        while (end < text.size() && text.at(end) != QLatin1Char(',') && text.at(end) != QLatin1Char('{')) ++end;
        cell.content = text.mid(position + 1, end - position - 1);
    } else {
        cell.content = Get_Field(position, text);
    }
    cell.firstComma = text.indexOf(QLatin1Char(','), position + 1);
    if (cell.firstComma < 0) return cell;
    cell.secondComma = text.indexOf(QLatin1Char(','), cell.firstComma + 1);
    if (cell.secondComma < 0) return cell;
    cell.width = int(Round(Val(text.mid(cell.firstComma + 1, cell.secondComma - cell.firstComma - 1))));
    if (cell.secondComma + 1 < text.size()) cell.alignLetter = text.at(cell.secondComma + 1);
    switch (cell.alignLetter.toUpper().unicode()) {
        case 'L':
            cell.alignment = 0;
            break;
        case 'C':
            cell.alignment = 1;
            break;
        case 'R':
            cell.alignment = 2;
            break;
        default:
            cell.alignment = -1;
    }
    return cell;
}

bool sectionShowsFreeQuantity(const QString& text) {
    for (int i = text.indexOf(QLatin1Char('[')); i >= 0; i = text.indexOf(QLatin1Char('['), i + 1))
        if (Get_Field(i, text).toUpper() == QLatin1String("FREE QUANTITY")) return true;
    return false;
}

bool walkSection(const QString& text, SectionVisitor& visitor, bool taxCells) {
    auto opensCell = [&](QChar c) {
        return c == QLatin1Char('[') || c == QLatin1Char('{') || (taxCells && c == QLatin1Char('$'));
    };
    int i = 0;
    while (i < text.size()) {
        const QChar c = text.at(i);
        if (opensCell(c)) {
            int resume = i + 1;
            if (!visitor.cell(text, i, false, resume)) return false;
            i = resume;
        } else if (c == QLatin1Char('<')) {
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('/')) {
                ++i;
                continue;
            }
            const int close = text.indexOf(QLatin1Char('>'), i + 1);
            if (close < 0) {
                ++i;
                continue;
            }
            int cellAt = -1;
            for (int j = i + 1; j < close && cellAt < 0; ++j)
                if (text.at(j) == QLatin1Char('[') || text.at(j) == QLatin1Char('{')) cellAt = j;
            if (cellAt >= 0) {
                int resume = cellAt + 1;
                if (!visitor.cell(text, cellAt, true, resume)) return false;
                i = resume;
            } else {
                const QString word = text.mid(i + 1, close - i - 1).toUpper();
                i = close + 1;
                if (word == QLatin1String("BR")) {
                    if (!visitor.lineEnd()) return false;
                } else if (word != QLatin1String("PH") && word != QLatin1String("PB") && word != QLatin1String("PF")) {
                    if (!visitor.unknownTag(word)) return false;
                }
            }
        } else {
            ++i;
        }
    }
    return true;
}

}  // namespace kavrol
