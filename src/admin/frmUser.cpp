#include "admin/frmUser.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

#include "admin/UserScreens.h"
#include "core/NumText.h"
#include "core/Passwords.h"
#include "core/Public_Dec.h"
#include "core/modGenRoutines.h"
#include "core/users/UserRights.h"
#include "platform/Controls.h"
#include "platform/MsgBox.h"

namespace kavrol {

namespace {
const QString kCaption = QStringLiteral("User Creation");
}  // namespace

frmUser::frmUser(QWidget* parent) : KForm(QStringLiteral("frmUser"), parent) {
    setCaption(kCaption);
    // Esc closes at once here, like F4.
    setEscapeAsksExit(false);

    auto* heading = textLabel(this, kCaption, "lblHeading");
    QFont big = heading->font();
    big.setPointSize(big.pointSize() + 4);
    big.setBold(true);
    heading->setFont(big);

    txtLoginName = textBox(this, "txtLoginName");
    btnSearchUser = commandButton(this, "btnSearchUser", QString());
    btnSearchUser->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    btnSearchUser->setFocusPolicy(Qt::NoFocus);
    txtUserName = textBox(this, "txtUserName");
    txtPassword = textBox(this, "txtPassword");
    txtPassword->setEchoMode(QLineEdit::Password);
    txtReTypePwd = textBox(this, "txtReTypePwd");
    txtReTypePwd->setEchoMode(QLineEdit::Password);

    auto* typeBox = frameBox(this, "fraUserType", "User Type");
    optUserType1 = optionButton(typeBox, "optUserType1", "Admin");
    optUserType2 = optionButton(typeBox, "optUserType2", "General");
    optUserType3 = optionButton(typeBox, "optUserType3", "Data Entry");
    auto* typeLayout = new QHBoxLayout(typeBox);
    typeLayout->addWidget(optUserType1);
    typeLayout->addWidget(optUserType2);
    typeLayout->addWidget(optUserType3);

    btnSave = commandButton(this, "btnSave", "&Save");
    btnNew = commandButton(this, "btnNew", "&New");
    btnRemove = commandButton(this, "btnRemove", "&Delete");
    btnClose = commandButton(this, "btnClose", "&Close");

    auto* rightsBox = frameBox(this, "fraSalesEntryRights", "Sales Entry Rights");
    chkRatechange = checkBox(rightsBox, "chkRatechange", "Rate Change");
    chkSalesDiscount = checkBox(rightsBox, "chkSalesDiscount", "Sales Discount");
    chkCreditSales = checkBox(rightsBox, "chkCreditSales", "Credit Sales");
    chkItemDiscount = checkBox(rightsBox, "chkItemDiscount", "Item Discount");
    chkSelesEntryUpdate = checkBox(rightsBox, "chkSelesEntryUpdate", "Sales Update");
    chkSalesEntryDelete = checkBox(rightsBox, "chkSalesEntryDelete", "Sales Delete");
    auto* rightsLayout = new QGridLayout(rightsBox);
    rightsLayout->addWidget(chkRatechange, 0, 0);
    rightsLayout->addWidget(chkSalesDiscount, 0, 1);
    rightsLayout->addWidget(chkCreditSales, 1, 0);
    rightsLayout->addWidget(chkItemDiscount, 1, 1);
    rightsLayout->addWidget(chkSelesEntryUpdate, 2, 0);
    rightsLayout->addWidget(chkSalesEntryDelete, 2, 1);

    auto* fields = new QGridLayout;
    fields->addWidget(textLabel(this, "Login  Name"), 0, 0);
    fields->addWidget(txtLoginName, 0, 1);
    fields->addWidget(btnSearchUser, 0, 2);
    fields->addWidget(textLabel(this, "User Name"), 1, 0);
    fields->addWidget(txtUserName, 1, 1);
    fields->addWidget(textLabel(this, "Password"), 2, 0);
    fields->addWidget(txtPassword, 2, 1);
    fields->addWidget(textLabel(this, "Retype  Password"), 3, 0);
    fields->addWidget(txtReTypePwd, 3, 1);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {btnSave, btnNew, btnRemove, btnClose}) buttons->addWidget(b);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addLayout(fields);
    layout->addWidget(typeBox);
    layout->addLayout(buttons);
    layout->addWidget(rightsBox);

    setTabOrder(txtLoginName, txtUserName);
    setTabOrder(txtUserName, txtPassword);
    setTabOrder(txtPassword, txtReTypePwd);
    setTabOrder(txtReTypePwd, optUserType1);
    setTabOrder(optUserType1, btnSave);
    setTabOrder(btnSave, btnNew);
    setTabOrder(btnNew, btnRemove);
    setTabOrder(btnRemove, btnClose);
    setTabOrder(btnClose, chkRatechange);

    connect(btnSave, &QPushButton::clicked, this, [this] { btnSave_Click(); });
    connect(btnNew, &QPushButton::clicked, this, [this] { btnNew_Click(); });
    connect(btnRemove, &QPushButton::clicked, this, [this] { btnRemove_Click(); });
    connect(btnClose, &QPushButton::clicked, this, [this] { btnClose_Click(); });
    connect(btnSearchUser, &QPushButton::clicked, this, [this] { btnSearchUser_Click(); });
    onLostFocus(this, txtLoginName, "txtLoginName_LostFocus", [this] { txtLoginName_LostFocus(); });

    handle("Form_Load", [this] { Form_Load(); });
}

void frmUser::Form_Load() {
    FormMode_ = QStringLiteral("A");
    SelectedUserCode_ = 0;
    optUserType1->setChecked(true);
    for (QCheckBox* c :
         {chkRatechange, chkSalesDiscount, chkCreditSales, chkItemDiscount, chkSelesEntryUpdate, chkSalesEntryDelete})
        c->setChecked(true);
}

bool frmUser::Form_KeyDown(QKeyEvent* event) {
    const bool plain = event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier;
    switch (event->key()) {
        case Qt::Key_F3:
            if (!plain) break;
            btnNew_Click();
            return true;
        case Qt::Key_F10:
            if (!plain) break;
            // The login name is looked up when its box is left; a save from inside the box looks it up first,
            // so a new user cannot take a login name that another user has.
            if (focusWidget() == txtLoginName) handle("txtLoginName_LostFocus", [this] { txtLoginName_LostFocus(); });
            btnSave_Click();
            return true;
        case Qt::Key_Escape:
            Terminate(false, this);
            return true;
        case Qt::Key_F2:
            if (focusWidget() != txtLoginName) break;
            txtLoginName_KeyDown(113);
            return true;
        default:
            break;
    }
    if (focusWidget() == txtLoginName && event->text() == QLatin1String("\"")) return true;
    return false;
}

void frmUser::btnSearchUser_Click() {
    txtLoginName->setFocus();
    txtLoginName_KeyDown(113);
}

void frmUser::txtLoginName_KeyDown(int keyCode) {
    handle("txtLoginName_KeyDown", [&] {
        if (keyCode != 113) return;
        SelectedUserCode_ = showUserPickList();
        if (SelectedUserCode_ == 0) return;
        gSearchActive = true;
        if (GetData(QStringLiteral("USERRIGHTS"), QStringLiteral("UserCode"), SelectedUserCode_, QString())) {
            FormMode_ = QStringLiteral("C");
            txtUserName->setText(gLookupRef.trimmed());
            txtLoginName->setText(gLookupName.trimmed());
            Seek_UserName();
        } else {
            FormMode_ = QStringLiteral("A");
            txtLoginName->clear();
            txtUserName->clear();
            SelectedUserCode_ = 0;
        }
        gSearchActive = false;
    });
    gSearchActive = false;
}

void frmUser::txtLoginName_LostFocus() {
    if (gSearchActive || txtLoginName->text().trimmed().isEmpty()) return;
    if (GetData(QStringLiteral("USERRIGHTS"), QStringLiteral("LogInName"), 0, txtLoginName->text().trimmed())) {
        FormMode_ = QStringLiteral("C");
        txtLoginName->setText(gLookupName.trimmed());
        txtUserName->setText(gLookupRef.trimmed());
        SelectedUserCode_ = gLookupCode;
    } else {
        FormMode_ = QStringLiteral("A");
    }
}

void frmUser::Seek_UserName() {
    handle("Seek_UserName", [&] {
        Recordset rs = gConnection.OpenRecordset(
            QStringLiteral("SELECT LogInName, UserType FROM USERRIGHTS WHERE UserName = ? ORDER BY UserCode"),
            {txtUserName->text()});
        if (rs.eof()) {
            FormMode_ = QStringLiteral("A");
            btnSave->setEnabled(true);
            btnRemove->setEnabled(false);
            txtLoginName->clear();
            txtPassword->clear();
            btnSave->setText(QStringLiteral("&Save"));
            return;
        }
        FormMode_ = QStringLiteral("C");
        txtLoginName->setText(rs["LogInName"].text());
        // A stored password is never shown; blank boxes keep it on Update.
        txtPassword->clear();
        txtReTypePwd->clear();
        btnRemove->setEnabled(true);
        btnSave->setEnabled(true);
        if (!rs["UserType"].isNull()) {
            switch (rs["UserType"].toInt()) {
                case 1:
                    optUserType1->setChecked(true);
                    break;
                case 2:
                    optUserType2->setChecked(true);
                    break;
                case 3:
                    optUserType3->setChecked(true);
                    break;
                default:
                    break;
            }
        }
        Recordset rights = gConnection.OpenRecordset(
            QStringLiteral("SELECT Ratechange, SalesDiscount, CreditSales, ItemDiscount, SalesEntryDelete, "
                           "SalesEntryUpdate FROM SALESENTRYRIGHTS WHERE UserCode = ?"),
            {SelectedUserCode_});
        if (!rights.eof()) {
            auto isSet = [&](const char* column) { return Val(rights[column].text()) == 1; };
            chkRatechange->setChecked(isSet("Ratechange"));
            chkSalesDiscount->setChecked(isSet("SalesDiscount"));
            chkCreditSales->setChecked(isSet("CreditSales"));
            chkItemDiscount->setChecked(isSet("ItemDiscount"));
            chkSalesEntryDelete->setChecked(isSet("SalesEntryDelete"));
            chkSelesEntryUpdate->setChecked(isSet("SalesEntryUpdate"));
        }
        btnSave->setText(QStringLiteral("&Udate"));
    });
}

void frmUser::btnNew_Click() {
    handle("btnNew_Click", [&] {
        txtLoginName->clear();
        txtUserName->clear();
        txtPassword->clear();
        txtReTypePwd->clear();
        // Back to adding: Save and Delete must not act on the user shown before.
        FormMode_ = QStringLiteral("A");
        SelectedUserCode_ = 0;
        btnSave->setText(QStringLiteral("&Save"));
        txtLoginName->setFocus();
    });
}

void frmUser::btnSave_Click() {
    handle("btnSave_Click", [&] {
        const bool adding = FormMode_ == QLatin1String("A");
        const bool foreignAdministrator =
            !adding && SelectedUserCode_ == kBuiltInUserCode && gUserCode != kBuiltInUserCode;
        if (!Check_UserRights(QStringLiteral("frmUser"), adding ? kRightSave : kRightUpdate) || foreignAdministrator) {
            MsgBox(QStringLiteral(" Access Denied "), vbCritical, kCaption);
            return;
        }
        if (txtPassword->text() != txtReTypePwd->text()) {
            MsgBox(QStringLiteral("ReType Password Is Incorrect !!"), vbInformation);
            if (isActiveWindow()) txtReTypePwd->setFocus();
            return;
        }
        if (txtUserName->text().trimmed().isEmpty()) {
            MsgBox(QStringLiteral("UserName Not Be Empty"), vbInformation);
            txtLoginName->setFocus();
            return;
        }
        if (adding && !gConnection
                           .OpenRecordset(QStringLiteral("SELECT UserCode FROM USERRIGHTS WHERE UserName = ?"),
                                          {txtUserName->text()})
                           .eof()) {
            MsgBox(QStringLiteral("User Name Already Exists"), vbInformation);
            txtLoginName->setFocus();
            return;
        }
        if (txtLoginName->text().trimmed().isEmpty()) {
            MsgBox(QStringLiteral("LogIn Name Not Be Empty"), vbInformation);
            txtLoginName->setFocus();
            return;
        }

        const short type = optUserType1->isChecked()   ? 1
                           : optUserType2->isChecked() ? 2
                           : optUserType3->isChecked() ? 3
                                                       : 0;
        DbTransaction transaction(gConnection);
        if (adding) {
            // Never below the built-in administrator's code, even in a file that lost that row.
            const Recordset top = gConnection.OpenRecordset(
                QStringLiteral("SELECT COALESCE(MAX(UserCode), ?) FROM USERRIGHTS"), {kBuiltInUserCode});
            SelectedUserCode_ = top.Fields(0).toInt() + 1;
            gConnection.Execute(
                QStringLiteral("INSERT INTO USERRIGHTS (UserCode, LogInName, UserName, LogInPass, UserType) "
                               "VALUES (?, ?, ?, ?, ?)"),
                {SelectedUserCode_, txtLoginName->text(), txtUserName->text(), hashPassword(txtPassword->text()),
                 type ? QVariant(type) : QVariant()});
        } else {
            if (gConnection
                    .OpenRecordset(QStringLiteral("SELECT UserCode FROM USERRIGHTS WHERE UserCode = ?"),
                                   {SelectedUserCode_})
                    .eof())
                raiseDbError(QStringLiteral("Either BOF or EOF is True, or the current record has been deleted. "
                                            "Requested operation requires a current record."),
                             3021);
            QString sql = QStringLiteral("UPDATE USERRIGHTS SET UserName = ?, LogInName = ?");
            Binds binds{txtUserName->text(), txtLoginName->text()};
            if (!txtPassword->text().isEmpty()) {
                sql += QStringLiteral(", LogInPass = ?");
                binds << hashPassword(txtPassword->text());
            }
            if (type) {
                sql += QStringLiteral(", UserType = ?");
                binds << type;
            }
            sql += QStringLiteral(" WHERE UserCode = ?");
            binds << SelectedUserCode_;
            gConnection.Execute(sql, binds);
            gConnection.Execute(QStringLiteral("DELETE FROM SALESENTRYRIGHTS WHERE UserCode = ?"), {SelectedUserCode_});
        }
        auto flag = [](const QCheckBox* c) { return c->isChecked() ? 1 : 0; };
        gConnection.Execute(
            QStringLiteral("INSERT INTO SALESENTRYRIGHTS (UserCode, Ratechange, SalesDiscount, CreditSales, "
                           "ItemDiscount, SalesEntryDelete, SalesEntryUpdate) VALUES (?, ?, ?, ?, ?, ?, ?)"),
            {SelectedUserCode_, flag(chkRatechange), flag(chkSalesDiscount), flag(chkCreditSales),
             flag(chkItemDiscount), flag(chkSalesEntryDelete), flag(chkSelesEntryUpdate)});
        transaction.commit();

        MsgBox(QStringLiteral("User Information updated Successfully !"), vbInformation);
        btnNew_Click();
    });
}

void frmUser::btnRemove_Click() {
    handle("btnRemove_Click", [&] {
        if (txtUserName->text().trimmed().isEmpty()) {
            MsgBox(QStringLiteral("Please select an user to delete"), vbInformation, kCaption);
            return;
        }
        if (!Check_UserRights(QStringLiteral("frmUser"), kRightDelete)) {
            MsgBox(QStringLiteral("Access Denied "), vbCritical, kCaption);
            return;
        }
        if (gUserType != 1) {
            MsgBox(QStringLiteral("Access denied"), vbCritical, QStringLiteral("Warning"));
            return;
        }
        if (SelectedUserCode_ == kBuiltInUserCode) {
            MsgBox(QStringLiteral("Can't remove the Administrator user name"), vbInformation,
                   QStringLiteral("Administrator Message"));
            return;
        }
        if (SelectedUserCode_ <= 0) return;
        if (MsgBox(QStringLiteral("Are U Want To Remove ?"), vbYesNo + vbQuestion) == vbNo) {
            MsgBox(QStringLiteral("Removing is Ignored"), vbInformation);
            return;
        }
        DbTransaction transaction(gConnection);
        for (const char* table : {"USERRIGHTS", "SALESENTRYRIGHTS", "FORMRIGHTS"})
            gConnection.Execute(QStringLiteral("DELETE FROM %1 WHERE UserCode = ?").arg(QLatin1String(table)),
                                {SelectedUserCode_});
        transaction.commit();
        MsgBox(QStringLiteral("UserName Is Removed"), vbInformation);
        btnNew_Click();
    });
}

void frmUser::btnClose_Click() { Terminate(true, this); }

}  // namespace kavrol
