#pragma once
// The state master "State Master": the states (STATEMASTER) with the font of each state's regional
// language. The main window shows it without waiting; the customer and supplier masters show it modally
// through AddModal (Insert on their state ID box or their add-state button) and read nothing back. The
// state on screen is kept in gStateCode, which the customer master shares.
#include "masters/MasterForm.h"

namespace kavrol {

class frmStateMaster : public MasterScreen<frmStateMaster> {
  public:
    explicit frmStateMaster(QWidget* parent = nullptr);

    QLineEdit* txtRegionalFontName;
};

}  // namespace kavrol
