#include <QLineEdit>
#include <QTest>

#include "ShellFixture.h"
#include "admin/frmCompany.h"
#include "app/frmMainKD.h"
#include "app/frmWelComeKD.h"
#include "masters/MasterForm.h"
#include "support/RealBoxes.h"

namespace kavrol::test {
namespace {

// The screens' own message boxes, shown for real and answered with the keys an operator presses.
class BoxKeysTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        gUserType = 1;  // the built-in administrator, logged in
    }

    // Opens the screen as the menu does, modal or as a child window of the main window, and works on it
    // while it is open.
    void work(const QString& name, bool modal, const std::function<void(KForm*)>& act) {
        if (modal) {
            onModal([act](QWidget* w) {
                QApplication::setActiveWindow(w);
                act(static_cast<KForm*>(w));
            });
            ASSERT_TRUE(Screens::show(name, Screens::Mode::Modal));
            return;
        }
        if (!main_) {
            main_ = mainFor(100001, 1, "Administrator");
            main_->show();
        }
        QApplication::setActiveWindow(main_);
        ASSERT_TRUE(Screens::show(name, Screens::Mode::Modeless));
        act(qobject_cast<KForm*>(Screens::existing(name)));
    }
    static void type(QLineEdit* box, const QString& text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
    }
    static void close(QPointer<KForm> form) {
        if (form) form->Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QPointer<frmMainKD> main_;
};

TEST_F(BoxKeysTest, F4EscAndEnterCloseASavedBoxAndLeaveTheScreenOpenUnderIt) {
    const struct {
        const char* form;
        const char* table;
        bool modal;
        const char* added;
    } screens[] = {
        {"frmAreaMaster", "AREAMASTER", true, "New Area Name Added!"},
        {"frmItemMakeMaster", "ITEMMAKEMASTER", false, "New ItemMake Name Added!"},
    };
    int n = 0;
    for (const auto& s : screens) {
        for (Qt::Key key : {Qt::Key_F4, Qt::Key_Escape, Qt::Key_Return}) {
            SCOPED_TRACE(QString("%1, key %2").arg(s.form).arg(key, 0, 16).toStdString());
            const QString id = QString("K%1").arg(++n);
            QPointer<KForm> screen;
            work(s.form, s.modal, [&](KForm* form) {
                screen = form;
                auto* f = qobject_cast<MasterForm*>(form);
                ASSERT_TRUE(f);
                type(f->txtId, id);
                type(f->txtName, "Box Keys");
                RealBoxes boxes;
                boxes.answer({key});
                QTest::keyClick(f->txtName, Qt::Key_F10);
                EXPECT_EQ(boxes.shown(), QStringList{s.added});
                ASSERT_TRUE(screen);
                EXPECT_FALSE(screen->isUnloaded());
                EXPECT_TRUE(screen->isVisible());
            });
            ASSERT_TRUE(screen);
            EXPECT_FALSE(screen->isUnloaded());
            EXPECT_EQ(
                scalar(QString("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(s.table, s.modal ? "AreaID" : "ItemMakeID"),
                       {id})
                    .toInt(),
                1);
            close(screen);
        }
    }
}

TEST_F(BoxKeysTest, CompanyDetailsStaysOpenUnderItsSavedBoxAndF10OnTheBoxDoesNotSaveAgain) {
    if (scalar("SELECT COUNT(*) FROM STATEMASTER").toInt() == 0)
        exec("INSERT INTO STATEMASTER (StateCode, StateName, StateID) VALUES (900, 'BOX STATE', 'BX')");
    const Recordset state = query("SELECT StateID, StateName FROM STATEMASTER ORDER BY StateCode");
    for (Qt::Key key : {Qt::Key_F4, Qt::Key_Escape, Qt::Key_F10}) {
        SCOPED_TRACE(QString("key %1").arg(key, 0, 16).toStdString());
        QPointer<KForm> screen;
        work("frmCompany", true, [&](KForm* form) {
            screen = form;
            auto* f = static_cast<frmCompany*>(form);
            f->txtStateID->setText(state[0].text().trimmed());
            f->txtStateName->setText(state[1].text().trimmed());
            RealBoxes boxes;
            boxes.answer({key, Qt::Key_Return});
            QTest::keyClick(f->txtCoName, Qt::Key_F10);
            EXPECT_EQ(boxes.shown(), QStringList{"Company details has been saved successfully"});
            ASSERT_TRUE(screen);
            EXPECT_FALSE(screen->isUnloaded());
            EXPECT_TRUE(screen->isVisible());
        });
        ASSERT_TRUE(screen);
        EXPECT_FALSE(screen->isUnloaded());
        EXPECT_TRUE(companyIsSetUp());
        close(screen);
    }
}

TEST_F(BoxKeysTest, F3AndF10OnTheItemGroupAddedBoxDoNotReachTheScreen) {
    const int groups = scalar("SELECT COUNT(*) FROM ITEMGROUP").toInt();
    QPointer<KForm> screen;
    work("frmProductGroup", true, [&](KForm* form) {
        screen = form;
        auto* f = static_cast<MasterForm*>(form);
        type(f->txtId, "BOXG");
        type(f->txtName, "Box Group");
        RealBoxes boxes;
        boxes.answer({Qt::Key_F10, Qt::Key_F3, Qt::Key_Return});
        QTest::keyClick(f->txtName, Qt::Key_F10);
        EXPECT_EQ(boxes.shown(), QStringList{"Item Group Added!"});
    });
    ASSERT_TRUE(screen);
    EXPECT_FALSE(screen->isUnloaded());
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ITEMGROUP").toInt(), groups + 1);
    close(screen);
}

TEST_F(BoxKeysTest, EntersMeantForTheLoginsWrongNameBoxCloseItAndNothingMore) {
    exec("UPDATE COMPANY SET DataUpdated = 1, CoName = 'Sri Traders'");
    gMainForm = new frmMainKD;
    QPointer<frmWelComeKD> login = new frmWelComeKD;
    gLoginForm = login;
    login->Show();
    QApplication::setActiveWindow(login);
    QTest::keyClicks(login->txtUserName, "nobody");
    QTest::keyClick(login->txtUserName, Qt::Key_Return);
    {
        RealBoxes boxes;
        boxes.answer({Qt::Key_Return, Qt::Key_Return, Qt::Key_Return});
        QTest::keyClick(login->txtPassword, Qt::Key_Return);
        EXPECT_EQ(boxes.shown(), QStringList{"User Name Does Not Exists.. !!!"});
    }
    ASSERT_TRUE(login);
    EXPECT_FALSE(login->isUnloaded());
    EXPECT_TRUE(login->isVisible());
    EXPECT_EQ(login->focusWidget(), login->txtUserName);
    EXPECT_EQ(ended, 0);
}

}  // namespace
}  // namespace kavrol::test
