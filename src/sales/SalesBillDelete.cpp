#include "sales/SalesBillDelete.h"

#include <QStringList>
#include <QTime>

#include "accounts/Journal.h"
#include "core/Database.h"
#include "core/Err.h"
#include "core/Public_Dec.h"

namespace kavrol {

namespace {

// The SALES columns that DELETEDSALES keeps.
QStringList deletedSalesColumns() {
    QStringList columns = {"SalesNo",
                           "SalesDate",
                           "CustomerOrderNo",
                           "CustomerOrderDate",
                           "OurDCNumber",
                           "OurDCDate",
                           "Customer",
                           "CustomerDisplayName",
                           "DeliveryMode",
                           "NoOfPackages",
                           "PaymentTerms",
                           "DocumentThrough",
                           "CreditDays",
                           "FrieghtPaid",
                           "ItemHeading",
                           "Taxable",
                           "CreditBill",
                           "CreditCardNo",
                           "CardHolderName",
                           "BankName",
                           "ServiceChargesPercent",
                           "ServiceCharges",
                           "CreditCardAmount",
                           "OtherRemarks",
                           "Counter",
                           "SalesMan",
                           "SalesRepCode",
                           "DoctorCode",
                           "SalesType",
                           "TotalPrice",
                           "SalesDiscountPercent",
                           "SalesDiscount",
                           "PFCharges",
                           "PFChargesPercent"};
    for (int i = 1; i <= 7; ++i) {
        const QString n = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
        columns << "SalesTaxPercent" + n << "SalesTax" + n;
    }
    for (int i = 1; i <= 3; ++i) {
        const QString n = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
        columns << "SalesOtherChargesPercent" + n << "SalesOtherCharges" + n;
    }
    columns << "CSTPercent"
            << "CSTRs"
            << "SalesTaxPercent"
            << "SalesTaxRs"
            << "OtherCharges"
            << "TotalCharges"
            << "RoundOffAmount"
            << "NetAmount"
            << "AdvanceReceivedAmount"
            << "ReceivedAmount"
            << "UserCode"
            << "EntryType";
    return columns;
}

// Every SALESITEMS column that DELETEDSALESITEMS has: lot, free and tax columns included.
const QStringList kDeletedItemColumns = {
    "SalesNo",           "SalesDate",     "OrderNo",       "DCNo",          "Salesman",      "ItemCode",
    "ItemNotes",         "BrandCode",     "BatchNo",       "ExpiryDate",    "ItemQuantity",  "ItemRate",
    "DiscountPercent",   "DiscountValue", "TaxPercentage", "ItemValue",     "UserCode",      "SerialNo",
    "ItemRateBeforeTax", "BaseItemCode",  "PurchaseNo",    "ItemAddMethod", "PurchasePrice", "EntryTypeOut",
    "MRPPrice",          "DealerPrice"};

bool any(const QString& sql, const Binds& binds) { return !gConnection.OpenRecordset(sql, binds).eof(); }

std::optional<SalesDeleteOutcome> refusalOf(const QString& n) {
    using Result = SalesDeleteOutcome::Result;
    if (n.isEmpty()) return SalesDeleteOutcome{Result::NotFound};
    if (any(QStringLiteral("SELECT SalesNo FROM SALESRETURN WHERE SalesNo = ?"), {n}))
        return SalesDeleteOutcome{Result::HasReturn};
    if (any(QStringLiteral("SELECT VoucherNo FROM ACCTRANS WHERE RefNo = ? AND VoucherNo <> ?"), {n, n}))
        return SalesDeleteOutcome{Result::HasReceipt};
    if (!any(QStringLiteral("SELECT SalesNo FROM SALES WHERE SalesNo = ?") + gConnection.forUpdate(), {n}))
        return SalesDeleteOutcome{Result::NotFound};
    return std::nullopt;
}

}  // namespace

QString SalesDeleteOutcome::message() const {
    switch (result) {
        case Result::Deleted:
            return {};
        case Result::HasReturn:
            return QStringLiteral(" Sales having Salesreturn Entry, So u cant delete this entry  ");
        case Result::HasReceipt:
            return QStringLiteral(" Sales having Receipt Entry, So u cant delete this entry  ");
        case Result::NotFound:
            return QStringLiteral(" This Sales No Not Found ");
        case Result::Failed:
            break;
    }
    return QStringLiteral("The bill could not be deleted; nothing was changed.");
}

std::optional<SalesDeleteOutcome> deleteRefusal(const QString& salesNo) {
    return guarded("frmSales", "btnRemove_Click", std::optional<SalesDeleteOutcome>(SalesDeleteOutcome{}),
                   [&] { return refusalOf(salesNo.trimmed()); });
}

SalesDeleteOutcome deleteSalesBill(const QString& salesNo) {
    using Result = SalesDeleteOutcome::Result;
    const QString n = salesNo.trimmed();
    if (n.isEmpty()) return {Result::NotFound};
    try {
        DbTransaction transaction(gConnection);
        if (const std::optional<SalesDeleteOutcome> refused = refusalOf(n)) return *refused;
        gConnection.Execute(QStringLiteral("DELETE FROM SALESITEMSGODOWN WHERE SalesNo = ?"), {n});
        const QString header = deletedSalesColumns().join(", ");
        gConnection.Execute(QStringLiteral("INSERT INTO DELETEDSALES (%1, DeletedDate, DeletedUser, DeletedTime) "
                                           "SELECT %1, ?, ?, ? FROM SALES WHERE SalesNo = ?")
                                .arg(header),
                            {gWorkingDate, gUserCode, QTime::currentTime().toString(QStringLiteral("HH:mm:ss")), n});
        const QString items = kDeletedItemColumns.join(", ");
        gConnection.Execute(
            QStringLiteral("INSERT INTO DELETEDSALESITEMS (%1) SELECT %1 FROM SALESITEMS WHERE SalesNo = ?").arg(items),
            {n});
        gConnection.Execute(QStringLiteral("DELETE FROM SALES WHERE SalesNo = ?"), {n});
        gConnection.Execute(QStringLiteral("DELETE FROM SALESITEMS WHERE SalesNo = ?"), {n});
        journal::deleteRows(n, journal::kSale);
        transaction.commit();
    } catch (...) {
        Err.setFrom(std::current_exception());
        ErrorHandler(QStringLiteral("frmSales"), QStringLiteral("btnRemove_Click"));
        return {Result::Failed};
    }
    return {Result::Deleted};
}

}  // namespace kavrol
