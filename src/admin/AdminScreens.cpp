#include "admin/AdminScreens.h"

#include "admin/frmCommonControls.h"
#include "admin/frmCompany.h"
#include "admin/frmNumberInitialize.h"
#include "admin/frmPassPrompt.h"
#include "admin/frmPassword.h"
#include "admin/frmReportPrintControls.h"
#include "admin/frmSalesEntryControls.h"
#include "admin/frmSalesPrintControls.h"
#include "admin/frmTaxControls.h"
#include "admin/frmUser.h"
#include "admin/frmUserRights.h"
#include "core/Screens.h"

namespace kavrol::admin {

void registerScreens() {
    // Settings and company.
    Screens::add<frmCompany>("frmCompany");
    Screens::add<frmCommonControls>("frmCommonControls");
    Screens::add<frmTaxControls>("frmTaxControls");
    Screens::add<frmSalesEntryControls>("frmSalesEntryControls");
    Screens::add<frmSalesPrintControls>("frmSalesPrintControls");
    Screens::add<frmReportPrintControls>("frmReportPrintControls");
    // Users and rights.
    Screens::add<frmUser>("frmUser");
    Screens::add<frmPassword>("frmPassword");
    Screens::add<frmUserRights>("frmUserRights");
    Screens::add<frmPassPrompt>("frmPassPrompt");
    // Numbering.
    Screens::add<frmNumberInitialize>("frmNumberInitialize");
}

}  // namespace kavrol::admin
