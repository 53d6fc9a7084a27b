#include "core/CustomerOutstanding.h"

#include "core/Public_Dec.h"
#include "core/Settings.h"

namespace kavrol {

namespace {

constexpr int kCustomerControlAcCode = 20009;

std::function<std::unique_ptr<OpenBillList>()> gOpenBillListFactory;

double amount(const Recordset& rs, const char* column) {
    const Field f = rs[column];
    return f.isNull() ? 0.0 : f.toDouble();
}

}  // namespace

void setOpenBillListFactory(std::function<std::unique_ptr<OpenBillList>()> factory) {
    gOpenBillListFactory = std::move(factory);
}

double Customer_Outstanding(int customerCode, short series) {
    return guarded("modGenCoding", "Customer_Outstanding", 0.0, [&] {
        const QDate asOn = gWorkingDate;
        const bool oneSeries = series != 0;
        const QVariant seriesValue = int(series);
        // Credits against returns are matched with "a return exists for the bill", so that a bill returned
        // twice does not count each credit twice. The returned bill's series comes from a join on the bill's
        // number (unique), which reads the (SalesNo, SalesType) index alone; asked as EXISTS, SQLite would
        // take the bill's own row from the primary key for each credit.
        const QString returnedBillJoin =
            oneSeries ? QStringLiteral(" INNER JOIN SALES RS ON RS.SalesNo = T.RefNo") : QString();
        const QString returnedBill = QStringLiteral("EXISTS (SELECT 1 FROM SALESRETURN R WHERE R.SalesNo = T.RefNo)") +
                                     (oneSeries ? QStringLiteral(" AND RS.SalesType = ?") : QString());
        Binds binds;
        QString sql = QStringLiteral(
            "SELECT CASE WHEN A.AcOpBl > 0 THEN COALESCE(A.NaOpBl, 0) ELSE 0 END AS OpeningBalanceAmount, "
            "(SELECT COALESCE(SUM(T.Amount), 0) FROM ACCTRANS T WHERE T.CrCode = C.CustCode "
            "AND T.VoucherType = 'AR' AND T.RefNo = '0') AS GeneralPaymentAmount, ");

        sql += QStringLiteral(
                   "(SELECT COALESCE(SUM(S.NetAmount), 0) FROM SALES S WHERE S.Customer = C.CustCode "
                   "AND S.SalesDate <= ?%1) AS SalesAmount, ")
                   .arg(oneSeries ? QStringLiteral(" AND S.SalesType = ?") : QString());
        binds << asOn;
        if (oneSeries) binds << seriesValue;

        sql += QStringLiteral(
                   "(SELECT COALESCE(SUM(T.Amount), 0) FROM ACCTRANS T INNER JOIN SALES S "
                   "ON S.SalesNo = T.RefNo WHERE T.CrCode = C.CustCode AND T.VoucherType = 'AR' "
                   "AND T.VoucherDate <= ?%1) AS RecdAmount, ")
                   .arg(oneSeries ? QStringLiteral(" AND S.SalesType = ?") : QString());
        binds << asOn;
        if (oneSeries) binds << seriesValue;

        sql += QStringLiteral(
            "(SELECT COALESCE(SUM(T.Amount), 0) FROM ACCTRANS T INNER JOIN ORDERENTRY O ON O.OrderNo = T.RefNo "
            "WHERE T.CrCode = C.CustCode AND T.VoucherType = 'AR' AND T.VoucherDate <= ?) AS AdvanceRecdAmount, ");
        binds << asOn;

        sql += QStringLiteral(
                   "(SELECT COALESCE(SUM(T.Amount), 0) FROM ACCTRANS T%1 WHERE T.CrCode = C.CustCode "
                   "AND T.VoucherType = 'AJ' AND T.VoucherDate <= ? AND %2) AS RetndAmount, ")
                   .arg(returnedBillJoin, returnedBill);
        binds << asOn;
        if (oneSeries) binds << seriesValue;

        sql += QStringLiteral(
                   "(SELECT COALESCE(SUM(T.Amount), 0) FROM ACCTRANS T%1 WHERE T.DrCode = C.CustCode "
                   "AND T.VoucherType = 'AP' AND %2) AS PaidAmount ")
                   .arg(returnedBillJoin, returnedBill);
        if (oneSeries) binds << seriesValue;

        sql += QStringLiteral("FROM ACCMASTER A INNER JOIN CUSTOMER C ON A.AcCode = C.CustCode WHERE C.CustCode = ?");
        binds << customerCode;

        Recordset rs = gConnection.OpenRecordset(sql, binds);
        const bool billToBill = CONTROLS.BillToBillYN;
        double outstanding = 0;
        for (; !rs.eof(); rs.MoveNext()) {
            const double opening = amount(rs, "OpeningBalanceAmount");
            const double general = amount(rs, "GeneralPaymentAmount");
            const double sales = amount(rs, "SalesAmount");
            const double received = amount(rs, "RecdAmount");
            const double advance = amount(rs, "AdvanceRecdAmount");
            const double returned = amount(rs, "RetndAmount");
            const double paid = amount(rs, "PaidAmount");
            if (billToBill) {
                // Receipts on account settle the opening balance only.
                const double openingLeft = opening > general ? opening - general : 0.0;
                outstanding = sales - received - advance + openingLeft - returned + paid;
            } else {
                outstanding = opening + sales + paid - general - received - advance - returned;
            }
        }
        return outstanding;
    });
}

double accountBalance(int acCode, short series, const QDate& upTo) {
    Recordset acc =
        gConnection.OpenRecordset(QStringLiteral("SELECT NaOpBl FROM ACCMASTER WHERE AcCode = ?"), {acCode});
    const double opening = acc.eof() ? 0.0 : amount(acc, "NaOpBl");
    QString filter;
    Binds side;
    if (upTo.isValid()) {
        filter += QStringLiteral(" AND VoucherDate <= ?");
        side << upTo;
    }
    if (series != 0) {
        filter += QStringLiteral(" AND VoucherMode = ?");
        side << int(series);
    }
    Binds binds{acCode};
    binds << side << acCode << side;
    Recordset rs = gConnection.OpenRecordset(
        QStringLiteral("SELECT (SELECT COALESCE(SUM(Amount), 0) FROM ACCTRANS WHERE DrCode = ?%1) AS Debits, "
                       "(SELECT COALESCE(SUM(Amount), 0) FROM ACCTRANS WHERE CrCode = ?%1) AS Credits")
            .arg(filter),
        binds);
    return opening + amount(rs, "Debits") - amount(rs, "Credits");
}

double receivedAgainstBill(int customerCode, const QString& billNo) {
    Recordset rs = gConnection.OpenRecordset(
        QStringLiteral("SELECT COALESCE(SUM(Amount), 0) AS Received FROM ACCTRANS WHERE CrCode = ? AND "
                       "VoucherType = 'AR' AND RefNo = ?"),
        {customerCode, billNo});
    return amount(rs, "Received");
}

double Customer_Outstanding_Mano(int accountCode, short series) {
    return guarded("modGenCoding", "Customer_Outstanding_Mano", 0.0,
                   [&] { return accountBalance(accountCode, series); });
}

void Restore_OutStandingDetails(int accountCode, int partyKind, short series) {
    guarded("modGenCoding", "Restore_OutStandingDetails", [&] {
        Recordset acc =
            gConnection.OpenRecordset(QStringLiteral("SELECT AcMlCo FROM ACCMASTER WHERE AcCode = ?"), {accountCode});
        if (acc.eof()) return;
        const bool customer = !acc["AcMlCo"].isNull() && acc["AcMlCo"].toDouble() == kCustomerControlAcCode;
        const int kind = customer ? partyKind : 0;
        if (!gOpenBillListFactory)
            raiseError(kErrInvalidProcedureCall, QStringLiteral("Kavrol"),
                       QStringLiteral("The list of bills is not available"));
        std::unique_ptr<OpenBillList> list = gOpenBillListFactory();
        if (CONTROLS.BillToBillYN)
            list->ShowMe(accountCode, short(kind), series);
        else
            list->ShowMe1(accountCode, kind, series, gWorkingDate);
        if (list->billCount() == 0) return;
        // The receipt and payment vouchers open the same list with Accept; here it is for looking only.
        list->setAcceptVisible(false);
        list->showModal();
        list->setAcceptVisible(true);
    });
}

}  // namespace kavrol
