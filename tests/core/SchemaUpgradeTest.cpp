#include "core/SchemaUpgrade.h"
#include "support/Fixture.h"

namespace kavrol::test {
namespace {

using SchemaUpgradeTest = KavrolTest;

TEST_F(SchemaUpgradeTest, AFileMadeFromTheSchemaLacksNothingAndHasEveryBaselineColumn) {
    EXPECT_EQ(schemaUpgradeStatements(gConnection), QStringList());
    EXPECT_EQ(UpgradeDataFile(gConnection), 0);
    for (const ColumnFill& fill : columnFills())
        EXPECT_TRUE(gConnection.hasColumn(fill.table, fill.column)) << fill.table << "." << fill.column;
    const std::vector<BaselineTable>& baseline = baselineTables();
    EXPECT_EQ(baseline.size(), 80u);
    for (const BaselineTable& table : baseline)
        for (const QString& column : table.columns)
            EXPECT_TRUE(gConnection.hasColumn(table.name, column))
                << table.name.toStdString() << "." << column.toStdString();
}

TEST_F(SchemaUpgradeTest, AMissingColumnIsAddedAndFilledByItsRuleAndAMissingIndexMadeAsTheSchemaWritesIt) {
    exec("UPDATE CONTROLS SET InvoiceHeading = 'Chr(27)', CashDrawerCode = NULL");
    exec("ALTER TABLE CONTROLS DROP COLUMN CashDrawerCode");
    exec("DROP INDEX ix_item_itemgrcode");
    EXPECT_EQ(schemaUpgradeStatements(gConnection),
              QStringList({"ALTER TABLE CONTROLS ADD COLUMN CashDrawerCode VARCHAR(100)",
                           "UPDATE CONTROLS SET CashDrawerCode = InvoiceHeading",
                           "CREATE INDEX IF NOT EXISTS ix_item_itemgrcode ON ITEM (ItemGrCode)"}));
    EXPECT_EQ(UpgradeDataFile(gConnection), 3);
    EXPECT_EQ(scalar("SELECT CashDrawerCode FROM CONTROLS").toString(), "Chr(27)");
    EXPECT_EQ(UpgradeDataFile(gConnection), 0);
}

}  // namespace
}  // namespace kavrol::test
