#pragma once
// The purchase bill on a fresh data file: settings set in the CONTROLS row and in their globals alike, the
// screen opened as the main window opens it, and the operator's keys.
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include "core/NumText.h"
#include "core/Public_Dec.h"
#include "core/Settings.h"
#include "purchase/frmPurchase.h"
#include "support/Fixture.h"

namespace kavrol::test {

class PurchaseScreenTest : public KavrolTest {
  protected:
    void SetUp() override {
        KavrolTest::SetUp();
        gWorkingDate = QDate(2026, 3, 14);
        gUserType = 1;
        // The company is in state 1.
        exec("UPDATE COMPANY SET StateCode = 1");
    }
    void TearDown() override {
        delete form;
        KavrolTest::TearDown();
    }

    // A switch of the settings row, with the global the settings loader would give it.
    void setting(const char* column, const QVariant& value) {
        exec(QStringLiteral("UPDATE CONTROLS SET %1 = ?").arg(QLatin1String(column)), {value});
        const QString name = QString::fromLatin1(column);
        const bool on = value.toInt() == 1;
        if (name == "BatchNumberYN") CONTROLS.BatchNumberYN = on;
        if (name == "ExpDateYN") CONTROLS.ExpDateYN = on;
        if (name == "TaxType") CONTROLS.TaxType = on;
        if (name == "DiscountPercentYN") CONTROLS.DiscountPercentYN = on;
        if (name == "DiscountValueYN") CONTROLS.DiscountValueYN = on;
        if (name == "SalesDiscountYN") CONTROLS.SalesDiscountYN = on;
        if (name == "DropDownSearchYN") CONTROLS.DropDownSearchYN = on;
        if (name == "BarCodeYN") CONTROLS.BarCodeYN = on;
    }

    void open() {
        form = new frmPurchase;
        form->resize(1366, 760);
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    }
    PurchaseDocument& doc() { return form->document(); }

    template <class W = QLineEdit>
    W* w(const char* name) {
        auto* widget = form->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QString focused() const { return form->focusedControl(); }
    void focusOn(const char* name) {
        if (!form->isActiveWindow()) {
            form->activateWindow();
            QTest::qWaitForWindowActive(form);
        }
        w<QWidget>(name)->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
    }
    // Types into the box as the operator does, from an empty box.
    void typeInto(const char* name, const QString& text) {
        focusOn(name);
        if (doc().hasControl(QString::fromLatin1(name))) doc().control(QString::fromLatin1(name)).Text.clear();
        w(name)->clear();
        QTest::keyClicks(target(), text);
    }
    void press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(target(), key, mods);
        QApplication::processEvents();
    }
    // Where a key goes: the control with the focus in the screen.
    QWidget* target() const {
        if (QWidget* focus = QApplication::focusWidget()) return focus;
        return form->focusWidget() ? form->focusWidget() : form.data();
    }

    // A supplier on file.
    void addSupplier(int code, const QString& ref, const QString& name, const QVariant& state, int dueDays = 0,
                     int lastRate = 0) {
        exec(
            "INSERT INTO SUPPLIER (SuppCode, SuppName, SuppRefName, StateCode, SuppDueDays, SuppSTDDiscount) VALUES "
            "(?, ?, ?, ?, ?, ?)",
            {code, name, ref, state, dueDays, lastRate});
    }
    // The pick-list answers with this code (0: cancelled).
    void pickListAnswers(int code) {
        onModal([code](QWidget* shown) {
            EXPECT_EQ(shown->objectName(), "frmSearch");
            gLookupCode = code;
            shown->close();
        });
    }

    QPointer<frmPurchase> form;
};

}  // namespace kavrol::test
