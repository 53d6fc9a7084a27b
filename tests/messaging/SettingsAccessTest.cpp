// The SMS and e-mail settings hold an account's credentials: they open for an administrator only, from
// the menu or from anywhere else.
#include <QAction>

#include "MessagingTest.h"
#include "app/frmMainKD.h"

namespace kavrol::test {
namespace {

class SettingsAccessTest : public MessagingTest {};

TEST_F(SettingsAccessTest, AnyoneButAnAdministratorIsRefusedAndNothingOpens) {
    gUserCode = 5;
    auto* main = new frmMainKD;
    gMainForm = main;
    main->ensureLoaded();
    // The e-mail settings stay off in the menu, as the shell has them.
    EXPECT_FALSE(main->menuItem("mnuEmailSettings")->isEnabled());

    const std::function<void()> opens[] = {
        [] { EXPECT_FALSE(Screens::show("frmSMSSettings", Screens::Mode::Modeless)); },
        [] { EXPECT_FALSE(Screens::show("frmEmailSettings", Screens::Mode::Modeless)); },
        [main] { main->menuClick("mnuSMSSettings"); },
    };
    for (short userType : {2, 3}) {
        gUserType = userType;
        for (const auto& open : opens) {
            SCOPED_TRACE(userType);
            messages.clear();
            messages.expect("Access Denied");
            open();
            ASSERT_EQ(messages.shown().size(), 1u);
            EXPECT_EQ(messages.shown()[0].prompt, "Access Denied");
            EXPECT_EQ(messages.shown()[0].title, "Warning");
            EXPECT_EQ(messages.shown()[0].icon(), MsgIcon::Critical);
            EXPECT_EQ(Screens::existing("frmSMSSettings"), nullptr);
            EXPECT_EQ(Screens::existing("frmEmailSettings"), nullptr);
        }
    }

    gUserType = 1;
    main->menuClick("mnuSMSSettings");
    ASSERT_NE(Screens::existing("frmSMSSettings"), nullptr);
    EXPECT_FALSE(Screens::existing("frmSMSSettings")->isHidden());
    EXPECT_TRUE(Screens::show("frmEmailSettings", Screens::Mode::Modeless));
}

}  // namespace
}  // namespace kavrol::test
