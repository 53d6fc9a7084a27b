#include "purchase/PurchaseBillDelete.h"

#include <QTime>

#include "accounts/Journal.h"
#include "core/Database.h"
#include "core/Err.h"
#include "core/Public_Dec.h"
#include "platform/MsgBox.h"

namespace kavrol {

namespace {

// The PURCHASE columns that DELETEDPURCHASE keeps.
const QString kDeletedHeaderColumns =
    QStringLiteral("PurchaseNo, PurchaseDate, Supplier, LorryNo, TotalPrice, NetAmount, UserCode");
// The PURCHASEITEMS columns that DELETEDPURCHASEITEMS keeps.
const QString kDeletedItemColumns = QStringLiteral(
    "PurchaseNo, PurchaseDate, BatchNo, ItemCode, BrandCode, ManufactureDate, ExpiryDate, ItemQuantity, ItemRate, "
    "DiscountPercent, DiscountValue, TaxPercentage, ItemValue, SaleRate, EntryType, UserCode, SerialNo, "
    "ItemRateBeforeTax");

bool any(const QString& sql, const Binds& binds) { return !gConnection.OpenRecordset(sql, binds).eof(); }

bool hasReturn(const QString& n) {
    return any(QStringLiteral("SELECT PurchaseNo FROM PURCHASERETURN WHERE PurchaseNo = ?"), {n});
}

std::optional<PurchaseDeleteOutcome> refusalOf(const QString& n) {
    using Result = PurchaseDeleteOutcome::Result;
    if (n.isEmpty()) return PurchaseDeleteOutcome{Result::NotFound};
    if (hasReturn(n)) return PurchaseDeleteOutcome{Result::ReturnSince};
    // The bill's own payment row carries the bill's number; a payment voucher naming it has a number of its own.
    if (any(QStringLiteral("SELECT VoucherNo FROM ACCTRANS WHERE VoucherType = ? AND RefNo = ? AND VoucherNo <> ?"),
            {journal::kPayment, n, n}))
        return PurchaseDeleteOutcome{Result::HasPayment};
    if (!any(QStringLiteral("SELECT PurchaseNo FROM PURCHASE WHERE PurchaseNo = ?") + gConnection.forUpdate(), {n}))
        return PurchaseDeleteOutcome{Result::NotFound};
    return std::nullopt;
}

}  // namespace

QString PurchaseDeleteOutcome::message() const {
    switch (result) {
        case Result::Deleted:
            return {};
        case Result::HasReturn:
            return QStringLiteral(" This Purchase have Purchase Return ,") + QStringLiteral("\r\n") +
                   QStringLiteral(" So U can't Delete or Modify this Purchase informations ");
        case Result::ReturnSince:
            return QStringLiteral("Cannot Remove This Information . Because it contains") +
                   QStringLiteral(" one or more of your Entries!");
        case Result::HasPayment:
            return QStringLiteral("Cannot Remove this Information . Because it contains") +
                   QStringLiteral(" one or more Payment Entries!");
        case Result::NotFound:
            return QStringLiteral("The bill is no longer on file; nothing was deleted.");
        case Result::Failed:
            break;
    }
    return QStringLiteral("The bill could not be deleted; nothing was changed.");
}

int PurchaseDeleteOutcome::icon() const { return result == Result::Failed ? vbCritical : vbInformation; }

bool purchaseHasReturn(const QString& purchaseNo) {
    return guarded("frmPurchase", "btnDelete_Click", false, [&] { return hasReturn(purchaseNo.trimmed()); });
}

std::optional<PurchaseDeleteOutcome> purchaseDeleteRefusal(const QString& purchaseNo) {
    return guarded("frmPurchase", "btnDelete_Click", std::optional<PurchaseDeleteOutcome>(PurchaseDeleteOutcome{}),
                   [&] { return refusalOf(purchaseNo.trimmed()); });
}

PurchaseDeleteOutcome deletePurchaseBill(const QString& purchaseNo) {
    using Result = PurchaseDeleteOutcome::Result;
    const QString n = purchaseNo.trimmed();
    if (n.isEmpty()) return {Result::NotFound};
    try {
        DbTransaction transaction(gConnection);
        if (const std::optional<PurchaseDeleteOutcome> refused = refusalOf(n)) return *refused;
        gConnection.Execute(QStringLiteral("INSERT INTO DELETEDPURCHASE (%1, DeletedDate, DeletedUser, DeletedTime) "
                                           "SELECT %1, ?, ?, ? FROM PURCHASE WHERE PurchaseNo = ?")
                                .arg(kDeletedHeaderColumns),
                            {gWorkingDate, gUserCode, QTime::currentTime().toString(QStringLiteral("HH:mm:ss")), n});
        gConnection.Execute(QStringLiteral("DELETE FROM PURCHASE WHERE PurchaseNo = ?"), {n});
        gConnection.Execute(
            QStringLiteral("INSERT INTO DELETEDPURCHASEITEMS (%1) SELECT %1 FROM PURCHASEITEMS WHERE PurchaseNo = ?")
                .arg(kDeletedItemColumns),
            {n});
        gConnection.Execute(QStringLiteral("DELETE FROM PURCHASEITEMS WHERE PurchaseNo = ?"), {n});
        gConnection.Execute(QStringLiteral("DELETE FROM PURCHASEITEMSGODOWN WHERE PurchaseNo = ?"), {n});
        journal::deleteRows(n, journal::kPurchase);
        transaction.commit();
    } catch (...) {
        Err.setFrom(std::current_exception());
        ErrorHandler(QStringLiteral("frmPurchase"), QStringLiteral("btnDelete_Click"));
        return {Result::Failed};
    }
    return {Result::Deleted};
}

}  // namespace kavrol
