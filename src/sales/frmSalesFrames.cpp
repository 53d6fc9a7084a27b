// The small frames of the sales bill's header that float over the form while they are open: the doctor
// (the save road opens it for a scheduled drug), the area that narrows the customer searches, and the
// despatch address (Ctrl+A). Each frame's visibility is its box's Visible (headerBox("fraDoctor") ...).
#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "core/Public_Dec.h"
#include "core/picklists/MasterIdBoxes.h"
#include "platform/Controls.h"
#include "sales/frmSales.h"

namespace kavrol {

namespace {

constexpr int kDespatchLineLength = 125;

const char* const kDespatchLines[] = {"txtDespatchAddress01", "txtDespatchAddress02", "txtDespatchAddress03",
                                      "txtDespatchAddress04"};

}  // namespace

void frmSales::buildHeaderFrames() {
    const int charWidth = fontMetrics().horizontalAdvance(QLatin1Char('M'));
    auto frame = [this](const char* name, const QString& caption) {
        QGroupBox* f = frameBox(this, name, caption);
        // It floats over the header: nothing under it shows through.
        f->setAutoFillBackground(true);
        TextBox& model = headerBox(QString::fromLatin1(name));
        model.Visible = false;
        f->hide();
        binder().bindPopup(f, model);
        return f;
    };
    auto box = [this](QWidget* parent, const char* name, int maxLength = 0) {
        QLineEdit* edit = textBox(parent, name, maxLength);
        binder().bind(edit, headerBox(QString::fromLatin1(name)));
        return edit;
    };
    auto button = [](QWidget* parent, const char* name, QStyle::StandardPixmap icon) {
        QToolButton* b = toolButton(parent, name, icon);
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };

    QGroupBox* doctor = frame("fraDoctor", QStringLiteral("Doctor"));
    auto* doctorRows = new QGridLayout(doctor);
    QLineEdit* doctorId = box(doctor, "txtDoctorID");
    doctorId->setFixedWidth(8 * charWidth);
    QLineEdit* doctorName = box(doctor, "txtDoctorName");
    doctorName->setMinimumWidth(18 * charWidth);
    auto* doctorLine = new QHBoxLayout;
    for (QWidget* w :
         std::initializer_list<QWidget*>{doctorId, doctorName, button(doctor, "cmdNewDoctorAdd", QStyle::SP_FileIcon),
                                         button(doctor, "cmdDoctorSearch", QStyle::SP_FileDialogContentsView),
                                         button(doctor, "cmdDoctorClear", QStyle::SP_DialogResetButton)})
        doctorLine->addWidget(w);
    doctorRows->addLayout(doctorLine, 0, 0);
    doctorRows->addWidget(textLabel(doctor, QStringLiteral("Press  'Ctrl + D'  to Exit")), 1, 0);
    QWidget::setTabOrder(doctorId, doctorName);
    doctor->adjustSize();

    QGroupBox* area = frame("fraArea", QStringLiteral("Area"));
    auto* areaRows = new QGridLayout(area);
    QLineEdit* areaId = box(area, "txtAreaId");
    areaId->setFixedWidth(8 * charWidth);
    QLineEdit* areaName = box(area, "txtAreaName");
    areaName->setMinimumWidth(16 * charWidth);
    QLabel* areaCaption = textLabel(area, QStringLiteral("Area ID"));
    areaCaption->setBuddy(areaId);
    areaRows->addWidget(areaCaption, 0, 0);
    auto* areaLine = new QHBoxLayout;
    areaLine->addWidget(areaId);
    areaLine->addWidget(areaName);
    areaLine->addWidget(button(area, "cmdAreaSearch", QStyle::SP_FileDialogContentsView));
    areaLine->addWidget(button(area, "cmdAreaClear", QStyle::SP_DialogResetButton));
    areaRows->addLayout(areaLine, 0, 1);
    QPushButton* areaOk = commandButton(area, "cmdAreaOk", QStringLiteral("OK"));
    areaRows->addWidget(areaOk, 1, 1, Qt::AlignRight);
    QWidget::setTabOrder(areaId, areaName);
    QWidget::setTabOrder(areaName, areaOk);
    area->adjustSize();

    QGroupBox* despatch = frame("fraDespatchAddress", QStringLiteral("Despatch Address"));
    auto* despatchRows = new QVBoxLayout(despatch);
    QLineEdit* previous = nullptr;
    for (const char* name : kDespatchLines) {
        QLineEdit* line = box(despatch, name, kDespatchLineLength);
        line->setMinimumWidth(36 * charWidth);
        despatchRows->addWidget(line);
        if (previous) QWidget::setTabOrder(previous, line);
        previous = line;
    }
    despatch->adjustSize();

    // An open frame stands under the box it belongs with.
    binder().onShow([this, doctor, area, despatch] {
        if (!doctor->isHidden()) placeBelow(doctor, findChild<QWidget*>(QStringLiteral("txtSalesManID")));
        if (!area->isHidden()) placeBelow(area, findChild<QWidget*>(QStringLiteral("txtCustomer")));
        if (!despatch->isHidden()) placeBelow(despatch, findChild<QWidget*>(QStringLiteral("txtCustRefName")));
    });
}

void frmSales::clearHeaderLookups() {
    for (const char* name : kDespatchLines) headerBox(QString::fromLatin1(name)).Text.clear();
    for (const char* name : {"txtAreaId", "txtAreaName", "txtDoctorID", "txtDoctorName", "txtRewardCardNumber"})
        headerBox(QString::fromLatin1(name)).Text.clear();
    headerBox(QStringLiteral("fraDoctor")).Visible = false;
    gDoctorCode = 0;
    doc_->line().ChildFormOpen = false;
    // The e-mail-on-sales flag outlives the bill, as the other preferences do not.
    const bool emailOnSales = contact_.EmailOnSales;
    contact_ = {};
    contact_.EmailOnSales = emailOnSales;
}

// ---- the despatch address ----

void frmSales::despatchAddressKey() {
    TextBox& frame = headerBox(QStringLiteral("fraDespatchAddress"));
    if (frame.Visible) {
        closeDespatchAddress();
        return;
    }
    QWidget* focus = QApplication::focusWidget();
    beforeDespatch_ = focus && isAncestorOf(focus) ? focus : nullptr;
    frame.Visible = true;
    setFocusTo(QString::fromLatin1(kDespatchLines[0]));
}

void frmSales::closeDespatchAddress() {
    // The focus goes back where it was when the frame opened, if it is in the frame now.
    QWidget* frame = findChild<QWidget*>(QStringLiteral("fraDespatchAddress"));
    QWidget* focus = QApplication::focusWidget();
    if (beforeDespatch_ && frame && focus && frame->isAncestorOf(focus))
        beforeDespatch_->setFocus(Qt::OtherFocusReason);
    headerBox(QStringLiteral("fraDespatchAddress")).Visible = false;
}

void frmSales::txtDespatchAddress04_KeyDown(int& keyCode, int /*shift*/) {
    if (keyCode != kKeyEnter) return;
    closeDespatchAddress();
    // The Enter ends here: it closed the frame.
    keyCode = 0;
}

// ---- the doctor ----

MasterIdBoxes frmSales::doctorBoxes() {
    MasterIdBoxes b =
        onHeader(MasterIdBoxes::Doctor(headerEdit("txtDoctorID"), headerEdit("txtDoctorName"), gDoctorCode),
                 headerBox(QStringLiteral("txtDoctorID")), headerBox(QStringLiteral("txtDoctorName")), true);
    b.miss = MasterIdBoxes::Miss::ForgetCode;
    b.lookUpAsTyped = true;
    return b;
}

void frmSales::txtDoctorID_KeyDown(int& keyCode, int /*shift*/) {
    if (keyCode != kKeyF2) return;
    // The doctor was asked for by the save: once one is picked the save goes on.
    if (doctorBoxes().pick() && gDoctorCode > 0) btnSave_Click();
}

void frmSales::txtDoctorID_LostFocus() { doctorBoxes().lostFocusMasterID(); }

void frmSales::cmdDoctorSearch_Click() {
    int keyCode = kKeyF2;
    txtDoctorID_KeyDown(keyCode, 0);
}

void frmSales::cmdNewDoctorAdd_Click() { openMaster("frmDoctorMaster"); }

void frmSales::cmdDoctorClear_Click() { doctorBoxes().clear(); }

// ---- the area ----

MasterIdBoxes frmSales::areaBoxes() {
    MasterIdBoxes b = MasterIdBoxes::Area(headerEdit("txtAreaId"), headerEdit("txtAreaName"), areaCode_);
    b.searchSql = nullptr;  // the master's own list
    return onHeader(b, headerBox(QStringLiteral("txtAreaId")), headerBox(QStringLiteral("txtAreaName")), true);
}

void frmSales::cmdArea_Click() {
    headerBox(QStringLiteral("fraArea")).Visible = true;
    setFocusTo(QStringLiteral("txtAreaId"));
}

void frmSales::cmdAreaOk_Click() {
    TextBox& frame = headerBox(QStringLiteral("fraArea"));
    frame.Visible = !frame.Visible;
    // Back to the customer, whose searches the area narrows.
    if (!frame.Visible) setFocusTo(QStringLiteral("txtCustRefName"));
}

void frmSales::txtAreaId_KeyDown(int& keyCode, int /*shift*/) {
    if (keyCode == kKeyF2) areaBoxes().pick();
}

void frmSales::txtAreaId_LostFocus() { areaBoxes().lostFocusMasterID(); }

void frmSales::cmdAreaSearch_Click() {
    int keyCode = kKeyF2;
    txtAreaId_KeyDown(keyCode, 0);
}

void frmSales::cmdAreaClear_Click() { areaBoxes().clear(); }

}  // namespace kavrol
