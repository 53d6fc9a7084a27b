#pragma once
// The item group master "Product Group" (ITEMGROUP). The main window shows it modally from "Item &Group
// Master"; the item screens add one group through AddModal (the add button beside their group box, or
// Insert in it), which hands the group back.
#include "masters/MasterForm.h"

namespace kavrol {

class frmProductGroup : public MasterScreen<frmProductGroup> {
  public:
    explicit frmProductGroup(QWidget* parent = nullptr);

  protected:
    bool Form_KeyDown(QKeyEvent* event) override;
};

}  // namespace kavrol
