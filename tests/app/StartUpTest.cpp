#include <QFile>
#include <QFileInfo>

#include "app/StartUp.h"
#include "app/frmMainKD.h"
#include "support/Fixture.h"

namespace kavrol::test {
namespace {

class StartUpTest : public KavrolTest {
protected:
    void SetUp() override {
        KavrolTest::SetUp();
        if (onServer()) GTEST_SKIP() << "the data file is the embedded back end's";
        // Start from an empty data folder, as a fresh installation does.
        gConnection.Close();
        home = folder() + "/home";
        QDir().mkpath(home);
        qputenv("KAVROL_HOME", home.toUtf8());
    }
    QString home;
};

TEST_F(StartUpTest, MakesTheDataFileWhenThereIsNoneAndOpensTheMainWindow) {
    frmMainKD* main = Start_Program({.createDataFile = true});
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->windowTitle(), "Kavrol");
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(gMainForm.data(), main);

    const QString file = home + "/Kavrol.db";
    EXPECT_EQ(gDataFile, file);
    ASSERT_TRUE(QFileInfo::exists(file));
    EXPECT_EQ(QFile(file).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup |
                                           QFileDevice::WriteOther),
              QFileDevice::Permissions());
    EXPECT_TRUE(gConnection.isOpen());
    EXPECT_EQ(gUserCode, 100001);
    EXPECT_EQ(gWorkingDate, QDate::currentDate());

    // Every table is there, with the single rows a new data file ships with.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table'").toInt(), 80);
    for (const char* table : {"CONTROLS", "COMPANY", "CODING", "CODINGTRANS", "COMSETTINGS"})
        EXPECT_EQ(scalar(QString("SELECT COUNT(*) FROM %1").arg(table)).toInt(), 1) << table;
    EXPECT_EQ(scalar("SELECT DataUpdated FROM COMPANY").toInt(), 0);
    EXPECT_EQ(scalar("SELECT UserType FROM USERRIGHTS WHERE UserCode = 100001").toInt(), 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ACCMASTER WHERE AcCode IN (20001, 20003, 20004, 20009, 20010, 20101, 20102)")
                  .toInt(),
              7);
    EXPECT_GE(scalar("SELECT VAT FROM CODING").toInt(), 100);
    for (const char* column : {"NormalBill", "PharmaBill", "ZeroValueDisplay", "LinesBetweenBills",
                               "SalesNumberGeneration", "OrderBillYN", "CounterYN", "AutoCounterYN"})
        EXPECT_FALSE(query(QString("SELECT %1 FROM CONTROLS").arg(column))[0].isNull()) << column;

    // A second start finds the file and leaves it as it is.
    exec("UPDATE COMPANY SET CoName = 'KEPT'");
    Shut_Down();
    ASSERT_NE(Start_Program({.createDataFile = true}), nullptr);
    EXPECT_EQ(scalar("SELECT CoName FROM COMPANY").toString(), "KEPT");
}

TEST_F(StartUpTest, WithoutADataFileStartUpStopsWithAMessage) {
    messages.expect("The data file could not be opened");
    EXPECT_EQ(Start_Program({}), nullptr);
    EXPECT_FALSE(QFileInfo::exists(home + "/Kavrol.db"));
    EXPECT_FALSE(gConnection.isOpen());
}

TEST_F(StartUpTest, AFileThatIsNoDataFileIsRefused) {
    QFile junk(home + "/Kavrol.db");
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray(4096, 'x'));
    junk.close();
    messages.expect("The data file could not be opened");
    EXPECT_EQ(Start_Program({.createDataFile = true}), nullptr);
    EXPECT_FALSE(gConnection.isOpen());
}

}  // namespace
}  // namespace kavrol::test
