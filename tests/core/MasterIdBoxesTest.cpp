#include <QLineEdit>
#include <QVBoxLayout>

#include "core/GridSearch.h"
#include "core/Public_Dec.h"
#include "core/Settings.h"
#include "core/picklists/MasterIdBoxes.h"
#include "platform/FormBase.h"
#include "platform/GridModel.h"
#include "platform/GridView.h"
#include "support/Fixture.h"

namespace kavrol::test {
namespace {

// One pair of ID and name boxes over the area master, on a form, with the row EKM shown.
class MasterIdBoxesTest : public KavrolTest {
  protected:
    void SetUp() override {
        KavrolTest::SetUp();
        exec("INSERT INTO AREAMASTER (AreaCode, AreaName, AreaID) VALUES (10, 'ERNAKULAM ', 'EKM')");
        form = new KForm("frmAreaBoxes");
        form->setCaption("Area Boxes");
        id = new QLineEdit(form);
        name = new QLineEdit(form);
        auto* layout = new QVBoxLayout(form);
        layout->addWidget(id);
        layout->addWidget(name);
    }
    MasterIdBoxes area() { return MasterIdBoxes::Area(id, name, code); }
    void showEkm(const MasterIdBoxes& boxes) {
        ASSERT_TRUE(boxes.showCode(10));
        ASSERT_EQ(code, 10);
    }

    KForm* form = nullptr;
    QLineEdit* id = nullptr;
    QLineEdit* name = nullptr;
    int code = 0;
};

TEST_F(MasterIdBoxesTest, ATypedIdThatNamesNoRowSaysSoAndLeavesTheRowAsItsScreenWants) {
    const struct {
        const char* what;
        MasterIdBoxes::Miss miss;
        QString notFound;
        QString title;
        const char* message;
        const char* titleShown;
        int codeAfter;
        const char* nameAfter;
    } cases[] = {
        {"the state and area boxes",
         MasterIdBoxes::Miss::ForgetCode,
         {},
         "Warning",
         " ID Not Available in AreaMaster ! \rPlease Insert the ID Info in AreaMaster ",
         "Warning",
         0,
         "ERNAKULAM"},
        {"a row that forgets its name",
         MasterIdBoxes::Miss::ForgetName,
         "ID Not Exist  ",
         {},
         "ID Not Exist  ",
         "Area Boxes",
         0,
         ""},
        {"a row that keeps what it showed",
         MasterIdBoxes::Miss::KeepRow,
         " Id does not exist",
         {},
         " Id does not exist",
         "Area Boxes",
         10,
         "ERNAKULAM"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MasterIdBoxes boxes = area();
        boxes.miss = c.miss;
        boxes.notFound = c.notFound;
        boxes.notFoundTitle = c.title;
        showEkm(boxes);
        id->setText("NONE");
        messages.expect(c.message);
        EXPECT_FALSE(boxes.findMasterID());
        EXPECT_EQ(messages.shown().back().prompt, c.message);
        EXPECT_EQ(messages.shown().back().title, c.titleShown);
        EXPECT_EQ(code, c.codeAfter);
        EXPECT_EQ(name->text(), c.nameAfter);
        EXPECT_EQ(id->text(), "NONE");
    }
}

TEST_F(MasterIdBoxesTest, BeforeASaveTheHeldCodeFollowsTheIdBox) {
    MasterIdBoxes boxes = area();
    showEkm(boxes);
    EXPECT_EQ(id->text(), "EKM");
    EXPECT_EQ(name->text(), "ERNAKULAM") << "trimmed";
    id->setText("ekm");
    EXPECT_TRUE(boxes.confirmMasterID()) << "the held code's ID, in any letter case";
    EXPECT_EQ(code, 10);

    // An emptied box holds no code, or keeps the code shown where the screen says so.
    id->clear();
    boxes.emptyForgetsCode = false;
    EXPECT_TRUE(boxes.confirmMasterID());
    EXPECT_EQ(code, 10);
    boxes.emptyForgetsCode = true;
    EXPECT_TRUE(boxes.confirmMasterID());
    EXPECT_EQ(code, 0);

    // A row kept in capitals looks the box up in capitals, as it is written.
    boxes.idCase = Qt::CaseSensitive;
    boxes.upperWhenLeft = true;
    boxes.trimmed = false;
    id->setText("ekm");
    EXPECT_TRUE(boxes.confirmMasterID());
    EXPECT_EQ(id->text(), "EKM");
    EXPECT_EQ(name->text(), "ERNAKULAM ") << "as stored";
    EXPECT_EQ(code, 10);
}

TEST_F(MasterIdBoxesTest, LeavingTheIdBoxLooksNothingUpWhileItsPickListIsOpen) {
    bool open = true;
    MasterIdBoxes boxes = area();
    boxes.searchActive = &open;
    id->setText("EKM");
    boxes.lostFocusMasterID();
    EXPECT_EQ(code, 0);
    gSearchActive = true;  // another pick-list's flag
    open = false;
    boxes.lostFocusMasterID();
    EXPECT_EQ(code, 10);
    EXPECT_FALSE(boxes.showCode(0));
    EXPECT_EQ(id->text(), "");
    EXPECT_EQ(code, 0);
}

TEST_F(MasterIdBoxesTest, BoxesKeptInTheScreensModelAreReadAndWrittenThere) {
    QString idText = "ekm", nameText;
    MasterIdBoxes boxes = area();
    boxes.idText = &idText;
    boxes.nameText = &nameText;
    EXPECT_EQ(boxes.lostFocusMasterID(), MasterIdBoxes::Left::Typed);
    EXPECT_EQ(code, 10);
    EXPECT_EQ(idText, "EKM");
    EXPECT_EQ(nameText, "ERNAKULAM");
    EXPECT_EQ(id->text(), "EKM");
    EXPECT_EQ(name->text(), "ERNAKULAM");
    boxes.reset();
    EXPECT_EQ(idText, "");
    EXPECT_EQ(nameText, "");
    EXPECT_EQ(id->text(), "");
    EXPECT_EQ(code, 0);
}

TEST_F(MasterIdBoxesTest, ASalesVatCategoryIsTakenFromTheHighlightedRowOrTheTypedIdAndNeverFromThePurchaseSide) {
    exec(
        "INSERT INTO VATCATEGORY (VATCategoryCode, VATCategoryName, VATCategoryID, VATType) "
        "VALUES (6, 'CST AGAINST FORM C', 'CSTC', 2)");
    GridView* list = createIdSearchGrid(form);
    const struct {
        const char* what;
        bool dropDown;
        const char* typed;
        int downs;
        MasterIdBoxes::Left left;
        int code;
    } cases[] = {
        {"a typed ID", false, "cst", 0, MasterIdBoxes::Left::Typed, 4},
        {"a typed ID whose row is highlighted", true, "CST", 0, MasterIdBoxes::Left::Typed, 4},
        {"another row highlighted", true, "CST", 1, MasterIdBoxes::Left::Typed, 6},
        {"the first letters", true, "Z", 0, MasterIdBoxes::Left::FromList, 5},
        {"a purchase category", false, "PCST", 0, MasterIdBoxes::Left::Missing, 2},
        {"a purchase category with the list on", true, "pcst", 0, MasterIdBoxes::Left::Missing, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CONTROLS.DropDownSearchYN = c.dropDown;
        MasterIdBoxes boxes = MasterIdBoxes::SalesVatCategory(id, name, code);
        boxes.dropDown = list;
        boxes.onBillHeader();
        ASSERT_TRUE(boxes.showCode(2));
        id->setText(c.typed);
        boxes.typeAhead();
        EXPECT_EQ(!list->isHidden(), c.dropDown);
        for (int n = 0; n < c.downs; ++n) boxes.navigate(kKeyCodeDown);
        if (c.left == MasterIdBoxes::Left::Missing) messages.expect("Id does not exist");
        EXPECT_EQ(boxes.lostFocusMasterID(), c.left);
        EXPECT_EQ(code, c.code);
        EXPECT_TRUE(list->isHidden());
        if (c.dropDown) EXPECT_EQ(list->grid()->Rows(), 0);
    }
    // A purchase category is no row of these boxes, by code either.
    MasterIdBoxes boxes = MasterIdBoxes::SalesVatCategory(id, name, code);
    EXPECT_FALSE(boxes.showCode(51));
    EXPECT_EQ(code, 0);
}

TEST_F(MasterIdBoxesTest, AnIdLookedUpAsTypedKeepsItsBlanks) {
    exec("INSERT INTO DOCTORMASTER (DoctorCode, DoctorName, DoctorID) VALUES (3, 'Dr Anil', 'D1')");
    MasterIdBoxes boxes = MasterIdBoxes::Doctor(id, name, code);
    boxes.onBillHeader(true);
    boxes.miss = MasterIdBoxes::Miss::ForgetCode;
    id->setText("D1");
    EXPECT_EQ(boxes.lostFocusMasterID(), MasterIdBoxes::Left::Typed);
    EXPECT_EQ(code, 3);
    boxes.lookUpAsTyped = true;
    id->setText(" D1");
    messages.expect(" Id does not exist ");
    EXPECT_EQ(boxes.lostFocusMasterID(), MasterIdBoxes::Left::Missing);
    EXPECT_EQ(messages.shown().back().title, "Area Boxes");
    EXPECT_EQ(code, 0);
    EXPECT_EQ(name->text(), "Dr Anil");
}

}  // namespace
}  // namespace kavrol::test
