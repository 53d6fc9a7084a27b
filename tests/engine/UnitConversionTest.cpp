#include "engine/UnitConversion.h"
#include "support/Fixture.h"

namespace kavrol::test {
namespace {

class UnitConversionTest : public KavrolTest {};

TEST_F(UnitConversionTest, ShownQuantitiesBecomeCountsOfSubUnits) {
    struct Case {
        double quantity;
        int subQuantity;
        int digits;
        double count;
    } cases[] = {
        {2.05, 12, 2, 29},  // two units and five sub-units
        {2.5, 12, 2, 74},   // shown "2.50": fifty sub-units
        {3, 12, 2, 36},      {2.10, 12, 2, 34}, {0.05, 12, 2, 5},
        {8.04, 12, 2, 100},  {2.05, 12, 0, 24},  // no decimals: the point and what follows disappear
        {2.999, 12, 2, 24},                      // shown "3.00": the whole units still come from the quantity itself
        {7.25, 0, 2, 7.25},                      // no sub-units: unchanged
        {7.25, -3, 2, 7.25},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(CONVERT_TO_SUBUOM(c.quantity, c.subQuantity, c.digits), c.count)
            << c.quantity << " with " << c.subQuantity << " per unit and " << c.digits << " decimals";
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ERRENTRY").toInt(), 0);
}

TEST_F(UnitConversionTest, CountsAndTypedQuantitiesBecomeTheShownForm) {
    struct Case {
        const char* text;
        int subQuantity;
        double value;
        const char* textAfter;
    } cases[] = {
        {"0.29", 12, 2.05, "2.05"},  // a stored count of 29
        {"2.15", 12, 3.03, "3.03"},  // fifteen sub-units carry one unit
        {"2.5", 12, 2.05, "2.05"},   // the digits as written: five sub-units
        {"2.10", 12, 2.1, "2.10"},
        {"0.24", 12, 2, "2"},
        {"3", 12, 3, "3"},
        {"2.", 12, 2, "2"},
        {"0.250", 100, 2.5, "2.50"},
        {"0.5", 100, 0.05, "0.05"},
        {"0.1005", 1000, 1.005, "1.005"},
        {"0.29", 1, 0.29, "0.29"},  // below 2 per unit nothing changes
        {"0.29", 0, 0.29, "0.29"},
        {"0", 12, 0, "0"},
        {"", 12, 0, ""},
        {"-0.29", 12, -0.29, "-0.29"},
    };
    for (const Case& c : cases) {
        QString text = QString::fromLatin1(c.text);
        EXPECT_DOUBLE_EQ(CONVERT_TO_UOM(text, c.subQuantity), c.value) << c.text << " with " << c.subQuantity;
        EXPECT_EQ(text, QString::fromLatin1(c.textAfter)) << c.text << " with " << c.subQuantity;
    }
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ERRENTRY").toInt(), 0);
}

TEST_F(UnitConversionTest, LettersAfterThePointAreLoggedAndGiveNothing) {
    QString text = "2.5b";
    EXPECT_EQ(CONVERT_TO_UOM(text, 12), 0.0);
    EXPECT_EQ(text, "2.5b");
    Recordset rs = query("SELECT FormName, ModuleName FROM ERRENTRY");
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs["FormName"].text(), "modeSales");
    EXPECT_EQ(rs["ModuleName"].text(), "CONVERT_TO_UOM");
}

TEST_F(UnitConversionTest, AStoredCountSurvivesTheRoundTrip) {
    for (int count : {1, 5, 11, 12, 29, 100, 143, 1200}) {
        QString text = "0." + QString::number(count);
        const double shown = CONVERT_TO_UOM(text, 12);
        EXPECT_DOUBLE_EQ(CONVERT_TO_SUBUOM(shown, 12, 2), count) << count << " shown as " << text.toStdString();
    }
}

TEST_F(UnitConversionTest, AnItemsUnitsAreNamedFromUOM) {
    exec("INSERT INTO UOM (UOMCode, UOMName) VALUES (1, 'Box'), (2, 'Pcs'), (3, 'Kg'), (4, NULL)");
    exec(
        "INSERT INTO ITEM (ItemCode, ItemName, UOMCode, BaseUOMCode, UOMSubCode) VALUES "
        "(10, 'Soap', 1, 1, 2), (11, 'Rice', 3, 3, NULL), (12, 'Odd', 9, 4, 9)");
    struct Case {
        int item;
        QString unit, base, sub;
    } cases[] = {
        {10, "Box", "Box", "Pcs"},
        {11, "Kg", "Kg", ""},  // no sub-unit
        {12, "", "", ""},      // a unit that is not in UOM; a unit without a name (below)
        {404, "", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Find_UOM(c.item), c.unit) << c.item;
        EXPECT_EQ(Find_BaseUOM(c.item), c.base) << c.item;
        EXPECT_EQ(Find_SubUOM(c.item), c.sub) << c.item;
    }
    const auto logged = [&](const char* object, const char* procedure) {
        return scalar("SELECT COUNT(*) FROM ERRENTRY WHERE FormName = ? AND ModuleName = ?", {object, procedure})
            .toInt();
    };
    EXPECT_EQ(logged("modeSales", "Find_BaseUOM"), 1);  // item 12's base unit has no name
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ERRENTRY").toInt(), 1);

    exec("DROP TABLE UOM");
    EXPECT_EQ(Find_UOM(10), "");
    EXPECT_EQ(Find_SubUOM(10), "");
    EXPECT_EQ(logged("modPreFormat", "Find_UOM"), 1);
    EXPECT_EQ(logged("modeSales", "Find_SubUOM"), 1);
}

}  // namespace
}  // namespace kavrol::test
