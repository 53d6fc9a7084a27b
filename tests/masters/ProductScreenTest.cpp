#include "core/picklists/PickList.h"
#include "masters/ProductFixture.h"

namespace kavrol::test {
namespace {

class ProductScreenTest : public ProductTest {};

TEST_F(ProductScreenTest, TheSettingsChooseWhatTheScreenShows) {
    struct Case {
        bool taxType, batchNumber, stockChecking;
    } cases[] = {{false, false, false}, {true, true, true}, {true, false, true}};
    for (const Case& c : cases) {
        CONTROLS.TaxType = c.taxType;
        CONTROLS.BatchNumberYN = c.batchNumber;
        CONTROLS.StockCheckingYN = c.stockChecking;
        auto* f = open();
        EXPECT_EQ(f->windowTitle(), "Item Master");
        for (QWidget* w :
             std::initializer_list<QWidget*>{f->chkRateIncludedTax, f->shpRateIncludeTax, f->chkPurchase, f->chkSales})
            EXPECT_EQ(w->isVisible(), c.taxType) << w->objectName().toStdString();
        for (QWidget* w : std::initializer_list<QWidget*>{f->chkBatchNoRequired, f->chkExpDateRequired, f->fraPharma})
            EXPECT_EQ(w->isVisible(), c.batchNumber) << w->objectName().toStdString();
        EXPECT_EQ(f->chkStockrequired->isChecked(), c.stockChecking);
        // Never seen: the free make, the schedule, the batch entry, the quantity and the taxable options.
        EXPECT_FALSE(f->picItems->isVisible());
        EXPECT_FALSE(f->Picture1->isVisible());
        EXPECT_FALSE(f->txtItemOpStockNo->isEnabled());
        EXPECT_EQ(f->dtpAsOnDate->date(), gWorkingDate);
        EXPECT_EQ(f->cmbItemUOM->count(), 4);
        EXPECT_EQ(f->cmbItemUOM->itemText(0), "BOX");  // by name
        EXPECT_EQ(f->cmbItemUOM->itemData(0).toInt(), 1);
        EXPECT_EQ(f->cmbBaseUOM->currentIndex(), -1);
        EXPECT_EQ(f->btnSave->text(), "&Save");
        EXPECT_EQ(f->FormMode, "A");
        f->Unload();
    }
}

TEST_F(ProductScreenTest, EscAsksBeforeClosingAndF4ClosesAtOnce) {
    auto* f = open();
    f->txtItemName->setText("KEPT");
    messages.expect("Are you sure to Exit ?", vbNo);
    QTest::keyClick(f->txtItemName, Qt::Key_Escape);
    EXPECT_EQ(messages.shown().back().title, "Item Master");
    EXPECT_FALSE(f->isUnloaded());
    EXPECT_EQ(f->txtItemName->text(), "KEPT");
    QTest::keyClick(f->txtItemName, Qt::Key_F4);  // no question
    EXPECT_TRUE(f->isUnloaded());
}

TEST_F(ProductScreenTest, EnterWalksTheFieldsInTheirOrder) {
    auto* f = open();
    f->txtRefName->setFocus();
    QStringList walked;
    for (int i = 0; i < 25; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        walked << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(walked, (QStringList{"txtItemGrName",
                                   "txtItemMakeID",
                                   "txtItemRefName",
                                   "txtItemName",
                                   "txtCommodityID",
                                   "txtCommodityCode",
                                   "txtRegionalLanguageName",
                                   "cmbItemUOM",
                                   "cmbItemSubUOM",
                                   "txtSubQuantity",
                                   "txtFormatDigits",
                                   "txtItemUnitPrice",
                                   "txtDealerSalePrice",
                                   "txtSaleRate",
                                   "txtMRPSalePrice",
                                   "txtLocationCode",
                                   "chkMasterPrice",
                                   "chkDiscountAvailable",
                                   "txtItemDiscountPercentage",
                                   "chkStockrequired",
                                   "txtProfitPercent",
                                   "dtpAsOnDate",
                                   "txtMimimumStock",
                                   "txtMaximumStock",
                                   "btnSave"}));
    EXPECT_FALSE(f->chkMasterPrice->isChecked()) << "Enter passes a tick without changing it";
}

TEST_F(ProductScreenTest, EnterMovesOnAndSelectsExceptFromTheProfitBox) {
    auto* f = open();
    f->txtMaximumStock->setText("25");
    f->txtMimimumStock->setFocus();
    QTest::keyClick(f->txtMimimumStock, Qt::Key_Return);
    EXPECT_TRUE(f->txtMaximumStock->hasFocus());
    EXPECT_EQ(f->txtMaximumStock->selectedText(), "25");

    f->txtProfitPercent->setFocus();
    QTest::keyClick(f->txtProfitPercent, Qt::Key_Return);
    QWidget* next = QApplication::focusWidget();
    ASSERT_TRUE(next);
    EXPECT_TRUE(next == f->dtpAsOnDate || f->dtpAsOnDate->isAncestorOf(next)) << "the opening stock box is disabled";
    EXPECT_EQ(f->dtpAsOnDate->findChild<QLineEdit*>()->selectedText(), "");
}

TEST_F(ProductScreenTest, NoBoxTakesAnApostrophe) {
    auto* f = open();
    for (QLineEdit* box : {f->txtItemName, f->txtCommodityCode, f->txtRegionalLanguageName, f->txtItemMakeID,
                           f->txtRefName, f->txtCommodityID}) {
        box->clear();
        type(box, "A'B");
        EXPECT_EQ(box->text(), "AB") << box->objectName().toStdString();
        box->clear();
    }
}

TEST_F(ProductScreenTest, InsertOpensTheGroupAndLocationMastersForOneRecord) {
    auto* f = open();
    enter(f->txtRefName, "sp");
    f->txtRefName->setFocus();
    QPointer<StandInMaster> groupMaster;
    onModal([&groupMaster](QWidget* w) {
        auto* master = static_cast<StandInMaster*>(w);
        groupMaster = master;
        EXPECT_EQ(master->objectName(), "frmProductGroup");
        EXPECT_FALSE(master->buttonEnabled("btnNew"));
        EXPECT_FALSE(master->buttonEnabled("btnRemove"));
        EXPECT_TRUE(gSearchActive2) << "leaving the box meanwhile looks nothing up";
        // The group master saves a group and hides itself.
        gNewName = "CREAMS";
        gNewMasterCode = 3;
        gDialogOk = true;
        master->hide();
    });
    QTest::keyClick(f->txtRefName, Qt::Key_Insert);
    EXPECT_EQ(made, (QStringList{"frmProductGroup"}));
    ASSERT_TRUE(groupMaster);
    EXPECT_TRUE(groupMaster->isUnloaded()) << "the hidden group master is released";
    EXPECT_EQ(f->txtRefName->text(), "SP") << "the new group is picked by the user afterwards";
    EXPECT_EQ(f->CurrentGroupCode(), 1);

    onModal([](QWidget* w) {
        auto* master = static_cast<StandInMaster*>(w);
        EXPECT_EQ(master->objectName(), "frmLocation");
        EXPECT_FALSE(master->buttonEnabled("btnNew"));
        master->close();  // closed without a save
    });
    f->txtLocationCode->setFocus();
    QTest::keyClick(f->txtLocationCode, Qt::Key_Insert);
    EXPECT_EQ(f->focusWidget(), f->txtLocationCode);

    // The make and commodity masters keep their own buttons and stay open until the user closes them.
    onModal([](QWidget* w) {
        EXPECT_EQ(w->objectName(), "frmItemMakeMaster");
        EXPECT_TRUE(static_cast<StandInMaster*>(w)->buttonEnabled("btnNew"));
        w->close();
    });
    f->txtItemMakeID->setFocus();
    QTest::keyClick(f->txtItemMakeID, Qt::Key_Insert);
    EXPECT_EQ(f->focusWidget(), f->txtItemMakeID);
    onModal([](QWidget* w) {
        EXPECT_EQ(w->objectName(), "frmCommodityCatagory");
        EXPECT_TRUE(static_cast<StandInMaster*>(w)->buttonEnabled("btnNew"));
        w->close();
    });
    QTest::mouseClick(f->btnItemCommodityAdd, Qt::LeftButton);
    EXPECT_EQ(f->focusWidget(), f->txtCommodityID);

    // Insert in the item reference box opens nothing.
    f->txtItemRefName->setFocus();
    QTest::keyClick(f->txtItemRefName, Qt::Key_Insert);
    EXPECT_EQ(made.size(), 4);
}

TEST_F(ProductScreenTest, AUnitAddedOnTheUnitMasterJoinsTheThreeLists) {
    auto* f = open();
    choose(f->cmbItemUOM, "NOS");
    auto unitMaster = [this](const QString& unit, int code) {
        onModal([this, unit, code](QWidget* w) {
            EXPECT_EQ(w->objectName(), "frmUOM");
            EXPECT_FALSE(gDialogOk);
            exec("INSERT INTO UOM (UOMCode, UOMName) VALUES (?, ?)", {code, unit});
            gNewName = unit;
            gNewMasterCode = code;
            gDialogOk = true;
            w->close();
        });
    };
    unitMaster("PACKET", 5);
    QTest::mouseClick(f->btnSubUOMAdd, Qt::LeftButton);
    EXPECT_EQ(f->cmbItemSubUOM->currentText(), "PACKET");
    EXPECT_EQ(f->cmbItemUOM->currentText(), "NOS") << "the sub-unit button leaves the unit";
    EXPECT_EQ(f->cmbBaseUOM->currentIndex(), -1);
    EXPECT_EQ(f->focusWidget(), f->cmbItemSubUOM);

    unitMaster("CARTON", 6);
    f->cmbItemUOM->setFocus();
    QTest::keyClick(f->cmbItemUOM, Qt::Key_Insert);
    EXPECT_EQ(f->cmbItemUOM->currentText(), "CARTON");
    EXPECT_EQ(f->cmbItemSubUOM->currentText(), "CARTON");
    for (QComboBox* c : {f->cmbItemUOM, f->cmbItemSubUOM, f->cmbBaseUOM}) {
        EXPECT_EQ(c->count(), 6);
        EXPECT_EQ(c->itemText(4), "PACKET");
        EXPECT_EQ(c->itemData(5).toInt(), 6);
    }
    EXPECT_EQ(f->cmbBaseUOM->currentIndex(), -1);

    // Closed without a save: nothing changes.
    onModal([](QWidget* w) { w->close(); });
    QTest::mouseClick(f->btnUOMAdd, Qt::LeftButton);
    EXPECT_EQ(f->cmbItemUOM->count(), 6);
    EXPECT_EQ(f->focusWidget(), f->cmbItemUOM);

    // Saved without a base unit, the item takes its unit's place in the base list: the new unit.
    fillNewItem(f);
    choose(f->cmbItemUOM, "CARTON");
    f->cmbItemSubUOM->setCurrentIndex(-1);
    save(f, "New Item Details Are Added!!");
    EXPECT_EQ(item(1)["UOMCode"].toInt(), 6);
    EXPECT_EQ(item(1)["UOMSubCode"].toInt(), 6);
    EXPECT_EQ(item(1)["BaseUOMCode"].toInt(), 6);
}

TEST_F(ProductScreenTest, TheSalesOrderGetsTheNewItemBack) {
    gProductForm = "frmProductNormal";
    onModal([this](QWidget* w) {
        auto* f = qobject_cast<frmProductNormal*>(w);
        ASSERT_TRUE(f);
        EXPECT_FALSE(f->btnNew->isEnabled());
        EXPECT_FALSE(f->btnRemove->isEnabled());
        QApplication::setActiveWindow(f);
        fillNewItem(f, "cream1", "FAIR CREAM");
        save(f, "New Item Details Are Added!!");
        EXPECT_TRUE(f->isHidden()) << "a successful add hides the screen instead of clearing it";
        EXPECT_EQ(f->txtItemName->text(), "FAIR CREAM");
    });
    bool guard = false;
    EXPECT_TRUE(addItemHandBack(guard));
    EXPECT_EQ(made, (QStringList{"frmProductNormal"}));
    EXPECT_EQ(gNewRefName, "CREAM1");
    EXPECT_EQ(gNewName, "FAIR CREAM");
    EXPECT_EQ(gNewMasterCode, 1);
    EXPECT_EQ(item(1)["ItemName"].toString(), "FAIR CREAM");

    // Closed without adding: nothing comes back.
    onModal([](QWidget* w) { w->close(); });
    EXPECT_FALSE(addItemHandBack(guard));
}

}  // namespace
}  // namespace kavrol::test
