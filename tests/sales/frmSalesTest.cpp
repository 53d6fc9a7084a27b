// The sales bill's screen: its strip, its keys and the routing of every event of the strip to the line
// entry's handler. The handlers themselves are the line entry's and are tested with it; here a recording
// screen stands in for them.
#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include "core/GridSearch.h"
#include "core/Public_Dec.h"
#include "core/Settings.h"
#include "platform/GridView.h"
#include "sales/SalesLineStrip.h"
#include "sales/frmSales.h"
#include "support/Fixture.h"

namespace kavrol::test {
namespace {

class RecordingSales : public frmSales {
  public:
    // Each handler the screen ran: its name, and for a KeyDown the key code and the shift bits.
    QStringList calls;
    // Stand-ins for handler bodies: a KeyDown one may change the key code.
    std::function<void(const QString& procedure, int& keyCode)> onKey;
    std::function<void(const QString& procedure)> onEvent;

  protected:
    void lineEvent(const char* procedure, const std::function<void()>&) override {
        handle(procedure, [&] {
            calls << QString::fromLatin1(procedure);
            if (onEvent) onEvent(QString::fromLatin1(procedure));
        });
    }
    void lineKeyDown(const char* procedure, int& keyCode, int shift, const std::function<void(int&, int)>&) override {
        handle(procedure, [&] {
            calls << QStringLiteral("%1 %2 %3").arg(QString::fromLatin1(procedure)).arg(keyCode).arg(shift);
            if (onKey) onKey(QString::fromLatin1(procedure), keyCode);
        });
    }
};

class frmSalesTest : public KavrolTest {
  protected:
    void SetUp() override {
        KavrolTest::SetUp();
        gCoShortName = QStringLiteral("Kavrol");
        exec(
            "UPDATE CONTROLS SET BatchNumberYN = 1, ExpDateYN = 1, DiscountPercentYN = 1, DiscountValueYN = 1, "
            "SalesDiscountYN = 1");
        // Item-wise tax keeps the tax boxes in the strip.
        CONTROLS.TaxType = true;
    }
    void TearDown() override {
        delete form;
        KavrolTest::TearDown();
    }

    void open() {
        form = new RecordingSales;
        form->resize(1366, 700);
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    }
    template <class W = QWidget>
    W* w(const char* name) {
        auto* widget = form->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QString focused() const {
        QWidget* focus = QApplication::focusWidget();
        return focus ? focus->objectName() : QString();
    }
    void focusOn(const char* name) {
        w(name)->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        form->calls.clear();
    }

    RecordingSales* form = nullptr;
};

TEST_F(frmSalesTest, TheStripShowsItsCaptionsAndTextsAndTabsInItsOrder) {
    open();
    const std::pair<const char*, const char*> captions[] = {
        {"lblItemCode", "&Item Code"},      {"lblItemName", "Product Name"},
        {"lblItemQuantity", "Quantity"},    {"lblItemRate", "Rate"},
        {"lblItemValue", "Value"},          {"lblTaxPercentage", "Tax %"},
        {"lblTaxValue", "Tax Value"},       {"lblDiscountPercent", "Disc %"},
        {"lblDiscountValue", "Disc Value"}, {"lblUOMLabel", "UOM"},
        {"lblBatchNo", "Batch No"},         {"lblExpiryDateLabel", "Expiry Date"},
        {"lblCurrentStock", "Stock"},       {"lblCurrentStk", "0"}};
    for (const auto& [name, caption] : captions) EXPECT_EQ(w<QLabel>(name)->text(), caption) << name;
    EXPECT_EQ(w<QLineEdit>("txtItemQuantity")->text(), "1");
    EXPECT_EQ(w<QLineEdit>("txtItemRate")->text(), "0.00");
    EXPECT_EQ(w<QLineEdit>("txtItemRefNo")->text(), "");
    EXPECT_EQ(w<QPushButton>("btnItemAdd")->text(), "&Add");
    EXPECT_EQ(w<QPushButton>("btnItemRemove")->text(), "R&emove");
    for (const char* small : {"cmdNewItemAdd", "cmdItemSearch", "cmdItemclear", "btnItemNotes"})
        EXPECT_FALSE(w(small)->focusPolicy() & Qt::TabFocus) << small;

    // Tab from the box before the strip walks it in its order and leaves it for the foot; the rate list
    // is a stop while it shows.
    form->document().lvwRateBox().Visible = true;
    form->showModel();
    QStringList stops;
    QWidget* at = w("txtDocumentThrough");
    for (int i = 0; i < 16 && at; ++i) {
        do at = at->nextInFocusChain();
        while (!(at->focusPolicy() & Qt::TabFocus) || at->focusProxy() || at->objectName().isEmpty());
        stops << at->objectName();
    }
    EXPECT_EQ(stops, QStringList({"txtItemRefNo", "txtItemName", "txtBatchNo", "dtpExpiryDate", "txtItemQuantity",
                                  "lvwRate", "txtItemRate", "txtDiscountPercent", "txtDiscountValue",
                                  "txtTaxPrecentage", "txtTaxValue", "txtItemValue", "btnItemAdd", "btnItemRemove",
                                  "txtSalesDiscountPercent", "txtSalesDiscount"}));
}

TEST_F(frmSalesTest, FormLoadSetsTheBillValuesTheLineEntryReads) {
    gWorkingDate = QDate(2026, 3, 14);
    CONTROLS.AutoRateYN = true;
    CONTROLS.SalesManYN = true;
    exec("UPDATE CONTROLS SET AutoRateYN = 1, SalesManYN = 1, AutoQuantityYN = 1, BatchNumberYN = 0");
    open();
    SalesDocument& doc = form->document();
    EXPECT_EQ(form->Caption(), "Kavrol- Retail Price");
    EXPECT_EQ(w<QLabel>("lblRateMode")->text(), "1");
    // The work labels hold their texts unseen.
    for (const char* name : {"lblRateMode", "lblSalesTypeGodown", "lblRoudedOffDiifferenceAmount", "lblBillAmount"})
        EXPECT_TRUE(w(name)->isHidden()) << name;
    EXPECT_EQ(doc.priceMode(), SalesDocument::PriceMode::Retail);
    EXPECT_TRUE(doc.VatBill());
    EXPECT_EQ(doc.CustomerCode(), 0);
    EXPECT_EQ(doc.SalesSeries(), 1);
    EXPECT_EQ(doc.Tag(), "0");
    EXPECT_EQ(doc.dtpSalesDate(), QDate(2026, 3, 14));
    EXPECT_EQ(w<QDateEdit>("dtpSalesDate")->date(), QDate(2026, 3, 14));
    EXPECT_TRUE(doc.switches().AutoRate);
    EXPECT_TRUE(doc.switches().AutoQuantityOne);
    EXPECT_TRUE(doc.switches().SalesmanEntry);
    EXPECT_FALSE(doc.switches().SalesmanBillwise);
    EXPECT_EQ(doc.controls().sbrTotalPanel(1).Text, "Total ==>");
    EXPECT_EQ(w<QLabel>("sbrTotal1")->text(), "Total ==>");
    // The layout step ran: without batch numbers the batch box is hidden but keeps its place.
    EXPECT_TRUE(w("txtBatchNo")->isHidden());
    EXPECT_TRUE(w("txtBatchNo")->sizePolicy().retainSizeWhenHidden());

    // The price mode shows in the caption, the mode label and the rate box's colour.
    doc.setPriceMode(SalesDocument::PriceMode::Dealer);
    EXPECT_EQ(form->Caption(), "Kavrol- Dealer Price");
    EXPECT_EQ(w<QLabel>("lblRateMode")->text(), "2");
    EXPECT_EQ(w("txtItemRate")->palette().color(QPalette::Base), boxColor(kDealerRateColor));
}

TEST_F(frmSalesTest, TheNumericBoxesTakeDigitsAndPointsOnly) {
    open();
    for (const QString& name : SalesLineEntry::numericBoxes()) {
        auto* box = w<QLineEdit>(name.toLatin1().constData());
        form->document().control(name).Text.clear();
        form->showModel();
        box->setFocus();
        QTest::keyClicks(box, QStringLiteral("-a1.5x.2"));
        EXPECT_EQ(box->text(), "1.5.2") << name.toStdString();
        EXPECT_EQ(form->document().control(name).Text, "1.5.2") << name.toStdString();
    }
}

TEST_F(frmSalesTest, EnterMovesOnThroughTheStripAndSelectsTheNextText) {
    open();
    form->document().txtItemRate().Text = QStringLiteral("12.50");
    form->showModel();
    focusOn("txtItemQuantity");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(form->calls.first(), "txtItemQuantity_KeyDown 13 0");
    EXPECT_EQ(focused(), "txtItemRate");
    EXPECT_EQ(w<QLineEdit>("txtItemRate")->selectedText(), "12.50");
    for (const char* next :
         {"txtDiscountPercent", "txtDiscountValue", "txtTaxPrecentage", "txtTaxValue", "txtItemValue", "btnItemAdd"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(focused(), next);
    }

    // A shown rate list is the stop after the quantity; it takes its own Enter.
    form->document().lvwRateBox().Visible = true;
    form->document().lvwRate().Add(QStringLiteral("45.50"));
    form->showModel();
    focusOn("txtItemQuantity");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(focused(), "lvwRate");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(form->calls.last(), "lvwRate_KeyDown 13 0");
    EXPECT_EQ(focused(), "lvwRate");
}

TEST_F(frmSalesTest, EnterMovesOnFromWhereTheHandlerLeftTheFocusUnlessItSwallowedTheKey) {
    open();
    // The empty item box sends the focus to the Remove button; Enter carries it on to the foot.
    form->onKey = [this](const QString& procedure, int& keyCode) {
        if (procedure == "txtItemRefNo_KeyDown" && keyCode == 13) form->setFocusTo(QStringLiteral("btnItemRemove"));
        if (procedure == "txtItemName_KeyDown" && keyCode == 13) keyCode = 0;
    };
    focusOn("txtItemRefNo");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(focused(), "txtSalesDiscountPercent");

    focusOn("txtItemName");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(focused(), "txtItemName");
}

TEST_F(frmSalesTest, EachKeyReachesTheFocusedBoxsHandlerWithItsCodeAndShift) {
    open();
    form->document().lvwRateBox().Visible = true;
    form->document().lvwRate().Add(QStringLiteral("45.50"));
    form->showModel();
    struct Case {
        const char* box;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* call;
    };
    const Case cases[] = {
        {"txtItemRefNo", Qt::Key_F2, Qt::NoModifier, "txtItemRefNo_KeyDown 113 0"},
        {"txtItemRefNo", Qt::Key_Insert, Qt::NoModifier, "txtItemRefNo_KeyDown 45 0"},
        {"txtItemRefNo", Qt::Key_Return, Qt::ControlModifier, "txtItemRefNo_KeyDown 13 2"},
        {"txtItemRefNo", Qt::Key_Right, Qt::NoModifier, "txtItemRefNo_KeyDown 39 0"},
        {"txtItemRefNo", Qt::Key_Left, Qt::NoModifier, "txtItemRefNo_KeyDown 37 0"},
        {"txtItemName", Qt::Key_Down, Qt::NoModifier, "txtItemName_KeyDown 40 0"},
        {"txtItemName", Qt::Key_Up, Qt::ShiftModifier, "txtItemName_KeyDown 38 1"},
        {"txtItemQuantity", Qt::Key_5, Qt::NoModifier, "txtItemQuantity_KeyDown 53 0"},
        {"txtItemRate", Qt::Key_Down, Qt::AltModifier, "txtItemRate_KeyDown 40 4"},
        {"txtBatchNo", Qt::Key_Up, Qt::NoModifier, "txtBatchNo_KeyDown 38 0"},
        {"lvwRate", Qt::Key_Down, Qt::NoModifier, "lvwRate_KeyDown 40 0"},
    };
    for (const Case& c : cases) {
        focusOn(c.box);
        QTest::keyClick(w(c.box), c.key, c.modifiers);
        // A modifier held down comes first, as its own key.
        EXPECT_TRUE(form->calls.contains(QString::fromLatin1(c.call))) << c.call;
    }
    // A box without a KeyDown handler runs none.
    focusOn("txtTaxValue");
    QTest::keyClick(w("txtTaxValue"), Qt::Key_Down);
    EXPECT_FALSE(form->calls.join(' ').contains("KeyDown"));
}

TEST_F(frmSalesTest, TypingLeavingEnteringAndClickingReachTheirHandlers) {
    open();
    focusOn("txtItemRefNo");
    QTest::keyClicks(w("txtItemRefNo"), QStringLiteral("A"));
    EXPECT_TRUE(form->calls.contains("txtItemRefNo_Change"));
    EXPECT_EQ(form->document().txtItemRefNo().Text, "A");
    // The handler finds the typed text in the model.
    QString seen;
    form->onEvent = [&](const QString& procedure) {
        if (procedure == "txtItemName_Change") seen = form->document().txtItemName().Text;
    };
    focusOn("txtItemName");
    QTest::keyClicks(w("txtItemName"), QStringLiteral("Su"));
    EXPECT_EQ(seen, "Su");
    form->onEvent = nullptr;

    for (const char* box : {"txtItemRefNo", "txtItemName", "txtItemQuantity", "txtItemRate", "txtDiscountPercent",
                            "txtDiscountValue", "txtTaxPrecentage", "txtTaxValue"}) {
        focusOn(box);
        w("txtDocumentThrough")->setFocus(Qt::TabFocusReason);
        EXPECT_TRUE(form->calls.contains(QString::fromLatin1(box) + "_LostFocus")) << box;
    }
    focusOn("txtItemQuantity");
    w("txtItemRate")->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(form->calls.contains("txtItemRate_GotFocus"));

    for (const char* button :
         {"btnItemAdd", "btnItemRemove", "btnItemNotes", "cmdItemclear", "cmdItemSearch", "cmdNewItemAdd"}) {
        focusOn("txtDocumentThrough");
        QTest::mouseClick(w(button), Qt::LeftButton);
        EXPECT_EQ(form->calls.last(), QString::fromLatin1(button) + "_Click");
    }
}

TEST_F(frmSalesTest, GridAndRateListClicksReachTheirHandlersWithTheirRows) {
    open();
    SalesDocument& doc = form->document();
    for (const char* id : {"A1", "A2", "A3"}) doc.grdItem().AddItem(QStringLiteral("1.\t1\t%1\tItem").arg(id));
    doc.lvwRate().Add(QStringLiteral("40.00"));
    doc.lvwRate().Add(QStringLiteral("45.50"));
    doc.lvwRateBox().Visible = true;
    form->showModel();
    QApplication::processEvents();

    GridView& grid = form->grdItem();
    const QRect cell = grid.visualRect(doc.grdItem().index(1, 2));
    form->calls.clear();
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(form->calls, QStringList{"grdItem_Click"});
    EXPECT_EQ(doc.grdItem().Row(), 2);
    doc.grdItem().setRow(1);
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(form->calls.last(), "grdItem_DblClick");
    EXPECT_EQ(doc.grdItem().Row(), 2);

    QTableView* rates = w<QTableView>("lvwRate");
    // A double click is a click and then the second press.
    const QPoint second = rates->visualRect(doc.lvwRate().index(1, 0)).center();
    QTest::mouseClick(rates->viewport(), Qt::LeftButton, {}, second);
    QTest::mouseDClick(rates->viewport(), Qt::LeftButton, {}, second);
    EXPECT_EQ(form->calls.last(), "lvwRate_DblClick");
    EXPECT_EQ(doc.lvwRate().SelectedItem(), 2);
    // The list shows the model's selected row, and the operator's arrows move it.
    doc.lvwRate().setSelectedItem(1);
    form->showModel();
    EXPECT_EQ(rates->currentIndex().row(), 0);
    rates->setFocus();
    QTest::keyClick(rates, Qt::Key_Down);
    EXPECT_EQ(doc.lvwRate().SelectedItem(), 2);
}

TEST_F(frmSalesTest, AFocusSentBackFromAnExitLandsOnceTheChangeIsOver) {
    open();
    form->document().txtItemRefNo().Text = QStringLiteral("ZZ9");
    form->showModel();
    form->onEvent = [this](const QString& procedure) {
        if (procedure != "txtItemRefNo_LostFocus") return;
        form->setFocusTo(QStringLiteral("txtItemRefNo"));
        form->selectText(QStringLiteral("txtItemRefNo"));
        EXPECT_EQ(form->focusedControl(), "txtItemRefNo");
    };
    focusOn("txtItemRefNo");
    QTest::keyClick(w("txtItemRefNo"), Qt::Key_Return);
    QTest::qWait(20);
    EXPECT_EQ(focused(), "txtItemRefNo");
    EXPECT_EQ(w<QLineEdit>("txtItemRefNo")->selectedText(), "ZZ9");
}

TEST_F(frmSalesTest, DropDownsSitUnderTheirBoxesAndTheBatchListBesideTheItemList) {
    open();
    GridView& idSearch = form->grdIdSearch();
    QWidget* refNo = w("txtItemRefNo");
    // The type-ahead fill places the list by its twips; the screen puts it under the box it serves.
    form->onEvent = [&](const QString&) {
        Grd_Search(idSearch, QStringLiteral("ITEM"), QStringLiteral("ItemRefNo"), QStringLiteral("A"), 3230, 1000, 0,
                   0);
        form->placeIdSearch(QStringLiteral("txtItemName"));
        form->placeIdSearch(QStringLiteral("txtItemRefNo"));
    };
    focusOn("txtItemRefNo");
    QTest::keyClicks(refNo, QStringLiteral("A"));
    ASSERT_FALSE(idSearch.isHidden());
    EXPECT_EQ(idSearch.pos(), refNo->mapTo(form, QPoint(0, refNo->height())));

    form->document().grdBatchBox().Visible = true;
    form->placeBatchList(SalesLineScreen::BatchPlace::BesideIdSearch);
    form->showModel();
    GridView* batch = form->strip().grdBatch();
    EXPECT_FALSE(batch->isHidden());
    EXPECT_EQ(batch->y(), idSearch.y());
    EXPECT_GT(batch->x(), idSearch.x() + idSearch.width() - 1);

    form->placeBatchList(SalesLineScreen::BatchPlace::UnderBatchBox);
    QWidget* batchNo = w("txtBatchNo");
    EXPECT_EQ(batch->y(), batchNo->mapTo(form, QPoint(0, batchNo->height())).y());

    form->document().lvwRateBox().Visible = true;
    form->showModel();
    QWidget* rate = w("txtItemRate");
    EXPECT_EQ(w("lvwRate")->pos(), rate->mapTo(form, QPoint(0, rate->height())));
}

// The transfer out puts the same strip on its form: the boxes its document lacks are left out, and the rest
// keep their order.
TEST_F(KavrolTest, TheStripLeavesOutWhatTheTransferOutLacks) {
    SalesDocument doc(SalesDocument::Kind::TransferOut);
    DocumentForm form(SalesDocument::formName(SalesDocument::Kind::TransferOut), doc);
    auto* strip = new SalesLineStrip(form, doc, {.itemButtons = false}, form.lineEntryBand());
    for (const char* absent : {"txtDiscountPercent", "txtTaxValue", "txtItemValue", "txtMRPPrice", "cmdItemSearch"})
        EXPECT_EQ(strip->control(QString::fromLatin1(absent)), nullptr) << absent;
    QStringList stops;
    for (QWidget* stop : strip->tabStops()) stops << stop->objectName();
    EXPECT_EQ(stops, QStringList({"txtItemRefNo", "txtItemName", "txtBatchNo", "dtpExpiryDate", "txtItemQuantity",
                                  "lvwRate", "txtItemRate", "btnItemAdd", "btnItemRemove"}));
    EXPECT_EQ(form.footBand(), nullptr);
}

}  // namespace
}  // namespace kavrol::test
