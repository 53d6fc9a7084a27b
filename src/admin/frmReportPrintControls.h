#pragma once
// How reports print (date, page number, company details, own heading, double column, page and eject
// lengths) and the text of the outstanding reminder letter, all columns of the one CONTROLS row.
#include "core/settings/SettingsForm.h"

namespace kavrol {

class frmReportPrintControls : public SettingsForm {
    Q_OBJECT
  public:
    explicit frmReportPrintControls(QWidget* parent = nullptr);
};

}  // namespace kavrol
