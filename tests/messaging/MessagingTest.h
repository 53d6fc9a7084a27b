#pragma once
// What the messaging tests share: the messaging screens registered, an administrator logged in, no key
// for the protected passwords in the environment, and the screens' controls found by name.
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "core/Screens.h"
#include "messaging/MessagingScreens.h"
#include "messaging/SmsGateway.h"
#include "platform/FormBase.h"
#include "support/Fixture.h"

namespace kavrol::test {

class MessagingTest : public KavrolTest {
  protected:
    void SetUp() override {
        KavrolTest::SetUp();
        qunsetenv("KAVROL_SECRET_KEY");
        Screens::clear();
        messaging::registerScreens();
        gUserType = 1;
    }
    void TearDown() override {
        Screens::clear();
        setSmsGatewayTimeLimit(std::chrono::seconds(30));
        qunsetenv("KAVROL_SECRET_KEY");
        KavrolTest::TearDown();
    }

    // Opens the screen as the menu does and makes it the active window.
    template <class Form>
    Form* open(const char* formName) {
        if (!Screens::show(QString::fromLatin1(formName), Screens::Mode::Modeless)) return nullptr;
        auto* form = qobject_cast<Form*>(Screens::existing(QString::fromLatin1(formName)));
        QApplication::setActiveWindow(form);
        return form;
    }

    template <class W>
    static W* control(QWidget* form, const char* name) {
        W* w = form->findChild<W*>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << "no control " << name;
        return w;
    }

    // Types into the box as the user does, over what it holds.
    static void type(QWidget* box, const QString& text) {
        box->setFocus();
        if (auto* line = qobject_cast<QLineEdit*>(box); line && !line->text().isEmpty()) {
            line->selectAll();
            QTest::keyClick(box, Qt::Key_Backspace);
        }
        QTest::keyClicks(box, text);
    }

    // The rows of the error log as "object/procedure: description".
    QStringList errorLog() {
        QStringList out;
        for (Recordset rs = query("SELECT FormName, ModuleName, ErrDescription FROM ERRENTRY ORDER BY ErrTime");
             !rs.eof(); rs.MoveNext())
            out << rs["FormName"].text() + "/" + rs["ModuleName"].text() + ": " + rs["ErrDescription"].text();
        return out;
    }
};

}  // namespace kavrol::test
