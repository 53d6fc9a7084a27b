#pragma once
// A one-screen master's rows without its screen (area, state, make, group, salesman ...): a record added
// under a new code, with what the master refuses twice looked for inside the same transaction; a record
// changed; the look for a stored record, the check that no other row names it, and its removal. The master
// screen fills a MasterRecord from its boxes and says the outcome in its own words; failures of the data
// file are thrown to the caller's guard, except a use check's, which is logged as Check_Exist.
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>
#include <vector>

#include "masters/MasterRows.h"

namespace kavrol {

// The tables and columns whose rows name a master's record.
using MasterUsers = std::vector<std::pair<QString, QString>>;
// Whether a row of those tables names the code. A check that fails is logged under the object's name and
// "Check_Exist" and counts as in use; checked then comes back false.
bool masterInUse(const QString& objectName, const MasterUsers& users, int code, bool* checked = nullptr);

// A master's record as its store writes it.
struct MasterRecord {
    // The record changed; when adding, the record on screen before (0 for none), then the code given to it.
    int code = 0;
    QString id, name;  // as stored
    ColumnValues own;  // the master's own columns and their values
    // Own flag columns that this record holds set and that no other record may hold: the others are cleared.
    QStringList soleFlags;
};

class MasterStore {
  public:
    // What an add (and a change) looks for before writing.
    enum class Duplicates {
        Id,            // the ID, trimmed and in any case, on adding and on changing
        IdOnAdding,    // ... on adding only
        NameOnAdding,  // the name exactly as it is written, on adding only
        CodeOnAdding,  // a record with the code on screen (a second add from a screen hidden after an add)
        None,
    };
    struct Table {
        QString form;  // the master's screen, under whose name a failed use check is logged
        QString table, code, name, ref;
    };

    // takeCode draws a new record's code; it runs inside the add's transaction. userCode: the table keeps
    // the user who saved a record last (UserCode).
    MasterStore(Table table, std::function<long()> takeCode, Duplicates duplicates, bool userCode, MasterUsers usedBy);

    // Adds the record under a new code, given to record.code; false, writing nothing, when another record
    // holds what the master refuses twice.
    bool insert(MasterRecord& record) const;
    // Rewrites the stored record record.code; false, writing nothing, when another record holds its ID (for
    // a master that refuses an ID twice on changing). A record no longer stored is a failure.
    bool update(const MasterRecord& record) const;
    bool exists(int code) const;
    bool inUse(int code, bool* checked = nullptr) const;
    // Removes the record; returns the rows removed.
    int remove(int code) const;

  private:
    bool idTaken(const QString& id, int exceptCode) const;
    bool takenOnAdding(const MasterRecord& record) const;
    void clearSoleFlags(const MasterRecord& record) const;

    Table table_;
    std::function<long()> takeCode_;
    Duplicates duplicates_;
    bool userCode_;
    MasterUsers usedBy_;
};

}  // namespace kavrol
