#include "printing/engine/PrintLayout.h"

#include <QStringList>

#include "core/Database.h"
#include "core/Public_Dec.h"
#include "core/numbering/Counters.h"

namespace kavrol {

namespace {

// A column name from the given fixed list, spelled as the list spells it; raises for any other.
QString fixedColumn(const QString& column, const QStringList& allowed) {
    for (const QString& name : allowed)
        if (name.compare(column, Qt::CaseInsensitive) == 0) {
            requireIdentifier(name);
            return name;
        }
    raiseDbError(QStringLiteral("Item cannot be found in the collection corresponding to the requested name or "
                                "ordinal."),
                 3265);
}

}  // namespace

QString documentKindWord(int formatCode) {
    static const char* const words[] = {
        "SALES",        "SALESORDER", "DC",      "PO", "RECEIPT", "PAYMENT", "ITEM TRANSFER OUT", "ITEM TRANSFER IN",
        "CHEQUE PRINT", "KOT",        "DELIVERY"};
    if (formatCode < 1 || formatCode > 11) return QString();
    return QString::fromLatin1(words[formatCode - 1]);
}

std::optional<PrintLayout> readPrintLayout(qint64 formatNo) {
    const Recordset rs = gConnection.OpenRecordset(
        QStringLiteral("SELECT FormatNo, FormatID, FormatName, PHeaderText, PBodyText, PFooterText, PBodyLines, "
                       "FontName, FontSize, FormatCode, BankCode, DefaultNumber FROM PRINTINGPREFORMAT "
                       "WHERE FormatNo = ?"),
        {formatNo});
    if (rs.eof()) return std::nullopt;
    auto number = [&](const char* name) { return rs[name].isNull() ? 0.0 : rs[name].toDouble(); };
    PrintLayout layout;
    layout.FormatNo = qint64(number("FormatNo"));
    layout.FormatID = rs["FormatID"].text();
    layout.FormatName = rs["FormatName"].text();
    layout.PHeaderText = rs["PHeaderText"].text();
    layout.PBodyText = rs["PBodyText"].text();
    layout.PFooterText = rs["PFooterText"].text();
    layout.PBodyLines = int(number("PBodyLines"));
    layout.FontName = rs["FontName"].text();
    layout.FontSize = number("FontSize");
    layout.FormatCode = int(number("FormatCode"));
    layout.BankCode = qint64(number("BankCode"));
    layout.DefaultNumber = int(number("DefaultNumber"));
    return layout;
}

std::optional<QString> readSectionText(qint64 formatNo, const QString& section) {
    const QString column = fixedColumn(
        section, {QStringLiteral("PHeaderText"), QStringLiteral("PBodyText"), QStringLiteral("PFooterText")});
    const Recordset rs = gConnection.OpenRecordset(
        QStringLiteral(" Select %1 from PrintingPreFormat where FormatNo = ?").arg(column), {formatNo});
    if (rs.eof()) return std::nullopt;
    return rs.Fields(0).text();
}

int Get_BodyLines(qint64 formatNo) {
    return guarded("modPreFormat", "Get_BodyLines", 0, [&] {
        const Recordset rs = gConnection.OpenRecordset(
            QStringLiteral(" Select PBodyLines from PRINTINGPREFORMAT where FormatNo = ?"), {formatNo});
        if (rs.eof()) return 0;
        return rs.Fields(0).toInt();
    });
}

QString Get_Font(qint64 formatNo, const QString& column) {
    return guarded("modPreFormat", "Get_Font", QString(), [&] {
        const QString name = fixedColumn(column, {QStringLiteral("FontName"), QStringLiteral("FontSize")});
        const Recordset rs = gConnection.OpenRecordset(
            QStringLiteral(" Select %1 from PRINTINGPREFORMAT where FormatNo = ?").arg(name), {formatNo});
        if (rs.eof()) return QString();
        return rs.Fields(0).text();
    });
}

}  // namespace kavrol
