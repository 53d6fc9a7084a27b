#include "app/frmCounterSelect.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/frmMainKD.h"
#include "core/Public_Dec.h"
#include "core/Screens.h"
#include "core/clsADO.h"
#include "core/modGenRoutines.h"
#include "platform/Controls.h"
#include "platform/MsgBox.h"

namespace kavrol {

frmCounterSelect::frmCounterSelect(QWidget* parent) : KForm(QStringLiteral("frmCounterSelect"), parent) {
    setCaption(QStringLiteral("Sales Counter"));
    setEnterMovesNext(false);
    auto* heading = textLabel(this, "Select Counter");
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    cmbCounter = comboBox(this, "cmbCounter");
    cmbCounter->setToolTip(QStringLiteral("Enter the Counter here"));
    cmbCounter->setEditable(true);
    cmbCounter->setInsertPolicy(QComboBox::NoInsert);
    btnCounterAdd = new QToolButton(this);
    btnCounterAdd->setObjectName(QStringLiteral("btnCounterAdd"));
    btnCounterAdd->setText(QStringLiteral("..."));
    btnCounterAdd->setToolTip(QStringLiteral("Click here to add a counter"));
    btnOk = commandButton(this, "btnOk", "&Ok");
    btnOk->setToolTip(QStringLiteral("Click here to Close this window"));
    auto* row = new QHBoxLayout;
    row->addWidget(textLabel(this, "Counter"));
    row->addWidget(cmbCounter, 1);
    row->addWidget(btnCounterAdd);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addLayout(row);
    layout->addWidget(btnOk, 0, Qt::AlignRight);
    resize(320, 120);
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOk_Click(); });
    connect(btnCounterAdd, &QToolButton::clicked, this, [this] { btnCounterAdd_Click(); });
}

void frmCounterSelect::Choose() {
    auto* form = new frmCounterSelect;
    form->Form_Load();
    // An empty list confirms as soon as the form would become active.
    form->Form_Activate();
    if (!form->isUnloaded()) form->ShowModal();
}

void frmCounterSelect::Form_Load() { Load_cmbCounter(); }

void frmCounterSelect::Load_cmbCounter() {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    guarded("frmCounterSelect", "Load_cmbCounter", [&] {
        clsADO ado;
        ado.GetRecordSet(QStringLiteral("SELECT CounterCode, CounterName FROM COUNTERMASTER") +
                         QStringLiteral(" WHERE Selected = 1 ORDER BY CounterName"));
        for (Recordset& rs = ado.rs; !rs.eof(); rs.MoveNext())
            cmbCounter->addItem(rs["CounterName"].text(), rs["CounterCode"].toInt());
        if (cmbCounter->count() > 0) cmbCounter->setCurrentIndex(0);
    });
    QGuiApplication::restoreOverrideCursor();
}

void frmCounterSelect::Form_Activate() {
    handle("Form_Activate", [&] {
        if (cmbCounter->count() == 0) btnOk_Click();
    });
}

void frmCounterSelect::btnOk_Click() {
    try {
        // A typed name that matches no entry chooses nothing.
        const int index = cmbCounter->findText(cmbCounter->currentText(), Qt::MatchExactly);
        gCounterCode = index < 0 ? 0 : cmbCounter->itemData(index).toInt();
        Terminate(false, this);
        if (auto* main = qobject_cast<frmMainKD*>(gMainForm.data())) main->showMain();
    } catch (...) {
        // The user stays here and may try again.
        Err.setFrom(std::current_exception());
        const ErrObject failure = Err;
        MsgBox(failure.Description, vbCritical, Caption());
        Err = failure;
        ErrorHandler(formName(), QStringLiteral("btnOk_Click"));
    }
}

void frmCounterSelect::btnCounterAdd_Click() {
    handle("btnCounterAdd_Click", [&] {
        gDialogOk = false;
        Screens::show(QStringLiteral("frmCounterMaster"), Screens::Mode::Modal, [](QWidget* master) {
            for (const char* name : {"btnNew", "btnRemove"})
                if (auto* button = master->findChild<QWidget*>(QString::fromLatin1(name))) button->setEnabled(false);
        });
        if (gDialogOk) {
            cmbCounter->addItem(gNewName, gNewMasterCode);
            cmbCounter->setCurrentIndex(cmbCounter->count() - 1);
        }
        if (QWidget* master = Screens::existing(QStringLiteral("frmCounterMaster"))) {
            if (auto* form = qobject_cast<KForm*>(master))
                form->Unload();
            else
                master->close();
        }
        if (isActiveWindow()) cmbCounter->setFocus();
    });
}

bool frmCounterSelect::Form_KeyDown(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_F4:
            Terminate(false, this);
            return true;
        case Qt::Key_Escape:
            Terminate(false, this);
            // The main window may have been loaded already (a data-entry user): it goes too, unseen.
            if (gMainForm) gMainForm->deleteLater();
            return true;
        case Qt::Key_Insert:
            if (focusWidget() == cmbCounter || (focusWidget() && cmbCounter->isAncestorOf(focusWidget()))) {
                btnCounterAdd_Click();
                return true;
            }
            return false;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (focusWidget() == cmbCounter || (focusWidget() && cmbCounter->isAncestorOf(focusWidget()))) {
                btnOk_Click();
                return true;
            }
            focusNextField(focusWidget());
            return true;
        default:
            return false;
    }
}

}  // namespace kavrol
