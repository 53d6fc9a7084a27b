#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "masters/frmZERI.h"
#include "platform/GridModel.h"
#include "platform/GridView.h"
#include "support/Fixture.h"

namespace kavrol::test {
namespace {

class frmZERITest : public KavrolTest {
  protected:
    void SetUp() override {
        KavrolTest::SetUp();
        exec(
            "INSERT INTO ITEMGENERIC (GenericCode, GenericName) VALUES (1, 'Paracetamol'), (2, 'Ibuprofen'), "
            "(3, 'O''Brien Salts')");
        exec("INSERT INTO ITEMMAKEMASTER (ItemMakeCode, ItemMakeName) VALUES (1, 'CIPLA'), (2, 'SUN PHARMA')");
        exec("INSERT INTO UOM (UOMCode, UOMName) VALUES (1, 'STRIP'), (2, 'BOTTLE')");
        add(1, "CALPOL 500", 10, 1, 1, 1);
        add(2, "DOLO 650", 15, 1, 2, 1);
        add(3, "BRUFEN 400", 10, 2, 1, 1);
        add(4, "ORS SACHET", 2.5, 3, 2, 2);
        add(5, "PARA DROPS", 1, 1, 9, 2);  // its make is missing: never listed
    }
    void add(int code, const char* name, double subQty, int generic, int make, int uom) {
        exec(
            "INSERT INTO ITEM (ItemCode, ItemName, SubQuantity, GenericCode, ItemMakeCode, UOMSubCode) "
            "VALUES (?, ?, ?, ?, ?, ?)",
            {code, name, subQty, generic, make, uom});
    }
    frmZERI* open() {
        auto* f = new frmZERI;
        f->Show();
        QApplication::setActiveWindow(f);
        f->txtGenericName->setFocus();
        return f;
    }
    // Rows 1 on as "generic|make|product|qty|type".
    static QStringList rows(const frmZERI* f) {
        QStringList out;
        for (int r = 1; r < f->grdZERI->Rows(); ++r) {
            QStringList cells;
            for (int c = 1; c <= 5; ++c) cells << f->grdZERI->TextMatrix(r, c);
            out << cells.join('|');
        }
        return out;
    }
    static void retype(QLineEdit* box, const QString& text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, text);
    }
};

TEST_F(frmZERITest, TheListFollowsEveryKeystrokeInTheThreeBoxes) {
    frmZERI* f = open();
    EXPECT_EQ(f->Caption(), "ZERI");
    // Heading row and one empty row; column 0 is hidden.
    ASSERT_EQ(f->grdZERI->Rows(), 2);
    ASSERT_EQ(f->grdZERI->Cols(), 6);
    QStringList headings;
    for (int c = 0; c < 6; ++c) headings << f->grdZERI->TextMatrix(0, c);
    EXPECT_EQ(headings, (QStringList{"Sl", "Generic Name", "Manufacturer", "Product Name", "Qnty", "Type"}));
    EXPECT_TRUE(f->grdZERIView->isColumnHidden(0));
    EXPECT_EQ(f->grdZERI->ColWidth(4), 600);

    // A few letters of a generic name, in any case, lists every item of it, with its make, pack quantity and unit.
    QTest::keyClicks(f->txtGenericName, "pARa");
    EXPECT_EQ(rows(f),
              (QStringList{"Paracetamol|CIPLA|CALPOL 500|10|STRIP", "Paracetamol|SUN PHARMA|DOLO 650|15|STRIP"}));

    // Every box that is not blank narrows the list; exactly one match leaves two rows in all.
    QTest::keyClicks(f->txtMakeName, " sun ");
    EXPECT_EQ(f->grdZERI->Rows(), 2);
    EXPECT_EQ(rows(f), QStringList{"Paracetamol|SUN PHARMA|DOLO 650|15|STRIP"});

    // A search without a match leaves what the grid showed.
    QTest::keyClicks(f->txtItemName, "zz");
    EXPECT_EQ(rows(f), QStringList{"Paracetamol|SUN PHARMA|DOLO 650|15|STRIP"});

    // A box of blanks adds no condition.
    retype(f->txtMakeName, "   ");
    retype(f->txtItemName, "");
    EXPECT_EQ(rows(f).size(), 2);

    // An apostrophe is typed and searched like any other character.
    retype(f->txtGenericName, "o'b");
    EXPECT_EQ(f->txtGenericName->text(), "o'b");
    EXPECT_EQ(rows(f), QStringList{"O'Brien Salts|SUN PHARMA|ORS SACHET|2.5|BOTTLE"});

    // Search runs the same query again: a new item shows.
    add(6, "ORS LEMON", 1, 3, 1, 2);
    QTest::mouseClick(f->cmdSearch, Qt::LeftButton);
    EXPECT_EQ(rows(f), (QStringList{"O'Brien Salts|CIPLA|ORS LEMON|1|BOTTLE",
                                    "O'Brien Salts|SUN PHARMA|ORS SACHET|2.5|BOTTLE"}));

    // No keys of its own: Esc asks nothing and F4 does not close it; the close box does.
    QTest::keyClick(f->txtGenericName, Qt::Key_Escape);
    QTest::keyClick(f->txtGenericName, Qt::Key_F4);
    EXPECT_FALSE(f->isUnloaded());
    f->close();
    EXPECT_TRUE(f->isUnloaded());
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ERRENTRY").toInt(), 0);
}

TEST_F(frmZERITest, AFailingSearchIsLoggedUnderTheFormAndKeepsTheGrid) {
    frmZERI* f = open();
    QTest::keyClicks(f->txtGenericName, "ibu");
    ASSERT_EQ(rows(f), QStringList{"Ibuprofen|CIPLA|BRUFEN 400|10|STRIP"});
    exec("DROP TABLE UOM");
    QTest::keyClicks(f->txtGenericName, "p");
    EXPECT_EQ(rows(f), QStringList{"Ibuprofen|CIPLA|BRUFEN 400|10|STRIP"});
    EXPECT_EQ(scalar("SELECT FormName || '.' || ModuleName FROM ERRENTRY").toString(), "frmZERI.Grid_Display");
    EXPECT_TRUE(messages.shown().empty());
}

}  // namespace
}  // namespace kavrol::test
