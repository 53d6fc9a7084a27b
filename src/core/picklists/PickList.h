#pragma once
// The pick-list protocol every screen uses: F2 in a code box opens the pick-list modally with the
// box's guard flag held, the chosen code comes back in gLookupCode and GetData turns it into the
// reference and name shown in the boxes; Insert opens the master to add a record and takes it back
// when the master hands one over (gDialogOk, gNewName, gNewMasterCode, gNewRefName).
#include <QString>
#include <functional>

#include "core/Database.h"

class QLineEdit;

namespace kavrol {

class KForm;

// How a master is listed: its code, name and reference columns.
struct MasterListing {
    const char* table;
    const char* codeColumn;
    const char* nameColumn;
    const char* refColumn;
};
// The listing of a master table (nullptr when the table is no master of the pick-lists).
const MasterListing* masterListing(const QString& table);
// "SELECT code, name, ref FROM table [WHERE condition] ORDER BY name" (by code for print layouts).
// The condition comes from the program's own code; its values are bound.
QString masterQuery(const QString& table, const QString& condition = QString());

// Shows the master pick-list for the query; the guard flag is True while it shows. Returns gLookupCode.
int ShowSearch(const QString& sql, const Binds& binds, bool& guardFlag);

// F2 in a code box: picks a row of the master and fills the boxes. Returns true when a row was chosen;
// the code of the box is set (0 when the chosen row is gone).
bool PickMaster(const QString& table, const QString& condition, const Binds& binds, bool& guardFlag, QLineEdit* refBox,
                QLineEdit* nameBox, int& code);

// The document-number pick-list "Find": the number chosen, exactly as stored; empty when none.
QString ShowDocumentSearch(const QString& sql, const Binds& binds, bool& guardFlag);

// The item search grid: the caller's ID and name texts start the search. Returns gLookupCode; the
// reference and name of the chosen row are in gLookupRef and gLookupName.
int ShowItemSearch(const QString& idText, const QString& nameText, const QString& condition = QString(),
                   const Binds& conditionBinds = {});

// Insert on a field: shows the master screen modally to add one record. With takeBack the master's
// New and Delete are the caller's to disable (through prepare) and the record it saves is handed back:
// returns true when gDialogOk was set, with the record in gNewMasterCode, gNewName and gNewRefName.
bool AddMasterRecord(KForm* master, bool& guardFlag, bool takeBack, const std::function<void(KForm*)>& prepare = {});

}  // namespace kavrol
