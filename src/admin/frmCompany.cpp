#include "admin/frmCompany.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QTime>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/Database.h"
#include "core/NumText.h"
#include "core/Public_Dec.h"
#include "core/modGenRoutines.h"
#include "core/picklists/frmSearch.h"
#include "core/users/UserRights.h"
#include "platform/Controls.h"
#include "platform/MsgBox.h"

namespace kavrol {

namespace {

constexpr int kDefaultCustomer = 4000000;

// The boxes whose text turns upper case when they are left.
bool upperCasedOnLeaving(const frmCompany* f, const QObject* box) {
    for (const QLineEdit* b : {f->txtCoName, f->txtCoShortName, f->txtAuthorisedDesignation, f->txtCoAdd1, f->txtCoAdd2,
                               f->txtCoAdd3, f->txtCoAdd4, f->txtCoAdd5})
        if (b == box) return true;
    return false;
}

// Leaving a box for another control of the program counts; the window losing activation (a message box,
// the pick-list, another program) does not.
bool leftForAnotherControl(const QFocusEvent* e) {
    return e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason;
}

}  // namespace

frmCompany::frmCompany(QWidget* parent) : KForm(QStringLiteral("frmCompany"), parent) {
    setCaption(QStringLiteral("Company Details"));
    buildScreen();
    Form_Load();
}

void frmCompany::buildScreen() {
    txtCoName = textBox(this, "txtCoName", 50);
    txtCoMessage01 = textBox(this, "txtCoMessage01", 50);
    txtCoShortName = textBox(this, "txtCoShortName", 50);
    txtAuthorisedDesignation = textBox(this, "txtAuthorisedDesignation", 50);
    txtAuthorisedPersonName = textBox(this, "txtAuthorisedPersonName", 50);
    txtCoAdd1 = textBox(this, "txtCoAdd1", 50);
    txtCoAdd2 = textBox(this, "txtCoAdd2", 50);
    txtCoAdd3 = textBox(this, "txtCoAdd3", 50);
    txtCoAdd4 = textBox(this, "txtCoAdd4", 50);
    txtCoAdd5 = textBox(this, "txtCoAdd5", 50);
    txtAreaID = textBox(this, "txtAreaID", 10);
    txtAreaName = textBox(this, "txtAreaName", 50);
    btnSearchArea = toolButton(this, "btnSearchArea", QStyle::SP_FileDialogContentsView);
    btnAreaID = toolButton(this, "btnAreaID", QStyle::SP_DialogResetButton, "Clear ID & Name");
    txtStateID = textBox(this, "txtStateID", 10, "Enter or Select State ID");
    txtStateName = textBox(this, "txtStateName", 50, "Enter State Name");
    btnSearchState =
        toolButton(this, "btnSearchState", QStyle::SP_FileDialogContentsView, "Search for State ID and Name");
    btnStateID = toolButton(this, "btnStateID", QStyle::SP_DialogResetButton, "Clear ID & Name");
    txtCoPhone1 = textBox(this, "txtCoPhone1");
    txtCoPhone2 = textBox(this, "txtCoPhone2");
    txtFaxNumber = textBox(this, "txtFaxNumber");
    txtTelegram = textBox(this, "txtTelegram");
    txtEmailID = textBox(this, "txtEmailID");
    txtWebPage = textBox(this, "txtWebPage");
    txtCoPAN = textBox(this, "txtCoPAN");
    txtCoLicense = textBox(this, "txtCoLicense", 50);
    txtCoGST = textBox(this, "txtCoGST");
    txtCoCST = textBox(this, "txtCoCST");
    txtCoCEN = textBox(this, "txtCoCEN");
    txtCoRange = textBox(this, "txtCoRange");
    btnSave = commandButton(this, "btnSave", "&Save", "Click here to Save/Update");
    btnExit = commandButton(this, "btnExit", "&Close", "Click here to close this form");

    auto* grid = new QGridLayout;
    int row = 0;
    auto full = [&](const char* caption, QWidget* w) {
        grid->addWidget(caption ? textLabel(this, caption) : nullptr, row, 0);
        grid->addWidget(w, row++, 1, 1, 3);
    };
    auto pair = [&](const char* left, QWidget* l, const char* right, QWidget* r) {
        if (left) grid->addWidget(textLabel(this, left), row, 0);
        grid->addWidget(l, row, 1);
        if (right) grid->addWidget(textLabel(this, right), row, 2);
        if (r) grid->addWidget(r, row, 3);
        ++row;
    };
    auto idName = [&](const char* caption, QWidget* id, QWidget* name, QWidget* search, QWidget* clear) {
        auto* line = new QHBoxLayout;
        line->addWidget(id, 1);
        line->addWidget(name, 3);
        line->addWidget(search);
        line->addWidget(clear);
        grid->addWidget(textLabel(this, caption), row, 0);
        grid->addLayout(line, row++, 1, 1, 3);
    };
    full("Name", txtCoName);
    full("Company Message", txtCoMessage01);
    pair("Short Name", txtCoShortName, nullptr, nullptr);
    pair("Authorised Designation", txtAuthorisedDesignation, "Person Name", txtAuthorisedPersonName);
    grid->addWidget(textLabel(this, "Address"), row, 0);
    for (QLineEdit* line : {txtCoAdd1, txtCoAdd2, txtCoAdd3, txtCoAdd4, txtCoAdd5})
        grid->addWidget(line, row++, 1, 1, 3);
    idName("Area ID/Name", txtAreaID, txtAreaName, btnSearchArea, btnAreaID);
    idName("State ID/Name", txtStateID, txtStateName, btnSearchState, btnStateID);
    pair("Phone No(s)", txtCoPhone1, "Fax No", txtFaxNumber);
    pair(nullptr, txtCoPhone2, "Telegram", txtTelegram);
    pair("Email ID", txtEmailID, "Web Address", txtWebPage);
    pair("PAN", txtCoPAN, "License", txtCoLicense);
    pair("TIN NO", txtCoGST, "CST", txtCoCST);
    pair("Central Exise No", txtCoCEN, "Assessment Circle", txtCoRange);

    // Columns the user never sees: they load and save with the rest so that a save keeps them.
    auto* picture1 = new QWidget(this);
    picture1->setObjectName(QStringLiteral("Picture1"));
    auto* hidden = new QGridLayout(picture1);
    txtTelexNo1 = textBox(picture1, "txtTelexNo1");
    txtTelexNo2 = textBox(picture1, "txtTelexNo2");
    txtCoGreeting = textBox(picture1, "txtCoGreeting");
    txtAboutProducts = textBox(picture1, "txtAboutProducts");
    txtCoCollectorate = textBox(picture1, "txtCoCollectorate");
    hidden->addWidget(textLabel(picture1, "Telex No(s)"), 0, 0);
    hidden->addWidget(txtTelexNo1, 0, 1);
    hidden->addWidget(txtTelexNo2, 0, 2);
    hidden->addWidget(textLabel(picture1, "Greeting"), 1, 0);
    hidden->addWidget(txtCoGreeting, 1, 1, 1, 2);
    hidden->addWidget(textLabel(picture1, "About Products"), 2, 0);
    hidden->addWidget(txtAboutProducts, 2, 1, 1, 2);
    hidden->addWidget(textLabel(picture1, "Collectorate"), 3, 0);
    hidden->addWidget(txtCoCollectorate, 3, 1, 1, 2);
    picture1->setVisible(false);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnSave);
    buttons->addWidget(btnExit);

    auto* status = new QStatusBar(this);
    status->setObjectName(QStringLiteral("StatusBar1"));
    status->setSizeGripEnabled(false);
    for (const char* panel : {"F1 - Help", "F4 - Exit", "F10 - Save"})
        status->addWidget(new QLabel(QString::fromLatin1(panel), status), 1);
    clockPanel_ = new QLabel(status);
    status->addPermanentWidget(clockPanel_);
    clock_ = new QTimer(this);
    auto tick = [this] { clockPanel_->setText(QTime::currentTime().toString(QStringLiteral("h:mm AP"))); };
    connect(clock_, &QTimer::timeout, this, tick);
    tick();
    clock_->start(1000);

    auto* page = new QVBoxLayout(this);
    page->addLayout(grid);
    page->addWidget(picture1);
    page->addLayout(buttons);
    page->addWidget(status);

    // The order Enter and Tab follow.
    const QList<QWidget*> order = {txtCoName,
                                   txtCoMessage01,
                                   txtCoShortName,
                                   txtAuthorisedDesignation,
                                   txtAuthorisedPersonName,
                                   txtCoAdd1,
                                   txtCoAdd2,
                                   txtCoAdd3,
                                   txtCoAdd4,
                                   txtCoAdd5,
                                   txtAreaID,
                                   txtAreaName,
                                   btnSearchArea,
                                   btnAreaID,
                                   txtStateID,
                                   txtStateName,
                                   txtCoPhone1,
                                   txtCoPhone2,
                                   txtFaxNumber,
                                   txtTelegram,
                                   txtEmailID,
                                   txtWebPage,
                                   txtCoPAN,
                                   txtCoLicense,
                                   txtCoGST,
                                   txtCoCST,
                                   txtCoCEN,
                                   txtCoRange,
                                   btnSave,
                                   btnExit,
                                   btnSearchState,
                                   btnStateID};
    for (int i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
    for (QWidget* w : order) w->setFocusPolicy(Qt::StrongFocus);

    for (QLineEdit* b : {txtCoName, txtCoShortName, txtAuthorisedDesignation, txtCoAdd1, txtCoAdd2, txtCoAdd3,
                         txtCoAdd4, txtCoAdd5, txtStateID, txtStateName, txtAreaID, txtAreaName})
        b->installEventFilter(this);

    connect(btnSave, &QPushButton::clicked, this, [this] { btnSave_Click(); });
    connect(btnExit, &QPushButton::clicked, this, [this] { btnExit_Click(); });
    connect(btnSearchState, &QToolButton::clicked, this,
            [this] { handle("btnSearchState_Click", [&] { searchMaster(Master::State); }); });
    connect(btnSearchArea, &QToolButton::clicked, this,
            [this] { handle("btnSearchArea_Click", [&] { searchMaster(Master::Area); }); });
    connect(btnStateID, &QToolButton::clicked, this,
            [this] { handle("btnStateID_Click", [&] { boxes(Master::State).clear(); }); });
    connect(btnAreaID, &QToolButton::clicked, this,
            [this] { handle("btnAreaID_Click", [&] { boxes(Master::Area).clear(); }); });
}

MasterIdBoxes frmCompany::boxes(Master which) {
    MasterIdBoxes b = which == Master::State ? MasterIdBoxes::State(txtStateID, txtStateName, gStateCode)
                                             : MasterIdBoxes::Area(txtAreaID, txtAreaName, areaCode_);
    b.lineBreak = "\r\n";
    b.idCase = Qt::CaseSensitive;
    return b;
}

void frmCompany::Form_Load() {
    handle("Form_Load", [&] {
        // The company's details load even when its state is missing from the state master, so that a
        // save cannot blank them.
        const Recordset rs = gConnection.OpenRecordset(
            QStringLiteral("SELECT COMPANY.*, STATEMASTER.StateID AS CoStateID, STATEMASTER.StateName AS CoStateName "
                           "FROM COMPANY LEFT JOIN STATEMASTER ON COMPANY.StateCode = STATEMASTER.StateCode"));
        if (rs.eof())
            raiseError(3021, QStringLiteral("frmCompany"), QStringLiteral("The data file has no company row"));
        txtCoName->setText(rs["CoName"].text());
        txtCoMessage01->setText(rs["CoMessage01"].text());
        txtCoShortName->setText(rs["CoShortName"].text());
        txtAuthorisedDesignation->setText(rs["AuthorisedDesignation"].text());
        txtAuthorisedPersonName->setText(rs["AuthorisedPersonName"].text());
        txtCoAdd1->setText(rs["CoAdd1"].text());
        txtCoAdd2->setText(rs["CoAdd2"].text());
        txtCoAdd3->setText(rs["CoAdd3"].text());
        txtCoAdd4->setText(rs["CoAdd4"].text());
        txtCoAdd5->setText(rs["CoAdd5"].text());

        gStateCode = rs["StateCode"].isNull() ? 0 : rs["StateCode"].toInt();
        txtStateID->setText(rs["CoStateID"].text());
        txtStateName->setText(rs["CoStateName"].text());

        areaCode_ = rs["AreaCode"].isNull() ? 0 : rs["AreaCode"].toInt();
        if (areaCode_ > 0) boxes(Master::Area).showStored(areaCode_);

        txtCoPhone1->setText(rs["CoPhone1"].text());
        txtCoPhone2->setText(rs["CoPhone2"].text());
        txtTelexNo1->setText(rs["TelexNo1"].text());
        txtTelexNo2->setText(rs["TelexNo2"].text());
        txtTelegram->setText(rs["TeleGram"].text());
        txtFaxNumber->setText(rs["FaxNumber"].text());
        txtEmailID->setText(rs["EMailID"].text());
        txtWebPage->setText(rs["WebPage"].text());
        txtCoPAN->setText(rs["CoPAN"].text());
        txtCoGST->setText(rs["CoGST"].text());
        txtCoCST->setText(rs["CoCST"].text());
        txtCoLicense->setText(rs["CoLicense"].text());
        txtCoCEN->setText(rs["CoCEN"].text());
        txtCoRange->setText(rs["CoRange"].text());
        txtCoCollectorate->setText(rs["CoCollectorate"].text());
        txtCoGreeting->setText(rs["CoGreeting"].text());
        txtAboutProducts->setText(rs["AboutProducts"].text());

        txtCoName->setSelection(0, txtCoName->text().length());
    });
}

void frmCompany::btnSave_Click() {
    handle("btnSave_Click", [&] {
        if (!Check_UserRights(QStringLiteral("frmCompany"), kRightUpdate)) {
            MsgBox(QStringLiteral("Access Denied"), vbCritical, Caption());
            return;
        }
        if (txtStateID->text().trimmed().isEmpty()) {
            MsgBox(QStringLiteral("Enter the StateID"), vbInformation);
            txtStateID->setFocus();
            return;
        }
        if (txtStateName->text().trimmed().isEmpty()) {
            MsgBox(QStringLiteral("Enter the StateName"), vbInformation);
            txtStateName->setFocus();
            return;
        }
        if (!boxes(Master::State).confirmMasterID() || !boxes(Master::Area).confirmMasterID()) return;

        auto t = [](const QLineEdit* b) { return QVariant(b->text().trimmed()); };
        const int written = gConnection.Execute(
            QStringLiteral(
                "UPDATE COMPANY SET CoName = ?, CoMessage01 = ?, CoShortName = ?, AuthorisedDesignation = ?, "
                "AuthorisedPersonName = ?, CoAdd1 = ?, CoAdd2 = ?, CoAdd3 = ?, CoAdd4 = ?, CoAdd5 = ?, "
                "StateCode = ?, AreaCode = ?, CoPhone1 = ?, CoPhone2 = ?, TelexNo1 = ?, TelexNo2 = ?, "
                "TeleGram = ?, FaxNumber = ?, EMailID = ?, WebPage = ?, CoPAN = ?, CoGST = ?, CoCST = ?, "
                "CoLicense = ?, CoCEN = ?, CoRange = ?, CoCollectorate = ?, CoGreeting = ?, "
                "AboutProducts = ?, DataUpdated = ?"),
            {t(txtCoName),
             t(txtCoMessage01),
             t(txtCoShortName),
             t(txtAuthorisedDesignation),
             t(txtAuthorisedPersonName),
             t(txtCoAdd1),
             t(txtCoAdd2),
             t(txtCoAdd3),
             t(txtCoAdd4),
             t(txtCoAdd5),
             gStateCode,
             areaCode_,
             t(txtCoPhone1),
             t(txtCoPhone2),
             t(txtTelexNo1),
             t(txtTelexNo2),
             t(txtTelegram),
             t(txtFaxNumber),
             t(txtEmailID),
             t(txtWebPage),
             t(txtCoPAN),
             t(txtCoGST),
             t(txtCoCST),
             t(txtCoLicense),
             t(txtCoCEN),
             t(txtCoRange),
             t(txtCoCollectorate),
             t(txtCoGreeting),
             t(txtAboutProducts),
             1});
        if (written < 1) {
            MsgBox(QStringLiteral("The company details could not be saved: the data file has no company row."),
                   vbCritical, Caption());
            raiseError(3021, QStringLiteral("frmCompany"),
                       QStringLiteral("No company row to save the company details into"));
        }

        gConnection.Execute(QStringLiteral("UPDATE CUSTOMER SET StateCode = ?, AreaCode = ? WHERE CustCode = ?"),
                            {gStateCode, areaCode_, kDefaultCustomer});
        MsgBox(QStringLiteral("Company details has been saved successfully"), vbInformation, Caption());
    });
}

void frmCompany::btnExit_Click() {
    handle("btnExit_Click", [&] { Terminate(true, this); });
}

bool frmCompany::Form_KeyDown(QKeyEvent* event) {
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::NoModifier) {
        btnSave_Click();
        return true;
    }
    return false;
}

bool frmCompany::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (!box) return false;
    const bool state = box == txtStateID || box == txtStateName;
    const bool area = box == txtAreaID || box == txtAreaName;
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_F2 && (box == txtStateID || box == txtAreaID)) {
            const Master which = box == txtStateID ? Master::State : Master::Area;
            handle(which == Master::State ? "txtStateID_KeyDown" : "txtAreaID_KeyDown", [&] { searchMaster(which); });
            return true;
        }
        if (state || area) {
            const QString typed = key->text();
            if (typed == QLatin1String("\"") || typed == QLatin1String("'")) return true;
            if (!typed.isEmpty() && typed.at(0).isPrint() && typed != typed.toUpper()) {
                box->insert(typed.toUpper());
                return true;
            }
        }
        return false;
    }
    if (event->type() == QEvent::FocusOut && leftForAnotherControl(static_cast<QFocusEvent*>(event))) {
        if (upperCasedOnLeaving(this, box)) {
            box->setText(box->text().toUpper());
        } else if (box == txtStateID) {
            handle("txtStateID_LostFocus", [&] { boxes(Master::State).lostFocusMasterID(); });
        } else if (box == txtAreaID) {
            handle("txtAreaID_LostFocus", [&] { boxes(Master::Area).lostFocusMasterID(); });
        }
    }
    return false;
}

void frmCompany::searchMaster(Master which) {
    const MasterIdBoxes b = boxes(which);
    gSearchActive = true;
    gSearchSQL = QString::fromLatin1(b.searchSql);
    gLookupCode = 0;
    try {
        showModal(new frmSearch);
    } catch (...) {
        gSearchActive = false;
        throw;
    }
    *b.code = gLookupCode;
    if (*b.code == 0) {
        gSearchActive = false;
        return;
    }
    b.showCode(*b.code);
    // Still marked open while the focus moves, so that leaving the ID box does not look it up again.
    b.name->setFocus();
    gSearchActive = false;
}

void showCompanyDetails() {
    guarded("frmCompany", "showCompanyDetails", [] { (new frmCompany)->ShowModal(); });
}

bool companyIsSetUp() {
    return guarded("frmCompany", "companyIsSetUp", false, [] {
        const Recordset rs = gConnection.OpenRecordset(QStringLiteral("SELECT DataUpdated FROM COMPANY"));
        return !rs.eof() && !rs.Fields(0).isNull() && Val(rs.Fields(0).text()) == 1;
    });
}

}  // namespace kavrol
