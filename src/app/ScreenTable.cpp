// Every screen that is built, by its form name. A screen is added here by the work that builds it;
// the menus, tool bars and short-cuts reach it only through this table, and so does core through its
// form factory.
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
#include "app/Screens.h"
#include "core/FormFactory.h"
#include "maintenance/frmBackUp.h"
#include "maintenance/frmBackupControls.h"
#include "maintenance/frmRestore.h"
#include "masters/frmAreaMaster.h"
#include "masters/frmBankMaster.h"
#include "masters/frmCommodityCatagory.h"
#include "masters/frmCustomer.h"
#include "masters/frmDoctorMaster.h"
#include "masters/frmItemMakeMaster.h"
#include "masters/frmLocation.h"
#include "masters/frmProductGroup.h"
#include "masters/frmProductNormal.h"
#include "masters/frmSalesMan.h"
#include "masters/frmSalesManComissionAsignEntry.h"
#include "masters/frmSalesRepMaster.h"
#include "masters/frmSalesmanAssign.h"
#include "masters/frmStateMaster.h"
#include "masters/frmSupplier.h"
#include "masters/frmUOM.h"
#include "masters/frmVatCategory.h"

namespace kavrol::Screens {

namespace {
template <class Form>
void screen(const char* formName) {
    add(QString::fromLatin1(formName), [] { return new Form; });
}
}  // namespace

void registerBuiltScreens() {
    // Settings and company.
    screen<frmCompany>("frmCompany");
    screen<frmCommonControls>("frmCommonControls");
    screen<frmTaxControls>("frmTaxControls");
    screen<frmSalesEntryControls>("frmSalesEntryControls");
    screen<frmSalesPrintControls>("frmSalesPrintControls");
    screen<frmReportPrintControls>("frmReportPrintControls");
    // Users and rights.
    screen<frmUser>("frmUser");
    screen<frmPassword>("frmPassword");
    screen<frmUserRights>("frmUserRights");
    screen<frmPassPrompt>("frmPassPrompt");
    // Numbering.
    screen<frmNumberInitialize>("frmNumberInitialize");
    // Minor masters.
    screen<frmCustomer>("frmCustomer");
    screen<frmSupplier>("frmSupplier");
    screen<frmDoctorMaster>("frmDoctorMaster");
    screen<frmBankMaster>("frmBankMaster");
    screen<frmSalesMan>("frmSalesMan");
    screen<frmSalesRepMaster>("frmSalesRepMaster");
    screen<frmSalesmanAssign>("frmSalesmanAssign");
    screen<frmSalesManComissionAsignEntry>("frmSalesManComissionAsignEntry");
    screen<frmProductNormal>("frmProductNormal");
    screen<frmProductGroup>("frmProductGroup");
    screen<frmLocation>("frmLocation");
    screen<frmUOM>("frmUOM");
    screen<frmCommodityCatagory>("frmCommodityCatagory");
    screen<frmVatCategory>("frmVatCategory");
    screen<frmItemMakeMaster>("frmItemMakeMaster");
    screen<frmStateMaster>("frmStateMaster");
    screen<frmAreaMaster>("frmAreaMaster");
    // Data maintenance.
    screen<frmBackUp>("frmBackUp");
    screen<frmRestore>("frmRestore");
    screen<frmBackupControls>("frmBackupControls");

    // Core opens the screens it does not own (the data refresh, the estimate transfer, ...) through here.
    setFormFactory([](const QString& formName) { return qobject_cast<KForm*>(instance(formName)); });
}

}  // namespace kavrol::Screens
