#include "engine/BatchStock.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "core/Err.h"
#include "core/GridRows.h"
#include "core/ItemAttributes.h"
#include "core/NumText.h"
#include "core/Public_Dec.h"
#include "core/Settings.h"
#include "engine/OpenBillStock.h"
#include "engine/PriceLookups.h"
#include "engine/UnitConversion.h"

namespace kavrol {

using namespace SalesGridLayout;

namespace {

// Sums of decimal quantities leave noise: a row holding less than this holds nothing.
constexpr double kNoStock = 1e-9;
constexpr qint64 kYellow = 65535;
const QString kAmount = QStringLiteral("0.00");
const QString kExpiryFormat = QStringLiteral("MMM-yyyy");

double number(const Recordset& rs, const char* column) {
    const Field f = rs[column];
    return f.isNull() ? 0.0 : f.toDouble();
}

// An expiry as stored or as a line shows it; a month and year alone ("Mar-2027") is the month's first day.
QDate expiryOf(const QString& text) {
    const QString s = text.trimmed();
    if (s.isEmpty()) return {};
    const QDate iso = QDate::fromString(s.left(10), Qt::ISODate);
    if (iso.isValid()) return iso;
    for (const QString& format : {QStringLiteral("dd/MM/yyyy"), kExpiryFormat, QStringLiteral("MMM/yyyy")}) {
        const QDate d = QLocale::c().toDate(s, format);
        if (d.isValid()) return d;
    }
    return {};
}

QDate expiryOf(const Field& f) {
    if (f.isNull()) return {};
    if (f.Value().typeId() == QMetaType::QDate) return f.Value().toDate();
    if (f.Value().typeId() == QMetaType::QDateTime) return f.Value().toDateTime().date();
    return expiryOf(f.Value().toString());
}

// Expiry ascending with none last, then batch number.
bool listedBefore(const BatchStockRow& a, const BatchStockRow& b) {
    if (a.expiry.isValid() != b.expiry.isValid()) return a.expiry.isValid();
    if (a.expiry != b.expiry) return a.expiry < b.expiry;
    return a.batchNo < b.batchNo;
}

// Sets a quantity against rows in their order, each giving at most what it holds; a quantity below 0
// (more came back than went out) goes to the first row.
void setAgainst(const std::vector<BatchStockRow*>& rows, double quantity) {
    if (rows.empty()) return;
    if (quantity < 0) {
        rows.front()->stock -= quantity;
        return;
    }
    for (BatchStockRow* row : rows) {
        if (!(quantity > 0)) break;
        const double given = std::clamp(row->stock, 0.0, quantity);
        row->stock -= given;
        quantity -= given;
    }
}

struct Movements {
    double sold = 0, salesReturned = 0, purchaseReturned = 0;
};

// A batch number test for the typed text, bound: the trimmed number begins with it. Empty without text.
struct BatchTest {
    QString sql;
    Binds binds;
};

BatchTest batchTest(const QString& text) {
    if (text.isEmpty()) return {};
    return {QStringLiteral(" AND SUBSTR(TRIM(BatchNo), 1, ?) = ?"), Binds{int(text.size()), text}};
}

// The batch's sold, sales-returned and purchase-returned quantities by trimmed batch number: for each way
// its rows write the batch number, the sums over the line tables' (ItemCode, BatchNo, series) indexes.
QHash<QString, Movements> movementsOf(int itemCode, bool filtered, int series, const QStringList& spellings) {
    struct Table {
        const char* alias;
        const char* lines;
        const char* seriesColumn;
    };
    constexpr Table tables[] = {{"Sold", "SALESITEMS", "SalesType"},
                                {"SalesReturned", "SALESRETURNITEMS", "Taxable"},
                                {"PurchaseReturned", "PURCHASERETURNITEMS", "FormNo"}};
    QStringList sums;
    Binds sumBinds;
    for (const Table& t : tables) {
        QString sum = QStringLiteral(
                          "(SELECT COALESCE(SUM(L.ItemQuantity), 0) FROM %1 L WHERE L.ItemCode = ? "
                          "AND L.BatchNo = B.BatchNo")
                          .arg(QLatin1String(t.lines));
        sumBinds << itemCode;
        if (filtered) {
            sum += QStringLiteral(" AND L.%1 = ?").arg(QLatin1String(t.seriesColumn));
            sumBinds << series;
        }
        sums << sum + QStringLiteral(") AS ") + QLatin1String(t.alias);
    }
    QHash<QString, Movements> out;
    // The batch numbers go in as a list of bound values, a few hundred to a statement.
    constexpr int kPerStatement = 400;
    for (int first = 0; first < spellings.size(); first += kPerStatement) {
        const QStringList chunk = spellings.mid(first, kPerStatement);
        Binds binds;
        for (const QString& batch : chunk) binds << batch;
        binds << sumBinds;
        const QString sql =
            QStringLiteral("WITH B (BatchNo) AS (VALUES %1) SELECT B.BatchNo, %2 FROM B")
                .arg(QStringList(chunk.size(), QStringLiteral("(CAST(? AS TEXT))")).join(QStringLiteral(", ")),
                     sums.join(QStringLiteral(", ")));
        for (Recordset rs = gConnection.OpenRecordset(sql, binds); !rs.eof(); rs.MoveNext()) {
            Movements& m = out[rs["BatchNo"].text().trimmed()];
            m.sold += number(rs, "Sold");
            m.salesReturned += number(rs, "SalesReturned");
            m.purchaseReturned += number(rs, "PurchaseReturned");
        }
    }
    return out;
}

// The rows of every batch that matches, with the stored quantities before any movement is set against them.
void readRows(int itemCode, const QString& text, bool filtered, int series, const BatchTest& test,
              std::vector<BatchStockRow>& opening, std::vector<BatchStockRow>& purchased, QStringList& spellings) {
    const auto matches = [&](const QString& batch) { return text.isEmpty() || batch.startsWith(text); };

    Recordset master = gConnection.OpenRecordset(
        QStringLiteral("SELECT MRPSaleRate, DealerSaleRate FROM ITEM WHERE ItemCode = ?"), {itemCode});
    const double mrp = master.eof() ? 0.0 : number(master, "MRPSaleRate");
    const double dealer = master.eof() ? 0.0 : number(master, "DealerSaleRate");
    for (Recordset rs = gConnection.OpenRecordset(
             QStringLiteral("SELECT BatchNo, ExpiryDate, ItemQuantity, SaleRate FROM ITEMOPENING WHERE ItemCode = ?"),
             {itemCode});
         !rs.eof(); rs.MoveNext()) {
        const QString batch = rs["BatchNo"].text().trimmed();
        if (!matches(batch)) continue;
        spellings << rs["BatchNo"].text();
        opening.push_back(
            {batch, expiryOf(rs["ExpiryDate"]), number(rs, "ItemQuantity"), number(rs, "SaleRate"), mrp, dealer, true});
    }
    std::stable_sort(opening.begin(), opening.end(), listedBefore);

    // Grouped in the order of the (ItemCode, BatchNo, ExpiryDate, SaleRate, MRPPrice, DealerPrice, ...)
    // index, which answers it alone; empty rates join the groups of 0 below.
    QString sql = QStringLiteral(
        "SELECT BatchNo, ExpiryDate, SaleRate, MRPPrice, DealerPrice, SUM(ItemQuantity) AS Qty FROM PURCHASEITEMS "
        "WHERE ItemCode = ?");
    Binds binds{itemCode};
    if (filtered) {
        sql += QStringLiteral(" AND PurchaseType = ?");
        binds << series;
    }
    sql += test.sql + QStringLiteral(" GROUP BY BatchNo, ExpiryDate, SaleRate, MRPPrice, DealerPrice");
    binds << test.binds;
    // Batch numbers that differ only in blanks around them, or expiries written two ways, are one group.
    std::map<std::tuple<QString, QDate, double, double, double>, BatchStockRow> groups;
    for (Recordset rs = gConnection.OpenRecordset(sql, binds); !rs.eof(); rs.MoveNext()) {
        const QString batch = rs["BatchNo"].text().trimmed();
        if (!matches(batch)) continue;
        spellings << rs["BatchNo"].text();
        BatchStockRow row{batch,
                          expiryOf(rs["ExpiryDate"]),
                          number(rs, "Qty"),
                          number(rs, "SaleRate"),
                          number(rs, "MRPPrice"),
                          number(rs, "DealerPrice"),
                          false};
        auto [it, added] = groups.try_emplace({row.batchNo, row.expiry, row.saleRate, row.mrp, row.dealer}, row);
        if (!added) it->second.stock += row.stock;
    }
    for (auto& [key, row] : groups) purchased.push_back(row);
    std::stable_sort(purchased.begin(), purchased.end(), listedBefore);
}

// The rows of one batch in list order, and its purchase groups alone.
struct BatchRows {
    std::vector<BatchStockRow*> all, purchases;
};

QHash<QString, BatchRows> byBatch(std::vector<BatchStockRow>& opening, std::vector<BatchStockRow>& purchased) {
    QHash<QString, BatchRows> batches;
    for (BatchStockRow& row : opening) batches[row.batchNo].all.push_back(&row);
    for (BatchStockRow& row : purchased) {
        batches[row.batchNo].all.push_back(&row);
        batches[row.batchNo].purchases.push_back(&row);
    }
    return batches;
}

// Every row with its stock under the one rule, the rows without stock still in place.
void stockedRows(int itemCode, const QString& batchText, int series, std::vector<BatchStockRow>& opening,
                 std::vector<BatchStockRow>& purchased) {
    const bool filtered = !CONTROLS.DCRequiredYN && series != 0;
    const QString text = batchText.trimmed();
    const BatchTest test = batchTest(text);
    QStringList spellings;
    readRows(itemCode, text, filtered, series, test, opening, purchased, spellings);
    spellings.removeDuplicates();
    const QHash<QString, Movements> movements = movementsOf(itemCode, filtered, series, spellings);
    const QHash<QString, BatchRows> batches = byBatch(opening, purchased);
    for (auto it = batches.cbegin(); it != batches.cend(); ++it) {
        const Movements m = movements.value(it.key());
        setAgainst(it->all, m.sold - m.salesReturned);
        setAgainst(it->purchases, m.purchaseReturned);
    }
}

// The quantity text of a stock: for an item with sub-units the count shown as units and sub-units.
QString quantityText(double stock) {
    if (!gSubQtyYN) return Format(stock, gQtyFormat);
    QString text = QStringLiteral("0.") + QString::number(std::llround(stock));
    return Format(CONVERT_TO_UOM(text, gSubQuantity), gQtyFormat);
}

double countOf(const QString& cell) {
    return gSubQtyYN ? CONVERT_TO_SUBUOM(Val(cell), gSubQuantity, gFormatDigits) : Val(cell);
}

// Writes the rows below the header, the MRP cell of each yellow. The grid grows once: it copies its cells
// on every change of size.
void writeRows(GridModel& grid, const std::vector<QStringList>& rows) {
    grid.setRows(1 + int(rows.size()));
    const int fill = grid.FillStyle();
    grid.setFillStyle(0);
    for (int i = 0; i < int(rows.size()); ++i) {
        const int row = i + 1;
        for (int col = 0; col < rows[i].size(); ++col) grid.setTextMatrix(row, col, rows[i][col]);
        grid.setRow(row);
        grid.setCol(4);
        grid.setCellBackColor(kYellow);
    }
    grid.setFillStyle(fill);
}

}  // namespace

std::vector<BatchStockRow> batchStockRows(int itemCode, const QString& batchText, int series) {
    std::vector<BatchStockRow> opening, purchased;
    stockedRows(itemCode, batchText, series, opening, purchased);
    std::vector<BatchStockRow> rows;
    for (const auto* part : {&opening, &purchased})
        for (const BatchStockRow& row : *part)
            if (row.stock > kNoStock) rows.push_back(row);
    return rows;
}

void Find_Restore_BatchStock(int itemCode, const QString& batchText, SalesDocument& form, bool lineEditing,
                             int billMode) {
    guarded("modSales", "Find_Restore_BatchStock", [&] {
        GridModel& grid = form.grdBatch();
        GridModel& lines = form.grdItem();
        grid.setRows(1);
        for (int r = 1; r < lines.Rows(); ++r) lines.setTextMatrix(r, Checked, QStringLiteral("0"));
        const bool expiryShown = IsExpiryDateRequired(itemCode);

        std::vector<BatchStockRow> rows = batchStockRows(itemCode, batchText, billMode);
        std::vector<BatchStockRow> opening, purchased;
        for (BatchStockRow& row : rows) (row.opening ? opening : purchased).push_back(row);
        // What the open bill takes of a batch, less what the edited bill gives back of it, set once against
        // the batch's rows with stock. A line of an asked batch that gives back is counted here.
        QSet<QString> asked;
        const QHash<QString, BatchRows> batches = byBatch(opening, purchased);
        for (auto it = batches.cbegin(); it != batches.cend(); ++it) {
            const QString& batch = it.key();
            const double held =
                Get_FormQty(itemCode, form, form.mode(), lineEditing, true, batch, false, 0, 0, QString(), 0);
            const double back = Get_RemovedFormQty(itemCode, form, form.mode(), lineEditing, true, batch, false, 0, 0);
            setAgainst(it->all, held - back);
            asked.insert(batch.toUpper());
        }

        std::vector<QStringList> listed;
        int serial = 0;
        for (const auto* part : {&opening, &purchased})
            for (const BatchStockRow& row : *part) {
                if (!(row.stock > kNoStock)) continue;
                ++serial;
                listed.push_back({row.batchNo,
                                  expiryShown && row.expiry.isValid() ? Format(row.expiry, kExpiryFormat) : QString(),
                                  quantityText(row.stock), Format(row.saleRate, kAmount), Format(row.mrp, kAmount),
                                  Format(row.dealer, kAmount), QStringLiteral(" %1 ").arg(serial)});
            }

        // Lowered lines of a saved bill whose batch no row above took in: what they give back, on its own.
        for (int r = 1; r < lines.Rows(); ++r) {
            if (Val(lines.TextMatrix(r, Checked)) != 0 || Val(lines.TextMatrix(r, ItemCode)) != itemCode) continue;
            const double saved = Val(lines.TextMatrix(r, RestoredQty));
            if (!(saved > 0) || !(saved > Val(lines.TextMatrix(r, Quantity)))) continue;
            const QString batch = lines.TextMatrix(r, BatchNo).trimmed();
            if (asked.contains(batch.toUpper())) continue;
            QString expiry;
            if (expiryShown) {
                const QString cell = lines.TextMatrix(r, ExpDate).trimmed();
                const QDate date = expiryOf(cell);
                expiry = date.isValid() ? Format(date, kExpiryFormat) : cell;
            }
            const double freed = countOf(lines.TextMatrix(r, RestoredQty)) - countOf(lines.TextMatrix(r, Quantity));
            ++serial;
            listed.push_back({batch, expiry, quantityText(freed),
                              Format(Get_SalePriceFromBatch(itemCode, batch), QString()),
                              QStringLiteral(" - %1.").arg(serial), QString(), QString()});
        }

        writeRows(grid, listed);
        if (grid.Rows() > 1) {
            grid.setRow(1);
            Select_GridRow(grid, 1, 0, 1, grid.Cols() - 1);
        }
    });
}

}  // namespace kavrol
