#include <QRegularExpression>

#include "core/Err.h"
#include "support/Fixture.h"

namespace kavrol::test {
namespace {

class ErrorHandlerTest : public KavrolTest {
  protected:
    void raise(long number, const QString& description, const QString& object, const QString& procedure) {
        Err.Number = number;
        Err.Source = "Test";
        Err.Description = description;
        ErrorHandler(object, procedure);
        EXPECT_EQ(Err.Number, 0) << "the error state is cleared";
    }
    int rows() { return scalar("SELECT COUNT(*) FROM ERRENTRY").toInt(); }
};

TEST_F(ErrorHandlerTest, WritesOneRowWithTheWorkingDateTheClockAndTheUser) {
    gWorkingDate = QDate(2026, 3, 9);
    raise(11, "Division by zero in 'rate'", "frmSales", "btnSave_Click");
    Recordset rs = query("SELECT * FROM ERRENTRY");
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs["ErrNo"].toInt(), 11);
    EXPECT_EQ(rs["ErrDate"].toDate(), QDate(2026, 3, 9));
    EXPECT_TRUE(
        QRegularExpression("^([01][0-9]|2[0-3]):[0-5][0-9]:[0-5][0-9]$").match(rs["ErrTime"].toString()).hasMatch());
    EXPECT_EQ(rs["ErrDescription"].toString(), "Division by zero in `rate`");
    EXPECT_EQ(rs["FormName"].toString(), "frmSales");
    EXPECT_EQ(rs["ModuleName"].toString(), "btnSave_Click");
    EXPECT_EQ(rs["UserCode"].toInt(), 100001);  // nobody has logged in yet
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(ErrorHandlerTest, LogsADescriptionOncePerDayAndObject) {
    gWorkingDate = QDate(2026, 3, 9);
    raise(11, "It's broken", "frmSales", "Form_Load");
    raise(13, "It's broken", "frmSales", "btnSave_Click");  // other procedure and number: same entry
    EXPECT_EQ(rows(), 1);
    raise(11, "It's broken", "frmPurchase", "Form_Load");  // other object
    EXPECT_EQ(rows(), 2);
    raise(11, "Something else", "frmSales", "Form_Load");
    EXPECT_EQ(rows(), 3);
    gWorkingDate = QDate(2026, 3, 10);  // the working date moved on
    gUserCode = 100004;
    raise(11, "It's broken", "frmSales", "Form_Load");
    EXPECT_EQ(rows(), 4);
    EXPECT_EQ(scalar("SELECT UserCode FROM ERRENTRY WHERE ErrDate = ?", {QDate(2026, 3, 10)}).toInt(), 100004);
}

TEST_F(ErrorHandlerTest, LeavesTheSharedLoopCounterAlone) {
    gLoopIndex = 42;
    raise(5, "inside a loop", "modSales", "Cal_Total");
    EXPECT_EQ(gLoopIndex, 42);
}

TEST_F(ErrorHandlerTest, GuardedProceduresEndWithTheirDefaultAndLogUnderTheirNames) {
    int result = guarded("modGenCoding", "Gen_Code", -1,
                         []() -> int { raiseError(kErrTypeMismatch, "Kavrol", "Type mismatch"); });
    EXPECT_EQ(result, -1);
    EXPECT_EQ(scalar("SELECT ModuleName FROM ERRENTRY WHERE FormName = 'modGenCoding'").toString(), "Gen_Code");
}

TEST_F(ErrorHandlerTest, AFailedLoggingIsShownToUsersByItsOwnDescription) {
    gConnection.Close();
    gUserCode = 100002;
    messages.expect("UnHandled Error Occured\r\nOperation is not allowed when the object is closed.");
    raise(11, "the original error", "frmSales", "Form_Load");
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].title, "Error");
    EXPECT_EQ(messages.shown()[0].icon(), MsgIcon::Critical);
    EXPECT_FALSE(messages.shown()[0].prompt.contains("the original error"));

    // The built-in administrator sees the number and the description, titled with the failure's source.
    gUserCode = 100001;
    messages.expect("3704 Operation is not allowed when the object is closed.");
    raise(11, "the original error", "frmSales", "Form_Load");
    EXPECT_EQ(messages.shown()[1].title, "Kavrol.Connection");
    EXPECT_EQ(messages.shown()[1].icon(), MsgIcon::None);
    gConnection.Open(gConnectionString, gDbUser, gDbPassword);
}

TEST_F(ErrorHandlerTest, ADriverFailureWhileLoggingShowsNothing) {
    exec("DROP TABLE ERRENTRY");
    gUserCode = 100002;
    raise(11, "the original error", "frmSales", "Form_Load");  // the script fails on any message
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(ErrorHandlerTest, AnErrorDuringARolledBackSaveIsStillLogged) {
    {
        DbTransaction save(gConnection);
        exec("INSERT INTO STATEMASTER (StateCode, StateName) VALUES (1000, 'X')");
        raise(5, "save failed", "frmSales", "Save_Sales");
    }
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM STATEMASTER WHERE StateCode = 1000").toInt(), 0);
    EXPECT_EQ(rows(), 1);
}

}  // namespace
}  // namespace kavrol::test
