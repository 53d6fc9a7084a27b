#include "messaging/MessagingScreens.h"

#include "core/Public_Dec.h"
#include "core/Screens.h"
#include "messaging/frmComSettings.h"
#include "messaging/frmEmailSettings.h"
#include "messaging/frmExcelMessaging.h"
#include "messaging/frmSMSSettings.h"
#include "messaging/frmSalesSMS.h"
#include "platform/MsgBox.h"

namespace kavrol::messaging {

namespace {

// A screen that holds an account's credentials opens for an administrator only, whoever opens it.
template <class Form>
void addForAdministrator(const char* formName) {
    Screens::add(QString::fromLatin1(formName), []() -> QWidget* {
        if (gUserType != 1) {
            MsgBox(QStringLiteral("Access Denied"), vbCritical + vbOKOnly, QStringLiteral("Warning"));
            return nullptr;
        }
        return new Form;
    });
}

}  // namespace

void registerScreens() {
    Screens::add<frmComSettings>("frmComSettings");
    addForAdministrator<frmSMSSettings>("frmSMSSettings");
    addForAdministrator<frmEmailSettings>("frmEmailSettings");
    // Mass sending through the paid gateway account.
    addForAdministrator<frmExcelMessaging>("frmExcelMessaging");
    Screens::add<frmSalesSMS>("frmSalesSMS");
}

}  // namespace kavrol::messaging
