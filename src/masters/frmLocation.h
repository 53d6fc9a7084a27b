#pragma once
// The location master "Location Master": the places in the shop where items stand (LOCATION). The main
// window shows it modally from "Item &Location Master"; the item screens add one location through AddModal.
#include "masters/MasterForm.h"

namespace kavrol {

class frmLocation : public MasterForm {
    Q_OBJECT
  public:
    explicit frmLocation(QWidget* parent = nullptr);
    // Shows the master with New and Delete disabled; true when a location was added, handed back in
    // gNewMasterCode and gNewName.
    static bool AddModal(bool& guardFlag);
};

}  // namespace kavrol
