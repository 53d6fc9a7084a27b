#include "masters/frmSalesmanAssign.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/Public_Dec.h"
#include "core/modGenRoutines.h"
#include "core/picklists/MasterIdBoxes.h"
#include "core/picklists/PickList.h"
#include "core/users/UserRights.h"
#include "platform/Controls.h"
#include "platform/ListModel.h"
#include "platform/ListView.h"
#include "platform/MsgBox.h"

namespace kavrol {

namespace {
constexpr int kCodeColumn = 2;

bool leftForAnotherControl(const QFocusEvent* e) {
    return e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason;
}
}  // namespace

frmSalesmanAssign::frmSalesmanAssign(QWidget* parent) : KForm(QStringLiteral("frmSalesmanAssign"), parent) {
    setCaption(QStringLiteral("Sales Man Assign"));
    // The screen handles Enter and F2 in its ID box and no other key of its own.
    setEnterMovesNext(false);
    setEscapeAsksExit(false);
    setF4Closes(false);
    setRefuseApostrophe(false);

    auto* frame = frameBox(this, "Frame1");
    txtSalesManRef = textBox(frame, "txtSalesManRef", 10, "Enter or Select  the SalesManID");
    btnSearchSalesMan =
        toolButton(frame, "btnSearchSalesMan", QStyle::SP_FileDialogContentsView, "Search for SalesManID & Name");
    btnSalesManID = toolButton(frame, "btnSalesManID", QStyle::SP_DialogResetButton, "Clear ID & Name");
    for (QToolButton* b : {btnSearchSalesMan, btnSalesManID}) b->setFocusPolicy(Qt::ClickFocus);
    txtSalesManName = textBox(frame, "txtSalesManName", 25, "Enter the SalesManName");
    btnProcess = commandButton(frame, "btnProcess", "P&rocess", "Click here to Process");
    btnSave = commandButton(frame, "btnSave", "&Update", "Click here to Save/Update");
    btnNew = commandButton(frame, "btnNew", "&Clear", "Click here to Add new SalesManEntry");
    btnExit = commandButton(frame, "btnExit", "&Close", "Click here to Close this window");

    lvwSalesman = new ListModel(this);
    lvwSalesman->addColumn(QStringLiteral("Customer ID"), 2000);
    lvwSalesman->addColumn(QStringLiteral("Customer Name"), 4000);
    lvwSalesman->addColumn(QStringLiteral("CustomerCode"), 0);
    lvwSalesman->setCheckboxes(true);
    lvwView = newListView(lvwSalesman, QStringLiteral("lvwSalesman"), this);
    lvwView->setSelectionMode(QAbstractItemView::SingleSelection);

    auto* top = new QHBoxLayout;
    top->addWidget(textLabel(frame, "Sales-Man ID & Name"));
    top->addWidget(txtSalesManRef, 1);
    top->addWidget(btnSearchSalesMan);
    top->addWidget(btnSalesManID);
    top->addWidget(txtSalesManName, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {btnProcess, btnSave, btnNew, btnExit}) buttons->addWidget(b);
    auto* inFrame = new QVBoxLayout(frame);
    inFrame->addLayout(top);
    inFrame->addLayout(buttons);
    auto* page = new QVBoxLayout(this);
    page->addWidget(frame);
    page->addWidget(lvwView, 1);
    resize(560, 480);

    const QList<QWidget*> order = {txtSalesManRef, txtSalesManName, btnProcess, btnSave, btnNew, btnExit, lvwView};
    for (int i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
    txtSalesManRef->installEventFilter(this);

    connect(btnSearchSalesMan, &QToolButton::clicked, this,
            [this] { handle("btnSearchSalesMan_Click", [&] { txtSalesManRef_Search(); }); });
    connect(btnSalesManID, &QToolButton::clicked, this, [this] { btnSalesManID_Click(); });
    connect(btnProcess, &QPushButton::clicked, this, [this] { btnProcess_Click(); });
    connect(btnSave, &QPushButton::clicked, this, [this] { btnSave_Click(); });
    connect(btnNew, &QPushButton::clicked, this, [this] { btnNew_Click(); });
    connect(btnExit, &QPushButton::clicked, this, [this] { btnExit_Click(); });
    txtSalesManRef->setFocus();
}

bool frmSalesmanAssign::eventFilter(QObject* watched, QEvent* event) {
    if (watched != txtSalesManRef) return KForm::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() != Qt::NoModifier && key->modifiers() != Qt::KeypadModifier) return false;
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            focusNextField(txtSalesManRef);
            return true;
        }
        if (key->key() == Qt::Key_F2) {
            handle("txtSalesManRef_KeyDown", [&] { txtSalesManRef_Search(); });
            return true;
        }
    } else if (event->type() == QEvent::FocusOut && leftForAnotherControl(static_cast<QFocusEvent*>(event))) {
        txtSalesManRef_LostFocus();
    }
    return false;
}

MasterIdBoxes frmSalesmanAssign::salesMan() {
    return MasterIdBoxes::SalesMan(txtSalesManRef, txtSalesManName, CurrentSalesManCode);
}

void frmSalesmanAssign::txtSalesManRef_Search() {
    const MasterIdBoxes b = salesMan();
    const int chosen = ShowSearch(QString::fromLatin1(b.searchSql), {}, gSearchActive);
    if (chosen == 0) return;
    txtSalesManName->setFocus();
    b.showCode(chosen);
    tickChosenSalesMan();
}

void frmSalesmanAssign::txtSalesManRef_LostFocus() {
    handle("txtSalesManRef_LostFocus", [&] {
        const QString id = txtSalesManRef->text().trimmed();
        if (gSearchActive || id.isEmpty()) return;
        const bool found = salesMan().findId();
        if (!found) CurrentSalesManCode = 0;
        tickChosenSalesMan();
        if (found) return;
        MsgBox(QStringLiteral("ID Not Exist "), vbInformation, Caption());
        refocusField(txtSalesManRef);
    });
}

void frmSalesmanAssign::btnSalesManID_Click() {
    handle("btnSalesManID_Click", [&] {
        salesMan().reset();
        tickChosenSalesMan();
    });
}

void frmSalesmanAssign::tickChosenSalesMan() {
    tickedFor_ = CurrentSalesManCode;
    if (lvwSalesman->Count() == 0) return;
    QSet<int> his;
    if (CurrentSalesManCode != 0) {
        Recordset rs = gConnection.OpenRecordset(QStringLiteral("SELECT CustCode FROM CUSTOMER WHERE Salesmancode = ?"),
                                                 {CurrentSalesManCode});
        for (; !rs.eof(); rs.MoveNext()) his.insert(rs["CustCode"].toInt());
    }
    for (int item = 1; item <= lvwSalesman->Count(); ++item)
        lvwSalesman->setChecked(item, his.contains(lvwSalesman->SubItems(item, kCodeColumn).toInt()));
}

bool frmSalesmanAssign::showsChosenSalesMan() {
    return CurrentSalesManCode != 0 &&
           GetData(QStringLiteral("SALESMAN"), QStringLiteral("SalesManCode"), CurrentSalesManCode, QString()) &&
           gLookupRef.trimmed().compare(txtSalesManRef->text().trimmed(), Qt::CaseInsensitive) == 0;
}

bool frmSalesmanAssign::Check_Salesman(int salesManCode, int custCode) {
    return guarded("frmSalesmanAssign", "Check_Salesman", false, [&] {
        return !gConnection
                    .OpenRecordset(
                        QStringLiteral("SELECT CustCode FROM CUSTOMER WHERE CustCode = ? AND Salesmancode = ?"),
                        {custCode, salesManCode})
                    .eof();
    });
}

void frmSalesmanAssign::btnProcess_Click() {
    handle("btnProcess_Click", [&] {
        if (!Check_UserRights(QStringLiteral("frmSalesmanAssign"), kRightSave)) {
            MsgBox(QStringLiteral(" Access Denied "), vbInformation, Caption());
            return;
        }
        lvwSalesman->Clear();
        // The customers with their salesman in one read; a row is ticked as Check_Salesman would tick it.
        Recordset rs = gConnection.OpenRecordset(
            QStringLiteral("SELECT CustCode, CustRefName, CustName, Salesmancode FROM CUSTOMER ORDER BY CustName"));
        const bool tick = !txtSalesManRef->text().trimmed().isEmpty();
        for (; !rs.eof(); rs.MoveNext()) {
            const int item = lvwSalesman->Add(rs["CustRefName"].text());
            lvwSalesman->setSubItems(item, 1, rs["CustName"].text());
            lvwSalesman->setSubItems(item, kCodeColumn, QString::number(rs["CustCode"].toInt()));
            lvwSalesman->setChecked(
                item, tick && !rs["Salesmancode"].isNull() && rs["Salesmancode"].toDouble() == CurrentSalesManCode);
        }
        tickedFor_ = tick ? CurrentSalesManCode : 0;
    });
}

void frmSalesmanAssign::btnSave_Click() {
    handle("btnSave_Click", [&] {
        if (!Check_UserRights(QStringLiteral("frmSalesmanAssign"), kRightUpdate)) {
            MsgBox(QStringLiteral(" Access Denied "), vbInformation, Caption());
            return;
        }
        if (txtSalesManRef->text().trimmed().isEmpty() || CurrentSalesManCode == 0) {
            MsgBox(QStringLiteral(" Salesman Should not be empty "), vbInformation, Caption());
            return;
        }
        if (lvwSalesman->Count() == 0) return;
        // An ID typed over without leaving the box is looked up first; the ticks on screen were another
        // salesman's then, so his own are shown and nothing is written.
        const int chosen = CurrentSalesManCode;
        if (!showsChosenSalesMan()) txtSalesManRef_LostFocus();
        if (CurrentSalesManCode != chosen || tickedFor_ != chosen) {
            tickChosenSalesMan();
            return;
        }
        // The salesman's customers change together: a failure part-way leaves them as they were. A customer
        // not listed (added since) keeps his salesman.
        {
            DbTransaction transaction(gConnection);
            for (int item = 1; item <= lvwSalesman->Count(); ++item) {
                const int custCode = lvwSalesman->SubItems(item, kCodeColumn).toInt();
                if (lvwSalesman->Checked(item))
                    gConnection.Execute(QStringLiteral("UPDATE CUSTOMER SET Salesmancode = ? WHERE CustCode = ?"),
                                        {CurrentSalesManCode, custCode});
                else
                    gConnection.Execute(
                        QStringLiteral("UPDATE CUSTOMER SET Salesmancode = 0 WHERE CustCode = ? AND Salesmancode = ?"),
                        {custCode, CurrentSalesManCode});
            }
            transaction.commit();
        }
        MsgBox(QStringLiteral(" Updated Successfully "), vbInformation, Caption());
    });
}

void frmSalesmanAssign::btnNew_Click() {
    handle("btnNew_Click", [&] {
        salesMan().reset();
        lvwSalesman->Clear();
    });
}

void frmSalesmanAssign::btnExit_Click() {
    handle("btnExit_Click", [&] { Terminate(true, this); });
}

}  // namespace kavrol
