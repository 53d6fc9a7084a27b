#include "core/picklists/frmSearchItem.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "core/Public_Dec.h"
#include "core/TextMatch.h"
#include "core/numbering/Counters.h"
#include "platform/Controls.h"
#include "platform/GridView.h"
#include "platform/MsgBox.h"

namespace kavrol {

frmSearchItem::frmSearchItem(QWidget* parent) : KForm(QStringLiteral("frmSearchItem"), parent) {
    setCaption(QStringLiteral("Search"));
    setEscapeAsksExit(false);  // Esc is Cancel here
    setEnterMovesNext(false);  // Enter is Ok here
    txtId = textBox(this, "txtId");
    txtId->setFixedWidth(1605 / 15);
    txtName = textBox(this, "txtName");
    cmdClear = commandButton(this, "cmdClear", QString());
    cmdClear->setIcon(style()->standardIcon(QStyle::SP_DialogResetButton));
    cmdClear->setFixedWidth(435 / 15 + 4);
    grid = new GridModel(this, 0, 3);
    grid->setFixedCols(0);
    grid->setFixedRows(0);
    grdSearch = new GridView(grid, this);
    grdSearch->setObjectName(QStringLiteral("grdSearch"));
    cmdOk = commandButton(this, "cmdOk", "&Ok");
    cmdCancel = commandButton(this, "cmdCancel", "&Cancel");

    auto* boxes = new QHBoxLayout;
    boxes->addWidget(txtId);
    boxes->addWidget(txtName, 1);
    boxes->addWidget(cmdClear);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(boxes);
    layout->addWidget(grdSearch);
    layout->addLayout(buttons);
    resize(7455 / 15 + 20, 5500 / 15);

    connect(txtId, &QLineEdit::textChanged, this,
            [this](const QString& t) { search("txtId_Change", false, gSearchRefField, t); });
    connect(txtName, &QLineEdit::textChanged, this,
            [this](const QString& t) { search("txtName_Change", true, gSearchNameField, t); });
    connect(grdSearch, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        handle("grdSearch_DblClick", [&] {
            if (index.isValid()) grid->setRow(grid->gridRow(index));
            cmdOk_Click();
        });
    });
    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(cmdClear, &QPushButton::clicked, this, [this] { cmdClear_Click(); });
}

bool frmSearchItem::Make_SearchQry(bool orderByName, const QString& filterColumn, const QString& filterText) {
    const QString code = gSearchCodeField.trimmed(), ref = gSearchRefField.trimmed(), name = gSearchNameField.trimmed(),
                  table = gSearchTable.trimmed();
    if (code.isEmpty() || ref.isEmpty() || name.isEmpty() || table.isEmpty()) return false;
    for (const QString& identifier : {code, ref, name, table}) requireIdentifier(identifier);
    QString sql = QStringLiteral(" SELECT %1, %2, %3 FROM %4").arg(code, ref, name, table);
    Binds binds;
    const bool hasCondition = !gSearchCondition.trimmed().isEmpty();
    const bool hasFilter = !filterText.trimmed().isEmpty();
    if (hasCondition) {
        sql += QStringLiteral(" WHERE ") + gSearchCondition;
        binds += gSearchConditionBinds;
    }
    if (hasFilter) {
        requireIdentifier(filterColumn.trimmed());
        sql += (hasCondition ? QStringLiteral(" AND ") : QStringLiteral(" WHERE ")) +
               likeCondition(filterColumn.trimmed());
        binds << containsPattern(filterText.trimmed());
    }
    sql += QStringLiteral(" ORDER BY ") + (orderByName ? name : ref);
    query_ = sql;
    binds_ = binds;
    return true;
}

void frmSearchItem::Fill_Grid() {
    const Recordset rs = gConnection.OpenRecordset(query_, binds_);
    grid->setRows(0);
    grid->setCols(3);
    grid->setColWidth(0, 0);
    grid->setColWidth(1, 1600);
    grid->setColWidth(2, 5400);
    for (int c = 0; c < 3; ++c) grid->setColAlignment(c, 1);
    if (rs.RecordCount() == 0) return;
    grid->setRows(rs.RecordCount());
    Recordset rows = rs;
    int r = 0;
    for (rows.MoveFirst(); !rows.eof(); rows.MoveNext(), ++r)
        for (int c = 0; c < 3; ++c) grid->setTextMatrix(r, c, rows.Fields(c).text());
    grid->setRow(0);
    grid->setCol(0);
    grid->setColSel(2);
    grdSearch->selectRow(0);
}

void frmSearchItem::search(const char* procedure, bool orderByName, const QString& filterColumn, const QString& text) {
    handle(procedure, [&] {
        if (!Make_SearchQry(orderByName, filterColumn, text)) {
            MsgBox(QStringLiteral(" Error from Search Qry "), vbInformation, Caption());
            return;
        }
        Fill_Grid();
    });
}

void frmSearchItem::Form_Activate() {
    if (!txtId->text().trimmed().isEmpty())
        search("Form_Activate", false, gSearchRefField, txtId->text());
    else if (!txtName->text().trimmed().isEmpty())
        search("Form_Activate", false, gSearchNameField, txtName->text());
    else
        search("Form_Activate", false, QString(), QString());
    QLineEdit* focus = !txtId->text().trimmed().isEmpty()     ? txtId
                       : !txtName->text().trimmed().isEmpty() ? txtName
                                                              : nullptr;
    if (focus) {
        focus->setFocus();
        focus->end(false);
    } else {
        txtId->setFocus();
    }
}

void frmSearchItem::showEvent(QShowEvent* event) {
    KForm::showEvent(event);
    if (!activated_) {
        activated_ = true;
        Form_Activate();
    }
}

void frmSearchItem::cmdOk_Click() {
    handle("cmdOk_Click", [&] {
        if (grid->Rows() == 0) {
            gLookupCode = 0;
            gLookupRef.clear();
            gLookupName.clear();
        } else {
            const int r = grid->Row();
            gLookupCode = grid->TextMatrix(r, 0).trimmed().toInt();
            gLookupRef = grid->TextMatrix(r, 1).trimmed();
            gLookupName = grid->TextMatrix(r, 2).trimmed();
        }
        Unload();
    });
}

void frmSearchItem::cmdCancel_Click() {
    handle("cmdCancel_Click", [&] {
        gLookupCode = 0;
        gLookupRef.clear();
        gLookupName.clear();
        Unload();
    });
}

void frmSearchItem::cmdClear_Click() {
    handle("cmdClear_Click", [&] {
        txtId->clear();
        txtName->clear();
        gLookupCode = 0;
        txtId->setFocus();
    });
}

void frmSearchItem::moveRow(int step) {
    if (grid->Rows() > 0) {
        const int next = (grid->Row() + step + grid->Rows()) % grid->Rows();
        grid->setRow(next);
        grid->setCol(0);
        grid->setColSel(2);
        grdSearch->selectRow(next);
        grdSearch->scrollTo(grid->index(next, 1), QAbstractItemView::PositionAtTop);
    }
    if (auto* box = qobject_cast<QLineEdit*>(focusWidget())) box->end(false);
}

bool frmSearchItem::Form_KeyDown(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            cmdOk_Click();
            return true;
        case Qt::Key_Escape:
            cmdCancel_Click();
            return true;
        case Qt::Key_Down:
            handle("Form_KeyDown", [&] { moveRow(1); });
            return true;
        case Qt::Key_Up:
            handle("Form_KeyDown", [&] { moveRow(-1); });
            return true;
        default:
            return false;
    }
}

}  // namespace kavrol
