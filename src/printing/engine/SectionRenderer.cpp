#include "printing/engine/SectionRenderer.h"

#include <QStringList>

#include "core/Err.h"
#include "core/PrintLines.h"
#include "core/Settings.h"
#include "platform/MsgBox.h"
#include "platform/Printer.h"
#include "printing/engine/FieldCatalogue.h"
#include "printing/engine/LayoutText.h"
#include "printing/engine/PrintLayout.h"

namespace kavrol {

namespace {

constexpr QChar kEsc(27);

// Two-line texts: the catalogue answers their first call with the field's own name.
bool isTwoLineMark(const QString& value, bool inTag) {
    static const QStringList rupees = {QStringLiteral("RUPEES IN WORDS LINE01"),
                                       QStringLiteral("RUPEES IN WORDS LINE02")};
    static const QStringList others = [] {
        QStringList names = {
            QStringLiteral("PAYMENT TERMS LINE01"),       QStringLiteral("PAYMENT TERMS LINE02"),
            QStringLiteral("NARRATION LINE01"),           QStringLiteral("NARRATION LINE02"),
            QStringLiteral("CEX AMOUNT IN WORDS LINE01"), QStringLiteral("CEX AMOUNT IN WORDS LINE02")};
        for (int slot = 1; slot <= 10; ++slot)
            for (int line = 1; line <= 2; ++line)
                names << QStringLiteral("CHARGES%1AMOUNTINWORDSLINE%2").arg(slot).arg(line);
        return names;
    }();
    return rupees.contains(value) || (!inTag && others.contains(value));
}

// A tax amount in its shortest text: 1070.50 as 1070.5, 1070.00 as 1070.
QString plainNumber(double value) {
    QString text = QString::number(value, 'f', 2);
    while (text.endsWith(QLatin1Char('0'))) text.chop(1);
    if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    if (text == QLatin1String("-0")) text = QStringLiteral("0");
    return text;
}

bool onlyBlanks(const QString& text) {
    for (QChar c : text)
        if (c != QLatin1Char(' ')) return false;
    return true;
}

class Renderer : public SectionVisitor {
  public:
    Renderer(PrintState& run, bool lastPage, bool preview)
        : run_(run), lastPage_(lastPage), preview_(preview), codes_(!preview && run.textMode) {}

    void render(const QString& text) {
        if (!walkSection(text, *this, true)) return;
        if (!onlyBlanks(line_)) writeLine();
    }

    bool cell(const QString& text, int position, bool inTag, int& resume) override {
        switch (text.at(position).unicode()) {
            case '[':
                return fieldCell(text, position, inTag, resume);
            case '{':
                return textCell(text, position, inTag, resume);
            default:
                return taxCell(text, position, resume);
        }
    }

    bool lineEnd() override {
        const bool dropped = fieldOnLine_ && run_.zeroCheck && CONTROLS.ZeroValueDisplay != 1 && run_.checkAmount <= 0;
        if (!dropped) writeLine();
        line_.clear();
        firstCode_ = true;
        fieldOnLine_ = false;
        return true;
    }

    bool unknownTag(const QString&) override {
        MsgBox(QStringLiteral(" Error in Codings "), vbOKOnly);
        return false;
    }

  private:
    bool fieldCell(const QString& text, int position, bool inTag, int& resume) {
        const QString name = Get_Field(position, text);
        const QString upper = name.toUpper();
        if (upper == QLatin1String("ITEM NOTES LINE01"))
            notesLine_ = 1;
        else if (upper == QLatin1String("ITEM NOTES LINE02"))
            notesLine_ = 2;
        else if (upper == QLatin1String("ITEM NOTES LINE03"))
            notesLine_ = 3;
        else
            notesLine_ = 0;
        QString value = Get_DBField(run_, name, lastPage_, 0);
        fieldOnLine_ = true;
        const SectionCell cell = readCell(text, position);
        if (!cell.complete()) return true;
        if (isTwoLineMark(value, inTag)) value = Get_DBField(run_, value, lastPage_, cell.width);
        const auto [bold, size] = preview_ ? std::pair(false, 0) : fieldWeight(text, cell);
        if (cell.alignment < 0) {
            if (preview_ || inTag)
                MsgBox(QStringLiteral("Error in Codings"), vbInformation);
            else
                MsgBox(QStringLiteral("Error on Coding"), vbInformation);
            return false;
        }
        const int w = cell.width;
        int align = cell.alignment;
        if (notesLine_ > 0) {
            const int from = (notesLine_ - 1) * w;
            value = value.size() > from ? value.mid(from) : QString();
            align = 0;
        }
        append(value, w, align, bold, size);
        resume = cell.secondComma + 1;
        return true;
    }

    bool textCell(const QString& text, int position, bool inTag, int& resume) {
        const SectionCell cell = readCell(text, position);
        if (!cell.complete()) return true;
        const auto [bold, size] = preview_ ? std::pair(false, 0) : fontPart(text, cell);
        if (cell.alignment < 0) {
            if (inTag && !preview_)
                MsgBox(QStringLiteral("Error on Coding"), vbInformation);
            else
                MsgBox(QStringLiteral("Error in Codings"), vbInformation);
            return false;
        }
        append(cell.content, cell.width, cell.alignment, bold, size);
        resume = cell.secondComma + 1;
        return true;
    }

    bool taxCell(const QString& text, int position, int& resume) {
        const SectionCell cell = readCell(text, position);
        run_.taxExpr = QLatin1Char('$') + cell.content;
        bool namesCell = false;
        for (int k = 0; k < 12; ++k) {
            run_.taxCellSplit[k] = run_.taxExpr.split(QStringLiteral("[%1]").arg(k));
            namesCell = namesCell || run_.taxCellSplit[k].size() > 1;
        }
        const QString value =
            namesCell ? plainNumber(Get_TaxTotal(run_, run_.taxExpr, QStringLiteral("$"))) : QString();
        if (!cell.complete()) return true;
        if (cell.alignment < 0) {
            MsgBox(QStringLiteral("Error in Codings"), vbInformation);
            return false;
        }
        if (!value.isEmpty() && notesLine_ == 0) line_ += Arange(value, cell.width, cell.alignment);
        resume = cell.secondComma + 1;
        return true;
    }

    // The font part of a text cell (either mode) or of a field cell in text mode, read freely.
    std::pair<bool, int> fontPart(const QString& text, const SectionCell& cell) {
        const bool bold = Get_FontBold(run_, text, cell.secondComma + 2) == QLatin1String("B");
        return {bold, run_.cellSize != 0 ? run_.cellSize : run_.sizeLevel};
    }

    // A field cell on the page printer reads its font part at fixed places after the alignment letter.
    std::pair<bool, int> fieldWeight(const QString& text, const SectionCell& cell) {
        if (run_.textMode) return fontPart(text, cell);
        auto at = [&](int offset) {
            return cell.secondComma + offset < text.size() ? text.at(cell.secondComma + offset) : QChar();
        };
        const bool bold = at(3) == QLatin1Char('B') || at(3) == QLatin1Char('b');
        int size = run_.sizeLevel;
        if (at(5).isDigit()) {
            size = at(5).digitValue();
            if (at(6).isDigit()) size = size * 10 + at(6).digitValue();
        }
        return {bold, size};
    }

    void append(const QString& value, int width, int align, bool bold, int size) {
        bold_ = bold;
        size_ = size;
        if (codes_) {
            line_ += cellControlCodes(size, bold, firstCode_);
            firstCode_ = false;
        }
        line_ += Arange(value, width, align);
    }

    void writeLine() {
        if (preview_)
            PrintLine(true, run_.fileNo, line_);
        else
            Print_FormatLine(run_, line_, bold_, size_);
    }

    PrintState& run_;
    const bool lastPage_;
    const bool preview_;
    const bool codes_;
    QString line_;
    bool bold_ = false;
    int size_ = 0;
    bool firstCode_ = true;
    bool fieldOnLine_ = false;
    int notesLine_ = 0;
};

}  // namespace

QString cellControlCodes(int sizeLevel, bool bold, bool first) {
    QString codes;
    if (first) codes += kEsc + QLatin1Char('@');
    if (bold) codes += kEsc + QLatin1Char('E');
    switch (sizeLevel) {
        case 1:
            return codes + (first ? QStringLiteral("\x12\x0f") : QStringLiteral("\x0f"));
        case 2:
            return codes + kEsc + QLatin1Char('M');
        case 4:
            return codes + (first ? QStringLiteral("\x12\x0e") : QStringLiteral("\x0e"));
        default:
            return codes + (first ? QStringLiteral("\x12\x12") : QStringLiteral("\x12"));
    }
}

void Print_Page(PrintState& run, qint64 formatNo, const QString& section, bool lastPage, int fontSize) {
    guarded("modPreFormat", "Print_Page", [&] {
        run.sizeLevel = fontSize == 0 ? 10 : fontSize;
        const std::optional<QString> text = readSectionText(formatNo, section);
        if (!text) return;
        Renderer(run, lastPage, false).render(*text);
    });
}

void Print_Page_Dup(PrintState& run, qint64 formatNo, const QString& section, bool lastPage) {
    guarded("modPreFormat", "Print_Page_Dup", [&] {
        const std::optional<QString> text = readSectionText(formatNo, section);
        if (!text) return;
        Renderer(run, lastPage, true).render(*text);
    });
}

void Print_FormatLine(PrintState& run, const QString& line, bool bold, int size) {
    guarded("modPreFormat", "Print_FormatLine", [&] {
        if (run.textMode) {
            PrintLine(true, run.fileNo, line);
            return;
        }
        PrintObject& printer = currentPrinter();
        const QString font = printer.FontName().toUpper();
        if (font == QLatin1String("COURIER NEW") || font == QLatin1String("LUCIDA CONSOLE"))
            printer.setFontSize(size < 1 ? run.sizeLevel : size);
        printer.setFontBold(bold);
        PrintLine(false, run.fileNo, line);
        printer.setFontBold(false);
    });
}

}  // namespace kavrol
