#pragma once
// The accounts journal (ACCTRANS): the one writer of journal rows for every document of the system, and
// the codes every writer and reader keeps. Each row is one double entry, an amount debited to one account
// and credited to another. Writers work inside the caller's DbTransaction and find, replace and delete their
// rows by VoucherNo together with TransFlag (and VoucherType where a source writes two kinds), never by
// VoucherNo alone. Balances are the rule of core/CustomerOutstanding (accountBalance).
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>

namespace kavrol::journal {

// Fixed accounts and the cash and bank group.
inline constexpr int CashAcCode = 20001;
inline constexpr int CouponAcCode = 20003;
inline constexpr int OtherCardAcCode = 20004;
inline constexpr int CustomerControlAcCode = 20009;
inline constexpr int SupplierControlAcCode = 20010;
inline constexpr int SalesAcCode = 20101;
inline constexpr int PurchaseAcCode = 20102;
inline constexpr int CashBankGrCode = 10001;

// VoucherType: money in, money out, a document's own value.
inline const QString kReceipt = QStringLiteral("AR");
inline const QString kPayment = QStringLiteral("AP");
inline const QString kAdjustment = QStringLiteral("AJ");

// TransFlag: the source that wrote the row.
inline const QString kSale = QStringLiteral("S");
inline const QString kSalesReturn = QStringLiteral("SR");
inline const QString kPurchase = QStringLiteral("P");
inline const QString kPurchaseReturn = QStringLiteral("PR");
inline const QString kReceiptVoucher = QStringLiteral("RV");
inline const QString kPaymentVoucher = QStringLiteral("PV");
inline const QString kJournalVoucher = QStringLiteral("JV");

// One ACCTRANS row. A null QVariant writes Null (the columns a source leaves empty).
struct JournalRow {
    QString VoucherNo;
    QDate VoucherDate;
    int DrCode = 0;
    int CrCode = 0;
    QVariant ChequeNo;
    QVariant ChequeDate;
    QVariant BankName;
    double Amount = 0;
    QVariant Narration;
    QString RefNo = QStringLiteral("0");
    QVariant RefDate;
    QString VoucherType;
    QString TransFlag;
    QVariant UserCode;
    QVariant SortVoucherNo;
    int VoucherMode = 1;
    QVariant VoucherTime;
    QVariant ManualNo;
};

// A document's own row: its number and date, the accounts debited and credited, the amount, the source and
// the kind of row, the user and the series; the other columns as a JournalRow leaves them.
JournalRow documentRow(const QString& voucherNo, const QDate& date, int drCode, int crCode, double amount,
                       const QString& transFlag, const QString& voucherType, const QVariant& userCode, int voucherMode);

// The RefNo a money row stores for the reference typed or picked: "0" for an empty one, for "0" and for
// "OPENING" in any case; otherwise the bill's number trimmed.
QString refNoOf(const QString& reference);

// Deletes the source's rows (its VoucherNo and TransFlag, and VoucherType when given) and inserts the rows
// afresh.
void replaceRows(const QString& voucherNo, const QString& transFlag, const QList<JournalRow>& rows,
                 const QString& voucherType = QString());
// Rewrites the source's one row of its kind in place (VoucherNo, TransFlag, VoucherType), inserting it when
// it is missing.
void rewriteRow(const JournalRow& row);
// Deletes the source's rows (and only those of the kind when voucherType is given).
void deleteRows(const QString& voucherNo, const QString& transFlag, const QString& voucherType = QString());
// The source's rows, in the order they were written.
QList<JournalRow> rowsOf(const QString& voucherNo, const QString& transFlag, const QString& voucherType = QString());

// Whether any journal row names the account on either side (an account in use is not removed).
bool journalNamesAccount(int acCode);

}  // namespace kavrol::journal
