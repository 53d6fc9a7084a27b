#include "masters/ProductFixture.h"

namespace kavrol::test {
namespace {

class ProductLookupTest : public ProductTest {};

TEST_F(ProductLookupTest, ATypedReferenceFillsItsRowOrIsRefusedWithTheRowsMessage) {
    auto* f = open();
    type(f->txtRefName, "s\"p");
    EXPECT_EQ(f->txtRefName->text(), "SP") << "capitals as typed, no double quote";
    QTest::keyClick(f->txtRefName, Qt::Key_Return);
    EXPECT_EQ(f->txtItemGrName->text(), "SOAPS");
    EXPECT_EQ(f->CurrentGroupCode(), 1);
    enter(f->txtItemMakeID, "HUL");
    enter(f->txtLocationCode, "r1");
    enter(f->txtCommodityID, "med");
    EXPECT_EQ(f->CurrentMakeCode(), 5);
    EXPECT_EQ(f->CurrentLocationCode(), 7);
    EXPECT_EQ(f->CurrentCommodityCode(), 4);

    struct Case {
        QLineEdit* ref;
        QLineEdit* name;
        const char* typed;
        const char* message;
        const char* title;
        MsgIcon icon;
        int codeAfter;
        const char* nameAfter;
        const char* refAfter;
    } cases[] = {
        {f->txtRefName, f->txtItemGrName, "zz", "ID Not Exist  ", "Item Master", MsgIcon::Information, 0, "", "ZZ"},
        {f->txtItemMakeID, f->txtItemMakeName, "zz", " Id does not exist", "Item Master", MsgIcon::Information, 5,
         "HINDUSTAN ", "zz"},  // the make keeps the make shown before
        {f->txtLocationCode, f->txtLocationName, "zz",
         " ID Not Available in LocationMaster ! \rPlease Insert the ID Info in LocationMaster ", "Warning",
         MsgIcon::Critical, 0, "", "ZZ"},
        {f->txtCommodityID, f->txtCommodityName, "zz", " Id does not exist ! ", "Item Master", MsgIcon::Information, 0,
         "", "ZZ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ref->objectName().toStdString());
        messages.expect(c.message);
        enter(c.ref, c.typed);
        EXPECT_EQ(messages.shown().back().prompt, c.message);
        EXPECT_EQ(messages.shown().back().title, c.title);
        EXPECT_EQ(messages.shown().back().icon(), c.icon);
        EXPECT_EQ(c.ref->text(), c.refAfter);
        EXPECT_EQ(c.name->text(), c.nameAfter);
        QApplication::processEvents();
        EXPECT_TRUE(c.ref->hasFocus()) << "back into the box";
        EXPECT_EQ(c.ref->selectedText(), c.refAfter);
        c.ref->clear();  // an empty box is not looked up
    }
    EXPECT_EQ(f->CurrentGroupCode(), 0);
    EXPECT_EQ(f->CurrentMakeCode(), 5);
}

TEST_F(ProductLookupTest, AnEmptiedReferenceChangesNothingAndTheClearButtonEmptiesTheRow) {
    auto* f = open();
    enter(f->txtLocationCode, "R1");
    enter(f->txtLocationCode, "");
    EXPECT_EQ(f->txtLocationName->text(), "RACK ONE");
    EXPECT_EQ(f->CurrentLocationCode(), 7);
    QTest::mouseClick(f->btnLocationId, Qt::LeftButton);
    EXPECT_EQ(f->txtLocationName->text(), "");
    EXPECT_EQ(f->CurrentLocationCode(), 0);
    EXPECT_TRUE(f->txtLocationCode->hasFocus());

    type(f->txtRefName, "ABCDEFGHIJKLMNOPQRS");
    EXPECT_EQ(f->txtRefName->text(), "ABCDEFGHIJKLMNO") << "fifteen characters at most";
}

TEST_F(ProductLookupTest, PickListsFillTheirRowsAndMoveTheFocusAsEachRowWants) {
    auto* f = open();
    f->txtCommodityCode->setText("3401");
    pickListChooses(4);
    f->txtCommodityID->setFocus();
    QTest::keyClick(f->txtCommodityID, Qt::Key_F2);
    EXPECT_EQ(askedSql, " Select CommodityCode,CommodityName,CommodityID from ITEMCOMMODITY Order by CommodityName ");
    EXPECT_EQ(f->txtCommodityID->text(), "MED");
    EXPECT_EQ(f->txtCommodityName->text(), "MEDICINES");
    EXPECT_EQ(f->CurrentCommodityCode(), 4);
    EXPECT_TRUE(f->txtCommodityCode->hasFocus());
    EXPECT_EQ(f->txtCommodityCode->text(), "3401");
    EXPECT_FALSE(gSearchActive2);

    pickListChooses(1);
    QTest::mouseClick(f->btnSearchGroup, Qt::LeftButton);
    EXPECT_EQ(askedSql, "Select ItemGrCode,ItemGrName,ItemGrRefName from ITEMGROUP Order By ItemGrName");
    EXPECT_EQ(f->txtRefName->text(), "SP");
    EXPECT_TRUE(f->txtItemRefName->hasFocus()) << "the group search button goes on to the item";

    // Cancelled: the row keeps what it showed, and its code with it.
    pickListChooses(0);
    f->txtRefName->setFocus();
    QTest::keyClick(f->txtRefName, Qt::Key_F2);
    EXPECT_EQ(f->txtItemGrName->text(), "SOAPS");
    EXPECT_EQ(f->CurrentGroupCode(), 1);

    pickListChooses(5);
    QTest::mouseClick(f->btnSearchItemMake, Qt::LeftButton);
    EXPECT_EQ(f->txtItemMakeName->text(), "HINDUSTAN ");
    pickListChooses(7);
    QTest::mouseClick(f->btnSearchLocation, Qt::LeftButton);
    EXPECT_EQ(f->txtLocationName->text(), "RACK ONE");
    EXPECT_TRUE(f->txtLocationCode->hasFocus());

    // A row chosen that is gone meanwhile empties the row.
    pickListChooses(99);
    QTest::mouseClick(f->btnCommodity, Qt::LeftButton);
    EXPECT_EQ(f->txtCommodityID->text(), "");
    EXPECT_EQ(f->CurrentCommodityCode(), 0);
    EXPECT_TRUE(f->txtCommodityCode->hasFocus());
}

TEST_F(ProductLookupTest, TheSavedCodesAreThoseOfTheReferencesShown) {
    auto* f = open();
    fillNewItem(f);
    enter(f->txtItemMakeID, "HUL");
    // A wrong make typed and refused keeps the make shown before; the save does not take it for that make.
    messages.expect(" Id does not exist");
    enter(f->txtItemMakeID, "HULL");
    messages.expect(" Id does not exist");
    f->btnSave_Click();
    EXPECT_EQ(itemCount(), 0);

    f->txtItemMakeID->setText("HUL");
    save(f, "New Item Details Are Added!!");
    EXPECT_EQ(item(1)["ItemMakeCode"].toInt(), 5);
}

}  // namespace
}  // namespace kavrol::test
