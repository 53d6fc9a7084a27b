#include "masters/MasterStore.h"

#include "core/Public_Dec.h"
#include "core/numbering/Counters.h"

namespace kavrol {

bool masterInUse(const QString& objectName, const MasterUsers& users, int code, bool* checked) {
    bool done = false;
    const QByteArray object = objectName.toLatin1();
    const bool used = guarded(object.constData(), "Check_Exist", true, [&] {
        bool found = false;
        for (const auto& [table, column] : users) {
            requireIdentifier(table);
            requireIdentifier(column);
            const Recordset rs = gConnection.OpenRecordset(
                QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(table, column), {code});
            if (!rs.eof() && rs.Fields(0).toDouble() > 0) {
                found = true;
                break;
            }
        }
        done = true;
        return found;
    });
    if (checked) *checked = done;
    return used;
}

MasterStore::MasterStore(Table table, std::function<long()> takeCode, Duplicates duplicates, bool userCode,
                         MasterUsers usedBy)
    : table_(std::move(table)),
      takeCode_(std::move(takeCode)),
      duplicates_(duplicates),
      userCode_(userCode),
      usedBy_(std::move(usedBy)) {}

bool MasterStore::idTaken(const QString& id, int exceptCode) const {
    QString sql =
        QStringLiteral("SELECT %1 FROM %2 WHERE UPPER(TRIM(%3)) = UPPER(?)").arg(table_.code, table_.table, table_.ref);
    Binds binds{id.trimmed()};
    if (exceptCode != 0) {
        sql += QStringLiteral(" AND %1 <> ?").arg(table_.code);
        binds << exceptCode;
    }
    return !gConnection.OpenRecordset(sql, binds).eof();
}

bool MasterStore::takenOnAdding(const MasterRecord& record) const {
    switch (duplicates_) {
        case Duplicates::Id:
        case Duplicates::IdOnAdding:
            return idTaken(record.id, 0);
        case Duplicates::NameOnAdding:
            return !gConnection
                        .OpenRecordset(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                                           .arg(table_.code, table_.table, table_.name),
                                       {record.name})
                        .eof();
        case Duplicates::CodeOnAdding:
            return exists(record.code);
        case Duplicates::None:
            break;
    }
    return false;
}

// A flag that only one record may hold: saving a record that holds it clears it on the others, inside the
// save's transaction.
void MasterStore::clearSoleFlags(const MasterRecord& record) const {
    for (const QString& column : record.soleFlags) {
        requireIdentifier(column);
        gConnection.Execute(QStringLiteral("UPDATE %1 SET %2 = 0").arg(table_.table, column));
    }
}

bool MasterStore::insert(MasterRecord& record) const {
    // What the master refuses twice, the code and the row are taken together, so that two counters never
    // add one ID or one code twice.
    DbTransaction transaction(gConnection);
    if (takenOnAdding(record)) return false;
    clearSoleFlags(record);
    const int newCode = int(takeCode_());
    if (newCode <= 0) raiseDbError(QStringLiteral("No code could be drawn for the new record."));
    ColumnValues row{{table_.code, newCode}, {table_.name, record.name}, {table_.ref, record.id}};
    if (userCode_) row.emplace_back(QStringLiteral("UserCode"), gUserCode);
    row.insert(row.end(), record.own.begin(), record.own.end());
    insertRow(gConnection, table_.table, row);
    transaction.commit();
    record.code = newCode;
    return true;
}

bool MasterStore::update(const MasterRecord& record) const {
    DbTransaction transaction(gConnection);
    if (duplicates_ == Duplicates::Id && idTaken(record.id, record.code)) return false;
    clearSoleFlags(record);
    ColumnValues row{{table_.name, record.name}, {table_.ref, record.id}};
    if (userCode_) row.emplace_back(QStringLiteral("UserCode"), gUserCode);
    row.insert(row.end(), record.own.begin(), record.own.end());
    // A record deleted meanwhile (or none on screen) is no success.
    if (updateRow(gConnection, table_.table, row, table_.code, record.code) < 1)
        raiseDbError(QStringLiteral("The record to change is no longer stored."), 3021);
    transaction.commit();
    return true;
}

bool MasterStore::exists(int code) const {
    return !gConnection
                .OpenRecordset(QStringLiteral("SELECT %1 FROM %2 WHERE %1 = ?").arg(table_.code, table_.table), {code})
                .eof();
}

bool MasterStore::inUse(int code, bool* checked) const { return masterInUse(table_.form, usedBy_, code, checked); }

int MasterStore::remove(int code) const {
    return gConnection.Execute(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(table_.table, table_.code), {code});
}

}  // namespace kavrol
