#pragma once
// The area master "Area Master": the sales areas (AREAMASTER). The main window shows it modally from
// "&Area Master"; the customer and supplier masters show it modally through AddModal (Insert on their area
// ID box or their add-area button) and read nothing back.
#include "masters/MasterForm.h"

namespace kavrol {

class frmAreaMaster : public MasterForm {
    Q_OBJECT
  public:
    explicit frmAreaMaster(QWidget* parent = nullptr);
    static void AddModal(bool& guardFlag);
};

}  // namespace kavrol
