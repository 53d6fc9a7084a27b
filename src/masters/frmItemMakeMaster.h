#pragma once
// The item make master "Item Make Master": the makes (brands) items name (ITEMMAKEMASTER). The main window
// shows it without waiting; the item screens' add-make button shows it modally through AddModal and reads
// nothing back.
#include "masters/MasterForm.h"

namespace kavrol {

class frmItemMakeMaster : public MasterScreen<frmItemMakeMaster> {
  public:
    explicit frmItemMakeMaster(QWidget* parent = nullptr);
};

}  // namespace kavrol
