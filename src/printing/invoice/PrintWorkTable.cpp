#include "printing/invoice/PrintWorkTable.h"

#include <QSet>
#include <QStringList>
#include <atomic>
#include <mutex>

#include "core/Err.h"
#include "core/Public_Dec.h"
#include "core/RunningCounters.h"

namespace kavrol {

namespace {

// The keys of this program's runs under way: rows of this counter under any other key were left behind
// by a run that ended before it could delete them.
std::mutex runsMutex;
QSet<QString> runsUnderWay;
std::atomic<qint64> lastRun{0};

// Batch numbers and expiry dates count only for items that need a batch number.
const QString kBatchNo = QStringLiteral("CASE WHEN I.BatchNoRequired = 1 THEN S.BatchNo END");
const QString kExpiryDate = QStringLiteral("CASE WHEN I.BatchNoRequired = 1 THEN S.ExpiryDate END");

void deleteLeftovers() {
    const QString counter = thisCounter() + QLatin1Char('/');
    Binds binds{int(counter.size()), counter};
    {
        std::lock_guard lock(runsMutex);
        for (const QString& key : runsUnderWay) binds << key;
    }
    const QString keys = QStringList(binds.size() - 2, QStringLiteral("?")).join(QStringLiteral(", "));
    // Rows without a key come from a program that emptied the whole table at each print.
    gConnection.Execute(QStringLiteral("DELETE FROM SALESITEMSPRINT WHERE RunKey IS NULL OR "
                                       "(SUBSTR(RunKey, 1, ?) = ? AND RunKey NOT IN (%1))")
                            .arg(keys),
                        binds);
}

}  // namespace

PrintWorkRows::~PrintWorkRows() { release(); }

void PrintWorkRows::release() {
    if (key_.isEmpty()) return;
    clear();
    {
        std::lock_guard lock(runsMutex);
        runsUnderWay.remove(key_);
    }
    key_.clear();
}

const QString& PrintWorkRows::takeKey() {
    if (key_.isEmpty()) {
        key_ = counterSessionName() + QLatin1Char('/') + QString::number(++lastRun);
        std::lock_guard lock(runsMutex);
        runsUnderWay.insert(key_);
    }
    return key_;
}

void PrintWorkRows::clear() {
    if (key_.isEmpty()) return;
    guarded("modSales", "Save_SalesItemsTempForPrint",
            [&] { gConnection.Execute(QStringLiteral("DELETE FROM SALESITEMSPRINT WHERE RunKey = ?"), {key_}); });
}

bool Save_SalesItemsTempForPrint(PrintWorkRows& rows, const QString& billNo) {
    const QString key = rows.takeKey();
    const bool filled = guarded("modSales", "Save_SalesItemsTempForPrint", false, [&] {
        DbTransaction fill(gConnection);
        deleteLeftovers();
        gConnection.Execute(QStringLiteral("DELETE FROM SALESITEMSPRINT WHERE RunKey = ?"), {key});
        const QString groups = QStringLiteral(
                                   "S.SalesNo, S.OrderNo, S.DCNo, S.Salesman, S.ItemCode, S.ItemNotes, %1, %2, "
                                   "S.ItemRate, S.DiscountPercent, S.TaxPercentage, S.SerialNo")
                                   .arg(kBatchNo, kExpiryDate);
        gConnection.Execute(
            QStringLiteral(
                "INSERT INTO SALESITEMSPRINT (RunKey, SalesNo, OrderNo, DCNo, Salesman, ItemCode, ItemNotes, "
                "BatchNo, ExpiryDate, ItemRate, DiscountPercent, TaxPercentage, SerialNo, ItemQuantity, "
                "ItemValue, DiscountValue) "
                "SELECT ?, %1, COALESCE(SUM(S.ItemQuantity), 0), COALESCE(SUM(S.ItemValue), 0), "
                "SUM(S.DiscountValue) "
                "FROM SALESITEMS S LEFT JOIN ITEM I ON I.ItemCode = S.ItemCode WHERE S.SalesNo = ? "
                "GROUP BY %1")
                .arg(groups),
            {key, billNo.trimmed()});
        fill.commit();
        return true;
    });
    // The rolled-back fill may have kept rows of an earlier fill of the run: none of them is printed.
    if (!filled) rows.clear();
    return filled;
}

}  // namespace kavrol
