#include "masters/MastersScreens.h"

#include "core/Screens.h"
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

namespace kavrol::masters {

void registerScreens() {
    Screens::add<frmCustomer>("frmCustomer");
    Screens::add<frmSupplier>("frmSupplier");
    Screens::add<frmDoctorMaster>("frmDoctorMaster");
    Screens::add<frmBankMaster>("frmBankMaster");
    Screens::add<frmSalesMan>("frmSalesMan");
    Screens::add<frmSalesRepMaster>("frmSalesRepMaster");
    Screens::add<frmSalesmanAssign>("frmSalesmanAssign");
    Screens::add<frmSalesManComissionAsignEntry>("frmSalesManComissionAsignEntry");
    Screens::add<frmProductNormal>("frmProductNormal");
    Screens::add<frmProductGroup>("frmProductGroup");
    Screens::add<frmLocation>("frmLocation");
    Screens::add<frmUOM>("frmUOM");
    Screens::add<frmCommodityCatagory>("frmCommodityCatagory");
    Screens::add<frmVatCategory>("frmVatCategory");
    Screens::add<frmItemMakeMaster>("frmItemMakeMaster");
    Screens::add<frmStateMaster>("frmStateMaster");
    Screens::add<frmAreaMaster>("frmAreaMaster");
}

}  // namespace kavrol::masters
