#include "core/picklists/frmSearch.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

#include "core/Public_Dec.h"
#include "platform/Controls.h"
#include "platform/MsgBox.h"

namespace kavrol {

QString pickListRowText(const QString& reference, const QString& name) {
    return reference.trimmed().leftJustified(15, QLatin1Char(' ')) + QStringLiteral("- ") + name;
}

SearchDialogControls buildSearchDialog(KForm* form) {
    SearchDialogControls c;
    c.txtRef = textBox(form, "txtRef");
    c.txtName = textBox(form, "txtName");
    c.lstSearch = new QListWidget(form);
    c.lstSearch->setObjectName(QStringLiteral("lstSearch"));
    QFont fixed(QStringLiteral("Courier New"));
    fixed.setStyleHint(QFont::TypeWriter);
    c.lstSearch->setFont(fixed);
    c.cmdOk = commandButton(form, "cmdOk", "&Ok");
    c.cmdCancel = commandButton(form, "cmdCancel", "&Cancel");
    auto* boxes = new QHBoxLayout;
    boxes->addWidget(c.txtRef, 1);
    boxes->addWidget(c.txtName, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(c.cmdOk);
    buttons->addWidget(c.cmdCancel);
    auto* layout = new QVBoxLayout(form);
    layout->addLayout(boxes);
    layout->addWidget(c.lstSearch);
    layout->addLayout(buttons);
    form->resize(520, 380);
    return c;
}

frmSearch::frmSearch(QWidget* parent) : KForm(QStringLiteral("frmSearch"), parent) {
    setCaption(QStringLiteral("Search"));
    setEscapeAsksExit(false);  // Esc is Cancel here
    const SearchDialogControls controls = buildSearchDialog(this);
    txtRef = controls.txtRef;
    txtName = controls.txtName;
    lstSearch = controls.lstSearch;
    cmdOk = controls.cmdOk;
    cmdCancel = controls.cmdCancel;
    lstSearch->setSelectionMode(QAbstractItemView::SingleSelection);
    setTabOrder(txtRef, txtName);
    setTabOrder(txtName, lstSearch);
    setTabOrder(lstSearch, cmdOk);
    setTabOrder(cmdOk, cmdCancel);

    connect(txtRef, &QLineEdit::textChanged, this,
            [this](const QString& t) { handle("txtRef_Change", [&] { rebuild(true, t); }); });
    connect(txtName, &QLineEdit::textChanged, this,
            [this](const QString& t) { handle("txtName_Change", [&] { rebuild(false, t); }); });
    connect(lstSearch, &QListWidget::itemSelectionChanged, this,
            [this] { handle("lstSearch_Click", [&] { lstSearch_Click(); }); });
    connect(lstSearch, &QListWidget::itemDoubleClicked, this,
            [this] { handle("lstSearch_DblClick", [&] { Unload(); }); });
    connect(cmdOk, &QPushButton::clicked, this, [this] { handle("cmdOk_Click", [&] { Unload(); }); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        handle("cmdCancel_Click", [&] {
            gLookupCode = 0;
            Unload();
        });
    });
    // Entering an empty list, by whatever way, says so and moves on to Cancel.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now == lstSearch && lstSearch->count() == 0) handle("lstSearch_GotFocus", [&] { lstSearch_GotFocus(); });
    });
    txtRef->setFocus();
    Form_Load();
}

void frmSearch::Form_Load() {
    gLookupCode = 0;
    lstSearch->clear();
    lstSearch2_.clear();
    handle("Form_Load", [&] {
        // The values belong to this query only: a later caller that sets gSearchSQL alone finds none.
        queryBinds_ = std::exchange(gSearchBinds, {});
        const Recordset rs = gConnection.OpenRecordset(gSearchSQL, queryBinds_);
        if (rs.RecordCount() <= 0) return;
        Recordset rows = rs;
        for (rows.MoveFirst(); !rows.eof(); rows.MoveNext()) {
            // A row without a whole-number code cannot be chosen; it is left out, and the rest still fill.
            const Field code = rows.Fields(0);
            if (code.isNull()) continue;
            bool whole = false;
            const qlonglong value = code.text().trimmed().toLongLong(&whole);
            if (!whole) continue;
            const QString reference = rows.Fields(2).text().trimmed();
            const QString name = rows.Fields(1).text();
            const QString text = pickListRowText(reference, name);
            const QString padded = reference.leftJustified(15, QLatin1Char(' '));
            lstSearch2_.push_back({text, padded, QStringLiteral(" ") + name, int(value)});
        }
        for (const Row& r : lstSearch2_) {
            auto* item = new QListWidgetItem(r.text, lstSearch);
            item->setData(Qt::UserRole, r.code);
        }
    });
}

int frmSearch::rowCount() const { return lstSearch2_.size(); }

void frmSearch::rebuild(bool byReference, const QString& typed) {
    const QSignalBlocker block(lstSearch);
    lstSearch->clear();
    const QString wanted = typed.toUpper();
    for (const Row& r : lstSearch2_) {
        const QString& part = byReference ? r.refPart : r.namePart;
        if (!part.toUpper().contains(wanted)) continue;
        auto* item = new QListWidgetItem(r.text, lstSearch);
        item->setData(Qt::UserRole, r.code);
    }
}

void frmSearch::lstSearch_GotFocus() {
    MsgBox(QStringLiteral("Not Selected"), vbInformation, Caption());
    cmdCancel->setFocus();
}

void frmSearch::lstSearch_Click() {
    const auto selected = lstSearch->selectedItems();
    gLookupCode = selected.isEmpty() ? 0 : selected.first()->data(Qt::UserRole).toInt();
}

void frmSearch::lstSearch_KeyDown_Enter() {
    const auto selected = lstSearch->selectedItems();
    if (selected.isEmpty()) {
        MsgBox(QStringLiteral("Select the Data... in the List!!!"), vbInformation);
        return;
    }
    gLookupCode = selected.first()->data(Qt::UserRole).toInt();
    Unload();
}

bool frmSearch::Form_KeyDown(QKeyEvent* event) {
    QWidget* focus = focusWidget();
    switch (event->key()) {
        case Qt::Key_Escape:
            gLookupCode = 0;
            Unload();
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (focus == lstSearch) {
                handle("lstSearch_KeyDown", [&] { lstSearch_KeyDown_Enter(); });
                return true;
            }
            return false;
        case Qt::Key_Down:
            if (focus == txtRef) {
                handle("txtRef_KeyDown", [&] {
                    if (lstSearch->count() == 0) {
                        MsgBox(QStringLiteral("Not Selected"), vbCritical, Caption());
                        return;
                    }
                    lstSearch->setCurrentRow(0);
                    lstSearch->setFocus();
                });
                return true;
            }
            if (focus == txtName) {
                handle("txtName_KeyDown", [&] {
                    if (lstSearch->count() > 0) {
                        lstSearch->setFocus();
                        lstSearch->setCurrentRow(0);
                    } else {
                        lstSearch_GotFocus();
                    }
                });
                return true;
            }
            return false;
        default:
            return false;
    }
}

}  // namespace kavrol
