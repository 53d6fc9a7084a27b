#include "core/picklists/frmSearchVar.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

#include "core/Public_Dec.h"
#include "core/picklists/frmSearch.h"
#include "platform/MsgBox.h"

namespace kavrol {

namespace {
constexpr int kNumberRole = Qt::UserRole;
}

DocumentSearchForm::DocumentSearchForm(const QString& formName, const QString& caption, bool checkList, QWidget* parent)
    : KForm(formName, parent), checkList_(checkList) {
    setCaption(caption);
    setEscapeAsksExit(false);  // Esc is Cancel here
    const SearchDialogControls controls = buildSearchDialog(this);
    txtRef = controls.txtRef;
    txtName = controls.txtName;
    lstSearch = controls.lstSearch;
    cmdOk = controls.cmdOk;
    cmdCancel = controls.cmdCancel;
    if (checkList_) {
        setTabOrder(cmdCancel, cmdOk);
        setTabOrder(cmdOk, lstSearch);
        setTabOrder(lstSearch, txtName);
        setTabOrder(txtName, txtRef);
    } else {
        setTabOrder(txtRef, txtName);
        setTabOrder(txtName, lstSearch);
        setTabOrder(lstSearch, cmdOk);
        setTabOrder(cmdOk, cmdCancel);
    }

    connect(txtRef, &QLineEdit::textChanged, this,
            [this](const QString& t) { handle("txtRef_Change", [&] { findNumber(t); }); });
    connect(txtName, &QLineEdit::textChanged, this,
            [this](const QString& t) { handle("txtName_Change", [&] { filterByName(t); }); });
    connect(lstSearch, &QListWidget::itemDoubleClicked, this,
            [this] { handle("lstSearch_DblClick", [&] { pick(); }); });
    connect(cmdOk, &QPushButton::clicked, this, [this] { handle("cmdOk_Click", [&] { pick(); }); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        handle("cmdCancel_Click", [&] {
            gLookupNo.clear();
            Unload();
        });
    });
    gLookupNo.clear();
    Form_Load();
    (checkList_ ? static_cast<QWidget*>(cmdCancel) : txtRef)->setFocus();
}

void DocumentSearchForm::Form_Load() {
    lstSearch->clear();
    lstSearch2_.clear();
    handle("Form_Load", [&] {
        // The values belong to this query only: a later caller that sets gSearchSQL alone finds none.
        Recordset rs = gConnection.OpenRecordset(gSearchSQL, std::exchange(gSearchBinds, {}));
        for (; !rs.eof(); rs.MoveNext()) {
            // A row without a number cannot be picked; the rest still fill.
            if (rs.Fields(0).isNull()) continue;
            const QString number = rs.Fields(0).text().trimmed();
            const QString beside = rs.FieldCount() > 1 ? rs.Fields(1).text() : QString();
            lstSearch2_.push_back({number, pickListRowText(number, beside), QStringLiteral(" ") + beside});
        }
        for (const Row& r : lstSearch2_) addRow(r);
    });
}

void DocumentSearchForm::addRow(const Row& row) {
    auto* item = new QListWidgetItem(row.text, lstSearch);
    item->setData(kNumberRole, row.number);
    if (checkList_) {
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
}

QStringList DocumentSearchForm::tickedNumbers() const {
    QStringList numbers;
    for (int i = 0; i < lstSearch->count(); ++i)
        if (lstSearch->item(i)->checkState() == Qt::Checked)
            numbers << lstSearch->item(i)->data(kNumberRole).toString();
    return numbers;
}

void DocumentSearchForm::findNumber(const QString& typed) {
    const QString capitals = typed.toUpper();
    const QString trimmed = typed.trimmed();
    lstSearch->setCurrentRow(-1);
    lstSearch->clearSelection();
    for (int i = 0; i < lstSearch->count(); ++i) {
        const QString number = lstSearch->item(i)->data(kNumberRole).toString();
        const QString front = number.leftJustified(15, QLatin1Char(' '));
        if (front.startsWith(capitals) && front.contains(trimmed, Qt::CaseInsensitive)) {
            lstSearch->setCurrentRow(i);
            return;
        }
    }
}

void DocumentSearchForm::filterByName(const QString& typed) {
    txtRef->clear();
    lstSearch->clear();
    const QString wanted = typed.toUpper();
    for (const Row& r : lstSearch2_)
        if (r.namePart.toUpper().contains(wanted)) addRow(r);
    lstSearch->setCurrentRow(-1);
    lstSearch->clearSelection();
}

void DocumentSearchForm::pick() {
    QListWidgetItem* item = lstSearch->currentItem();
    if (!item || !item->isSelected()) return;
    gLookupNo = item->data(kNumberRole).toString();
    if (checkList_)
        hide();
    else
        Unload();
}

void DocumentSearchForm::down() {
    if (lstSearch->count() == 0) {
        MsgBox(QStringLiteral("Not Selected"), vbOKOnly);
        return;
    }
    lstSearch->setCurrentRow(0);
    if (checkList_) lstSearch->item(0)->setCheckState(Qt::Checked);
    lstSearch->setFocus();
}

bool DocumentSearchForm::Form_KeyDown(QKeyEvent* event) {
    QWidget* focus = focusWidget();
    switch (event->key()) {
        case Qt::Key_Escape:
            gLookupNo.clear();
            Unload();
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (focus == lstSearch) {
                handle("lstSearch_KeyDown", [&] { pick(); });
                return true;
            }
            return false;
        case Qt::Key_Down:
            if (focus == txtRef || focus == txtName) {
                handle(focus == txtRef ? "txtRef_KeyDown" : "txtName_KeyDown", [&] { down(); });
                return true;
            }
            return false;
        default:
            return false;
    }
}

frmSearchVar::frmSearchVar(QWidget* parent)
    : DocumentSearchForm(QStringLiteral("frmSearchVar"), QStringLiteral("Find"), false, parent) {}

frmSearchDc::frmSearchDc(QWidget* parent)
    : DocumentSearchForm(QStringLiteral("frmSearchDc"), QStringLiteral("Search Dc"), true, parent) {}

}  // namespace kavrol
