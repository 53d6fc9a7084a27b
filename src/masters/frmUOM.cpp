#include "masters/frmUOM.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Public_Dec.h"
#include "core/modGenRoutines.h"
#include "core/numbering/Counters.h"
#include "core/picklists/PickList.h"
#include "masters/MasterForm.h"
#include "platform/Controls.h"
#include "platform/MsgBox.h"

namespace kavrol {

frmUOM::frmUOM(QWidget* parent) : KForm(QStringLiteral("frmUOM"), parent) {
    setCaption(QStringLiteral("Unit Of Messurement"));
    setEnterMovesNext(false);
    setEscapeAsksExit(false);
    QLabel* label = textLabel(this, "UOM Name");
    cmbUOM = comboBox(this, "cmbUOM");
    cmbUOM->setEditable(true);
    cmbUOM->setInsertPolicy(QComboBox::NoInsert);
    cmbUOM->setToolTip(QStringLiteral("Select from the List to Add New Unit of measurement "));
    cmbUOM->installEventFilter(this);
    btnSave = commandButton(this, "btnSave", "&Save", "Click here to Save/Update");
    btnRemove =
        commandButton(this, "btnRemove", "&Delete", "Click here to Remove the selected/Listed Item permanantely");
    btnNew = commandButton(this, "btnNew", "&New", "Click here to Add New Item");
    btnExit = commandButton(this, "btnExit", "&Close", "Click here to Close this Window");
    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::StyledPanel);
    auto* buttons = new QHBoxLayout(frame);
    for (QPushButton* b : {btnSave, btnRemove, btnNew, btnExit}) buttons->addWidget(b);
    auto* top = new QHBoxLayout;
    top->addWidget(label);
    top->addWidget(cmbUOM, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(frame);
    QWidget* const tabs[] = {cmbUOM, btnSave, btnRemove, btnNew, btnExit};
    for (size_t i = 1; i < std::size(tabs); ++i) setTabOrder(tabs[i - 1], tabs[i]);

    connect(btnSave, &QPushButton::clicked, this, [this] { btnSave_Click(); });
    connect(btnRemove, &QPushButton::clicked, this, [this] { btnRemove_Click(); });
    connect(btnNew, &QPushButton::clicked, this, [this] { btnNew_Click(); });
    connect(btnExit, &QPushButton::clicked, this, [this] { btnExit_Click(); });
    connect(cmbUOM, &QComboBox::activated, this, [this](int index) { cmbUOM_Click(index); });
    Form_Load();
}

bool frmUOM::AddModal(bool& guardFlag) { return AddMasterRecord(new frmUOM, guardFlag, true); }

void frmUOM::Form_Load() {
    handle("Form_Load", [&] {
        Recordset rs = gConnection.OpenRecordset(QStringLiteral("SELECT UOMName, UOMCode FROM UOM ORDER BY UOMName"));
        for (; !rs.eof(); rs.MoveNext()) cmbUOM->addItem(rs.Fields(0).text(), rs.Fields(1).toInt());
        cmbUOM->setCurrentIndex(-1);
        cmbUOM->setFocus();
    });
}

void frmUOM::cmbUOM_Click(int index) {
    handle("cmbUOM_Click", [&] { pickedCode_ = cmbUOM->itemData(index).toInt(); });
}

void frmUOM::btnSave_Click() {
    handle("btnSave_Click", [&] {
        const QString name = cmbUOM->currentText();
        if (name.isEmpty()) {
            MsgBox(QStringLiteral("Nothing to save"), vbInformation, Caption());
            return;
        }
        bool exists = false;
        {
            // The name check, the code and the row are taken together, so that two counters never add one
            // unit twice or give two units one code.
            DbTransaction transaction(gConnection);
            exists =
                !gConnection
                     .OpenRecordset(QStringLiteral("SELECT UOMName FROM UOM WHERE UPPER(UOMName) = UPPER(?)"), {name})
                     .eof();
            if (!exists) {
                gNewCode = int(nextHighestCode(gConnection, QStringLiteral("UOM"), QStringLiteral("UOMCode")));
                gConnection.Execute(QStringLiteral("INSERT INTO UOM (UOMCode, UOMName) VALUES (?, ?)"),
                                    {gNewCode, name});
                transaction.commit();
            }
        }
        if (exists) {
            MsgBox(QStringLiteral("UOM Already Exist!"), vbInformation, Caption());
            return;
        }
        gNewMasterCode = gNewCode;
        gNewName = name;
        gDialogOk = true;
        MsgBox(QStringLiteral("Unit of Measurement Added!"), vbInformation, Caption());
        cmbUOM->addItem(name, gNewCode);
        cmbUOM->setCurrentIndex(cmbUOM->count() - 1);
        Terminate(false, this);
    });
}

void frmUOM::btnRemove_Click() {
    handle("btnRemove_Click", [&] {
        if (gUserType != 1) {
            MsgBox(QStringLiteral("Access denied"), vbCritical, QStringLiteral("Warning"));
            return;
        }
        if (cmbUOM->currentText().isEmpty()) {
            MsgBox(QStringLiteral("Nothing to delete"), vbInformation, Caption());
            return;
        }
        // Only a unit of the list can go: the entry the box shows.
        const int index = cmbUOM->findText(cmbUOM->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index < 0) return;
        pickedCode_ = cmbUOM->itemData(index).toInt();
        if (pickedCode_ <= 0) return;
        // A unit is in use as an item's unit, sub-unit or base unit.
        bool checked = false;
        if (masterInUse(formName(), {{"ITEM", "UOMCode"}, {"ITEM", "UOMSubCode"}, {"ITEM", "BaseUOMCode"}}, pickedCode_,
                        &checked)) {
            if (checked) MsgBox(QStringLiteral("This UOM Already Used in Item "), vbInformation, Caption());
            return;
        }
        if (MsgBox(QStringLiteral("Are you sure to remove"), vbYesNo, Caption()) != vbYes) return;
        gConnection.Execute(QStringLiteral("DELETE FROM UOM WHERE UOMCode = ?"), {pickedCode_});
        MsgBox(QStringLiteral("Removed successfully"), vbInformation, Caption());
        cmbUOM->removeItem(index);
    });
}

void frmUOM::btnNew_Click() {
    handle("btnNew_Click", [&] {
        cmbUOM->setCurrentIndex(-1);
        cmbUOM->setEditText(QString());
        cmbUOM->setFocus();
    });
}

void frmUOM::btnExit_Click() {
    handle("btnExit_Click", [&] { Terminate(true, this); });
}

bool frmUOM::Form_KeyDown(QKeyEvent* event) {
    if (event->modifiers() != Qt::NoModifier && event->modifiers() != Qt::KeypadModifier) return false;
    if (event->key() == Qt::Key_Escape) {
        if (MsgBox(QStringLiteral("Are U Want To Exit ?"), vbYesNo, Caption()) == vbYes) Unload();
        return true;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && QApplication::focusWidget() &&
        (QApplication::focusWidget() == cmbUOM || QApplication::focusWidget()->parentWidget() == cmbUOM)) {
        focusNextChild();
        return true;
    }
    return false;
}

bool frmUOM::eventFilter(QObject* watched, QEvent* event) {
    if (watched == cmbUOM && event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Leaving for another control turns the name to capitals; a message box or another window does not.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            handle("cmbUOM_LostFocus", [&] { cmbUOM->setEditText(cmbUOM->currentText().toUpper()); });
    }
    return KForm::eventFilter(watched, event);
}

}  // namespace kavrol
