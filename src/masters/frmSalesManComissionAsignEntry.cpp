#include "masters/frmSalesManComissionAsignEntry.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTableView>
#include <QToolButton>

#include "core/FormFactory.h"
#include "core/GridSearch.h"
#include "core/NumText.h"
#include "core/Public_Dec.h"
#include "core/modGenRoutines.h"
#include "core/picklists/MasterIdBoxes.h"
#include "core/picklists/PickList.h"
#include "core/users/UserRights.h"
#include "masters/frmSalesMan.h"
#include "platform/Controls.h"
#include "platform/GridView.h"
#include "platform/ListModel.h"
#include "platform/ListView.h"
#include "platform/MsgBox.h"

namespace kavrol {

namespace {

constexpr int kCodeColumn = 1, kRefColumn = 2, kNameColumn = 3, kPercentColumn = 4, kAmountColumn = 5;
constexpr int kListCodeColumn = 2;

bool leftForAnotherControl(const QFocusEvent* e) {
    return e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason;
}

// A number as the grid and the statements show it: plain, with a point and no fixed decimals.
QString plain(double value) { return QString::number(value, 'g', 15); }

// Places a control by its position in twips.
void place(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(left / 15, top / 15, width / 15, height / 15);
}

// Places a caption by its position in twips.
void placeLabel(QWidget* parent, const char* caption, int left, int top) {
    textLabel(parent, caption)->move(left / 15, top / 15);
}

}  // namespace

frmSalesManComissionAsignEntry::frmSalesManComissionAsignEntry(QWidget* parent)
    : KForm(QStringLiteral("frmSalesManComissionAsignEntry"), parent) {
    setCaption(QStringLiteral("Salesman Commission"));
    // Every character may be typed; Esc, Insert and F3 do nothing; F4 asks before closing.
    setRefuseApostrophe(false);
    setEscapeAsksExit(false);
    setF4Closes(false);
    buildScreen();
    Form_Load();
}

void frmSalesManComissionAsignEntry::buildScreen() {
    chkCheckAll = checkBox(this, "chkCheckAll", "Check All");
    chkRefreh = checkBox(this, "chkRefreh", "Refresh");
    lvwSalesman = new ListModel(this);
    lvwSalesman->addColumn(QStringLiteral("SalesMan Id"), 1500);
    lvwSalesman->addColumn(QStringLiteral("SalesMan Name"), 2500);
    lvwSalesman->addColumn(QStringLiteral("SalesManCode"), 0);
    lvwSalesman->setCheckboxes(true);
    lvwView = newListView(lvwSalesman, QStringLiteral("lvwSalesman"), this);

    txtSalesmanId = textBox(this, "txtSalesmanId");
    txtSalesmanName = textBox(this, "txtSalesmanName");
    cmdNewSalesMan = toolButton(this, "cmdNewSalesMan", QStyle::SP_FileDialogNewFolder);
    cmdSalesmanSearch = toolButton(this, "cmdSalesmanSearch", QStyle::SP_FileDialogContentsView);
    cmdSalesmanClear = toolButton(this, "cmdSalesmanClear", QStyle::SP_DialogResetButton);
    cmdItemAdd = commandButton(this, "cmdItemAdd", "&Add");
    txtItemId = textBox(this, "txtItemId");
    txtItemName = textBox(this, "txtItemName");
    cmdNewItem = toolButton(this, "cmdNewItem", QStyle::SP_FileDialogNewFolder);
    cmdItemSearch = toolButton(this, "cmdItemSearch", QStyle::SP_FileDialogContentsView);
    cmdItemClear = toolButton(this, "cmdItemClear", QStyle::SP_DialogResetButton);
    cmdItemRemove = commandButton(this, "cmdItemRemove", "&Remove");
    txtComPercentage = textBox(this, "txtComPercentage");
    txtCommissionAmount = textBox(this, "txtCommissionAmount");
    for (QLineEdit* b : {txtComPercentage, txtCommissionAmount}) {
        b->setAlignment(Qt::AlignRight);
        b->setText(QStringLiteral("0.00"));
    }
    grdItem = new GridModel(this, 1, 6);
    grdItemView = new GridView(grdItem, this);
    grdItemView->setObjectName(QStringLiteral("grdItem"));
    grdIdSearch = createIdSearchGrid(this);
    txtSalesManIDAssign = textBox(this, "txtSalesManIDAssign");
    txtSalesManNameAssign = textBox(this, "txtSalesManNameAssign");
    cmdAddSalesMan = toolButton(this, "cmdAddSalesMan", QStyle::SP_FileDialogNewFolder);
    cmdSearchSalesMan = toolButton(this, "cmdSearchSalesMan", QStyle::SP_FileDialogContentsView);
    cmdClearSalesMan = toolButton(this, "cmdClearSalesMan", QStyle::SP_DialogResetButton);
    cmdAssign = commandButton(this, "cmdAssign", "Assign");
    btnNew = commandButton(this, "btnNew", "&New");
    btnRemove = commandButton(this, "btnRemove", "&Delete");
    btnSave = commandButton(this, "btnSave", "&Save");
    btnExit = commandButton(this, "btnExit", "&Close");

    place(chkCheckAll, 120, 150, 1155, 315);
    place(chkRefreh, 2580, 150, 1155, 315);
    place(lvwView, 60, 570, 4005, 8505);
    placeLabel(this, "Sales Man", 4200, 120);
    place(txtSalesmanId, 5550, 120, 1230, 315);
    place(txtSalesmanName, 6810, 120, 3810, 315);
    place(cmdNewSalesMan, 10650, 120, 375, 315);
    place(cmdSalesmanSearch, 11040, 120, 375, 315);
    place(cmdSalesmanClear, 11430, 120, 375, 315);
    place(cmdItemAdd, 11940, 120, 1005, 315);
    placeLabel(this, "Item Name", 4200, 480);
    place(txtItemId, 5550, 480, 1230, 315);
    place(txtItemName, 6810, 480, 3810, 315);
    place(cmdNewItem, 10650, 480, 375, 315);
    place(cmdItemSearch, 11040, 480, 375, 315);
    place(cmdItemClear, 11430, 480, 375, 315);
    place(cmdItemRemove, 11940, 480, 1005, 315);
    placeLabel(this, "Percentage", 4410, 870);
    place(txtComPercentage, 5550, 870, 1230, 315);
    placeLabel(this, "Amount", 8280, 870);
    place(txtCommissionAmount, 9450, 870, 1170, 315);
    place(grdItemView, 4110, 1290, 8955, 7770);
    placeLabel(this, "Assign To", 180, 9330);
    place(txtSalesManIDAssign, 1080, 9300, 1230, 315);
    place(txtSalesManNameAssign, 2340, 9300, 2910, 315);
    place(cmdAddSalesMan, 5280, 9300, 375, 315);
    place(cmdSearchSalesMan, 5670, 9300, 375, 315);
    place(cmdClearSalesMan, 6060, 9300, 375, 315);
    place(cmdAssign, 6510, 9240, 1230, 435);
    place(btnNew, 8010, 9150, 1230, 615);
    place(btnRemove, 9285, 9150, 1230, 615);
    place(btnSave, 10545, 9150, 1230, 615);
    place(btnExit, 11820, 9150, 1230, 615);
    setMinimumSize(13200 / 15, 9900 / 15);
    resize(minimumSize());

    // The order Tab and Enter follow.
    const QList<QWidget*> order = {txtSalesmanId,
                                   txtSalesmanName,
                                   cmdNewSalesMan,
                                   cmdSalesmanSearch,
                                   cmdSalesmanClear,
                                   txtItemId,
                                   txtItemName,
                                   txtComPercentage,
                                   txtCommissionAmount,
                                   cmdItemAdd,
                                   cmdItemRemove,
                                   grdItemView,
                                   lvwView,
                                   btnNew,
                                   btnRemove,
                                   btnSave,
                                   btnExit,
                                   chkCheckAll,
                                   chkRefreh,
                                   cmdItemClear,
                                   cmdItemSearch,
                                   cmdNewItem,
                                   cmdClearSalesMan,
                                   cmdSearchSalesMan,
                                   cmdAddSalesMan,
                                   txtSalesManNameAssign,
                                   txtSalesManIDAssign,
                                   cmdAssign};
    for (int i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);

    for (QWidget* w : {static_cast<QWidget*>(txtSalesmanId), static_cast<QWidget*>(txtItemId),
                       static_cast<QWidget*>(txtSalesManIDAssign), static_cast<QWidget*>(grdItemView)})
        w->installEventFilter(this);

    connect(txtItemId, &QLineEdit::textChanged, this, [this] { txtItemId_Change(); });
    connect(txtComPercentage, &QLineEdit::textChanged, this, [this] {
        handle("txtComPercentage_Change", [&] {
            if (Val(txtComPercentage->text()) > 0) txtCommissionAmount->setText(QStringLiteral("0"));
        });
    });
    connect(txtCommissionAmount, &QLineEdit::textChanged, this, [this] {
        handle("txtCommissionAmount_Change", [&] {
            if (Val(txtCommissionAmount->text()) > 0) txtComPercentage->setText(QStringLiteral("0"));
        });
    });
    connect(chkCheckAll, &QCheckBox::toggled, this, [this] { chkCheckAll_Click(); });
    connect(chkRefreh, &QCheckBox::toggled, this, [this] { chkRefreh_Click(); });
    connect(cmdSalesmanSearch, &QToolButton::clicked, this,
            [this] { handle("cmdSalesmanSearch_Click", [&] { txtSalesmanId_Search(); }); });
    connect(cmdSalesmanClear, &QToolButton::clicked, this, [this] { cmdSalesmanClear_Click(); });
    connect(cmdNewSalesMan, &QToolButton::clicked, this, [this] { cmdNewSalesMan_Click(); });
    connect(cmdItemSearch, &QToolButton::clicked, this,
            [this] { handle("cmdItemSearch_Click", [&] { txtItemId_Search(); }); });
    connect(cmdItemClear, &QToolButton::clicked, this, [this] { cmdItemClear_Click(); });
    connect(cmdNewItem, &QToolButton::clicked, this, [this] { cmdNewItem_Click(); });
    connect(cmdItemAdd, &QPushButton::clicked, this, [this] { cmdItemAdd_Click(); });
    connect(cmdItemRemove, &QPushButton::clicked, this, [this] { cmdItemRemove_Click(); });
    connect(grdItemView, &QTableView::clicked, this, [this] { grdItem_Click(); });
    connect(cmdSearchSalesMan, &QToolButton::clicked, this,
            [this] { handle("cmdSearchSalesMan_Click", [&] { txtSalesManIDAssign_Search(); }); });
    connect(cmdClearSalesMan, &QToolButton::clicked, this, [this] { cmdClearSalesMan_Click(); });
    connect(cmdAddSalesMan, &QToolButton::clicked, this, [this] { cmdAddSalesMan_Click(); });
    connect(cmdAssign, &QPushButton::clicked, this, [this] { cmdAssign_Click(); });
    connect(btnNew, &QPushButton::clicked, this, [this] { btnNew_Click(); });
    connect(btnRemove, &QPushButton::clicked, this, [this] { btnRemove_Click(); });
    connect(btnSave, &QPushButton::clicked, this, [this] { btnSave_Click(); });
    connect(btnExit, &QPushButton::clicked, this, [this] { btnExit_Click(); });
}

void frmSalesManComissionAsignEntry::Form_Load() {
    handle("Form_Load", [&] {
        Load_SalesMan();
        Grid_Align();
        btnRemove->setEnabled(false);
        cmdItemRemove->setEnabled(true);
    });
}

void frmSalesManComissionAsignEntry::Grid_Align() {
    handle("Grid_Align", [&] {
        grdItem->setRows(1);
        grdItem->setCols(6);
        grdItem->setFixedRows(1);
        grdItem->setFixedCols(0);
        const std::pair<const char*, int> columns[] = {{"Sl.", 600},        {"ItemCode", 0},  {"Item Id", 1500},
                                                       {"Item Name", 3000}, {"Comm %", 1500}, {"Comm Amt", 1500}};
        for (int c = 0; c < 6; ++c) {
            grdItem->setTextMatrix(0, c, QString::fromLatin1(columns[c].first));
            grdItem->setColWidth(c, columns[c].second);
        }
    });
}

void frmSalesManComissionAsignEntry::Load_SalesMan() {
    handle("Load_SalesMan", [&] {
        lvwSalesman->Clear();
        Recordset rs = gConnection.OpenRecordset(
            QStringLiteral(" Select SalesManRefName,SalesManName,SalesManCode from SALESMAN Order by SalesManName "));
        for (; !rs.eof(); rs.MoveNext()) {
            const int item = lvwSalesman->Add(rs["SalesManRefName"].text());
            lvwSalesman->setSubItems(item, 1, rs["SalesManName"].text());
            lvwSalesman->setSubItems(item, kListCodeColumn, QString::number(rs["SalesManCode"].toInt()));
        }
    });
}

void frmSalesManComissionAsignEntry::Restore_Commission() {
    handle("Restore_Commission", [&] {
        Grid_Align();
        if (EditingLine) Clear_ItemDetails();
        Recordset rs = gConnection.OpenRecordset(
            QStringLiteral(
                " Select ITEM.ItemCode,ITEM.ItemRefNo,ITEM.ItemName,SALESMANCOMMISSION.CommissionPercentage,"
                "SALESMANCOMMISSION.CommissionAmount from SALESMANCOMMISSION,ITEM where ITEM.ItemCode = "
                "SALESMANCOMMISSION.ItemCode AND SALESMANCOMMISSION.SalesmanCode = ? ORDER BY ITEM.ItemRefNo"),
            {CurrentSalesManCode});
        if (rs.eof()) return;
        CommissionLoaded = true;
        btnSave->setText(QStringLiteral("&Update"));
        btnRemove->setEnabled(true);
        for (int item = 1; item <= lvwSalesman->Count(); ++item)
            lvwSalesman->setChecked(item, Val(lvwSalesman->SubItems(item, kListCodeColumn)) == CurrentSalesManCode);
        lvwView->setEnabled(false);
        for (; !rs.eof(); rs.MoveNext()) {
            const int row = grdItem->Rows();
            grdItem->setRows(row + 1);
            grdItem->setTextMatrix(row, 0, QString::number(row));
            grdItem->setTextMatrix(row, kCodeColumn, QString::number(rs["ItemCode"].toInt()));
            grdItem->setTextMatrix(row, kRefColumn, rs["ItemRefNo"].text());
            grdItem->setTextMatrix(row, kNameColumn, rs["ItemName"].text());
            grdItem->setTextMatrix(row, kPercentColumn,
                                   rs["CommissionPercentage"].isNull() ? QStringLiteral("0")
                                                                       : plain(rs["CommissionPercentage"].toDouble()));
            grdItem->setTextMatrix(
                row, kAmountColumn,
                rs["CommissionAmount"].isNull() ? QStringLiteral("0") : plain(rs["CommissionAmount"].toDouble()));
        }
    });
}

// ---- The salesman ----------------------------------------------------------------------------------------

MasterIdBoxes frmSalesManComissionAsignEntry::salesMan() {
    return MasterIdBoxes::SalesMan(txtSalesmanId, txtSalesmanName, CurrentSalesManCode);
}

MasterIdBoxes frmSalesManComissionAsignEntry::assignTo() {
    return MasterIdBoxes::SalesMan(txtSalesManIDAssign, txtSalesManNameAssign, AssignSalesManCode);
}

void frmSalesManComissionAsignEntry::txtSalesmanId_Search() {
    if (CommissionLoaded) return;
    const int chosen = ShowSearch(QString::fromLatin1(salesMan().searchSql), {}, SearchOpen);
    if (chosen == 0) return;
    CurrentSalesManCode = chosen;
    if (GetData(QStringLiteral("SALESMAN"), QStringLiteral("SalesManCode"), chosen, QString())) {
        txtSalesmanId->setText(gLookupRef.trimmed());
        txtSalesmanName->setText(gLookupName.trimmed());
        Restore_Commission();
    }
}

void frmSalesManComissionAsignEntry::idNotFound(QLineEdit* box) {
    MsgBox(QStringLiteral(" Id does not exist "), vbCritical, Caption());
    refocusField(box);
}

void frmSalesManComissionAsignEntry::txtSalesmanId_LostFocus() {
    handle("txtSalesmanId_LostFocus", [&] {
        const QString id = txtSalesmanId->text().trimmed();
        if (CommissionLoaded || SearchOpen || id.isEmpty()) return;
        if (salesMan().findId()) {
            Restore_Commission();
        } else {
            idNotFound(txtSalesmanId);
        }
    });
}

void frmSalesManComissionAsignEntry::cmdSalesmanClear_Click() {
    handle("cmdSalesmanClear_Click", [&] { salesMan().clear(); });
}

void frmSalesManComissionAsignEntry::cmdNewSalesMan_Click() {
    // A salesman added there reaches the list through "Refresh".
    handle("cmdNewSalesMan_Click", [&] { frmSalesMan::AddModal(SearchOpen); });
}

// ---- The item --------------------------------------------------------------------------------------------

void frmSalesManComissionAsignEntry::setItemBoxes(const QString& ref, const QString& name) {
    // Filled by the screen itself: no drop-down search for it.
    const QSignalBlocker blocker(txtItemId);
    txtItemId->setText(ref);
    txtItemName->setText(name);
}

void frmSalesManComissionAsignEntry::txtItemId_Change() {
    handle("txtItemId_Change", [&] {
        if (LoadingItem) return;
        Grd_Search(*grdIdSearch, QStringLiteral("ITEM"), QStringLiteral("ItemRefNo"), txtItemId->text().trimmed(), 950,
                   4150, 0, 0);
    });
}

void frmSalesManComissionAsignEntry::txtItemId_LostFocus() {
    handle("txtItemId_LostFocus", [&] {
        if (SearchOpen || txtItemId->text().trimmed().isEmpty()) return;
        GridModel& drop = *grdIdSearch->grid();
        if (grdIdSearch->isVisible()) {
            if (drop.Rows() > 0) {
                const int row = drop.Row();
                gItemCode = drop.TextMatrix(row, 0).toInt();
                setItemBoxes(drop.TextMatrix(row, 1).trimmed(), drop.TextMatrix(row, 2).trimmed());
                grdIdSearch->setVisible(false);
            } else {
                idNotFound(txtItemId);
            }
            return;
        }
        if (GetData(QStringLiteral("ITEM"), QStringLiteral("ItemRefNo"), 0, txtItemId->text().trimmed())) {
            setItemBoxes(gLookupRef, gLookupName);
            gItemCode = gLookupCode;
        } else {
            idNotFound(txtItemId);
        }
    });
}

void frmSalesManComissionAsignEntry::txtItemId_Search() {
    if (ShowItemSearch(txtItemId->text(), txtItemName->text()) == 0) return;
    gItemCode = gLookupCode;
    if (GetData(QStringLiteral("ITEM"), QStringLiteral("ItemCode"), gItemCode, QString())) {
        setItemBoxes(gLookupRef.trimmed(), gLookupName.trimmed());
        grdIdSearch->setVisible(false);
        focusNextField(txtItemId);
    } else {
        setItemBoxes(QString(), QString());
    }
}

void frmSalesManComissionAsignEntry::cmdItemClear_Click() {
    handle("cmdItemClear_Click", [&] {
        txtItemId->clear();
        txtItemName->clear();
        gItemCode = 0;
        txtItemId->setFocus();
    });
}

void frmSalesManComissionAsignEntry::cmdNewItem_Click() {
    handle("cmdNewItem_Click", [&] {
        // The item screen the settings chose; nothing is read back from it.
        if (KForm* form = createForm(gProductForm)) form->ShowModal();
    });
}

// ---- The grid --------------------------------------------------------------------------------------------

bool frmSalesManComissionAsignEntry::Add_Grid() {
    bool added = false;
    handle("Add_Grid", [&] {
        auto refuse = [this](const char* text, QLineEdit* box) {
            MsgBox(QString::fromLatin1(text), vbCritical, Caption());
            box->setFocus();
            selectFieldText(box);
        };
        if (txtItemId->text().trimmed().isEmpty()) return refuse(" Item should not be empty ", txtItemId);
        const double percent = Val(txtComPercentage->text());
        const double amount = Val(txtCommissionAmount->text());
        if (percent <= 0 && amount <= 0) return refuse(" Comm should not be zero", txtComPercentage);
        for (int row = 1; row < grdItem->Rows(); ++row) {
            if (EditingLine && row == grdItem->Row()) continue;
            if (grdItem->TextMatrix(row, kCodeColumn).toInt() == gItemCode)
                return refuse(" Item already exist ", txtItemId);
        }
        if (EditingLine) {
            grdItem->setTextMatrix(grdItem->Row(), kPercentColumn, plain(percent));
            grdItem->setTextMatrix(grdItem->Row(), kAmountColumn, plain(amount));
        } else {
            const int row = grdItem->Rows();
            grdItem->setRows(row + 1);
            grdItem->setTextMatrix(row, 0, QString::number(row));
            grdItem->setTextMatrix(row, kCodeColumn, QString::number(gItemCode));
            grdItem->setTextMatrix(row, kRefColumn, txtItemId->text().trimmed());
            grdItem->setTextMatrix(row, kNameColumn, txtItemName->text().trimmed());
            grdItem->setTextMatrix(row, kPercentColumn, plain(percent));
            grdItem->setTextMatrix(row, kAmountColumn, plain(amount));
            grdItem->setRow(row);
        }
        Clear_ItemDetails();
        added = true;
    });
    return added;
}

void frmSalesManComissionAsignEntry::Clear_ItemDetails() {
    handle("Clear_ItemDetails", [&] {
        if (LoadingItem) {
            setItemBoxes(QString(), QString());
            LoadingItem = false;
        }
        txtItemId->setEnabled(true);
        txtItemName->setEnabled(true);
        EditingLine = false;
        cmdItemAdd->setText(QStringLiteral("&Add"));
        cmdItemRemove->setEnabled(false);
    });
}

void frmSalesManComissionAsignEntry::cmdItemAdd_Click() {
    handle("cmdItemAdd_Click", [&] {
        if (Add_Grid()) txtItemId->setFocus();
    });
}

void frmSalesManComissionAsignEntry::grdItem_Click() {
    handle("grdItem_Click", [&] {
        const int row = grdItem->Row();
        if (grdItem->Rows() < 2 || row < 1) return;
        gItemCode = grdItem->TextMatrix(row, kCodeColumn).toInt();
        LoadingItem = true;
        setItemBoxes(grdItem->TextMatrix(row, kRefColumn).trimmed(), grdItem->TextMatrix(row, kNameColumn).trimmed());
        txtComPercentage->setText(grdItem->TextMatrix(row, kPercentColumn));
        txtCommissionAmount->setText(grdItem->TextMatrix(row, kAmountColumn));
        EditingLine = true;
        cmdItemAdd->setText(QStringLiteral("&Edit"));
        cmdItemRemove->setEnabled(true);
        txtItemId->setEnabled(false);
        txtItemName->setEnabled(false);
        txtComPercentage->setFocus();
        selectFieldText(txtComPercentage);
    });
}

void frmSalesManComissionAsignEntry::removeCurrentLine() {
    if (grdItem->Rows() == 2)
        grdItem->setRows(1);
    else if (grdItem->Row() >= 1)
        grdItem->RemoveItem(grdItem->Row());
    Clear_ItemDetails();
    renumber();
}

void frmSalesManComissionAsignEntry::renumber() {
    for (int row = 1; row < grdItem->Rows(); ++row) grdItem->setTextMatrix(row, 0, QString::number(row));
}

void frmSalesManComissionAsignEntry::cmdItemRemove_Click() {
    handle("cmdItemRemove_Click", [&] {
        if (!EditingLine) return;
        removeCurrentLine();
        txtItemId->setFocus();
    });
}

void frmSalesManComissionAsignEntry::grdItem_Delete() {
    handle("grdItem_KeyDown", [&] {
        if (grdItem->Rows() < 2) return;
        removeCurrentLine();
    });
}

// ---- Ticking salesmen ------------------------------------------------------------------------------------

void frmSalesManComissionAsignEntry::chkCheckAll_Click() {
    handle("chkCheckAll_Click", [&] {
        if (!lvwView->isEnabled()) return;
        for (int item = 1; item <= lvwSalesman->Count(); ++item)
            lvwSalesman->setChecked(item, chkCheckAll->isChecked());
    });
}

void frmSalesManComissionAsignEntry::chkRefreh_Click() {
    handle("chkRefreh_Click", [&] {
        if (!CommissionLoaded) Load_SalesMan();
    });
}

// ---- Saving, assigning and deleting ----------------------------------------------------------------------

void frmSalesManComissionAsignEntry::writeCommission(int salesManCode) {
    gConnection.Execute(QStringLiteral(" DELETE from SALESMANCOMMISSION where SalesmanCode = ?"), {salesManCode});
    for (int row = 1; row < grdItem->Rows(); ++row) {
        const double percent = Val(grdItem->TextMatrix(row, kPercentColumn));
        const double amount = Val(grdItem->TextMatrix(row, kAmountColumn));
        if (percent <= 0 && amount <= 0) continue;
        gConnection.Execute(QStringLiteral(" INSERT into SALESMANCOMMISSION(SalesmanCode,ItemCode,CommissionPercentage,"
                                           "CommissionAmount)Values(?, ?, ?, ?)"),
                            {salesManCode, grdItem->TextMatrix(row, kCodeColumn).toInt(), percent, amount});
    }
}

bool frmSalesManComissionAsignEntry::mayWrite(const QList<int>& salesManCodes) {
    bool adding = false, changing = false;
    for (int code : salesManCodes) {
        const bool saved = !gConnection
                                .OpenRecordset(QStringLiteral("SELECT SalesmanCode FROM SALESMANCOMMISSION "
                                                              "WHERE SalesmanCode = ?"),
                                               {code})
                                .eof();
        (saved ? changing : adding) = true;
    }
    if ((adding && !Check_UserRights(QStringLiteral("frmSalesMan"), kRightSave)) ||
        (changing && !Check_UserRights(QStringLiteral("frmSalesMan"), kRightUpdate))) {
        MsgBox(QStringLiteral("Access Denied"), vbCritical, Caption());
        return false;
    }
    return true;
}

void frmSalesManComissionAsignEntry::btnSave_Click() {
    handle("btnSave_Click", [&] {
        QList<int> ticked;
        for (int item = 1; item <= lvwSalesman->Count(); ++item)
            if (lvwSalesman->Checked(item)) ticked << lvwSalesman->SubItems(item, kListCodeColumn).toInt();
        const bool named = !txtSalesmanId->text().trimmed().isEmpty();
        if (!ticked.isEmpty() && !mayWrite(named ? QList<int>{CurrentSalesManCode} : ticked)) return;
        if (ticked.isEmpty()) {
            MsgBox(QStringLiteral("Please Select Sales man from List  "), vbCritical, Caption());
            return;
        }
        if (grdItem->Rows() < 2) {
            MsgBox(QStringLiteral(" Atlest one Item should required "), vbCritical, Caption());
            return;
        }
        // Every salesman's lines are replaced together: a failure part-way leaves them all as they were.
        {
            DbTransaction transaction(gConnection);
            if (named) {
                writeCommission(CurrentSalesManCode);
            } else {
                for (int code : ticked) {
                    CurrentSalesManCode = code;
                    writeCommission(code);
                }
            }
            transaction.commit();
        }
        MsgBox(QStringLiteral(" Saved successfully "), vbInformation, Caption());
        btnNew_Click();
    });
}

void frmSalesManComissionAsignEntry::cmdAssign_Click() {
    handle("cmdAssign_Click", [&] {
        // Only the pick-list sets the salesman assigned to: a reference typed over it is not looked up.
        // An empty grid assigns nothing: it would only delete the salesman's lines.
        if (AssignSalesManCode == 0 || txtSalesManIDAssign->text().trimmed().isEmpty() || grdItem->Rows() < 2) {
            MsgBox(QStringLiteral("Nothing to Assign"), vbCritical, Caption());
            return;
        }
        if (!mayWrite({AssignSalesManCode})) return;
        {
            DbTransaction transaction(gConnection);
            writeCommission(AssignSalesManCode);
            transaction.commit();
        }
        MsgBox(QStringLiteral("Successfully Assigned"), vbInformation, Caption());
    });
}

void frmSalesManComissionAsignEntry::txtSalesManIDAssign_Search() {
    const MasterIdBoxes b = assignTo();
    const int chosen = ShowSearch(QString::fromLatin1(b.searchSql), {}, SearchOpen);
    if (chosen == 0) return;
    AssignSalesManCode = chosen;
    b.showCode(chosen);
}

void frmSalesManComissionAsignEntry::cmdClearSalesMan_Click() {
    handle("cmdClearSalesMan_Click", [&] { assignTo().clear(); });
}

void frmSalesManComissionAsignEntry::cmdAddSalesMan_Click() {
    handle("cmdAddSalesMan_Click", [&] { frmSalesMan::AddModal(SearchOpen); });
}

void frmSalesManComissionAsignEntry::btnRemove_Click() {
    handle("btnRemove_Click", [&] {
        if (!Check_UserRights(QStringLiteral("frmSalesMan"), kRightDelete)) {
            MsgBox(QStringLiteral("Access Denied"), vbCritical, Caption());
            return;
        }
        if (txtSalesmanId->text().trimmed().isEmpty()) return;
        if (MsgBox(QStringLiteral("Are you wish to delete "), vbYesNo + vbInformation, Caption()) != vbYes) return;
        const int removed = gConnection.Execute(
            QStringLiteral(" DELETE from SALESMANCOMMISSION where SalesmanCode = ?"), {CurrentSalesManCode});
        if (removed < 1) {
            MsgBox(QStringLiteral("Delete Igmored"), vbCritical, Caption());
            return;
        }
        MsgBox(QStringLiteral(" Deleted successfully "), vbInformation, Caption());
        btnNew_Click();
    });
}

void frmSalesManComissionAsignEntry::btnNew_Click() {
    handle("btnNew_Click", [&] {
        chkCheckAll->setChecked(false);
        chkRefreh->setChecked(false);
        Grid_Align();
        for (int item = 1; item <= lvwSalesman->Count(); ++item) lvwSalesman->setChecked(item, false);
        salesMan().reset();
        assignTo().reset();
        CommissionLoaded = false;
        btnSave->setText(QStringLiteral("&Save"));
        btnRemove->setEnabled(false);
        lvwView->setEnabled(true);
        Clear_ItemDetails();
    });
}

void frmSalesManComissionAsignEntry::btnExit_Click() {
    handle("btnExit_Click", [&] { Terminate(true, this); });
}

// ---- Keys ------------------------------------------------------------------------------------------------

bool frmSalesManComissionAsignEntry::Form_KeyDown(QKeyEvent* event) {
    if (event->modifiers() != Qt::NoModifier && event->modifiers() != Qt::KeypadModifier) return false;
    switch (event->key()) {
        case Qt::Key_F4:
            btnExit_Click();
            return true;
        case Qt::Key_F10:
            btnSave_Click();
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // A percentage above zero goes into the grid with Enter; an amount needs "&Add".
            if (QApplication::focusWidget() == txtComPercentage && Val(txtComPercentage->text()) > 0) {
                if (Add_Grid()) focusNextField(txtComPercentage);
                return true;
            }
            return false;
        default:
            return false;
    }
}

bool frmSalesManComissionAsignEntry::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() != Qt::NoModifier && key->modifiers() != Qt::KeypadModifier) return false;
        if (watched == txtSalesmanId && key->key() == Qt::Key_F2) {
            handle("txtSalesmanId_KeyDown", [&] { txtSalesmanId_Search(); });
            return true;
        }
        if (watched == txtItemId && key->key() == Qt::Key_F2) {
            handle("txtItemId_KeyDown", [&] { txtItemId_Search(); });
            return true;
        }
        if (watched == txtItemId && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
            Grd_SearchNavigate(key->key() == Qt::Key_Up ? kKeyCodeUp : kKeyCodeDown, *grdIdSearch);
            return true;
        }
        if (watched == txtSalesManIDAssign && key->key() == Qt::Key_F2) {
            handle("txtSalesManIDAssign_KeyDown", [&] { txtSalesManIDAssign_Search(); });
            return true;
        }
        if (watched == grdItemView && key->key() == Qt::Key_Delete) {
            grdItem_Delete();
            return true;
        }
        return false;
    }
    if (event->type() == QEvent::FocusOut && leftForAnotherControl(static_cast<QFocusEvent*>(event))) {
        if (watched == txtSalesmanId) txtSalesmanId_LostFocus();
        if (watched == txtItemId) txtItemId_LostFocus();
    }
    return false;
}

}  // namespace kavrol
