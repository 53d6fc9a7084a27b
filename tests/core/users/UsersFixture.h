#pragma once
// What the tests of the user screens share: opening a screen as the user would, typing and leaving
// boxes, users made straight in the tables, and a pick-list stand-in that answers with a chosen code.
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "core/FormFactory.h"
#include "core/Passwords.h"
#include "platform/FormBase.h"
#include "support/Fixture.h"

namespace kavrol::test {

class UsersTest : public KavrolTest {
  protected:
    void SetUp() override {
        KavrolTest::SetUp();
        setFormFactory([this](const QString& name) -> KForm* {
            made.push_back(name);
            return new KForm(name);
        });
    }
    void TearDown() override {
        setFormFactory(nullptr);
        KavrolTest::TearDown();
    }

    template <class F>
    F* open() {
        auto* f = new F;
        f->Show();
        QApplication::setActiveWindow(f);
        return f;
    }

    template <class W = QLineEdit>
    static W* child(QWidget* form, const char* name) {
        W* w = form->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    // Puts the focus into the box and types the text as keys.
    static void type(QLineEdit* box, const QString& text) {
        box->setFocus();
        box->clear();
        QTest::keyClicks(box, text);
    }
    static void press(QWidget* w, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(w, key, mods);
    }

    // A user row made straight in the table, its password hashed as the screens store it.
    void addUser(int code, const QString& login, const QString& name, const QString& password, int type = 2) {
        exec("INSERT INTO USERRIGHTS (UserCode, LogInName, UserName, LogInPass, UserType) VALUES (?, ?, ?, ?, ?)",
             {code, login, name, hashPassword(password), type});
    }
    // A rights row of a screen for a user.
    void addRights(int user, const QString& form, QVariant save, QVariant update, QVariant del, QVariant print) {
        exec(
            "INSERT INTO FORMRIGHTS (UserCode, MenuName, MenuDisplay, FormName, DataSave, DataUpdate, DataDelete, "
            "DataPrint, SortOrder, MenuMasterCode) VALUES (?, ?, 1, ?, ?, ?, ?, ?, 1, 1)",
            {user, "mnu" + form, form, save, update, del, print});
    }

    // The next pick-list answers with the code (0: closed without a choice).
    void pickListAnswers(int code) {
        onModal([code](QWidget* list) {
            EXPECT_EQ(list->objectName(), "frmSearch");
            EXPECT_TRUE(gSearchActive);
            EXPECT_EQ(gSearchSQL,
                      "Select UserCode,UserName,LoginName from USERRIGHTS where UserCode<>100001 Order By UserName");
            gLookupCode = code;
            list->close();
        });
    }

    QString lastMessage() const { return messages.shown().empty() ? QString() : messages.shown().back().prompt; }
    QString lastTitle() const { return messages.shown().empty() ? QString() : messages.shown().back().title; }
    MsgIcon lastIcon() const { return messages.shown().empty() ? MsgIcon::None : messages.shown().back().icon(); }

    std::vector<QString> made;  // the screens the factory was asked for
};

}  // namespace kavrol::test
