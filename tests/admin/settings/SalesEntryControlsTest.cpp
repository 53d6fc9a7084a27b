#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>

#include "SettingsScreenTest.h"
#include "admin/frmSalesEntryControls.h"
#include "core/FormFactory.h"
#include "core/Settings.h"

namespace kavrol::test {
namespace {

const std::pair<const char*, const char*> kBoxes[] = {
    {"chkAutoRateYN", "AutoRateYN"},
    {"chkAutoQuantityYN", "AutoQuantityYN"},
    {"chkLastCustomerSaleRate", "LastCustomerSaleRate"},
    {"chkQuantityRoundOff", "QuantityRoundOff"},
    {"chkBillRoundYN", "RoundYN"},
    {"chkCustCreditLimitYN", "CustCreditLimitYN"},
    {"chkStockCheckingYN", "StockCheckingYN"},
    {"chkMinimumStockAlert", "MinimumStockAlert"},
    {"chkMaximumStockAlert", "MaximumStockAlert"},
    {"chkNillStockSoundYN", "NillStockSoundYN"},
    {"chkItemNotesYN", "ItemNotesYN"},
    {"chkToPayYN", "ToPayYN"},
    {"chkNormalBill", "NormalBill"},
    {"chkRetrieveDCYN", "RetrieveDCYN"},
    {"chkIncludeItemYN", "IncludeItemYN"},
    {"chkSalesManYN", "SalesManYN"},
    {"chkDoctor", "DoctorEntryYN"},
    {"chkBatchNumberYN", "BatchNumberYN"},
    {"chkExpiryDateYN", "ExpDateYN"},
    {"chkDiscountPercentYN", "DiscountPercentYN"},
    {"chkDiscountValueYN", "DiscountValueYN"},
    {"chkLocationYN", "LocationYN"},
    {"chkSalesDiscountYN", "SalesDiscountYN"},
    {"chkOSonPOS", "ExciseInvoiceType"},
    {"chkSalesSMSRequired", "SalesSMSRequired"},
    {"chkMultipleSalesReceiptRequired", "MultipleSalesReceiptRequired"},
    {"chkInvoiceHeadingYN", "InvoiceHeadingYN"},
    {"chkSoftAddPrint", "SoftAddPrint"},
};

class SalesEntryControlsTest : public SettingsScreenTest {
  protected:
    frmSalesEntryControls* open() { return SettingsScreenTest::open<frmSalesEntryControls>(); }
    QCheckBox* box(QWidget* f, const char* name) { return control<QCheckBox>(f, name); }
    QRadioButton* option(QWidget* f, const char* name) { return control<QRadioButton>(f, name); }
    QTextEdit* sms(QWidget* f) { return control<QTextEdit>(f, "txtSalesSMSMessage"); }
    void update(QWidget* f) {
        messages.expect("Sucessfully Updated");
        QTest::mouseClick(control<QPushButton>(f, "btnUpdate"), Qt::LeftButton);
    }
};

TEST_F(SalesEntryControlsTest, ScreenShowsItsCaptionsAndTips) {
    auto* f = open();
    EXPECT_EQ(f->windowTitle(), "Sales Entry Controls");
    EXPECT_EQ(box(f, "chkBillRoundYN")->text(), "&Sales Bill Amount  Roundoff");
    EXPECT_EQ(box(f, "chkToPayYN")->text(), "\"Balance To Pay\" - &Message Show");
    EXPECT_EQ(box(f, "chkRetrieveDCYN")->text(), "Product Master as Easy && Quick Mode");
    EXPECT_EQ(box(f, "chkSalesManYN")->toolTip(), "check this box if you need to enter the Sales Man in the Bill");
    EXPECT_EQ(option(f, "optSalesManItemwiseYN")->toolTip(),
              "Multiple sales man for one bill, item to item can be select a different sales man");
    EXPECT_TRUE(box(f, "chkOSonPOS")->toolTip().isEmpty());
    EXPECT_EQ(control<QPushButton>(f, "btnUpdate")->text(), "&Update");
    EXPECT_EQ(control<QPushButton>(f, "btnCancel")->text(), "&Close");
    EXPECT_EQ(control<QLabel>(f, "lblSalesSMSMessage")->text(), "Sales SMS Message");
}

// Each box shows its own column: over the rounds, box i shows the bits of i + 1, a pattern no other box
// shares.
TEST_F(SalesEntryControlsTest, LoadShowsEachColumnInItsBox) {
    for (int bit = 0; bit < 5; ++bit) {
        SCOPED_TRACE(bit);
        int i = 0;
        for (const auto& [name, column] : kBoxes) store(column, ((++i >> bit) & 1) ? 1 : 0);
        auto* f = open();
        i = 0;
        for (const auto& [name, column] : kBoxes) EXPECT_EQ(box(f, name)->isChecked(), ((++i >> bit) & 1) == 1) << name;
        f->Unload();
    }
}

TEST_F(SalesEntryControlsTest, LoadSelectsTheStoredOptionsAndSmsText) {
    struct Case {
        QVariant quickMode, billWise, numbering;
        const char *screen, *salesMan, *number;
    };
    const Case cases[] = {
        {1, 1, 1, "optBillEntryQuickMode", "optSalesManBillWiseYN", "optCommonNumber"},
        {2, 2, 2, "optBillEntryNormalMode", "optSalesManItemwiseYN", "optCounterWise"},
        {0, 0, 3, "optBillEntryNormalMode", "optSalesManItemwiseYN", "optSalesTypeWise"},
        {1, 1, 4, "optBillEntryQuickMode", "optSalesManBillWiseYN", "optCommonNumber"},
        {1, 1, 0, "optBillEntryQuickMode", "optSalesManBillWiseYN", "optCommonNumber"},
        {QVariant(), QVariant(), QVariant(), "optBillEntryNormalMode", "optSalesManItemwiseYN", "optCommonNumber"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        store("BillEntryQuickMode", c.quickMode);
        store("SalesManBillwiseYN", c.billWise);
        store("SalesNumberGeneration", c.numbering);
        auto* f = open();
        EXPECT_TRUE(option(f, c.screen)->isChecked());
        EXPECT_TRUE(option(f, c.salesMan)->isChecked());
        EXPECT_TRUE(option(f, c.number)->isChecked());
        f->Unload();
    }

    store("SalesSMSRequired", 1);
    store("SalesSMSMessage", "  Thank you,\nvisit again  ");
    auto* f = open();
    EXPECT_EQ(sms(f)->toPlainText(), "  Thank you,\nvisit again  ");
    EXPECT_FALSE(sms(f)->isHidden());
}

// Every control changed on screen: the Update writes what each shows.
TEST_F(SalesEntryControlsTest, UpdateWritesWhatTheScreenShows) {
    exec(
        "UPDATE CONTROLS SET SalesSMSRequired = 1, BatchNumberYN = 1, BillEntryQuickMode = 1, "
        "SalesManBillwiseYN = 1, SalesNumberGeneration = 1, SalesSMSMessage = 'old'");
    auto* f = open();
    for (const auto& [name, column] : kBoxes) {
        if (QString::fromLatin1(name) == "chkExpiryDateYN") continue;  // follows the batch box
        box(f, name)->setChecked(!box(f, name)->isChecked());
    }
    box(f, "chkSalesSMSRequired")->setChecked(true);
    box(f, "chkBatchNumberYN")->setChecked(true);
    box(f, "chkExpiryDateYN")->setChecked(true);
    option(f, "optBillEntryNormalMode")->setChecked(true);
    option(f, "optSalesManItemwiseYN")->setChecked(true);
    option(f, "optSalesTypeWise")->setChecked(true);
    sms(f)->setPlainText(" Thanks\nfor 'shopping' ");

    update(f);

    const Row after = controlsRow();
    EXPECT_EQ(after["BillEntryQuickMode"].toInt(), 2);
    EXPECT_EQ(after["SalesManBillwiseYN"].toInt(), 2);
    EXPECT_EQ(after["SalesNumberGeneration"].toInt(), 3);
    EXPECT_EQ(after["SalesSMSMessage"].toString(), " Thanks\nfor 'shopping' ");
    EXPECT_EQ(after["ExpDateYN"].toInt(), 1);
    for (const auto& [name, column] : kBoxes)
        EXPECT_EQ(after[column].toInt(), box(f, name)->isChecked() ? 1 : 0) << column;

    // The settings record took the new row; the form stays open with its values.
    EXPECT_EQ(CONTROLS.SalesNumberGeneration, 3);
    EXPECT_EQ(CONTROLS.AutoRateYN, box(f, "chkAutoRateYN")->isChecked());
    EXPECT_FALSE(f->isUnloaded());
    EXPECT_TRUE(option(f, "optSalesTypeWise")->isChecked());
}

TEST_F(SalesEntryControlsTest, OptionsAreSavedAsTheirNumbers) {
    store("BillEntryQuickMode", 0);
    store("SalesManBillwiseYN", 0);
    store("SalesNumberGeneration", 4);
    auto* f = open();
    update(f);
    EXPECT_EQ(scalar("SELECT BillEntryQuickMode FROM CONTROLS").toInt(), 2);
    EXPECT_EQ(scalar("SELECT SalesManBillwiseYN FROM CONTROLS").toInt(), 2);
    EXPECT_EQ(scalar("SELECT SalesNumberGeneration FROM CONTROLS").toInt(), 1);
    option(f, "optBillEntryQuickMode")->setChecked(true);
    option(f, "optCounterWise")->setChecked(true);
    // Pressing Update again writes again and says so again.
    update(f);
    EXPECT_EQ(scalar("SELECT BillEntryQuickMode FROM CONTROLS").toInt(), 1);
    EXPECT_EQ(scalar("SELECT SalesNumberGeneration FROM CONTROLS").toInt(), 2);
}

TEST_F(SalesEntryControlsTest, F10Updates) {
    auto* f = open();
    box(f, "chkLocationYN")->setChecked(true);
    messages.expect("Sucessfully Updated");
    QTest::keyClick(box(f, "chkLocationYN"), Qt::Key_F10);
    EXPECT_EQ(scalar("SELECT LocationYN FROM CONTROLS").toInt(), 1);
}

TEST_F(SalesEntryControlsTest, CloseAsksFirstAndF4ClosesAtOnce) {
    QPointer<frmSalesEntryControls> f = open();
    messages.expect("Are you sure to Exit ?", vbNo);
    QTest::keyClick(box(f, "chkAutoRateYN"), Qt::Key_Escape);
    ASSERT_FALSE(f->isUnloaded());
    EXPECT_EQ(messages.shown().back().title, "Sales Entry Controls");
    messages.expect("Are you sure to Exit ?", vbNo);
    QTest::mouseClick(control<QPushButton>(f, "btnCancel"), Qt::LeftButton);
    ASSERT_FALSE(f->isUnloaded());
    messages.expect("Are you sure to Exit ?", vbYes);
    QTest::mouseClick(control<QPushButton>(f, "btnCancel"), Qt::LeftButton);
    EXPECT_TRUE(f->isUnloaded());

    QPointer<frmSalesEntryControls> g = open();
    QTest::keyClick(box(g, "chkAutoRateYN"), Qt::Key_F4);
    EXPECT_TRUE(g->isUnloaded());
}

TEST_F(SalesEntryControlsTest, BatchBoxRulesTheExpiryBoxButNotAtLoad) {
    exec("UPDATE CONTROLS SET BatchNumberYN = 0, ExpDateYN = 1");
    auto* f = open();
    QCheckBox* batch = box(f, "chkBatchNumberYN");
    QCheckBox* expiry = box(f, "chkExpiryDateYN");
    EXPECT_FALSE(batch->isChecked());
    EXPECT_TRUE(expiry->isChecked());
    EXPECT_TRUE(expiry->isEnabled());

    batch->setChecked(true);
    batch->setChecked(false);
    EXPECT_FALSE(expiry->isChecked());
    EXPECT_FALSE(expiry->isEnabled());
    batch->setChecked(true);
    EXPECT_TRUE(expiry->isEnabled());
    EXPECT_FALSE(expiry->isChecked());
}

TEST_F(SalesEntryControlsTest, SalesManFrameAndRewardButtonFollowTheirBoxes) {
    for (int on = 0; on < 2; ++on) {
        SCOPED_TRACE(on);
        exec("UPDATE CONTROLS SET SalesManYN = ?, SoftAddPrint = ?", {on, on});
        auto* f = open();
        auto* frame = control<QGroupBox>(f, "fraSalesManEntry");
        auto* reward = control<QPushButton>(f, "cmdRewardEntry");
        EXPECT_EQ(frame->isVisible(), on == 1);
        EXPECT_EQ(reward->isVisible(), on == 1);
        box(f, "chkSalesManYN")->click();
        box(f, "chkSoftAddPrint")->click();
        EXPECT_EQ(frame->isVisible(), on == 0);
        EXPECT_EQ(reward->isVisible(), on == 0);
        f->Unload();
    }
}

TEST_F(SalesEntryControlsTest, SmsBoxHidesWithItsSwitch) {
    // Off at load: the text is dropped, so the next Update stores an empty text.
    exec("UPDATE CONTROLS SET SalesSMSRequired = 0, SalesSMSMessage = 'kept'");
    auto* f = open();
    EXPECT_TRUE(sms(f)->isHidden());
    EXPECT_TRUE(control<QLabel>(f, "lblSalesSMSMessage")->isHidden());
    EXPECT_EQ(sms(f)->toPlainText(), "");
    update(f);
    EXPECT_EQ(scalar("SELECT SalesSMSMessage FROM CONTROLS").toString(), "");
    f->Unload();

    // Switched off while open: only hidden, and its text is stored.
    exec("UPDATE CONTROLS SET SalesSMSRequired = 1, SalesSMSMessage = 'kept'");
    f = open();
    box(f, "chkSalesSMSRequired")->click();
    EXPECT_TRUE(sms(f)->isHidden());
    update(f);
    EXPECT_EQ(scalar("SELECT SalesSMSMessage FROM CONTROLS").toString(), "kept");
}

TEST_F(SalesEntryControlsTest, SmsBoxTakesLinesButNoApostropheAnd160Characters) {
    store("SalesSMSRequired", 1);
    auto* f = open();
    QTextEdit* text = sms(f);
    text->setFocus();
    QTest::keyClicks(text, "Ram's");
    QTest::keyClick(text, Qt::Key_Return);
    QTest::keyClicks(text, "ok");
    EXPECT_EQ(text->toPlainText(), "Rams\nok");
    EXPECT_TRUE(text->hasFocus());

    text->clear();
    QTest::keyClicks(text, QString(159, QLatin1Char('a')) + "bc");
    EXPECT_EQ(text->toPlainText(), QString(159, QLatin1Char('a')) + "b");
    // A paste in the middle keeps what fits.
    text->clear();
    QTest::keyClicks(text, QString(150, QLatin1Char('a')));
    QTextCursor cursor = text->textCursor();
    cursor.setPosition(10);
    text->setTextCursor(cursor);
    text->insertPlainText(QString(20, QLatin1Char('x')));
    EXPECT_EQ(text->toPlainText(), QString(10, 'a') + QString(10, 'x') + QString(140, 'a'));
}

TEST_F(SalesEntryControlsTest, NullsLeaveTheOtherFieldsLoaded) {
    int i = 0;
    for (const auto& [name, column] : kBoxes) store(column, (i++ % 3 == 0) ? QVariant() : QVariant(1));
    exec(
        "UPDATE CONTROLS SET SalesNumberGeneration = NULL, BillEntryQuickMode = 1, SalesManBillwiseYN = NULL, "
        "SalesSMSMessage = NULL");
    auto* f = open();
    i = 0;
    for (const auto& [name, column] : kBoxes) EXPECT_EQ(box(f, name)->isChecked(), i++ % 3 != 0) << name;
    EXPECT_TRUE(option(f, "optCommonNumber")->isChecked());
    EXPECT_TRUE(option(f, "optBillEntryQuickMode")->isChecked());
    EXPECT_TRUE(option(f, "optSalesManItemwiseYN")->isChecked());
    EXPECT_EQ(sms(f)->toPlainText(), "");
}

TEST_F(SalesEntryControlsTest, CtrlTOpensThePasswordPromptForAnAdministratorOnly) {
    QStringList built;
    setFormFactory([&](const QString& name) {
        built << name;
        return new KForm(name);
    });
    auto* f = open();
    gUserType = 2;
    messages.expect(" Access Denied");
    QTest::keyClick(box(f, "chkAutoRateYN"), Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(messages.shown().back().title, "Warning");
    EXPECT_EQ(messages.shown().back().icon(), MsgIcon::Critical);
    EXPECT_TRUE(built.isEmpty());
    EXPECT_EQ(gPassPromptTarget, 0);

    gUserType = 1;
    QTest::keyClick(box(f, "chkAutoRateYN"), Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(built, QStringList{"frmPassPrompt"});
    EXPECT_EQ(gPassPromptTarget, 3);
    KForm* prompt = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "frmPassPrompt") prompt = qobject_cast<KForm*>(w);
    ASSERT_NE(prompt, nullptr);
    EXPECT_TRUE(prompt->isVisible());
    EXPECT_FALSE(prompt->isShownModal());
    EXPECT_FALSE(f->isUnloaded());
    setFormFactory(nullptr);
}

TEST_F(SalesEntryControlsTest, RewardButtonOpensTheRewardMasterModally) {
    setFormFactory([](const QString& name) { return new KForm(name); });
    store("SoftAddPrint", 1);
    auto* f = open();
    QString shown;
    onModal([&](QWidget* form) {
        shown = form->objectName();
        static_cast<KForm*>(form)->Unload();
    });
    QTest::mouseClick(control<QPushButton>(f, "cmdRewardEntry"), Qt::LeftButton);
    EXPECT_EQ(shown, "frmRewardPoints");
    setFormFactory(nullptr);
}

TEST_F(SalesEntryControlsTest, WithoutASettingsRowTheInitialStateStays) {
    exec("DELETE FROM CONTROLS");
    auto* f = open();
    EXPECT_TRUE(option(f, "optCommonNumber")->isChecked());
    EXPECT_TRUE(option(f, "optSalesManBillWiseYN")->isChecked());
    EXPECT_TRUE(option(f, "optBillEntryQuickMode")->isChecked());
    EXPECT_FALSE(box(f, "chkAutoRateYN")->isChecked());
}

}  // namespace
}  // namespace kavrol::test
