#pragma once
// The ID box and the name box of one master row on a screen (a state, an area, a salesman), with the
// code of the row they show, which the screen holds: filled from the code a pick-list chose or from a
// typed ID, or emptied. The state and area boxes of the company and party screens also look a typed ID
// up with the "ID Not Available" message and check the held code before a save.
#include <QString>

class QLineEdit;

namespace kavrol {

struct MasterIdBoxes {
    QLineEdit* id;
    QLineEdit* name;
    int* code;  // the screen's code of the row shown
    const char* table;
    const char* codeField;
    const char* idField;
    const char* searchSql = nullptr;   // the pick-list: code, name, ID
    const char* masterName = nullptr;  // as the not-found message names the master
    // How the not-found message breaks its line, and whether a held code's ID must match the box's
    // letter case.
    const char* lineBreak = "\r";
    Qt::CaseSensitivity idCase = Qt::CaseInsensitive;

    // The state, area and salesman boxes.
    static MasterIdBoxes State(QLineEdit* id, QLineEdit* name, int& code);
    static MasterIdBoxes Area(QLineEdit* id, QLineEdit* name, int& code);
    static MasterIdBoxes SalesMan(QLineEdit* id, QLineEdit* name, int& code);

    // Shows the row with this code, trimmed, and holds its code; empties the boxes and the code when
    // there is no such row.
    bool showCode(int masterCode) const;
    // Shows a stored row as it is stored; the boxes are left as they are when there is no such row.
    bool showStored(int masterCode) const;
    // Looks the typed ID up and shows its row; false, with nothing changed, when there is none.
    bool findId() const;
    // Empties the boxes and the code; clear() also goes back into the ID box.
    void reset() const;
    void clear() const;

    // Leaving the ID box with an ID typed (while no pick-list is open): findMasterID.
    void lostFocusMasterID() const;
    // Looks the typed ID up; when there is none the code is 0, the screen says so and the focus goes
    // back into the box with the wrong ID selected.
    bool findMasterID() const;
    // Makes the held code agree with the ID box before a save; an empty box holds no code. False
    // (after saying why) when the ID names no row.
    bool confirmMasterID() const;
};

}  // namespace kavrol
