#pragma once
// What the tests of the user screens share: opening a screen as the user would, typing and leaving
// boxes, users made straight in the tables, and a pick-list stand-in that answers with a chosen code.
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "core/FormFactory.h"
#include "core/Passwords.h"
#include "core/picklists/frmSearch.h"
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

    // The next pick-list: the user list without the built-in administrator; the row of the code is chosen
    // (0: the list is cancelled).
    void pickListAnswers(int code) {
        onModal([code](QWidget* form) {
            auto* list = qobject_cast<frmSearch*>(form);
            ASSERT_NE(list, nullptr);
            EXPECT_TRUE(gSearchActive);
            EXPECT_EQ(gSearchSQL,
                      "Select UserCode,UserName,LoginName from USERRIGHTS where UserCode<>100001 Order By UserName");
            QListWidgetItem* row = nullptr;
            for (int i = 0; i < list->lstSearch->count(); ++i) {
                EXPECT_NE(list->lstSearch->item(i)->data(Qt::UserRole).toInt(), 100001);
                if (list->lstSearch->item(i)->data(Qt::UserRole).toInt() == code) row = list->lstSearch->item(i);
            }
            if (code == 0) {
                QTest::mouseClick(list->cmdCancel, Qt::LeftButton);
                return;
            }
            ASSERT_NE(row, nullptr) << "no row for " << code;
            list->lstSearch->setCurrentItem(row);
            QTest::mouseClick(list->cmdOk, Qt::LeftButton);
        });
    }

    QString lastMessage() const { return messages.shown().empty() ? QString() : messages.shown().back().prompt; }
    QString lastTitle() const { return messages.shown().empty() ? QString() : messages.shown().back().title; }
    MsgIcon lastIcon() const { return messages.shown().empty() ? MsgIcon::None : messages.shown().back().icon(); }

    std::vector<QString> made;  // the screens the factory was asked for
};

}  // namespace kavrol::test
