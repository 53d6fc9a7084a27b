#include "app/ScreenTable.h"

#include "accounts/AccountsScreens.h"
#include "admin/AdminScreens.h"
#include "core/FormFactory.h"
#include "maintenance/MaintenanceScreens.h"
#include "masters/MastersScreens.h"
#include "messaging/MessagingScreens.h"
#include "platform/FormBase.h"
#include "purchase/PurchaseScreens.h"
#include "sales/SalesScreens.h"

namespace kavrol::Screens {

void registerBuiltScreens() {
    admin::registerScreens();
    accounts::registerScreens();
    masters::registerScreens();
    maintenance::registerScreens();
    messaging::registerScreens();
    sales::registerScreens();
    purchase::registerScreens();

    // Core opens the screens it does not own (the data refresh, the estimate transfer, ...) through here.
    setFormFactory([](const QString& formName) { return qobject_cast<KForm*>(instance(formName)); });
}

}  // namespace kavrol::Screens
