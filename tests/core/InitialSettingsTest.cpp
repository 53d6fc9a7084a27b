#include <QWidget>
#include <functional>

#include "core/Settings.h"
#include "platform/Printer.h"
#include "platform/Program.h"
#include "support/FakePrinters.h"
#include "support/Fixture.h"
#include "support/Rows.h"

namespace kavrol::test {
namespace {

class InitialSettingsTest : public KavrolTest {
  protected:
    void SetUp() override {
        KavrolTest::SetUp();
        previousEnd_ = setEndHandler([this](int) { ++programEnds; });
    }
    void TearDown() override {
        setEndHandler(previousEnd_);
        KavrolTest::TearDown();
    }
    void store(const QString& column, const QVariant& value) {
        exec(QStringLiteral("UPDATE CONTROLS SET %1 = ?").arg(column), {value});
    }
    int programEnds = 0;

  private:
    EndHandler previousEnd_;
};

const QVariant Null;

struct LoadCase {
    const char* column;
    QVariant stored;
    std::function<QVariant()> loaded;
    QVariant expected;
};

#define MEMBER(m) [] { return QVariant::fromValue(m); }

TEST_F(InitialSettingsTest, EachColumnLoadsByItsRule) {
    const std::vector<LoadCase> cases = {
        // On only when the column holds 1.
        {"AutoRateYN", 1, MEMBER(CONTROLS.AutoRateYN), true},
        {"AutoRateYN", 0, MEMBER(CONTROLS.AutoRateYN), false},
        {"AutoRateYN", 2, MEMBER(CONTROLS.AutoRateYN), false},
        {"AutoRateYN", -1, MEMBER(CONTROLS.AutoRateYN), false},
        {"AutoRateYN", Null, MEMBER(CONTROLS.AutoRateYN), false},
        {"AutoRateYN", "abc", MEMBER(CONTROLS.AutoRateYN), false},
        {"DMPYN", 1, MEMBER(CONTROLS.DMPYN), true},
        {"DMPYN", 0, MEMBER(CONTROLS.DMPYN), false},
        {"BillEntryQuickMode", 1, MEMBER(CONTROLS.BillEntryQuickMode), true},
        {"BillEntryQuickMode", 2, MEMBER(CONTROLS.BillEntryQuickMode), false},
        {"ProcessType", 2, MEMBER(CONTROLS.ProcessType), false},
        {"SalesManBillwiseYN", 1, MEMBER(CONTROLS.SalesManBillwiseYN), true},
        {"TaxType", 1, MEMBER(CONTROLS.TaxType), true},
        {"SoftAddPrint", 1, MEMBER(CONTROLS.SoftAddPrint), true},
        {"LocationReferencePrint", 1, MEMBER(CONTROLS.LocationReferencePrint), true},
        // On when above 0: the tax-slot switches and packing and forwarding.
        {"SalesTax01YN", 2, MEMBER(CONTROLS.SalesTax01YN), true},
        {"SalesTax01YN", 0, MEMBER(CONTROLS.SalesTax01YN), false},
        {"SalesTax07YN", -1, MEMBER(CONTROLS.SalesTax07YN), false},
        {"SalesTax07YN", Null, MEMBER(CONTROLS.SalesTax07YN), false},
        {"SalesOtherCharges02YN", 1, MEMBER(CONTROLS.SalesOtherCharges02YN), true},
        {"PFChargesYN", 3, MEMBER(CONTROLS.PFChargesYN), true},
        {"PFChargesYN", "x", MEMBER(CONTROLS.PFChargesYN), false},
        // The value when above 0, else the default; halves go to the even neighbour.
        {"PageLength", 0, MEMBER(CONTROLS.PageLength), short(50)},
        {"PageLength", -5, MEMBER(CONTROLS.PageLength), short(50)},
        {"PageLength", Null, MEMBER(CONTROLS.PageLength), short(50)},
        {"PageLength", 12.5, MEMBER(CONTROLS.PageLength), short(12)},
        {"PageLength", 13.5, MEMBER(CONTROLS.PageLength), short(14)},
        {"PageLength", 66, MEMBER(CONTROLS.PageLength), short(66)},
        {"PageLength", "long", MEMBER(CONTROLS.PageLength), short(50)},
        {"PageLength", 40000, MEMBER(CONTROLS.PageLength), short(50)},
        {"EjectLength", Null, MEMBER(CONTROLS.EjectLength), short(0)},
        {"EjectLength", 3, MEMBER(CONTROLS.EjectLength), short(3)},
        {"ColumnSpace", 0, MEMBER(CONTROLS.ColumnSpace), short(2)},
        {"ColumnSpace", 4, MEMBER(CONTROLS.ColumnSpace), short(4)},
        {"SpaceBetweenColumns", Null, MEMBER(CONTROLS.SpaceBetweenColumns), short(0)},
        {"ItemNameColWidth", 15, MEMBER(CONTROLS.ItemNameColWidth), short(15)},
        // Whole numbers; a Null or a value that does not fit loads as the column's default.
        {"NormalBill", 1, MEMBER(CONTROLS.NormalBill), 1},
        {"NormalBill", Null, MEMBER(CONTROLS.NormalBill), 0},
        {"PharmaBill", 3, MEMBER(CONTROLS.PharmaBill), 3},
        {"ZeroValueDisplay", 1, MEMBER(CONTROLS.ZeroValueDisplay), 1},
        {"ZeroValueDisplay", "yes", MEMBER(CONTROLS.ZeroValueDisplay), 0},
        {"LinesBetweenBills", 2.5, MEMBER(CONTROLS.LinesBetweenBills), short(2)},
        {"LinesBetweenBills", 70000, MEMBER(CONTROLS.LinesBetweenBills), short(0)},
        {"SalesNumberGeneration", 3, MEMBER(CONTROLS.SalesNumberGeneration), short(3)},
        {"SalesNumberGeneration", Null, MEMBER(CONTROLS.SalesNumberGeneration), short(1)},
        // Texts as stored, Null giving the column's default.
        {"SalesSMSMessage", "  Thank you  ", MEMBER(CONTROLS.SalesSMSMessage), "  Thank you  "},
        {"SalesSMSMessage", Null, MEMBER(CONTROLS.SalesSMSMessage), ""},
        {"SalesTaxLabel03", Null, MEMBER(CONTROLS.SalesTaxLabel03), "TaxLabel03"},
        {"SalesTaxLabel03", "", MEMBER(CONTROLS.SalesTaxLabel03), ""},
        {"SalesTaxLabel01", "VAT", MEMBER(CONTROLS.SalesTaxLabel01), "VAT"},
        {"SalesOtherChargesLabel02", Null, MEMBER(CONTROLS.SalesOtherChargesLabel02), "TaxLabel02"},
        {"RefNo", "", MEMBER(CONTROLS.RefNo), "Batch No"},
        {"RefNo", Null, MEMBER(CONTROLS.RefNo), "Batch No"},
        {"RefNo", "Lot No", MEMBER(CONTROLS.RefNo), "Lot No"},
        // The printers and the drawer code, each from its own column, never from the print texts.
        {"FootNoteMessage", Null, MEMBER(CONTROLS.FootNoteMessage), ""},
        {"FootNoteMessage", "Thank You", MEMBER(CONTROLS.FootNoteMessage), "Thank You"},
        {"FootNoteMessage", "Thank You", MEMBER(gDefaultPrinter), "PRINTER"},
        {"DefaultPrinterName", Null, MEMBER(gDefaultPrinter), "PRINTER"},
        {"DefaultPrinterName", "Counter", MEMBER(gDefaultPrinter), "Counter"},
        {"DefaultPrinterName", "Counter", MEMBER(CONTROLS.FootNoteMessage), "Thank You"},
        {"InvoiceHeading", Null, MEMBER(CONTROLS.InvoiceHeading), ""},
        {"InvoiceHeading", "TAX INVOICE", MEMBER(CONTROLS.InvoiceHeading), "TAX INVOICE"},
        {"InvoiceHeading", "TAX INVOICE", MEMBER(gCashDrawerCode), "Chr(27)"},
        {"CashDrawerCode", Null, MEMBER(gCashDrawerCode), "Chr(27)"},
        {"CashDrawerCode", "Chr$(27); Chr$(112)", MEMBER(gCashDrawerCode), "Chr$(27); Chr$(112)"},
        {"CashDrawerCode", "Chr$(27); Chr$(112)", MEMBER(CONTROLS.InvoiceHeading), "TAX INVOICE"},
        {"SoftAddMessage", "Kavrol Billing", MEMBER(gKOTPrinter), "KOT"},
        {"KOTPrinterName", Null, MEMBER(gKOTPrinter), "KOT"},
        {"KOTPrinterName", "Kitchen", MEMBER(gKOTPrinter), "Kitchen"},
        // Off whatever the column holds.
        {"GodownRequired", 1, MEMBER(CONTROLS.GodownRequired), false},
    };
    for (const LoadCase& c : cases) {
        // A server refuses text in a number column and rounds a fraction stored in a whole-number one;
        // those cases exist only in the embedded file.
        if (onServer()) {
            bool textInNumber = false, fractionInWhole = false;
            for (const SchemaColumn& col : schemaColumns("CONTROLS")) {
                if (col.name.compare(QLatin1String(c.column), Qt::CaseInsensitive) != 0) continue;
                textInNumber = !col.isText() && c.stored.typeId() == QMetaType::QString;
                fractionInWhole = col.type == "INTEGER" && c.stored.typeId() == QMetaType::Double;
            }
            if (textInNumber || fractionInWhole) continue;
        }
        SCOPED_TRACE(
            QStringLiteral("%1 = %2").arg(c.column, c.stored.isNull() ? "Null" : c.stored.toString()).toStdString());
        store(c.column, c.stored);
        resetSettings();
        Initial_Settings();
        EXPECT_EQ(c.loaded(), c.expected);
    }
    EXPECT_EQ(programEnds, 0);
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(InitialSettingsTest, ARowOfNullsLoadsEveryDefaultAndTheProgramGoesOn) {
    const Recordset row = query("SELECT * FROM CONTROLS");
    for (int i = 0; i < row.FieldCount(); ++i) store(row.FieldName(i), Null);
    CONTROLS.AutoRateYN = true;

    Initial_Settings();

    EXPECT_EQ(programEnds, 0);
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_FALSE(CONTROLS.AutoRateYN);
    EXPECT_EQ(CONTROLS.NormalBill, 0);
    EXPECT_EQ(CONTROLS.PharmaBill, 0);
    EXPECT_EQ(CONTROLS.LinesBetweenBills, 0);
    EXPECT_EQ(CONTROLS.SalesNumberGeneration, 1);
    EXPECT_EQ(CONTROLS.PageLength, 50);
    EXPECT_EQ(CONTROLS.ColumnSpace, 2);
    EXPECT_EQ(CONTROLS.SalesTaxLabel05, "TaxLabel05");
    EXPECT_EQ(CONTROLS.SalesOtherChargesLabel03, "TaxLabel03");
    EXPECT_EQ(CONTROLS.RefNo, "Batch No");
    EXPECT_EQ(gDefaultPrinter, "PRINTER");
    EXPECT_EQ(gKOTPrinter, "KOT");
    EXPECT_EQ(gCashDrawerCode, "Chr(27)");
}

TEST_F(InitialSettingsTest, DerivedGlobalsFollowTheRow) {
    Initial_Settings();
    EXPECT_TRUE(gPrintToPort);
    EXPECT_EQ(gPrintLeftMargin, 1);
    EXPECT_EQ(gPrintRightMargin, 1);
    EXPECT_EQ(gHeadingGapLines, 2);
    EXPECT_EQ(gReportWidth, 78);
    EXPECT_EQ(gProductForm, "frmProductNormal");

    store("DoubleColumnPrint", 1);
    store("RetrieveDCYN", 1);
    gReportWidth = 40;  // a report's own width is put back by the next load
    Initial_Settings();
    EXPECT_EQ(gReportWidth, 128);
    EXPECT_EQ(gProductForm, "frmProductQuick");
}

TEST_F(InitialSettingsTest, WithoutASettingsRowMembersKeepTheirValuesAndMessagingStillLoads) {
    exec("DELETE FROM CONTROLS");
    exec(
        "INSERT INTO SMSSETTINGS (SMSGatewayName, SMSUserName, SMSPassword, SMSSenderID) VALUES ('gw', 'shop', "
        "'s3cret', NULL)");
    CONTROLS.RoundYN = true;
    gDefaultPrinter = "Counter";

    Initial_Settings();

    EXPECT_EQ(programEnds, 0);
    EXPECT_TRUE(CONTROLS.RoundYN);
    EXPECT_EQ(gDefaultPrinter, "Counter");
    EXPECT_EQ(gReportWidth, 78);
    EXPECT_EQ(gProductForm, "frmProductNormal");
    EXPECT_EQ(SMSSETTINGS.SMSUserName, "shop");
    EXPECT_EQ(SMSSETTINGS.SMSPassword, "s3cret");
    EXPECT_EQ(SMSSETTINGS.SMSSenderID, "");
}

TEST_F(InitialSettingsTest, EmailSettingsLoadWithNullsAsEmptyOrZero) {
    exec(
        "INSERT INTO EMAILSETTINGS (SMTPServerName, SMTPUserName, SMTPPassword, SMTPPortNumber, SMTPSSLRequired, "
        "POP3ServerName, POP3PortNumber, POP3SSLRequired, EmailCCRequired, EmailCCAddress, EmailBCCRequired, "
        "EmailBCCAddress, EmailSenderID) VALUES ('smtp.example.in', 'shop', 'pw', 50025, 1, NULL, NULL, 0, 1, "
        "'cc@example.in', NULL, NULL, 'Shop')");
    Initial_Settings();
    EXPECT_EQ(EMAILSETTINGS.SMTPServerName, "smtp.example.in");
    EXPECT_EQ(EMAILSETTINGS.SMTPPassword, "pw");
    EXPECT_EQ(EMAILSETTINGS.SMTPPortNumber, 50025);
    EXPECT_EQ(EMAILSETTINGS.SMTPSSLRequired, 1);
    EXPECT_EQ(EMAILSETTINGS.POP3ServerName, "");
    EXPECT_EQ(EMAILSETTINGS.POP3PortNumber, 0);
    EXPECT_EQ(EMAILSETTINGS.EmailCCRequired, 1);
    EXPECT_EQ(EMAILSETTINGS.EmailCCAddress, "cc@example.in");
    EXPECT_EQ(EMAILSETTINGS.EmailBCCRequired, 0);
    EXPECT_EQ(EMAILSETTINGS.EmailSenderID, "Shop");
}

TEST_F(InitialSettingsTest, TheDefaultPrinterIsChosenByItsExactDeviceName) {
    FakePrinters printers;
    printers.installed = {"PDF", "Office", "Counter"};
    setCurrentPrinterName("PDF");

    store("DefaultPrinterName", "office");  // names are compared with case
    Initial_Settings();
    EXPECT_EQ(currentPrinterName(), "PDF");

    store("DefaultPrinterName", "Office");
    Initial_Settings();
    EXPECT_EQ(currentPrinterName(), "Office");

    store("DefaultPrinterName", Null);  // "PRINTER": no such printer, the current one stays
    Initial_Settings();
    EXPECT_EQ(currentPrinterName(), "Office");
}

class RestrictableMainWindow : public QWidget, public SettingsMainWindow {
  public:
    void disableDataEntryControls() override { ++narrowed; }
    int narrowed = 0;
};

TEST_F(InitialSettingsTest, ADataEntryUserGetsTheMainWindowNarrowed) {
    auto* window = new RestrictableMainWindow;
    gMainForm = window;
    gUserType = 1;
    Initial_Settings();
    EXPECT_EQ(window->narrowed, 0);
    gUserType = 3;
    Initial_Settings();
    EXPECT_EQ(window->narrowed, 1);
    EXPECT_EQ(programEnds, 0);
}

TEST_F(InitialSettingsTest, AFailureIsShownLoggedAndEndsTheProgram) {
    struct Case {
        const char* what;
        std::function<void()> breakIt;
    };
    const std::vector<Case> cases = {
        {"a main window that cannot be narrowed",
         [] {
             gMainForm = new QWidget;
             gUserType = 3;
         }},
        {"a missing table", [this] { exec("DROP TABLE EMAILSETTINGS"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!gConnection.isOpen()) gConnection.Open(gConnectionString, gDbUser, gDbPassword);
        exec("DELETE FROM ERRENTRY");
        exec("INSERT INTO SMSSETTINGS (SMSUserName, SMSPassword) VALUES ('shop', 's3cret')");
        store("AutoRateYN", 1);
        resetSettings();
        programEnds = 0;
        gUserType = 1;
        gMainForm = nullptr;
        c.breakIt();
        messages.expect("Kavrol unable to initialize the settings, ");

        Initial_Settings();

        ASSERT_EQ(messages.shown().size(), 1u);
        EXPECT_EQ(messages.shown().back().title, "Kavrol Warning");
        EXPECT_EQ(messages.shown().back().icon(), MsgIcon::Critical);
        messages.clear();
        EXPECT_EQ(programEnds, 1);
        EXPECT_FALSE(gConnection.isOpen());
        EXPECT_TRUE(CONTROLS.AutoRateYN) << "members copied before the failure keep their values";

        gConnection.Open(gConnectionString, gDbUser, gDbPassword);
        const Recordset log = query("SELECT FormName, ModuleName, ErrDescription FROM ERRENTRY");
        ASSERT_EQ(log.RecordCount(), 1);
        EXPECT_EQ(log["FormName"].text(), "Public_Dec");
        EXPECT_EQ(log["ModuleName"].text(), "Initial_Settings");
        EXPECT_FALSE(log["ErrDescription"].text().contains("s3cret"));
        exec("DELETE FROM SMSSETTINGS");
    }
}

}  // namespace
}  // namespace kavrol::test
