// The opening balance entry: the listing by option, the edit box laid over the amount cells, the update of
// the listed accounts in one transaction with the side in step with the sign, and the export.
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include "accounts/AccountRecords.h"
#include "accounts/AccountsScreens.h"
#include "accounts/frmOpeningBalanceEntry.h"
#include "core/Screens.h"
#include "masters/MasterTest.h"
#include "platform/CommonDialog.h"
#include "platform/GridModel.h"
#include "platform/GridView.h"
#include "support/XlsxReader.h"

namespace kavrol::test {
namespace {

using Option = frmOpeningBalanceEntry::Option;
constexpr int kSl = frmOpeningBalanceEntry::kSl, kCode = frmOpeningBalanceEntry::kCode,
              kId = frmOpeningBalanceEntry::kId, kName = frmOpeningBalanceEntry::kName,
              kDebit = frmOpeningBalanceEntry::kDebit, kCredit = frmOpeningBalanceEntry::kCredit;

// Answers the save dialog with a path, noting the filter it was shown.
class SaveAs : public FileDialogHandler {
  public:
    QString choose(const FileDialogCall& call) override {
        filter = call.filter;
        return path;
    }
    QString path, filter;
};

class OpeningBalanceTest : public MasterTest {
  protected:
    void SetUp() override {
        MasterTest::SetUp();
        // Customers (besides the shipped GENERAL CUSTOMER with nothing), suppliers and general accounts, each
        // with its opening: D debit, C credit, and CHITRA with an amount but a signed opening of 0.
        customer(4000001, "BABU", "C1", 1500, 1500, "D");
        customer(4000002, "ANIL", "C2", 250.5, -250.5, "C");
        customer(4000003, "CHITRA", "C3", 40, 0, "D");
        supplier(3000001, "ZEN TRADERS", "S1", 700, -700, "C");
        supplier(3000002, "MAX AGENCIES", "S2", 99.75, 99.75, "D");
        account(5001, "HDFC BANK", "HDFC", 10000, 10000, "D");
        account(5002, "CAPITAL", "CAP", 25000, -25000, "C");
        gCoName = "SREE STORES";
    }
    void TearDown() override {
        setFileDialogHandler(nullptr);
        MasterTest::TearDown();
    }

    void accountRow(int code, const char* name, const char* ref, int ledger, double amount, double signedAmount,
                    const char* side) {
        exec(
            "INSERT INTO ACCMASTER (AcCode, AcName, AcRefName, AcSlYn, AcMlCo, AcOpBl, NaOpBl, AcDrCr, AsOnDate) "
            "VALUES (?, ?, ?, 0, ?, ?, ?, ?, ?)",
            {code, name, ref, ledger, amount, signedAmount, side, QDate(2024, 4, 1)});
    }
    void customer(int code, const char* name, const char* ref, double amount, double signedAmount, const char* side) {
        exec(
            "INSERT INTO CUSTOMER (CustCode, CustName, CustRefName, OpeningBalance, OpeningSign, OpeningAsOn) "
            "VALUES (?, ?, ?, ?, ?, ?)",
            {code, name, ref, amount, side, QDate(2024, 4, 1)});
        accountRow(code, name, ref, 20009, amount, signedAmount, side);
    }
    void supplier(int code, const char* name, const char* ref, double amount, double signedAmount, const char* side) {
        exec(
            "INSERT INTO SUPPLIER (SuppCode, SuppName, SuppRefName, OpeningBalance, OpeningSign, OpeningAsOn) "
            "VALUES (?, ?, ?, ?, ?, ?)",
            {code, name, ref, amount, side, QDate(2024, 4, 1)});
        accountRow(code, name, ref, 20010, amount, signedAmount, side);
    }
    void account(int code, const char* name, const char* ref, double amount, double signedAmount, const char* side) {
        accountRow(code, name, ref, 0, amount, signedAmount, side);
    }

    const ShownMessage& last() { return messages.shown().back(); }
    frmOpeningBalanceEntry* openEntry() { return open(new frmOpeningBalanceEntry); }

    static QRadioButton* optionOf(frmOpeningBalanceEntry* f, Option option) {
        switch (option) {
            case Option::Customer:
                return f->optCustomer;
            case Option::Supplier:
                return f->optSupplier;
            case Option::Accounts:
                return f->optAccounts;
            case Option::All:
                break;
        }
        return f->OptAll;
    }
    static void choose(frmOpeningBalanceEntry* f, Option option) {
        QTest::mouseClick(optionOf(f, option), Qt::LeftButton);
        EXPECT_TRUE(optionOf(f, option)->isChecked());
    }
    // Chooses the option and lists with F5.
    static void process(frmOpeningBalanceEntry* f, Option option) {
        choose(f, option);
        QTest::keyClick(f, Qt::Key_F5);
    }
    static void clickCell(frmOpeningBalanceEntry* f, int row, int col) {
        const QRect cell = f->grdView->visualRect(f->grdOpening->index(row - 1, col));
        QTest::mouseClick(f->grdView->viewport(), Qt::LeftButton, {}, cell.center());
    }
    static QStringList rowTexts(const GridModel& g, int row) {
        QStringList out;
        for (int c = 0; c < g.Cols(); ++c) out << g.TextMatrix(row, c);
        return out;
    }
    // AcOpBl, NaOpBl, AcDrCr of an account; OpeningBalance and OpeningSign of a party.
    QString opening(int code) {
        Recordset rs = query("SELECT AcOpBl, NaOpBl, AcDrCr FROM ACCMASTER WHERE AcCode = ?", {code});
        return QString("%1 %2 %3").arg(rs[0].toDouble()).arg(rs[1].toDouble()).arg(rs[2].text());
    }
    QString partyOpening(const char* table, const char* key, int code) {
        Recordset rs =
            query(QString("SELECT OpeningBalance, OpeningSign FROM %1 WHERE %2 = ?").arg(table, key), {code});
        return QString("%1 %2").arg(rs[0].toDouble()).arg(rs[1].text());
    }
};

TEST_F(OpeningBalanceTest, ScreenOpensUnderAllWithUpdateAndTheIdBoxesOff) {
    Screens::clear();
    accounts::registerScreens();
    EXPECT_TRUE(Screens::has("frmOpeningBalanceEntry"));

    auto* f = openEntry();
    EXPECT_EQ(f->windowTitle(), "Opening Balance Entry ");
    EXPECT_TRUE(f->OptAll->isChecked());
    EXPECT_EQ(f->grdOpening->Rows(), 1);
    EXPECT_EQ(rowTexts(*f->grdOpening, 0), (QStringList{"Sl.", "Code", "ID", "Name", "Debit", "Credit"}));
    EXPECT_EQ(f->grdOpening->ColWidth(kCode), 0);
    EXPECT_TRUE(f->txtGrid->isHidden());

    const struct {
        Option option;
        const char* label;
        bool on;
    } cases[] = {{Option::Customer, "Customer", true},
                 {Option::Supplier, "Supplier", true},
                 {Option::Accounts, "Acc Name", true},
                 {Option::All, "", false}};
    EXPECT_FALSE(f->btnUpdate->isEnabled());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        choose(f, c.option);
        EXPECT_EQ(f->lblName->text(), c.label);
        for (QWidget* w :
             std::initializer_list<QWidget*>{f->txtID, f->txtName, f->btnSearch, f->btnClear, f->btnUpdate})
            EXPECT_EQ(w->isEnabled(), c.on) << w->objectName().toStdString();
    }
}

TEST_F(OpeningBalanceTest, ProcessListsEachOptionByNameWithTheSideFromTheSignAndATotalRow) {
    struct Line {
        const char* id;
        const char* name;
        const char* debit;
        const char* credit;
    };
    const struct Case {
        Option option;
        const char* typedId;  // typed into the ID box and left; empty: none
        std::vector<Line> lines;
        const char* debitTotal;
        const char* creditTotal;
    } cases[] = {
        {Option::Customer,
         "",
         {{"C2", "ANIL", "", "250.5"},
          {"C1", "BABU", "1500", ""},
          {"C3", "CHITRA", "", ""},  // an amount without a signed opening shows none
          {"GENERAL", "GENERAL CUSTOMER", "", ""}},
         "1500.00",
         "250.50"},
        {Option::Customer, "c2", {{"C2", "ANIL", "", "250.5"}}, "0.00", "250.50"},
        {Option::Supplier,
         "",
         {{"S2", "MAX AGENCIES", "99.75", ""}, {"S1", "ZEN TRADERS", "", "700"}},
         "99.75",
         "700.00"},
        {Option::Accounts,
         "",
         {{"CAP", "CAPITAL", "", "25000"},
          {"CASH", "CASH", "", ""},
          {"COUPON", "COUPON", "", ""},
          {"HDFC", "HDFC BANK", "10000", ""},
          {"OTHERCARD", "OTHER CARD", "", ""},
          {"PURCHASE", "PURCHASE", "", ""},
          {"SALES", "SALES", "", ""}},
         "10000.00",
         "25000.00"},
        // A party's account chosen among the general accounts lists nothing: headings only, no Total row.
        {Option::Accounts, "C1", {}, "", ""},
        {Option::All,
         "",
         {{"C2", "ANIL", "", "250.5"},
          {"C1", "BABU", "1500", ""},
          {"CAP", "CAPITAL", "", "25000"},
          {"CASH", "CASH", "", ""},
          {"C3", "CHITRA", "", ""},
          {"COUPON", "COUPON", "", ""},
          {"GENERAL", "GENERAL CUSTOMER", "", ""},
          {"HDFC", "HDFC BANK", "10000", ""},
          {"S2", "MAX AGENCIES", "99.75", ""},
          {"OTHERCARD", "OTHER CARD", "", ""},
          {"PURCHASE", "PURCHASE", "", ""},
          {"SALES", "SALES", "", ""},
          {"S1", "ZEN TRADERS", "", "700"}},
         "11599.75",
         "25950.50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString("%1 %2").arg(int(c.option)).arg(c.typedId).toStdString());
        auto* f = openEntry();
        choose(f, c.option);
        if (*c.typedId) typeAndEnter(f->txtID, c.typedId);
        QTest::keyClick(f, Qt::Key_F5);
        const GridModel& g = *f->grdOpening;
        if (c.lines.empty()) {
            EXPECT_EQ(g.Rows(), 1);
            f->close();
            continue;
        }
        ASSERT_EQ(g.Rows(), int(c.lines.size()) + 2);
        for (int r = 1; r <= int(c.lines.size()); ++r) {
            const Line& l = c.lines[r - 1];
            const QString code = scalar("SELECT AcCode FROM ACCMASTER WHERE AcName = ?", {l.name}).toString();
            EXPECT_EQ(rowTexts(g, r), (QStringList{QString::number(r), code, l.id, l.name, l.debit, l.credit}));
            EXPECT_EQ(g.cellBackColorAt(r, kSl), r % 2 ? (244 << 16 | 231 << 8 | 200) : (243 << 16 | 206 << 8 | 192));
            EXPECT_EQ(g.cellBackColorAt(r, kCredit), g.cellBackColorAt(r, kSl));
        }
        const int total = g.Rows() - 1;
        EXPECT_EQ(rowTexts(g, total), (QStringList{"", "", "", "Total ==>", c.debitTotal, c.creditTotal}));
        EXPECT_EQ(g.cellBackColorAt(total, kName), 208 << 16 | 198 << 8 | 189);
        f->close();
    }
}

TEST_F(OpeningBalanceTest, TheIdBoxPicksAndLooksUpByOption) {
    const struct {
        Option option;
        int picked;
        const char* sql;
        const char* id;
        const char* name;
    } cases[] = {
        {Option::Customer, 4000002, " Select Custcode , CustName , CustRefName from CUSTOMER   Order by CustName ",
         "C2", "ANIL"},
        {Option::Supplier, 3000001, " Select Suppcode , SuppName , SuppRefName from SUPPLIER  Order by SuppName ", "S1",
         "ZEN TRADERS"},
        {Option::Accounts, 5001, " Select AcCode , AcName , AcRefName from ACCMASTER Where AcSlYn=0 Order by AcName ",
         "HDFC", "HDFC BANK"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* f = openEntry();
        choose(f, c.option);
        pickListChooses(c.picked);
        QTest::keyClick(f->txtID, Qt::Key_F2);
        EXPECT_EQ(askedSql, c.sql);
        EXPECT_EQ(f->txtID->text(), c.id);
        EXPECT_EQ(f->txtName->text(), c.name);
        EXPECT_EQ(f->SelectedCode, c.picked);

        // A reference that names nothing is said, and the account chosen stays.
        f->txtID->setFocus();
        f->txtID->setText("NOSUCH");
        messages.expect(" Id does not exist ");
        f->txtName->setFocus();
        EXPECT_EQ(last().title, "Opening Balance Entry ");
        EXPECT_EQ(last().icon(), MsgIcon::Information);
        EXPECT_EQ(f->SelectedCode, c.picked);
        QApplication::processEvents();
        EXPECT_EQ(f->focusWidget(), f->txtID);

        // The typed reference found sets the account; a pick-list left without a choice forgets it.
        f->txtID->setText(c.id);
        f->txtName->setFocus();
        EXPECT_EQ(f->SelectedCode, c.picked);
        pickListChooses(0);
        f->btnSearch->click();
        EXPECT_EQ(f->SelectedCode, 0);
        EXPECT_EQ(f->txtID->text(), c.id);
        f->btnClear->click();
        EXPECT_EQ(f->txtID->text(), "");
        EXPECT_EQ(f->txtName->text(), "");
        f->close();
    }

    // Under All the ID box does nothing.
    messages.clear();
    auto* f = openEntry();
    QTest::keyClick(f->txtID, Qt::Key_F2);
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(OpeningBalanceTest, TheEditBoxKeysMoveThroughTheAmountCellsAndWrapThroughTheTotalRow) {
    auto* f = openEntry();
    process(f, Option::Customer);  // ANIL, BABU, CHITRA, GENERAL CUSTOMER, then the Total row 5
    const GridModel& g = *f->grdOpening;
    ASSERT_EQ(g.Rows(), 6);
    const struct {
        int row, col;
        Qt::Key key;
        int toRow, toCol;
        bool open;
    } cases[] = {
        {1, kDebit, Qt::Key_Return, 1, kCredit, true}, {1, kCredit, Qt::Key_Return, 2, kDebit, true},
        {5, kDebit, Qt::Key_Return, 5, kCredit, true}, {5, kCredit, Qt::Key_Return, 1, kDebit, true},
        {2, kDebit, Qt::Key_Down, 3, kDebit, true},    {5, kCredit, Qt::Key_Down, 1, kCredit, true},
        {2, kCredit, Qt::Key_Up, 1, kCredit, true},    {1, kDebit, Qt::Key_Up, 5, kDebit, true},
        {3, kDebit, Qt::Key_Right, 3, kCredit, true},  {3, kCredit, Qt::Key_Right, 3, kName, false},
        {4, kCredit, Qt::Key_Left, 4, kDebit, true},   {4, kDebit, Qt::Key_Left, 4, kCredit, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString("%1,%2 key %3").arg(c.row).arg(c.col).arg(c.key).toStdString());
        clickCell(f, c.row, c.col);
        ASSERT_FALSE(f->txtGrid->isHidden());
        EXPECT_EQ(f->txtGrid->text(), g.TextMatrix(c.row, c.col));
        QTest::keyClick(f->txtGrid, c.key);
        EXPECT_EQ(g.Row(), c.toRow);
        EXPECT_EQ(g.Col(), c.toCol);
        EXPECT_EQ(!f->txtGrid->isHidden(), c.open);
        if (c.open) {
            EXPECT_EQ(QApplication::focusWidget(), f->txtGrid);
            EXPECT_EQ(f->txtGrid->text(), g.TextMatrix(c.toRow, c.toCol));
            EXPECT_EQ(f->txtGrid->selectedText(), f->txtGrid->text());
        }
    }
    // A click elsewhere in the grid puts the box away; the amounts were only moved over, never changed.
    clickCell(f, 2, kName);
    EXPECT_TRUE(f->txtGrid->isHidden());
    EXPECT_EQ(rowTexts(g, 1).mid(kDebit), (QStringList{"", "250.5"}));
    EXPECT_EQ(rowTexts(g, 5).mid(kDebit), (QStringList{"1500.00", "250.50"}));
}

TEST_F(OpeningBalanceTest, TheEditBoxTakesDigitsAndOnePointAndAKeyOnTheGridOpensItWithThatCharacter) {
    auto* f = openEntry();
    process(f, Option::Customer);
    GridModel& g = *f->grdOpening;

    clickCell(f, 1, kCredit);
    QTest::keyClicks(f->txtGrid, "1-2a, 3.4.5");
    EXPECT_EQ(f->txtGrid->text(), "123.45");
    EXPECT_EQ(g.TextMatrix(1, kCredit), "123.45");

    // With the grid itself in the focus, a digit opens the box on the current amount cell with that digit.
    clickCell(f, 2, kName);
    f->grdView->setFocus();
    QTest::keyClick(f->grdView, Qt::Key_Right);  // Debit
    EXPECT_EQ(g.Col(), kDebit);
    QTest::keyClick(f->grdView, Qt::Key_5);
    ASSERT_FALSE(f->txtGrid->isHidden());
    EXPECT_EQ(g.TextMatrix(2, kDebit), "5");
    QTest::keyClicks(f->txtGrid, "0");
    EXPECT_EQ(g.TextMatrix(2, kDebit), "50");

    // A letter opens nothing, and a key on a cell that holds no amount changes nothing.
    clickCell(f, 3, kName);
    f->grdView->setFocus();
    QTest::keyClick(f->grdView, Qt::Key_Right);
    QTest::keyClick(f->grdView, Qt::Key_A);
    EXPECT_TRUE(f->txtGrid->isHidden());
    EXPECT_EQ(g.TextMatrix(3, kDebit), "");
    QTest::keyClick(f->grdView, Qt::Key_Left);
    QTest::keyClick(f->grdView, Qt::Key_7);
    EXPECT_TRUE(f->txtGrid->isHidden());
    EXPECT_EQ(g.TextMatrix(3, kName), "CHITRA");
}

TEST_F(OpeningBalanceTest, UpdateUnderCustomerWritesAccountsAndCustomersWithTheSidesInStep) {
    auto* f = openEntry();
    process(f, Option::Customer);
    GridModel& g = *f->grdOpening;
    auto typeInto = [&](int row, int col, const QString& text) {
        clickCell(f, row, col);
        QTest::keyClick(f->txtGrid, Qt::Key_Backspace);
        QTest::keyClicks(f->txtGrid, text);
    };
    typeInto(1, kCredit, "300");  // ANIL stays on credit, with another amount
    typeInto(2, kDebit, "");      // BABU turns from debit to credit
    typeInto(2, kCredit, "80");
    typeInto(4, kDebit, "100");  // GENERAL CUSTOMER holds both: the debit is taken
    typeInto(4, kCredit, "50");
    typeInto(5, kDebit, "999");  // the Total row is never written
    f->txtGrid->setText("");
    // CHITRA is left alone: her unsigned 40 is written as nothing.

    // Written by the list on screen, whichever option is chosen now.
    choose(f, Option::Accounts);
    const QVariant asOn = scalar("SELECT AsOnDate FROM ACCMASTER WHERE AcCode = 4000002");
    const Row supplierBefore = tableRow("ACCMASTER", "AcCode = 3000001");
    messages.expect(" Updated Successfully ");
    QTest::keyClick(f, Qt::Key_F10);
    EXPECT_EQ(last().title, "Opening Balance Entry ");

    const struct {
        int code;
        const char* account;
        const char* customer;
    } expected[] = {{4000002, "300 -300 C", "300 C"},
                    {4000001, "80 -80 C", "80 C"},
                    {4000003, "0 0 D", "0 D"},
                    {4000000, "100 100 D", "100 D"}};
    for (const auto& e : expected) {
        SCOPED_TRACE(e.code);
        EXPECT_EQ(opening(e.code), e.account);
        EXPECT_EQ(partyOpening("CUSTOMER", "CustCode", e.code), e.customer);
        Recordset rs = query("SELECT NaOpBl, AcDrCr FROM ACCMASTER WHERE AcCode = ?", {e.code});
        EXPECT_EQ(accounts::openingIsCredit(rs[0].toDouble(), "D"), rs[1].text() == "C");
    }
    EXPECT_EQ(scalar("SELECT AsOnDate FROM ACCMASTER WHERE AcCode = 4000002"), asOn);
    EXPECT_TRUE(changedColumns(supplierBefore, tableRow("ACCMASTER", "AcCode = 3000001")).isEmpty());
    EXPECT_EQ(g.TextMatrix(5, kDebit), "");  // the grid is not listed again
}

TEST_F(OpeningBalanceTest, UpdateUnderSupplierWritesTheSuppliersAndNothingIsWrittenForAListOfAll) {
    auto* f = openEntry();
    process(f, Option::Supplier);  // MAX AGENCIES, ZEN TRADERS
    clickCell(f, 2, kCredit);
    QTest::keyClicks(f->txtGrid, "725.5");
    messages.expect(" Updated Successfully ");
    f->btnUpdate->click();
    EXPECT_EQ(opening(3000001), "725.5 -725.5 C");
    EXPECT_EQ(partyOpening("SUPPLIER", "SuppCode", 3000001), "725.5 C");
    EXPECT_EQ(partyOpening("SUPPLIER", "SuppCode", 3000002), "99.75 D");

    // F10 while Update is disabled, and Update of a list of all accounts, write nothing and say nothing.
    const Row before = tableRow("ACCMASTER", "AcCode = 4000001");
    process(f, Option::All);
    clickCell(f, 2, kDebit);  // BABU
    QTest::keyClicks(f->txtGrid, "9");
    QTest::keyClick(f, Qt::Key_F10);
    choose(f, Option::Customer);
    f->btnUpdate->click();
    EXPECT_TRUE(changedColumns(before, tableRow("ACCMASTER", "AcCode = 4000001")).isEmpty());
    EXPECT_EQ(messages.shown().size(), 1u);
}

TEST_F(OpeningBalanceTest, ATriggerFailingHalfWayLeavesEveryRowAsItWas) {
    // The second listed customer's own row refuses the update, after the first one was written.
    if (gConnection.isSQLite()) {
        exec(
            "CREATE TRIGGER refuse_babu BEFORE UPDATE ON CUSTOMER WHEN NEW.CustCode = 4000001 "
            "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    } else {
        exec(
            "CREATE FUNCTION refuse_babu() RETURNS trigger AS 'BEGIN RAISE EXCEPTION ''refused''; END' LANGUAGE "
            "plpgsql");
        exec(
            "CREATE TRIGGER refuse_babu BEFORE UPDATE ON CUSTOMER FOR EACH ROW WHEN (NEW.CustCode = 4000001) "
            "EXECUTE FUNCTION refuse_babu()");
    }
    QMap<int, Row> accountsBefore, customersBefore;
    for (int code : {4000002, 4000001, 4000003, 4000000}) {
        accountsBefore[code] = tableRow("ACCMASTER", "AcCode = ?", {code});
        customersBefore[code] = tableRow("CUSTOMER", "CustCode = ?", {code});
    }
    auto* f = openEntry();
    process(f, Option::Customer);
    clickCell(f, 1, kCredit);
    QTest::keyClicks(f->txtGrid, "7");
    messages.expect("The opening balances could not be updated.");
    f->btnUpdate->click();
    EXPECT_EQ(last().icon(), MsgIcon::Exclamation);
    EXPECT_EQ(last().title, "Opening Balance Entry ");
    for (int code : accountsBefore.keys()) {
        SCOPED_TRACE(code);
        EXPECT_TRUE(changedColumns(accountsBefore[code], tableRow("ACCMASTER", "AcCode = ?", {code})).isEmpty());
        EXPECT_TRUE(changedColumns(customersBefore[code], tableRow("CUSTOMER", "CustCode = ?", {code})).isEmpty());
    }
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ERRENTRY WHERE FormName = 'frmOpeningBalanceEntry'").toInt(), 1);
}

TEST_F(OpeningBalanceTest, RightsRefuseEachActionWithItsOwnWords) {
    const struct {
        int userType, save, update, remove;
        QPushButton* frmOpeningBalanceEntry::*button;
        const char* refusal;
    } cases[] = {
        {1, 0, 1, 1, &frmOpeningBalanceEntry::btnProcess, " Access Denied "},
        {1, 1, 0, 1, &frmOpeningBalanceEntry::btnUpdate, " Access Denied "},
        {2, 1, 1, 1, &frmOpeningBalanceEntry::btnUpdate, " Access Denied "},  // the right, but no administrator
        {1, 1, 1, 0, &frmOpeningBalanceEntry::btnExport, "Access Denied "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refusal);
        auto* f = openEntry();
        process(f, Option::Customer);  // as the built-in administrator
        clickCell(f, 2, kDebit);
        QTest::keyClicks(f->txtGrid, "9");
        logInAs(c.userType, "frmOpeningBalanceEntry", true, c.save, c.update, c.remove);
        const Row before = tableRow("ACCMASTER", "AcCode = 4000001");
        messages.expect(c.refusal);
        (f->*c.button)->click();
        EXPECT_EQ(last().prompt, c.refusal);
        EXPECT_EQ(f->grdOpening->Rows(), 6);
        EXPECT_TRUE(changedColumns(before, tableRow("ACCMASTER", "AcCode = 4000001")).isEmpty());
        gUserCode = 100001;
        gUserType = 1;
        f->close();
    }
}

TEST_F(OpeningBalanceTest, ExportWritesTheListAsShownWithoutTheCodeColumn) {
    SaveAs dialog;
    setFileDialogHandler(&dialog);
    auto* f = openEntry();
    messages.expect("No Results to Export");
    f->btnExport->click();
    EXPECT_TRUE(dialog.filter.isEmpty());  // no dialog

    process(f, Option::Customer);
    dialog.path = folder() + "/opening.xlsx";
    messages.expect("Data's Are Exported Successfully");
    f->btnExport->click();
    EXPECT_EQ(dialog.filter, "Excel File|*.xlsx|HTML File|*.htm");
    XlsxReader book(dialog.path);
    ASSERT_TRUE(book.isOpen());
    EXPECT_EQ(book.value("A1"), "SREE STORES");
    EXPECT_EQ(book.value("A3"), "Opening Balance Report");
    const QStringList columns = {"A", "B", "C", "D", "E", "F"};
    QStringList headings;
    for (const QString& c : columns) headings << book.value(c + "4");
    EXPECT_EQ(headings, (QStringList{"Sl.", "ID", "Name", "Debit", "Credit", ""}));
    EXPECT_EQ(book.value("B5"), "C2");
    EXPECT_EQ(book.value("E5"), "250.5");
    EXPECT_EQ(book.value("C9"), "Total ==>");
    EXPECT_EQ(book.value("D9").toDouble(), 1500);
    EXPECT_EQ(book.value("E9").toDouble(), 250.5);
    EXPECT_FALSE(book.hasCell("A10"));

    dialog.path = folder() + "/opening.htm";
    messages.expect("Data's Are Exported Successfully");
    f->btnExport->click();
    QFile page(dialog.path);
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(page.readAll());
    EXPECT_TRUE(html.contains("Opening Balance Report"));
    EXPECT_TRUE(html.contains("Total ==&gt;"));
    EXPECT_FALSE(html.contains("4000002"));  // the codes stay out

    // A cancelled dialog exports nothing and says nothing.
    dialog.path.clear();
    f->btnExport->click();
}

}  // namespace
}  // namespace kavrol::test
