#pragma once
// The area master "Area Master": the sales areas (AREAMASTER). The main window shows it modally from
// "&Area Master"; the customer and supplier masters show it modally through AddModal (Insert on their area
// ID box or their add-area button) and read nothing back.
#include "masters/MasterForm.h"

namespace kavrol {

class frmAreaMaster : public MasterScreen<frmAreaMaster> {
  public:
    explicit frmAreaMaster(QWidget* parent = nullptr);
};

}  // namespace kavrol
