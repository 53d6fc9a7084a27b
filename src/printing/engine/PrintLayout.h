#pragma once
// The stored print layouts (PRINTINGPREFORMAT): one row per layout with its header, body and footer
// section texts, the body records per page, the font and the document kind.
#include <QString>
#include <optional>

namespace kavrol {

// The document kind words, by FormatCode 1 to 11 (8, the transfer in, has none of its own).
QString documentKindWord(int formatCode);

struct PrintLayout {
    qint64 FormatNo = 0;
    QString FormatID;
    QString FormatName;
    QString PHeaderText;
    QString PBodyText;
    QString PFooterText;
    int PBodyLines = 0;
    QString FontName;
    double FontSize = 0;
    int FormatCode = 0;
    qint64 BankCode = 0;
    int DefaultNumber = 0;
};

// The layout of the number; nothing when there is no row. Null columns read as empty text or 0.
std::optional<PrintLayout> readPrintLayout(qint64 formatNo);

// The section text of the layout: column "PHeaderText", "PBodyText" or "PFooterText" (any other name
// is refused); nothing when the layout has no row, "" for a Null text.
std::optional<QString> readSectionText(qint64 formatNo, const QString& section);

// PBodyLines of the layout; 0 when there is no row, and 0 with the failure logged when the value is no
// number.
int Get_BodyLines(qint64 formatNo);

// The layout's "FontName" or "FontSize" as text; "" when there is no row. Other column names are refused
// (logged, "").
QString Get_Font(qint64 formatNo, const QString& column);

}  // namespace kavrol
