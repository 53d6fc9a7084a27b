#pragma once
// What the master screen tests share: a screen shown as the active window, a user with or without the
// screen's rights, and pick-lists answered by the test.
#include <QApplication>
#include <QPointer>
#include <QTest>

#include "core/Public_Dec.h"
#include "platform/FormBase.h"
#include "support/Fixture.h"
#include "support/Rows.h"

namespace kavrol::test {

class MasterTest : public KavrolTest {
  protected:
    void SetUp() override {
        KavrolTest::SetUp();
        gUserType = 1;
    }
    void TearDown() override {
        for (auto& form : forms_)
            if (form) delete form.data();
        KavrolTest::TearDown();
    }

    // Shows the screen as the active window, so that focus moves as the user's keys move it.
    template <class Form>
    Form* open(Form* form) {
        forms_.emplace_back(form);
        form->show();
        QApplication::setActiveWindow(form);
        form->activateWindow();
        QApplication::processEvents();
        return form;
    }

    // A user other than the built-in administrator, with the given flags on the screen (no row when
    // withRow is false).
    void logInAs(int userType, const QString& formName, bool withRow = true, int save = 1, int update = 1,
                 int remove = 1) {
        gUserCode = 7;
        gUserType = short(userType);
        exec("DELETE FROM FORMRIGHTS WHERE UserCode = 7");
        if (withRow)
            exec(
                "INSERT INTO FORMRIGHTS (UserCode, FormName, DataSave, DataUpdate, DataDelete, DataPrint) "
                "VALUES (7, ?, ?, ?, ?, 0)",
                {formName, save, update, remove});
    }

    // Answers the next pick-list with the code (0: cancelled), noting the query it was asked.
    // guardedByGlobal: the screen marks the pick-list open in gSearchActive (else in a flag of its own).
    void pickListChooses(int code, bool guardedByGlobal = true) {
        onModal([this, code, guardedByGlobal](QWidget* form) {
            EXPECT_EQ(form->objectName(), "frmSearch");
            if (guardedByGlobal) {
                EXPECT_TRUE(gSearchActive);
            }
            askedSql = gSearchSQL;
            gLookupCode = code;
            form->close();
        });
    }

    // Types into a box and leaves it with Enter.
    static void typeAndEnter(QWidget* box, const QString& text) {
        box->setFocus();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }

    QString askedSql;

  private:
    std::vector<QPointer<QWidget>> forms_;
};

}  // namespace kavrol::test
