#include "accounts/frmOpeningBalanceEntry.h"

#include <QApplication>
#include <QFileInfo>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

#include "accounts/AccountRecords.h"
#include "accounts/Journal.h"
#include "core/ExportExcel.h"
#include "core/ExportHtml.h"
#include "core/GridRows.h"
#include "core/MainForm.h"
#include "core/NumText.h"
#include "core/Public_Dec.h"
#include "core/modGenRoutines.h"
#include "core/users/UserRights.h"
#include "platform/CommonDialog.h"
#include "platform/Controls.h"
#include "platform/GridModel.h"
#include "platform/GridView.h"
#include "platform/MsgBox.h"
#include "platform/ProgressBar.h"

namespace kavrol {

namespace {

const char* const kFormName = "frmOpeningBalanceEntry";
const QString kReportTitle = QStringLiteral("Opening Balance Report");

// Row colours (0xBBGGRR): odd and even account rows, the Total row.
constexpr qint64 kOddRowColor = (244 << 16) | (231 << 8) | 200;
constexpr qint64 kEvenRowColor = (243 << 16) | (206 << 8) | 192;
constexpr qint64 kTotalRowColor = (208 << 16) | (198 << 8) | 189;

bool leftForAnotherControl(const QFocusEvent* e) {
    return e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason;
}

// An amount as it is stored, in plain decimal text: 1500, 250.5.
QString plainAmount(double value) { return QString::number(value, 'g', 15); }

bool isHtmlFile(const QString& fileName) {
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    return suffix == QLatin1String("htm") || suffix == QLatin1String("html");
}

}  // namespace

frmOpeningBalanceEntry::frmOpeningBalanceEntry(QWidget* parent) : KForm(QString::fromLatin1(kFormName), parent) {
    setCaption(QStringLiteral("Opening Balance Entry "));

    auto* options = frameBox(this, "Frame1");
    OptAll = optionButton(options, "OptAll", QStringLiteral("All"));
    optCustomer = optionButton(options, "optCustomer", QStringLiteral("Customer"));
    optSupplier = optionButton(options, "optSupplier", QStringLiteral("Supplier"));
    optAccounts = optionButton(options, "optAccounts", QStringLiteral("General && Bank Accounts"));
    OptAll->setChecked(true);
    auto* optionLine = new QHBoxLayout(options);
    for (QRadioButton* b : {OptAll, optCustomer, optSupplier, optAccounts}) optionLine->addWidget(b);
    optionLine->addStretch();

    lblName = textLabel(this, QString(), "lblName");
    lblName->setMinimumWidth(70);
    txtID = textBox(this, "txtID", 15, QStringLiteral("Enter or Select the ID"));
    txtName = textBox(this, "txtName", 50);
    txtName->setReadOnly(true);
    btnSearch =
        toolButton(this, "btnSearch", QStyle::SP_FileDialogContentsView, QStringLiteral("Search for ID & Name"));
    btnClear = toolButton(this, "btnClear", QStyle::SP_DialogResetButton, QStringLiteral("Clear ID & Name"));
    for (QToolButton* b : {btnSearch, btnClear}) b->setFocusPolicy(Qt::NoFocus);

    btnProcess = commandButton(this, "btnProcess", QStringLiteral("P&rocess"));
    btnUpdate = commandButton(this, "btnUpdate", QStringLiteral("&Update"));
    btnExport = commandButton(this, "btnExport", QStringLiteral("&Export"));
    btnCancel = commandButton(this, "btnCancel", QStringLiteral("&Close"));

    grdOpening = new GridModel(this, 1, 6);
    grdView = new GridView(grdOpening, this);
    grdView->setObjectName(QStringLiteral("grdOpening"));
    grdView->setTabKeyNavigation(false);  // Tab leaves the grid

    txtGrid = textBox(grdView->viewport(), "txtGrid");
    txtGrid->setFrame(false);
    QPalette white = txtGrid->palette();
    white.setColor(QPalette::Base, Qt::white);
    txtGrid->setPalette(white);
    // Digits and one point: an amount never has a sign, and nothing else reads as one.
    txtGrid->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*\\.?[0-9]*")), txtGrid));
    txtGrid->hide();

    auto* idLine = new QHBoxLayout;
    idLine->addWidget(lblName);
    idLine->addWidget(txtID, 1);
    idLine->addWidget(txtName, 3);
    idLine->addWidget(btnSearch);
    idLine->addWidget(btnClear);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {btnProcess, btnUpdate, btnExport, btnCancel}) buttons->addWidget(b);
    auto* page = new QVBoxLayout(this);
    page->addWidget(options);
    page->addLayout(idLine);
    page->addWidget(grdView, 1);
    page->addLayout(buttons);
    resize(900, 560);

    txtID->installEventFilter(this);
    txtName->installEventFilter(this);

    for (QRadioButton* b : {OptAll, optCustomer, optSupplier, optAccounts})
        connect(b, &QRadioButton::toggled, this, [this](bool on) {
            if (on) handle("Opt_Click", [&] { optionChosen(); });
        });
    connect(btnProcess, &QPushButton::clicked, this, [this] { btnProcess_Click(); });
    connect(btnUpdate, &QPushButton::clicked, this, [this] { btnUpdate_Click(); });
    connect(btnExport, &QPushButton::clicked, this, [this] { btnExport_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });
    connect(btnSearch, &QToolButton::clicked, this, [this] { btnSearch_Click(); });
    connect(btnClear, &QToolButton::clicked, this, [this] { btnClear_Click(); });
    connect(grdView, &QTableView::clicked, this, [this] { grdOpening_Click(); });
    connect(txtGrid, &QLineEdit::textChanged, this,
            [this](const QString& text) { handle("txtGrid_Change", [&] { Replace_GridTxt(text); }); });
    // The grid's current cell follows the keys that move about the grid.
    connect(grdView->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& at) {
        if (syncing_ || !at.isValid()) return;
        const int row = grdOpening->gridRow(at);
        if (row == grdOpening->Row() && at.column() == grdOpening->Col()) return;
        syncing_ = true;
        grdOpening->setRow(row);
        grdOpening->setCol(at.column());
        syncing_ = false;
    });
    for (QScrollBar* bar : {grdView->verticalScrollBar(), grdView->horizontalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, this, [this] {
            if (!txtGrid->isHidden()) placeEditBox();
        });

    handle("Form_Load", [&] {
        Grid_Align();
        optionChosen();
    });
}

frmOpeningBalanceEntry::Option frmOpeningBalanceEntry::chosen() const {
    if (optCustomer->isChecked()) return Option::Customer;
    if (optSupplier->isChecked()) return Option::Supplier;
    if (optAccounts->isChecked()) return Option::Accounts;
    return Option::All;
}

void frmOpeningBalanceEntry::Grid_Align() {
    GridModel& g = *grdOpening;
    g.setRows(1);
    g.setCols(6);
    g.setFixedRows(1);
    g.setFixedCols(1);
    const struct {
        const char* heading;
        int width;
    } columns[] = {{"Sl.", 900}, {"Code", 0}, {"ID", 2000}, {"Name", 4250}, {"Debit", 2500}, {"Credit", 2500}};
    for (int c = 0; c < 6; ++c) {
        g.setTextMatrix(0, c, QString::fromLatin1(columns[c].heading));
        g.setColWidth(c, columns[c].width);
    }
}

void frmOpeningBalanceEntry::Set_DefaultPosTxt() {
    // The focus goes back to the grid first: the box is the grid's child, and a hidden focus would move on
    // from it.
    if (txtGrid->hasFocus()) grdView->setFocus();
    txtGrid->hide();
}

void frmOpeningBalanceEntry::Replace_GridTxt(const QString& text) {
    grdOpening->setTextMatrix(grdOpening->Row(), grdOpening->Col(), text.trimmed());
}

void frmOpeningBalanceEntry::optionChosen() {
    Set_DefaultPosTxt();
    const Option option = chosen();
    switch (option) {
        case Option::All:
            lblName->clear();
            break;
        case Option::Customer:
            lblName->setText(QStringLiteral("Customer"));
            break;
        case Option::Supplier:
            lblName->setText(QStringLiteral("Supplier"));
            break;
        case Option::Accounts:
            lblName->setText(QStringLiteral("Acc Name"));
            break;
    }
    const bool one = option != Option::All;
    for (QWidget* w : std::initializer_list<QWidget*>{txtID, txtName, btnSearch, btnClear, btnUpdate})
        w->setEnabled(one);
}

MasterIdBoxes frmOpeningBalanceEntry::idBoxes() {
    MasterIdBoxes b{txtID, txtName, &SelectedCode};
    switch (chosen()) {
        case Option::Customer:
            b.table = "CUSTOMER";
            b.codeField = "Custcode";
            b.idField = "CustRefName";
            b.searchSql =
                " Select Custcode , CustName , CustRefName from CUSTOMER  "
                " Order by CustName ";
            break;
        case Option::Supplier:
            b.table = "SUPPLIER";
            b.codeField = "Suppcode";
            b.idField = "SuppRefName";
            b.searchSql =
                " Select Suppcode , SuppName , SuppRefName from SUPPLIER "
                " Order by SuppName ";
            break;
        case Option::Accounts:
        case Option::All:
            b.table = "ACCMASTER";
            b.codeField = "AcCode";
            b.idField = "AcRefName";
            b.searchSql = " Select AcCode , AcName , AcRefName from ACCMASTER Where AcSlYn=0 Order by AcName ";
            break;
    }
    b.notFound = QStringLiteral(" Id does not exist ");
    b.notFoundStyle = vbInformation;
    b.notFoundTitle = QString();  // the screen's caption
    b.miss = MasterIdBoxes::Miss::KeepRow;
    return b;
}

void frmOpeningBalanceEntry::pickId() {
    if (chosen() == Option::All) return;
    // A pick-list left without a choice forgets the account, though the box keeps its text.
    if (!idBoxes().pick()) SelectedCode = 0;
}

void frmOpeningBalanceEntry::txtID_LostFocus() {
    handle("txtID_LostFocus", [&] {
        if (chosen() == Option::All) return;
        idBoxes().lostFocusMasterID();
    });
}

void frmOpeningBalanceEntry::btnSearch_Click() {
    handle("btnSearch_Click", [&] {
        Set_DefaultPosTxt();
        pickId();
    });
}

void frmOpeningBalanceEntry::btnClear_Click() {
    handle("btnClear_Click", [&] {
        Set_DefaultPosTxt();
        idBoxes().clear();
    });
}

void frmOpeningBalanceEntry::btnCancel_Click() {
    handle("btnCancel_Click", [&] { Terminate(true, this); });
}

bool frmOpeningBalanceEntry::hasAccountRows() const {
    return grdOpening->Rows() > 2 && !grdOpening->TextMatrix(1, kCode).trimmed().isEmpty();
}

bool frmOpeningBalanceEntry::isAmountCell(int row, int col) const {
    return row >= 1 && row < grdOpening->Rows() && (col == kDebit || col == kCredit);
}

void frmOpeningBalanceEntry::btnProcess_Click() {
    handle("btnProcess_Click", [&] {
        if (!Check_UserRights(QString::fromLatin1(kFormName), kRightSave)) {
            MsgBox(QStringLiteral(" Access Denied "), vbInformation, Caption());
            return;
        }
        Set_DefaultPosTxt();
        const Option option = chosen();
        QString where;
        Binds binds;
        switch (option) {
            case Option::All:
                where = QStringLiteral("AcSlYn = 0");
                break;
            case Option::Customer:
                where = QStringLiteral("AcMlCo = ?");
                binds << journal::CustomerControlAcCode;
                break;
            case Option::Supplier:
                where = QStringLiteral("AcMlCo = ?");
                binds << journal::SupplierControlAcCode;
                break;
            case Option::Accounts:
                where = QStringLiteral("AcSlYn = 0 AND COALESCE(AcMlCo, 0) <> ? AND COALESCE(AcMlCo, 0) <> ?");
                binds << journal::SupplierControlAcCode << journal::CustomerControlAcCode;
                break;
        }
        if (option != Option::All && !txtID->text().trimmed().isEmpty()) {
            where += QStringLiteral(" AND AcCode = ?");
            binds << SelectedCode;
        }
        Recordset rs = gConnection.OpenRecordset(
            QStringLiteral("SELECT AcCode, AcRefName, AcName, COALESCE(NaOpBl, 0) AS NaOpBl, COALESCE(AcOpBl, 0) AS "
                           "AcOpBl FROM ACCMASTER WHERE ") +
                where + QStringLiteral(" ORDER BY AcName, AcCode"),
            binds);
        Grid_Align();
        listed_ = option;
        if (rs.RecordCount() == 0) return;

        GridModel& g = *grdOpening;
        g.setRows(rs.RecordCount() + 2);
        double debit = 0, credit = 0;
        int r = 1;
        for (Recordset& row = rs; !row.eof(); row.MoveNext(), ++r) {
            g.setTextMatrix(r, kSl, QString::number(r));
            g.setTextMatrix(r, kCode, QString::number(row["AcCode"].toInt()));
            g.setTextMatrix(r, kId, row["AcRefName"].text());
            g.setTextMatrix(r, kName, row["AcName"].text());
            const double signedOpening = row["NaOpBl"].toDouble();
            if (signedOpening > 0) {
                g.setTextMatrix(r, kDebit, plainAmount(row["AcOpBl"].toDouble()));
                debit += Val(g.TextMatrix(r, kDebit));
            } else if (signedOpening < 0) {
                g.setTextMatrix(r, kCredit, plainAmount(row["AcOpBl"].toDouble()));
                credit += Val(g.TextMatrix(r, kCredit));
            }
            Set_GridRowBackColor(g, r % 2 == 1 ? kOddRowColor : kEvenRowColor, r);
        }
        g.setTextMatrix(r, kName, QStringLiteral("Total ==>"));
        g.setTextMatrix(r, kDebit, Format(debit, QStringLiteral("0.00")));
        g.setTextMatrix(r, kCredit, Format(credit, QStringLiteral("0.00")));
        Set_GridRowBackColor(g, kTotalRowColor, r);
    });
}

void frmOpeningBalanceEntry::btnUpdate_Click() {
    handle("btnUpdate_Click", [&] {
        if (!Check_UserRights(QString::fromLatin1(kFormName), kRightUpdate) || gUserType != 1) {
            MsgBox(QStringLiteral(" Access Denied "), vbInformation, Caption());
            return;
        }
        Set_DefaultPosTxt();
        // A list of all accounts is for looking at: it does not say which party table a row belongs to.
        if (!hasAccountRows() || listed_ == Option::All) return;
        const bool written = guarded(kFormName, "btnUpdate_Click", false, [&] {
            writeOpenings();
            return true;
        });
        if (!written) {
            MsgBox(QStringLiteral("The opening balances could not be updated."), vbExclamation, Caption());
            return;
        }
        MsgBox(QStringLiteral(" Updated Successfully "), vbInformation, Caption());
    });
}

void frmOpeningBalanceEntry::writeOpenings() {
    const GridModel& g = *grdOpening;
    const char* party = nullptr;
    if (listed_ == Option::Customer)
        party = "UPDATE CUSTOMER SET OpeningBalance = ?, OpeningSign = ? WHERE CustCode = ?";
    else if (listed_ == Option::Supplier)
        party = "UPDATE SUPPLIER SET OpeningBalance = ?, OpeningSign = ? WHERE SuppCode = ?";
    DbTransaction transaction(gConnection);
    // Every account row, the untouched ones too; the Total row never.
    for (int r = 1; r < g.Rows() - 1; ++r) {
        const int code = int(Val(g.TextMatrix(r, kCode)));
        const double debit = Val(g.TextMatrix(r, kDebit));
        const double credit = Val(g.TextMatrix(r, kCredit));
        const accounts::Opening opening = debit > 0    ? accounts::openingOf(debit, false)
                                          : credit > 0 ? accounts::openingOf(credit, true)
                                                       : accounts::openingOf(0, false);
        gConnection.Execute(QStringLiteral("UPDATE ACCMASTER SET AcOpBl = ?, NaOpBl = ?, AcDrCr = ? WHERE AcCode = ?"),
                            {opening.AcOpBl, opening.NaOpBl, opening.AcDrCr, code});
        if (party) gConnection.Execute(QString::fromLatin1(party), {opening.AcOpBl, opening.AcDrCr, code});
    }
    transaction.commit();
}

void frmOpeningBalanceEntry::btnExport_Click() {
    handle("btnExport_Click", [&] {
        if (!Check_UserRights(QString::fromLatin1(kFormName), kRightDelete)) {
            MsgBox(QStringLiteral("Access Denied "), vbInformation, Caption());
            return;
        }
        Set_DefaultPosTxt();
        if (grdOpening->Rows() < 2 || grdOpening->TextMatrix(1, kCode).trimmed().isEmpty()) {
            MsgBox(QStringLiteral("No Results to Export"), vbInformation, Caption());
            return;
        }
        QString fileName = ShowSave(kExportFileFilter);
        if (fileName.isEmpty()) return;
        const bool html = isHtmlFile(fileName);
        if (!html && QFileInfo(fileName).suffix().isEmpty()) fileName += QStringLiteral(".xlsx");
        std::unique_ptr<ProgressBar> ownBar;
        ProgressBar* bar = MainForm() ? MainForm()->progressBar() : nullptr;
        if (!bar) {
            ownBar = std::make_unique<ProgressBar>();
            bar = ownBar.get();
        }
        const bool done = html ? ExportToHTML(fileName, kReportTitle, *grdOpening, *bar)
                               : ExportToExcel(fileName, gCoName, kReportTitle, *grdOpening, *bar);
        if (done)
            MsgBox(QStringLiteral("Data's Are Exported Successfully"), vbInformation, Caption());
        else
            MsgBox(QStringLiteral("Unable To Export The Data's !!"), vbExclamation, Caption());
    });
}

// ---- the edit box ----

void frmOpeningBalanceEntry::grdOpening_Click() {
    handle("grdOpening_Click", [&] {
        if (!hasAccountRows()) return;
        if (isAmountCell(grdOpening->Row(), grdOpening->Col()))
            openEditBox();
        else
            Set_DefaultPosTxt();
    });
}

void frmOpeningBalanceEntry::placeEditBox() {
    const int row = grdOpening->Row() - grdOpening->FixedRows();
    const QRect cell = grdView->visualRect(grdOpening->index(row, grdOpening->Col()));
    txtGrid->setGeometry(cell.adjusted(1, 1, -1, -1));
}

void frmOpeningBalanceEntry::openEditBox() {
    const int row = grdOpening->Row() - grdOpening->FixedRows();
    grdView->scrollTo(grdOpening->index(row, grdOpening->Col()));
    placeEditBox();
    const qint64 fore = grdOpening->CellForeColor();
    QPalette palette = txtGrid->palette();
    palette.setColor(QPalette::Text, fore >= 0 ? GridModel::toQColor(fore) : grdView->palette().color(QPalette::Text));
    txtGrid->setPalette(palette);
    txtGrid->setText(grdOpening->Text());
    txtGrid->show();
    txtGrid->setFocus();
    txtGrid->selectAll();
}

void frmOpeningBalanceEntry::moveTo(int row, int col) {
    grdOpening->setRow(row);
    grdOpening->setCol(col);
    grdOpening_Click();
}

bool frmOpeningBalanceEntry::txtGrid_KeyDown(int key) {
    const int row = grdOpening->Row();
    const int col = grdOpening->Col();
    const int last = grdOpening->Rows() - 1;  // the Total row
    const int next = row >= last ? 1 : row + 1;
    const int above = row <= 1 ? last : row - 1;
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (col == kDebit)
                moveTo(row, kCredit);
            else
                moveTo(next, kDebit);
            return true;
        case Qt::Key_Down:
            moveTo(next, col);
            return true;
        case Qt::Key_Up:
            moveTo(above, col);
            return true;
        case Qt::Key_Right:
            moveTo(row, col == kDebit ? kCredit : kName);
            if (txtGrid->isHidden()) grdView->setFocus();
            return true;
        case Qt::Key_Left:
            moveTo(row, col == kDebit ? kCredit : kDebit);
            return true;
        default:
            return false;
    }
}

bool frmOpeningBalanceEntry::grdOpening_KeyPress(const QString& typed) {
    if (!hasAccountRows() || !isAmountCell(grdOpening->Row(), grdOpening->Col())) return false;
    int at = 0;
    QString text = typed;
    if (txtGrid->validator()->validate(text, at) != QValidator::Acceptable) return false;
    openEditBox();
    txtGrid->setText(typed);
    txtGrid->deselect();
    txtGrid->setCursorPosition(typed.size());
    return true;
}

bool frmOpeningBalanceEntry::Form_KeyDown(QKeyEvent* event) {
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (mods != Qt::NoModifier) return false;
    switch (event->key()) {
        case Qt::Key_F5:
            btnProcess_Click();
            return true;
        case Qt::Key_F10:
            // Nothing to write while Update is not offered.
            if (btnUpdate->isEnabled()) btnUpdate_Click();
            return true;
        default:
            break;
    }
    QWidget* focus = QApplication::focusWidget();
    if (focus == txtGrid && !txtGrid->isHidden()) {
        bool moved = false;
        handle("txtGrid_KeyDown", [&] { moved = txtGrid_KeyDown(event->key()); });
        return moved;
    }
    if (focus == grdView && event->text().size() == 1) {
        bool opened = false;
        handle("grdOpening_KeyPress", [&] { opened = grdOpening_KeyPress(event->text()); });
        return opened;
    }
    return false;
}

bool frmOpeningBalanceEntry::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtID || watched == txtName) {
        if (event->type() == QEvent::MouseButtonPress) {
            handle(watched == txtID ? "txtID_Click" : "txtName_Click", [&] { Set_DefaultPosTxt(); });
        } else if (watched == txtID && event->type() == QEvent::KeyPress &&
                   static_cast<QKeyEvent*>(event)->key() == Qt::Key_F2) {
            handle("txtID_KeyDown", [&] { pickId(); });
            return true;
        } else if (watched == txtID && event->type() == QEvent::FocusOut &&
                   leftForAnotherControl(static_cast<QFocusEvent*>(event))) {
            txtID_LostFocus();
        }
    }
    return KForm::eventFilter(watched, event);
}

void frmOpeningBalanceEntry::mousePressEvent(QMouseEvent* event) {
    handle("Form_Click", [&] { Set_DefaultPosTxt(); });
    KForm::mousePressEvent(event);
}

}  // namespace kavrol
