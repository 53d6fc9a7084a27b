// The layout of the sales screens from CONTROLS: optional fields, the discount boxes by the user's rights,
// the slots' captions, percentages and marks; and whether a bill has a sales return.
#include <vector>

#include "TaxEngineFixture.h"
#include "core/Public_Dec.h"
#include "core/Settings.h"
#include "engine/SalesDocument.h"
#include "engine/SalesLayout.h"

namespace kavrol::test {
namespace {

using Kind = SalesDocument::Kind;

const QStringList kSwitches{"OrderBillYN",       "BatchNumberYN",   "ExpDateYN",  "SalesDiscountYN",
                            "DiscountPercentYN", "DiscountValueYN", "PFChargesYN"};
// The fields each switch shows, the expiry fields only with the batch switch.
const QStringList kSwitchedFields{
    "txtOrderNo",       "cmdOrderNoSearch",   "lblOrderNo",          "lblBatchNo",
    "txtBatchNo",       "lblExpiryDateLabel", "lblSalesDiscount",    "txtSalesDiscountPercent",
    "txtSalesDiscount", "lblDiscountPercent", "txtDiscountPercent",  "lblDiscountValue",
    "txtDiscountValue", "lblPFCharges",       "txtPFChargesPercent", "txtPFCharges"};
const QStringList kGuardedBoxes{"txtSalesDiscountPercent", "txtSalesDiscount", "txtDiscountPercent",
                                "txtDiscountValue"};

class SalesLayoutTest : public TaxEngineTest {
  protected:
    void setAllSwitches(const QVariant& value) {
        for (const QString& column : kSwitches) setControls(column, value);
    }
    void setOperator(int slot, const QString& op) {
        setControls(QStringLiteral("SalesTax%1Operator").arg(slot, 2, 10, QLatin1Char('0')), op);
    }
    void addRights(int userCode, const QVariant& billDiscount, const QVariant& itemDiscount) {
        exec(
            "INSERT INTO SALESENTRYRIGHTS (UserCode, Ratechange, SalesDiscount, CreditSales, ItemDiscount) "
            "VALUES (?, 1, ?, 1, ?)",
            {userCode, billDiscount, itemDiscount});
    }
    // Marks every box so that what the layout leaves alone shows as the screen's design.
    static void design(SalesDocument& doc, bool visible, bool enabled) {
        for (const QString& name : kSwitchedFields + QStringList{"txtItemNotes", "txtNetAmount"}) {
            doc.control(name).Visible = visible;
            doc.control(name).Enabled = enabled;
        }
        doc.dtpExpiryDate().Visible = visible;
        for (int slot = 1; slot <= kTaxSlotCount; ++slot) {
            doc.controls().slotLabel(slot).Caption = QStringLiteral("Design %1").arg(slot);
            doc.controls().slotBox(slot).Tag = QStringLiteral("design");
            doc.controls().percentBox(slot).Text = QStringLiteral("design");
            doc.controls().percentBox(slot).BackColor = 255;
        }
    }
};

TEST_F(SalesLayoutTest, ASwitchIsOnOnlyWhenItHoldsOne) {
    gUserType = 1;
    struct Case {
        QVariant value;
        bool on;
    };
    for (const Case& c : std::vector<Case>{{1, true}, {2, false}, {0, false}, {nullInt(), false}}) {
        setAllSwitches(c.value);
        setControls("PFChargesPercent", 2.5);
        for (Kind kind : {Kind::Bill, Kind::QuickBill}) {
            SalesDocument doc(kind);
            design(doc, !c.on, true);
            Form_Control_Align(doc);
            const QString at = c.value.toString() + " on " + SalesDocument::formName(kind);
            for (const QString& name : kSwitchedFields)
                EXPECT_EQ(doc.control(name).Visible, c.on) << qPrintable(name) << qPrintable(at);
            EXPECT_EQ(doc.dtpExpiryDate().Visible, c.on) << qPrintable(at);
            EXPECT_FALSE(doc.txtItemNotes().Visible) << qPrintable(at);
            EXPECT_TRUE(doc.controls().txtNetAmount().Visible) << qPrintable(at);
            // Hidden, the packing percentage is a bare "0".
            EXPECT_EQ(doc.controls().txtPFChargesPercent().Text, c.on ? "2.50" : "0") << qPrintable(at);
        }
    }
    EXPECT_EQ(loggedTotal(), 0);
}

TEST_F(SalesLayoutTest, TheExpiryFieldsShowOnlyWithTheBatchSwitch) {
    struct Case {
        QVariant batch, expiry;
        bool batchShown, expiryShown;
    };
    const std::vector<Case> cases = {
        {1, 1, true, true},   {1, 0, true, false},  {1, nullInt(), true, false},
        {0, 1, false, false}, {2, 1, false, false}, {nullInt(), 1, false, false},
    };
    for (const Case& c : cases) {
        setControls("BatchNumberYN", c.batch);
        setControls("ExpDateYN", c.expiry);
        SalesDocument doc(Kind::Bill);
        Form_Control_Align(doc);
        const QString at = c.batch.toString() + "/" + c.expiry.toString();
        EXPECT_EQ(doc.lblBatchNo().Visible, c.batchShown) << qPrintable(at);
        EXPECT_EQ(doc.txtBatchNo().Visible, c.batchShown) << qPrintable(at);
        EXPECT_EQ(doc.lblExpiryDateLabel().Visible, c.expiryShown) << qPrintable(at);
        EXPECT_EQ(doc.dtpExpiryDate().Visible, c.expiryShown) << qPrintable(at);
    }
}

TEST_F(SalesLayoutTest, TheDiscountBoxesOpenOnlyByARightThatWasRead) {
    addRights(21, 0, 1);  // line discount only
    addRights(22, 1, 0);  // bill discount only
    addRights(23, 1, 1);
    struct Case {
        int user;
        short type;
        bool taxType, rateIncludesTax, dropRights;
        bool billOpen, lineOpen;
    };
    const std::vector<Case> cases = {
        {21, 2, false, false, false, false, true}, {22, 2, false, false, false, true, false},
        {23, 2, false, false, false, true, true},  {404, 2, false, false, false, false, false},
        {404, 1, false, false, false, true, true},  // an administrator without a rights row
        {23, 2, true, true, false, true, false},    // no line discount on a tax-inclusive rate under item-wise tax
        {23, 2, false, true, false, true, true},   {23, 2, true, false, false, true, true},
        {23, 2, false, false, true, false, false},  // a failed rights read opens nothing
        {23, 1, false, false, true, true, true},
    };
    setAllSwitches(1);
    for (const Case& c : cases) {
        if (c.dropRights) exec("ALTER TABLE SALESENTRYRIGHTS RENAME TO SALESENTRYRIGHTS_GONE");
        gUserCode = c.user;
        gUserType = c.type;
        CONTROLS.TaxType = c.taxType;
        SalesDocument doc(Kind::Bill);
        doc.line().RateIncludesTax = c.rateIncludesTax;
        design(doc, true, false);  // a box shut by design opens when the right holds
        Form_Control_Align(doc);
        const QString at = QString("user %1 type %2 tax %3/%4 drop %5")
                               .arg(c.user)
                               .arg(c.type)
                               .arg(c.taxType)
                               .arg(c.rateIncludesTax)
                               .arg(c.dropRights);
        EXPECT_EQ(doc.controls().txtSalesDiscountPercent().Enabled, c.billOpen) << qPrintable(at);
        EXPECT_EQ(doc.controls().txtSalesDiscount().Enabled, c.billOpen) << qPrintable(at);
        EXPECT_EQ(doc.txtDiscountPercent().Enabled, c.lineOpen) << qPrintable(at);
        EXPECT_EQ(doc.txtDiscountValue().Enabled, c.lineOpen) << qPrintable(at);
        for (const QString& name : kGuardedBoxes)
            EXPECT_TRUE(doc.control(name).Visible) << qPrintable(name) << qPrintable(at);
        if (c.dropRights) exec("ALTER TABLE SALESENTRYRIGHTS_GONE RENAME TO SALESENTRYRIGHTS");
    }
}

TEST_F(SalesLayoutTest, AHiddenDiscountBoxStaysShutWhateverTheRights) {
    addRights(23, 1, 1);
    gUserCode = 23;
    gUserType = 1;
    setAllSwitches(0);
    SalesDocument doc(Kind::Bill);
    Form_Control_Align(doc);
    for (const QString& name : kGuardedBoxes) {
        EXPECT_FALSE(doc.control(name).Visible) << qPrintable(name);
        EXPECT_FALSE(doc.control(name).Enabled) << qPrintable(name);
    }
}

TEST_F(SalesLayoutTest, EachSlotTakesItsCaptionPercentageAndMarks) {
    struct Case {
        int slot;
        QVariant enable, vat, cst, percent;
        QString label, op;
        // What the slot shows after the layout.
        bool shown;
        QString caption, percentText, percentTag, kindTag;
        bool locked;
        qint64 color;
    };
    const std::vector<Case> cases = {
        {1, 1, 1, 0, 5.0, "VAT", "  +  ", true, "VAT +", "5.00", "+", "1", true, 255},
        {2, 1, 0, 1, 12.5, "CST", "+", true, "CST +", "12.50", "+", "1", true, 255},
        {4, 1, 0, 0, 2.0, "", "-", true, " -", "2.00", "-", "0", false, kDeductionColor},
        {5, 1, nullInt(), 2, 1.0, "Cess ", "+", true, "Cess  +", "1.00", "+", "0", false, 255},
        {8, 1, 0, 0, 12.5, "Freight", " - ", true, "Freight -", "12.50", "-", "0", false, kDeductionColor},
        {10, 1, 1, 1, 0.0, "Insurance", "+", true, "Insurance +", "0.00", "+", "1", true, 255},
        // Switched off: hidden, the operator mark kept, the colour and kind mark as designed.
        {3, 0, 1, 0, 5.0, "VAT 3", " - ", false, "", "0", "-", "design", false, 255},
        {6, 2, 1, 0, 5.0, "VAT 6", "+", false, "", "0", "+", "design", false, 255},
        {7, nullInt(), 1, 0, 5.0, "VAT 7", "+", false, "", "0", "+", "design", false, 255},
        // A switched-off other charge keeps its design caption.
        {9, 0, 0, 0, 3.0, "Packing", "-", false, "Design 9", "0", "-", "design", false, 255},
    };
    for (const Case& c : cases) {
        SlotSetup setup;
        setup.enable = c.enable;
        setup.vat = c.vat;
        setup.cst = c.cst;
        setup.percent = c.percent;
        setSlot(c.slot, setup);
        const bool other = c.slot > kTaxOnlySlotCount;
        setControls(QStringLiteral("%1%2")
                        .arg(other ? "SalesOtherChargesLabel" : "SalesTaxLabel")
                        .arg(other ? c.slot - kTaxOnlySlotCount : c.slot, 2, 10, QLatin1Char('0')),
                    c.label);
        setOperator(c.slot, c.op);
    }
    SalesDocument doc(Kind::QuickBill);
    design(doc, true, true);
    Form_Control_Align(doc);
    DocumentControls& frm = doc.controls();
    for (const Case& c : cases) {
        const QString at = QString("slot %1").arg(c.slot);
        EXPECT_EQ(frm.slotLabel(c.slot).Visible, c.shown) << qPrintable(at);
        EXPECT_EQ(frm.slotBox(c.slot).Visible, c.shown) << qPrintable(at);
        EXPECT_EQ(frm.percentBox(c.slot).Visible, c.shown) << qPrintable(at);
        EXPECT_EQ(frm.slotLabel(c.slot).Caption, c.caption) << qPrintable(at);
        EXPECT_EQ(frm.percentBox(c.slot).Text, c.percentText) << qPrintable(at);
        EXPECT_EQ(frm.percentBox(c.slot).Tag, c.percentTag) << qPrintable(at);
        EXPECT_EQ(frm.slotOperator(c.slot), c.percentTag) << qPrintable(at);
        EXPECT_EQ(frm.slotBox(c.slot).Tag, c.kindTag) << qPrintable(at);
        EXPECT_EQ(frm.slotBox(c.slot).Locked, c.locked) << qPrintable(at);
        EXPECT_EQ(frm.percentBox(c.slot).Locked, c.locked) << qPrintable(at);
        EXPECT_EQ(frm.percentBox(c.slot).BackColor, c.color) << qPrintable(at);
        EXPECT_EQ(frm.isDeduction(c.slot), c.color == kDeductionColor) << qPrintable(at);
    }
    EXPECT_EQ(kDeductionColor, 12957927);
    EXPECT_EQ(loggedTotal(), 0);
}

TEST_F(SalesLayoutTest, WithoutAControlsRowOnlyTheNetAmountShows) {
    gUserType = 1;
    exec("DELETE FROM CONTROLS");
    SalesDocument doc(Kind::Bill);
    design(doc, false, true);
    Form_Control_Align(doc);
    EXPECT_TRUE(doc.controls().txtNetAmount().Visible);
    for (const QString& name : kSwitchedFields + QStringList{"txtItemNotes"})
        EXPECT_FALSE(doc.control(name).Visible) << qPrintable(name);
    for (int slot = 1; slot <= kTaxSlotCount; ++slot) {
        EXPECT_EQ(doc.controls().slotLabel(slot).Caption, QString("Design %1").arg(slot));
        EXPECT_EQ(doc.controls().percentBox(slot).Text, "design");
    }
    // No check ran, so nothing the rights guard is open.
    for (const QString& name : kGuardedBoxes) EXPECT_FALSE(doc.control(name).Enabled) << qPrintable(name);
    EXPECT_EQ(loggedTotal(), 0);
}

TEST_F(SalesLayoutTest, AFailurePartWayIsLoggedAndLeavesTheDiscountBoxesShut) {
    gUserType = 1;
    setAllSwitches(1);
    setSlot(1, SlotSetup{});
    setControls("SalesTaxLabel01", "VAT");
    exec("ALTER TABLE CONTROLS DROP COLUMN SalesDiscountYN");  // unreadable between the batch and discount steps
    SalesDocument doc(Kind::Bill);
    design(doc, false, true);
    Form_Control_Align(doc);
    EXPECT_EQ(logged("modSales", "Form_Control_Align"), 1);
    // What came before the failure stays; what comes after keeps its design state.
    EXPECT_TRUE(doc.controls().txtOrderNo().Visible);
    EXPECT_TRUE(doc.txtBatchNo().Visible);
    EXPECT_FALSE(doc.controls().lblSalesDiscount().Visible);
    EXPECT_EQ(doc.controls().slotLabel(1).Caption, "Design 1");
    for (const QString& name : kGuardedBoxes) EXPECT_FALSE(doc.control(name).Enabled) << qPrintable(name);
}

TEST_F(SalesLayoutTest, TheTransferOutLacksTheFootAndTheLayoutFailsLogged) {
    SalesDocument doc(Kind::TransferOut);
    Form_Control_Align(doc);
    EXPECT_EQ(logged("modSales", "Form_Control_Align"), 1);
}

TEST_F(SalesLayoutTest, ABillHasAReturnWhenAnyReturnNamesIt) {
    exec("INSERT INTO SALESRETURN (SalesReturnNo, SalesNo) VALUES ('R1', 'S2'), ('R2', 'S3'), ('R3', 'S3')");
    EXPECT_FALSE(Get_SalesReturn("S1"));
    EXPECT_FALSE(Get_SalesReturn(" S2"));  // the number goes as it is given
    EXPECT_TRUE(Get_SalesReturn("S2"));
    EXPECT_TRUE(Get_SalesReturn("S3"));
    EXPECT_EQ(loggedTotal(), 0);
}

TEST_F(SalesLayoutTest, AFailedReturnReadAnswersTrueSoTheBillIsNotSavedAgain) {
    exec("DROP TABLE SALESRETURN");
    EXPECT_TRUE(Get_SalesReturn("S1"));
    EXPECT_EQ(logged("modSales", "Get_SalesReturn"), 1);
}

}  // namespace
}  // namespace kavrol::test
