// Ctrl+F11 on the sales bill: the bill on the screen printed with a sales layout chosen from the list.
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "core/Public_Dec.h"
#include "core/Settings.h"
#include "platform/TextFiles.h"
#include "sales/SalesLineFixture.h"

namespace kavrol::test {
namespace {

class frmSalesLayoutPrintTest : public SalesLineTest {
  protected:
    void SetUp() override {
        SalesLineTest::SetUp();
        portFile = folder() + "/LPT1.prn";
        setPortDevice("LPT1", portFile);
        CONTROLS.DMPYN = true;
        exec(
            "INSERT INTO PRINTINGPREFORMAT (FormatNo, FormatID, FormatName, PHeaderText, PBodyText, PFooterText, "
            "PBodyLines, FontName, FontSize, FormatCode, DefaultNumber) VALUES "
            "(3, 'A', 'Plain bill', '{BILL,4,L}<BR>', '[SL NO,2,R]<BR>', '', 1, 'Normal Size', 3, 1, 1), "
            "(4, 'O', 'Order', '{ORDER,5,L}', '', '', 1, 'Normal Size', 3, 2, 1)");
        exec(
            "INSERT INTO SALES (SalesNo, SalesDate, Customer, SalesType, TotalPrice, EntryTypeOut) "
            "VALUES ('41', ?, 0, 1, 100, 0), ('E7', ?, 0, 2, 50, 0), ('T9', ?, 0, 1, 10, 1)",
            {QDate(2026, 12, 1), QDate(2026, 12, 1), QDate(2026, 12, 1)});
        savedSale("41", kSoap, 2, 50);
        savedSale("E7", kSoap, 1, 50);
        openForm();
    }
    void TearDown() override {
        CloseAllFiles();
        setPortDevice("LPT1", QString());
        SalesLineTest::TearDown();
    }
    void typeBillNumber(const QString& number) {
        auto* box = form->findChild<QLineEdit*>("txtSalesNo");
        ASSERT_NE(box, nullptr);
        box->setFocus(Qt::OtherFocusReason);
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, number);
        QApplication::processEvents();
    }
    // The pick-list answers with the layout (0: nothing chosen), noting its query.
    void layoutChosen(int formatNo) {
        onModal([this, formatNo](QWidget* search) {
            EXPECT_EQ(search->objectName(), "frmSearch");
            EXPECT_TRUE(gSearchActive);
            askedSql = gSearchSQL;
            gLookupCode = formatNo;
            search->close();
        });
    }
    void pressCtrlF11() {
        QWidget* target = QApplication::focusWidget();
        QTest::keyClick(target ? target : form.get(), Qt::Key_F11, Qt::ControlModifier);
        QApplication::processEvents();
    }
    QByteArray printed() const {
        QFile f(portFile);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QString portFile;
};

TEST_F(frmSalesLayoutPrintTest, CtrlF11PrintsTheBillWithTheSalesLayoutChosen) {
    typeBillNumber(" 41 ");
    layoutChosen(3);
    pressCtrlF11();
    EXPECT_EQ(askedSql,
              "SELECT FormatNo, FormatName, FormatID FROM PRINTINGPREFORMAT WHERE FormatCode = 1 "
              "ORDER BY FormatNo");
    EXPECT_FALSE(gSearchActive);
    EXPECT_EQ(printed(),
              "\x1b@\x12\x12"
              "BILL\r\n\x1b@\x12\x12 1\r\n");
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(frmSalesLayoutPrintTest, NothingChosenOrALayoutGonePrintsNothing) {
    typeBillNumber("41");
    layoutChosen(0);
    pressCtrlF11();
    layoutChosen(77);
    pressCtrlF11();
    EXPECT_EQ(printed(), "");
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(frmSalesLayoutPrintTest, OnlyABillTheScreenMayLoadIsPrinted) {
    generalUser(false, false);
    exec("INSERT INTO FORMRIGHTS (UserCode, FormName, DataPrint) VALUES (7, 'frmSales', 1)");
    for (const char* number : {"E7", "T9", "99", ""}) {  // another series, a transfer out, no bill, no number
        SCOPED_TRACE(number);
        typeBillNumber(number);
        layoutChosen(3);
        messages.expect(" This Sales Information Not Found ");
        pressCtrlF11();
        EXPECT_EQ(messages.shown().back().icon(), MsgIcon::Information);
        EXPECT_EQ(messages.shown().back().title, form->windowTitle());
    }
    EXPECT_EQ(printed(), "");
}

TEST_F(frmSalesLayoutPrintTest, AUserWithoutThePrintRightIsRefusedBeforeTheList) {
    generalUser(false, false);
    exec("INSERT INTO FORMRIGHTS (UserCode, FormName, DataPrint) VALUES (7, 'frmSales', 0)");
    typeBillNumber("41");
    messages.expect(" Access Denied ");
    pressCtrlF11();
    EXPECT_EQ(messages.shown().back().icon(), MsgIcon::Information);
    EXPECT_EQ(messages.shown().back().title, form->windowTitle());
    EXPECT_EQ(printed(), "");
}

}  // namespace
}  // namespace kavrol::test
