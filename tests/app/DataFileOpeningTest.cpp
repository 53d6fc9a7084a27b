#include <QFile>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlRecord>

#include "ShellFixture.h"
#include "app/StartUp.h"
#include "app/frmSplashKD.h"
#include "core/SchemaUpgrade.h"
#include "core/Settings.h"

namespace kavrol::test {
namespace {

class DataFileOpeningTest : public ShellTest {
  protected:
    // Starts the program on the data file the test prepared, as a user does.
    frmSplashKD* start() {
        gConnection.Close();
        return startKavrol({});
    }
    void reopen() {
        gConnection.Close();
        gConnection.Open(gConnectionString, gDbUser, gDbPassword);
    }
    QSqlDatabase db() const { return QSqlDatabase::database(gConnection.name(), false); }

    QStringList schemaIndexes() {
        QStringList names;
        Recordset rs =
            query(gConnection.isSQLite() ? "SELECT name FROM sqlite_master WHERE type = 'index' AND name LIKE 'ix%'"
                                         : "SELECT indexname FROM pg_indexes WHERE schemaname = current_schema() "
                                           "AND indexname LIKE 'ix%'");
        for (; !rs.eof(); rs.MoveNext()) names << rs[0].text();
        return names;
    }

    // Makes the test's data file one that an earlier version made: the tables and columns every data file
    // has had and nothing the schema added since, without the indexes and without the key of DCITEMS (as
    // if those came later too), and without one whole table.
    void makeAnOlderDataFile() {
        for (const QString& index : schemaIndexes()) exec("DROP INDEX " + index);
        QHash<QString, QSet<QString>> baseline;
        for (const BaselineTable& t : baselineTables())
            for (const QString& c : t.columns) baseline[t.name.toUpper()].insert(c.toUpper());
        for (const QString& table : db().tables()) {
            if (!baseline.contains(table.toUpper())) {
                exec("DROP TABLE " + table);
                continue;
            }
            const QSqlRecord record = db().record(table);
            for (int i = 0; i < record.count(); ++i)
                if (!baseline[table.toUpper()].contains(record.fieldName(i).toUpper()))
                    exec(QString("ALTER TABLE %1 DROP COLUMN %2").arg(table, record.fieldName(i)));
        }
        if (gConnection.isSQLite()) {
            exec("CREATE TABLE dcitems_old AS SELECT * FROM DCITEMS");
            exec("DROP TABLE DCITEMS");
            exec("ALTER TABLE dcitems_old RENAME TO DCITEMS");
        } else {
            exec("ALTER TABLE DCITEMS DROP CONSTRAINT dcitems_pkey");
        }
        exec("DROP TABLE VATCATEGORY");
        ASSERT_FALSE(gConnection.hasColumn("CONTROLS", "DefaultPrinterName"));
    }

    // Every row of every table an older file has, as text, in an order of their own.
    QMap<QString, QStringList> contents() {
        QMap<QString, QStringList> all;
        for (const BaselineTable& t : baselineTables()) {
            if (!gConnection.hasTable(t.name)) continue;
            QStringList rows;
            for (Recordset rs = query("SELECT * FROM " + t.name); !rs.eof(); rs.MoveNext()) {
                QStringList values;
                for (const QString& c : t.columns) values << rs[c].text();
                rows << values.join(QLatin1Char('|'));
            }
            rows.sort();
            all.insert(t.name, rows);
        }
        return all;
    }
};

TEST_F(DataFileOpeningTest, AnOlderDataFileGainsWhatTheSchemaAddsWhenOpenedWithItsRowsIntact) {
    const QStringList indexes = schemaIndexes();
    const int vatCategories = scalar("SELECT COUNT(*) FROM VATCATEGORY").toInt();
    ASSERT_GT(vatCategories, 0);
    makeAnOlderDataFile();
    // Its settings row as the common settings last wrote it, and rows of its own.
    exec(
        "UPDATE CONTROLS SET FootNoteMessage = 'HP LaserJet', SoftAddMessage = 'Kitchen', "
        "InvoiceHeading = 'Chr$(27); Chr$(112); Chr$(0)'");
    exec("INSERT INTO AREAMASTER (AreaCode, AreaName, AreaID, UserCode) VALUES (5, 'North', 'N', 1)");
    exec("INSERT INTO DCITEMS (DCNo, SerialNo, ItemCode, ItemQuantity) VALUES ('DC1', 1, 10, 2.5)");
    exec("INSERT INTO DCITEMS (DCNo, SerialNo, ItemCode, ItemQuantity) VALUES ('DC1', 2, 11, 1)");
    const QMap<QString, QStringList> before = contents();

    frmSplashKD* splash = start();
    EXPECT_EQ(ended, 0);
    ASSERT_TRUE(splash->isVisible());
    EXPECT_TRUE(schemaUpgradeStatements(gConnection).isEmpty());

    // New columns filled as their rule says, and the settings read from them.
    EXPECT_EQ(scalar("SELECT DefaultPrinterName FROM CONTROLS").toString(), "HP LaserJet");
    EXPECT_EQ(scalar("SELECT KOTPrinterName FROM CONTROLS").toString(), "Kitchen");
    EXPECT_EQ(scalar("SELECT CashDrawerCode FROM CONTROLS").toString(), "Chr$(27); Chr$(112); Chr$(0)");
    Initial_Settings();
    EXPECT_EQ(gDefaultPrinter, "HP LaserJet");
    EXPECT_EQ(gKOTPrinter, "Kitchen");
    EXPECT_EQ(gCashDrawerCode, "Chr$(27); Chr$(112); Chr$(0)");
    // The indexes, the key and the missing table with the rows a new file ships in it.
    QStringList now = schemaIndexes(), was = indexes;
    now.sort(Qt::CaseInsensitive);
    was.sort(Qt::CaseInsensitive);
    EXPECT_EQ(now.join(",").toLower(), was.join(",").toLower());
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM VATCATEGORY").toInt(), vatCategories);
    EXPECT_THROW(exec("INSERT INTO DCITEMS (DCNo, SerialNo) VALUES ('DC1', 2)"), DbError);
    // Every row as it was.
    QMap<QString, QStringList> after = contents();
    after.remove("VATCATEGORY");
    EXPECT_EQ(after, before);
}

TEST_F(DataFileOpeningTest, AnUpgradeThatFailsChangesNothingAndEndsTheProgram) {
    makeAnOlderDataFile();
    // Rows the key the file gains refuses.
    exec("INSERT INTO DCITEMS (DCNo, SerialNo, ItemCode) VALUES ('DC1', 1, 10)");
    exec("INSERT INTO DCITEMS (DCNo, SerialNo, ItemCode) VALUES ('DC1', 1, 11)");
    const int indexes = schemaIndexes().size();
    messages.expect("The data file could not be brought up to this version of Kavrol; it is left as it was:");
    frmSplashKD* splash = start();
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(splash->isUnloaded());
    EXPECT_FALSE(gConnection.isOpen());

    reopen();
    EXPECT_FALSE(gConnection.hasColumn("CONTROLS", "DefaultPrinterName"));
    EXPECT_FALSE(gConnection.hasTable("VATCATEGORY"));
    EXPECT_EQ(schemaIndexes().size(), indexes);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM DCITEMS").toInt(), 2);
}

TEST_F(DataFileOpeningTest, ADataFileThatCannotBeOpenedIsSaidSoAndTheProgramEnds) {
    struct Case {
        const char* name;
        QByteArray file;  // what stands in the data file's place
    };
    const Case cases[] = {
        {"no database", QByteArray(4096, 'x')},
        // SQLite takes an empty file for an empty database; it holds no table of this system.
        {"empty", QByteArray()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ended = 0;
        gConnection.Close();
        if (onServer()) {
            // No such company database on the server.
            QSettings ini(folder() + "/Kavrol.ini", QSettings::IniFormat);
            ConnectionSpec spec = ConnectionSpec::parse(ini.value("Database/ConnectionString").toString());
            spec.database = "kavrol_missing";
            ini.setValue("Database/ConnectionString", spec.toString());
        } else {
            QFile file(gDataFile);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(c.file);
        }
        messages.expect("DataBase Not Found (or) Corrupted, Do you want restore from backup ?", vbNo);
        messages.expect("The data file could not be opened:");
        frmSplashKD* splash = start();
        EXPECT_EQ(messages.shown().back().icon(), MsgIcon::Critical);
        EXPECT_TRUE(messages.shown().back().prompt.contains(gConnectionString.contains("QPSQL") ? "kavrol_missing"
                                                                                                : gDataFile));
        EXPECT_EQ(ended, 1);
        EXPECT_TRUE(splash->isUnloaded());
        EXPECT_FALSE(gConnection.isOpen());
        if (onServer()) break;
        if (!c.file.isEmpty()) {
            EXPECT_EQ(QFile(gDataFile).size(), c.file.size());
        }
    }
}

TEST_F(DataFileOpeningTest, AReadOnlyDataFileIsSaidSoAtStartAndTheProgramEnds) {
    exec("INSERT INTO AREAMASTER (AreaCode, AreaName, AreaID, UserCode) VALUES (5, 'North', 'N', 1)");
    if (onServer()) {
        exec(QString("ALTER DATABASE %1 SET default_transaction_read_only = on")
                 .arg(ConnectionSpec::parse(gConnectionString).database));
    } else {
        QFile::setPermissions(gDataFile, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
        // File permissions do not stop a test run as root: the data file is opened read-only as well.
        QSettings ini(folder() + "/Kavrol.ini", QSettings::IniFormat);
        ini.setValue("Database/ConnectionString", gConnectionString + ";OPTIONS=QSQLITE_OPEN_READONLY");
    }
    messages.expect("The data file cannot be written:");
    frmSplashKD* splash = start();
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown().back().icon(), MsgIcon::Critical);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(splash->isUnloaded());
    EXPECT_FALSE(gConnection.isOpen());

    // Nothing was changed on the way.
    gConnection.Open(gConnectionString, gDbUser, gDbPassword);
    EXPECT_EQ(scalar("SELECT AreaName FROM AREAMASTER WHERE AreaCode = 5").toString(), "North");
}

}  // namespace
}  // namespace kavrol::test
