#include "accounts/Journal.h"

#include "core/Database.h"
#include "core/Public_Dec.h"

namespace kavrol::journal {

namespace {

const QString kColumns = QStringLiteral(
    "VoucherNo, VoucherDate, DrCode, CrCode, ChequeNo, ChequeDate, BankName, Amount, Narration, RefNo, RefDate, "
    "VoucherType, TransFlag, UserCode, SortVoucherNo, VoucherMode, VoucherTime, ManualNo");

// A Null of the column's kind, so that PostgreSQL takes the bound Null for a typed column.
QVariant orNull(const QVariant& v, QMetaType type) { return v.isValid() ? v : QVariant(type); }

Binds valuesOf(const JournalRow& r) {
    return {r.VoucherNo,
            r.VoucherDate,
            r.DrCode,
            r.CrCode,
            orNull(r.ChequeNo, QMetaType(QMetaType::QString)),
            orNull(r.ChequeDate, QMetaType(QMetaType::QDate)),
            orNull(r.BankName, QMetaType(QMetaType::QString)),
            r.Amount,
            orNull(r.Narration, QMetaType(QMetaType::QString)),
            r.RefNo,
            orNull(r.RefDate, QMetaType(QMetaType::QDate)),
            r.VoucherType,
            r.TransFlag,
            orNull(r.UserCode, QMetaType(QMetaType::Int)),
            orNull(r.SortVoucherNo, QMetaType(QMetaType::LongLong)),
            r.VoucherMode,
            orNull(r.VoucherTime, QMetaType(QMetaType::QDateTime)),
            orNull(r.ManualNo, QMetaType(QMetaType::QString))};
}

// The condition that finds one source's rows (and only those of the kind when one is given).
QString sourceCondition(const QString& voucherType) {
    return voucherType.isEmpty() ? QStringLiteral("VoucherNo = ? AND TransFlag = ?")
                                 : QStringLiteral("VoucherNo = ? AND TransFlag = ? AND VoucherType = ?");
}

Binds sourceBinds(const QString& voucherNo, const QString& transFlag, const QString& voucherType) {
    Binds binds{voucherNo, transFlag};
    if (!voucherType.isEmpty()) binds << voucherType;
    return binds;
}

void insertRow(const JournalRow& row) {
    gConnection.Execute(QStringLiteral("INSERT INTO ACCTRANS (%1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                                       "?, ?, ?, ?)")
                            .arg(kColumns),
                        valuesOf(row));
}

QVariant valueOrNull(const Recordset& rs, const char* column) {
    const Field f = rs[column];
    return f.isNull() ? QVariant() : f.Value();
}

}  // namespace

JournalRow documentRow(const QString& voucherNo, const QDate& date, int drCode, int crCode, double amount,
                       const QString& transFlag, const QString& voucherType, const QVariant& userCode,
                       int voucherMode) {
    JournalRow r;
    r.VoucherNo = voucherNo;
    r.VoucherDate = date;
    r.DrCode = drCode;
    r.CrCode = crCode;
    r.Amount = amount;
    r.TransFlag = transFlag;
    r.VoucherType = voucherType;
    r.UserCode = userCode;
    r.VoucherMode = voucherMode;
    return r;
}

QString refNoOf(const QString& reference) {
    const QString ref = reference.trimmed();
    if (ref.isEmpty() || ref == QLatin1String("0") || ref.compare(QLatin1String("OPENING"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("0");
    return ref;
}

void replaceRows(const QString& voucherNo, const QString& transFlag, const QList<JournalRow>& rows,
                 const QString& voucherType) {
    deleteRows(voucherNo, transFlag, voucherType);
    for (const JournalRow& row : rows) insertRow(row);
}

void rewriteRow(const JournalRow& row) {
    Binds binds = valuesOf(row);
    binds << row.VoucherNo << row.TransFlag << row.VoucherType;
    const int touched = gConnection.Execute(
        QStringLiteral("UPDATE ACCTRANS SET VoucherNo = ?, VoucherDate = ?, DrCode = ?, CrCode = ?, ChequeNo = ?, "
                       "ChequeDate = ?, BankName = ?, Amount = ?, Narration = ?, RefNo = ?, RefDate = ?, "
                       "VoucherType = ?, TransFlag = ?, UserCode = ?, SortVoucherNo = ?, VoucherMode = ?, "
                       "VoucherTime = ?, ManualNo = ? WHERE ") +
            sourceCondition(row.VoucherType),
        binds);
    if (touched == 0) insertRow(row);
}

void deleteRows(const QString& voucherNo, const QString& transFlag, const QString& voucherType) {
    gConnection.Execute(QStringLiteral("DELETE FROM ACCTRANS WHERE ") + sourceCondition(voucherType),
                        sourceBinds(voucherNo, transFlag, voucherType));
}

QList<JournalRow> rowsOf(const QString& voucherNo, const QString& transFlag, const QString& voucherType) {
    // The table has no key; the physical order is the order of writing on both back ends as long as no
    // row was rewritten in place, which a source that rewrites keeps to one row of each kind.
    Recordset rs = gConnection.OpenRecordset(
        QStringLiteral("SELECT %1 FROM ACCTRANS WHERE ").arg(kColumns) + sourceCondition(voucherType),
        sourceBinds(voucherNo, transFlag, voucherType));
    QList<JournalRow> rows;
    for (; !rs.eof(); rs.MoveNext()) {
        JournalRow r;
        r.VoucherNo = rs["VoucherNo"].text();
        r.VoucherDate = rs["VoucherDate"].isNull() ? QDate() : rs["VoucherDate"].toDate();
        r.DrCode = rs["DrCode"].isNull() ? 0 : rs["DrCode"].toInt();
        r.CrCode = rs["CrCode"].isNull() ? 0 : rs["CrCode"].toInt();
        r.ChequeNo = valueOrNull(rs, "ChequeNo");
        r.ChequeDate = rs["ChequeDate"].isNull() ? QVariant() : QVariant(rs["ChequeDate"].toDate());
        r.BankName = valueOrNull(rs, "BankName");
        r.Amount = rs["Amount"].isNull() ? 0.0 : rs["Amount"].toDouble();
        r.Narration = valueOrNull(rs, "Narration");
        r.RefNo = rs["RefNo"].text();
        r.RefDate = rs["RefDate"].isNull() ? QVariant() : QVariant(rs["RefDate"].toDate());
        r.VoucherType = rs["VoucherType"].text();
        r.TransFlag = rs["TransFlag"].text();
        r.UserCode = valueOrNull(rs, "UserCode");
        r.SortVoucherNo = valueOrNull(rs, "SortVoucherNo");
        r.VoucherMode = rs["VoucherMode"].isNull() ? 0 : rs["VoucherMode"].toInt();
        r.VoucherTime = valueOrNull(rs, "VoucherTime");
        r.ManualNo = valueOrNull(rs, "ManualNo");
        rows << r;
    }
    return rows;
}

bool journalNamesAccount(int acCode) {
    // Asked as EXISTS: a recordset reads every row it gets, and a busy account has a row for each bill.
    Recordset rs = gConnection.OpenRecordset(
        QStringLiteral("SELECT CASE WHEN EXISTS (SELECT 1 FROM ACCTRANS WHERE DrCode = ?) OR EXISTS (SELECT 1 FROM "
                       "ACCTRANS WHERE CrCode = ?) THEN 1 ELSE 0 END AS InUse"),
        {acCode, acCode});
    return !rs.eof() && rs["InUse"].toInt() == 1;
}

}  // namespace kavrol::journal
