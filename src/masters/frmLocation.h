#pragma once
// The location master "Location Master": the places in the shop where items stand (LOCATION). The main
// window shows it modally from "Item &Location Master"; the item screens add one location through AddModal,
// which hands the location back.
#include "masters/MasterForm.h"

namespace kavrol {

class frmLocation : public MasterScreen<frmLocation> {
  public:
    explicit frmLocation(QWidget* parent = nullptr);
};

}  // namespace kavrol
