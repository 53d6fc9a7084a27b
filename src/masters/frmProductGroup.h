#pragma once
// The item group master "Product Group": lists, adds, changes and deletes the item groups (ITEMGROUP).
// The main window shows it modally from "Item &Group Master"; the item screens add one group through
// AddModal (their add button beside the group box, or Insert in it).
#include "masters/MasterForm.h"

namespace kavrol {

class frmProductGroup : public MasterForm {
    Q_OBJECT
  public:
    explicit frmProductGroup(QWidget* parent = nullptr);
    // Shows the master with New and Delete disabled; true when a group was added, handed back in
    // gNewMasterCode and gNewName.
    static bool AddModal(bool& guardFlag);

  protected:
    bool Form_KeyDown(QKeyEvent* event) override;
};

}  // namespace kavrol
