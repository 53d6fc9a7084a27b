#include "printing/engine/TaxTotals.h"

#include <QStringList>
#include <optional>

#include "core/Err.h"
#include "core/NumText.h"
#include "core/Public_Dec.h"
#include "engine/FormulaExpression.h"
#include "printing/engine/FieldCatalogue.h"
#include "printing/engine/LookupQuery.h"

namespace kavrol {

namespace {

constexpr int kTaxCells = 12;

QString marker(int cell) { return QLatin1Char('[') + QString::number(cell) + QLatin1Char(']'); }

// An amount as the arithmetic reads it: a point, no grouping, no exponent, only the decimals needed.
QString plainNumber(double value) {
    QString text = QString::number(value, 'f', 10);
    while (text.contains(QLatin1Char('.')) && (text.endsWith(QLatin1Char('0')) || text.endsWith(QLatin1Char('.'))))
        text.chop(1);
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

}  // namespace

QString taxCellColumn(int cell) {
    if (cell == 0) return QStringLiteral("TotalPrice");
    if (cell == 1) return QStringLiteral("PFCharges");
    if (cell <= 8) return QStringLiteral("SalesTax%1").arg(cell - 1, 2, 10, QLatin1Char('0'));
    return QStringLiteral("SalesOtherCharges%1").arg(cell - 8, 2, 10, QLatin1Char('0'));
}

double Get_TaxTotal(PrintState& run, const QString& text, const QString& delimiter) {
    return guarded("modPreFormat", "Get_TaxTotal", 0.0, [&] {
        const QStringList pieces = text.split(delimiter);
        if (pieces.size() < 2)
            raiseError(kErrSubscriptOutOfRange, QStringLiteral("Kavrol"), QStringLiteral("Subscript out of range"));
        const QString expression = pieces.at(1);
        QString working = expression;
        QStringList named;
        for (int cell = 0; cell < kTaxCells; ++cell)
            if (expression.contains(marker(cell))) named << taxCellColumn(cell);
        if (!named.isEmpty()) {
            Recordset rs = gConnection.OpenRecordset(
                QStringLiteral("SELECT %1 FROM SALES WHERE SalesNo = ?").arg(named.join(QStringLiteral(", "))),
                {run.docNo});
            if (rs.eof()) raiseError(3021, QStringLiteral("Kavrol"), QStringLiteral("No current record."));
            for (int cell = 0; cell < kTaxCells; ++cell)
                if (expression.contains(marker(cell)))
                    working.replace(marker(cell), plainNumber(rs.Fields(taxCellColumn(cell)).toDouble()));
        }
        // The layout's text is read as arithmetic and nothing else: it never reaches the database.
        const std::optional<double> value = evaluateArithmetic(working);
        if (!value) raiseError(kErrTypeMismatch, QStringLiteral("Kavrol"), QStringLiteral("Syntax error in tax cell."));
        return Val(Format(*value, QStringLiteral("0.00")));
    });
}

QString Get_SalesTaxSum(PrintState& run, const QString& column, const QString& settingsColumn) {
    return guarded("modPreFormat", "Get_SalesTaxSum", QString(), [&] {
        if (run.docKind != QLatin1String("SALES"))
            raiseError(3021, QStringLiteral("Kavrol"), QStringLiteral("No current record."));
        const QVariant sum =
            firstValue(QStringLiteral("SELECT SUM(S.%1) FROM SALESITEMS S WHERE S.SalesNo = ? AND S.TaxPercentage = "
                                      "(SELECT C.%2 FROM CONTROLS C)")
                           .arg(checkedColumn(QStringLiteral("SALESITEMS"), column),
                                checkedColumn(QStringLiteral("CONTROLS"), settingsColumn)),
                       {run.docNo});
        return sum.isNull() ? QStringLiteral("0") : valueText(sum);
    });
}

}  // namespace kavrol
