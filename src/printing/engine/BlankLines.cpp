// The blank rows that complete the last page's body (declared with what the print run calls,
// engine/FieldCatalogue.h).
#include "core/Err.h"
#include "core/Public_Dec.h"
#include "platform/MsgBox.h"
#include "printing/engine/FieldCatalogue.h"
#include "printing/engine/LayoutText.h"
#include "printing/engine/LookupQuery.h"

namespace kavrol {

namespace {

// The layout's section text; no row gives an invalid value.
QVariant sectionText(qint64 formatNo, const QString& column) {
    return firstValue(QStringLiteral("SELECT %1 FROM PRINTINGPREFORMAT WHERE FormatNo = ?")
                          .arg(checkedColumn(QStringLiteral("PRINTINGPREFORMAT"), column)),
                      {formatNo});
}

bool startsWithBr(const QString& text, int position) {
    return text.mid(position + 1, 2).compare(QLatin1String("BR"), Qt::CaseInsensitive) == 0;
}

}  // namespace

QString Get_EmptyLine(qint64 formatNo, const QString& column) {
    return guarded("modPreFormat", "Get_EmptyLine", QString(), [&] {
        const QVariant stored = sectionText(formatNo, column);
        if (!stored.isValid()) return QString();
        const QString text = Field(column, stored).toString();
        QString line;
        for (int i = 0; i < text.size(); ++i) {
            QChar c = text.at(i);
            if (c == QLatin1Char('<')) {
                if (text.mid(i + 1, 1) == QLatin1String("/")) continue;
                if (startsWithBr(text, i)) break;
                // An opening mark: passed over up to the cell that follows it.
                int next = i + 1;
                while (next < text.size() && text.at(next) != QLatin1Char('[') && text.at(next) != QLatin1Char('{'))
                    ++next;
                if (next >= text.size()) break;
                i = next;
                c = text.at(i);
            }
            if (c != QLatin1Char('[') && c != QLatin1Char('{')) continue;
            const SectionCell cell = readCell(text, i);
            if (!cell.complete()) continue;
            if (cell.alignment < 0) {
                MsgBox(QStringLiteral("Error in Codings"), vbInformation);
                return QString();
            }
            if (c == QLatin1Char('[')) {
                if (cell.width < 0)
                    raiseError(kErrInvalidProcedureCall, QStringLiteral("Kavrol"),
                               QStringLiteral("Invalid procedure call or argument"));
                line += QString(cell.width, QLatin1Char(' '));
            } else {
                QString shown = Get_Field(i, text);
                // A bar keeps its place, so that the blank rows continue the ruled columns.
                if (!shown.isEmpty() && shown != QLatin1String("|")) shown = QString(shown.size(), QLatin1Char(' '));
                line += Arange(shown, cell.width, cell.alignment);
            }
            i = cell.secondComma;
        }
        return line.trimmed().isEmpty() ? QString() : line;
    });
}

int Get_BrCount(qint64 formatNo) {
    return guarded("modPreFormat", "Get_BrCount", 0, [&] {
        const QString text = valueText(sectionText(formatNo, QStringLiteral("PBodyText")));
        if (text.trimmed().isEmpty()) return 0;
        int count = 0;
        for (int i = text.indexOf(QLatin1Char('<')); i >= 0; i = text.indexOf(QLatin1Char('<'), i + 1))
            if (startsWithBr(text, i)) ++count;
        return count + 1;
    });
}

}  // namespace kavrol
