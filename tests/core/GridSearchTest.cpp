#include <QStringList>
#include <QWidget>

#include "core/GridSearch.h"
#include "platform/GridView.h"
#include "support/Fixture.h"

namespace kavrol::test {
namespace {

class GridSearchTest : public KavrolTest {
  protected:
    void SetUp() override {
        KavrolTest::SetUp();
        // The list lives on its screen, as on every calling form.
        host = new QWidget;
        view = createIdSearchGrid(host);
        grid = view->grid();
        for (const auto& [code, ref, name] :
             std::initializer_list<std::tuple<int, const char*, const char*>>{{1, "AB10", "Rice Bran"},
                                                                              {2, "ab2", "Puffed Rice"},
                                                                              {3, " ABX", "rice flakes"},
                                                                              {4, "AC1", "Sugar"},
                                                                              {5, "SOAP1", "O'Neil Soap"}})
            exec("INSERT INTO ITEM (ItemCode, ItemRefNo, ItemName) VALUES (?, ?, ?)", {code, ref, name});
        for (const auto& [code, ref, name, area] :
             std::initializer_list<std::tuple<int, const char*, const char*, int>>{{4000001, "C1", "RICE TRADERS", 7},
                                                                                   {4000002, "C2", "FINE RICE MILL", 3},
                                                                                   {4000003, "C3", "SUGAR HOUSE", 7}})
            exec("INSERT INTO CUSTOMER (CustCode, CustRefName, CustName, AreaCode) VALUES (?, ?, ?, ?)",
                 {code, ref, name, area});
        exec("INSERT INTO SUPPLIER (SuppCode, SuppRefName, SuppName) VALUES (5000001, 'S1', 'PRICE AGENCIES')");
        exec("INSERT INTO SALESMAN (SalesManCode, SalesManRefName, SalesManName) VALUES (1, 'RAM', 'SRI RAM')");
        for (const auto& [code, ref, name, slyn, group] :
             std::initializer_list<std::tuple<int, const char*, const char*, int, int>>{
                 {30001, "CB2", "CANARA BANK", 0, 10001},
                 {30002, "CX3", "CARRIAGE", 0, 0},
                 {30003, "CY4", "CUSTOMER AC", 1, 0}})
            exec("INSERT INTO ACCMASTER (AcCode, AcRefName, AcName, AcSLYN, GrCode) VALUES (?, ?, ?, ?, ?)",
                 {code, ref, name, slyn, group});
        exec("INSERT INTO DOCTORMASTER (DoctorCode, DoctorID, DoctorName) VALUES (1, 'D1', 'DR BRIAN')");
        exec("INSERT INTO GODOWNMASTER (GodownCode, GodownID, GodownName) VALUES (1, 'G1', 'BACK ROOM')");
    }
    void TearDown() override {
        delete host;
        KavrolTest::TearDown();
    }

    // The grid's rows as "code|reference|name".
    QStringList rows() const {
        QStringList out;
        for (int r = 0; r < grid->Rows(); ++r)
            out << grid->TextMatrix(r, 0) + "|" + grid->TextMatrix(r, 1) + "|" + grid->TextMatrix(r, 2);
        return out;
    }
    void search(const QString& kind, const QString& field, const QString& text, short salesType = 0, int areaCode = 0) {
        Grd_Search(*view, kind, field, text, 1500, 300, salesType, areaCode);
    }
    QStringList loggedProcedures() {
        QStringList out;
        for (Recordset rs = query("SELECT FormName, ModuleName FROM ERRENTRY"); !rs.eof(); rs.MoveNext())
            out << rs["FormName"].text() + "." + rs["ModuleName"].text();
        return out;
    }

    QWidget* host = nullptr;
    GridView* view = nullptr;
    GridModel* grid = nullptr;
};

struct SearchCase {
    const char* kind;
    const char* field;
    const char* text;
    int areaCode;
    QStringList expected;
};

TEST_F(GridSearchTest, EachKindFindsItsMastersInOrderIgnoringCase) {
    const SearchCase cases[] = {
        // References start with the trimmed text, in either case; the stored reference is trimmed too.
        {"ITEM", "ItemRefNo", "ab", 0, {"1|AB10|Rice Bran", "2|ab2|Puffed Rice", "3| ABX|rice flakes"}},
        {"ITEM", "ItemRefNo", "  aB1 ", 0, {"1|AB10|Rice Bran"}},
        // Item and account names start with the text; the other masters' names contain it.
        {"ITEM", "NAME", "ri", 0, {"1|AB10|Rice Bran", "3| ABX|rice flakes"}},
        {"ITEM", " name ", "o'n", 0, {"5|SOAP1|O'Neil Soap"}},
        {"CUSTOMER", "Name", "ri", 0, {"4000002|C2|FINE RICE MILL", "4000001|C1|RICE TRADERS"}},
        {"CUSTOMER", "NAME", "ri", 7, {"4000001|C1|RICE TRADERS"}},
        {"CUSTOMER", "CustRefName", "c", 7, {"4000001|C1|RICE TRADERS", "4000003|C3|SUGAR HOUSE"}},
        {"SUPPLIER", "NAME", "rice", 0, {"5000001|S1|PRICE AGENCIES"}},
        {"SALESMAN", "NAME", "ram", 0, {"1|RAM|SRI RAM"}},
        {"DOCTOR", "NAME", "ria", 0, {"1|D1|DR BRIAN"}},
        {"GODOWN", "NAME", "room", 0, {"1|G1|BACK ROOM"}},
        // Only VAT categories of type 2 by reference (the shipped ones); every one by name.
        {"VATCATEGORY", "VATCategoryID", "e", 0, {"1|EXEMPT|EXEMPTED SALES"}},
        {"VATCATEGORY", "VATCategoryID", "p", 0, {}},
        {"VATCATEGORY", "NAME", "exempt", 0, {"51|PEXEMPT|EXEMPTED GOODS PURCHASE", "1|EXEMPT|EXEMPTED SALES"}},
        // Cash and bank accounts, every listed account, and the accounts outside the cash and bank group
        // (with the shipped CASH, COUPON and the unlisted CUSTOMERS).
        {"CASH", "AcRefName", "c", 0, {"20001|CASH|CASH", "30001|CB2|CANARA BANK"}},
        {"ACCOUNT",
         "AcRefName",
         "c",
         0,
         {"20001|CASH|CASH", "30001|CB2|CANARA BANK", "20003|COUPON|COUPON", "30002|CX3|CARRIAGE"}},
        {"JOURNAL", "AcRefName", "c", 0, {"20003|COUPON|COUPON", "30002|CX3|CARRIAGE"}},
        {"ACCOUNT", "NAME", "ca", 0, {"30001|CB2|CANARA BANK", "30002|CX3|CARRIAGE", "20001|CASH|CASH"}},
    };
    for (const SearchCase& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.field + " '" + c.text + "'");
        search(c.kind, c.field, c.text, 0, c.areaCode);
        EXPECT_EQ(rows(), c.expected);
        EXPECT_FALSE(view->isHidden());
        // The first row is highlighted whole and scrolled to the top.
        EXPECT_EQ(grid->Row(), 0);
        EXPECT_EQ(grid->RowSel(), 0);
        EXPECT_EQ(grid->Col(), 0);
        EXPECT_EQ(grid->ColSel(), 2);
        EXPECT_EQ(grid->TopRow(), 0);
    }
    EXPECT_TRUE(loggedProcedures().isEmpty());
}

TEST_F(GridSearchTest, TheListDropsUnderTheBoxWithItsThreeColumns) {
    search("ITEM", "ItemRefNo", "ab");
    EXPECT_EQ(view->pos(), QPoint(300 / 15, (1500 + 100) / 15));
    EXPECT_EQ(grid->Cols(), 3);
    EXPECT_EQ(grid->FixedRows(), 0);
    EXPECT_EQ(grid->ColWidth(0), 0);
    EXPECT_EQ(grid->ColWidth(1), 1900);
    EXPECT_EQ(grid->ColWidth(2), 5500);
    EXPECT_EQ(grid->ColAlignment(1), 1);
    EXPECT_EQ(grid->ColAlignment(2), 1);
    EXPECT_TRUE(view->isColumnHidden(0));
    EXPECT_EQ(view->currentIndex().row(), 0);
}

TEST_F(GridSearchTest, BlankTextHidesTheListAndEmptiesIt) {
    for (const char* blank : {"", "   "}) {
        search("ITEM", "ItemRefNo", "ab");
        ASSERT_EQ(grid->Rows(), 3);
        search("ITEM", "ItemRefNo", blank);
        EXPECT_TRUE(view->isHidden());
        EXPECT_EQ(grid->Rows(), 0);
        EXPECT_EQ(grid->Cols(), 3);
    }
}

TEST_F(GridSearchTest, NoMatchLeavesTheListShownAndEmpty) {
    search("CUSTOMER", "NAME", "zzz");
    EXPECT_FALSE(view->isHidden());
    EXPECT_EQ(grid->Rows(), 0);
    Grd_SearchNavigate(kKeyCodeDown, *view);
    Grd_SearchNavigate(kKeyCodeUp, *view);
    EXPECT_EQ(grid->Rows(), 0);
    EXPECT_TRUE(loggedProcedures().isEmpty());
}

TEST_F(GridSearchTest, AKindWithoutAQueryIsLoggedAndLeavesTheListShownAndEmpty) {
    // The kind is compared exactly, and document kinds have no search by name.
    for (const char* kind : {"item", "SALES", "ORDERSALES", "PARTY"}) {
        SCOPED_TRACE(kind);
        exec("DELETE FROM ERRENTRY");
        search("ITEM", "ItemRefNo", "ab");
        search(kind, "NAME", "ab");
        EXPECT_FALSE(view->isHidden());
        EXPECT_EQ(grid->Rows(), 0);
        EXPECT_EQ(grid->Cols(), 3);
        EXPECT_EQ(loggedProcedures(), QStringList{"modGenCoding.Grd_Search"});
    }
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(GridSearchTest, DocumentKindsListNumbersWithTheCustomersName) {
    exec(
        "INSERT INTO SALES (SalesNo, Customer, SalesType, SortSalesNo) VALUES ('S10', 4000001, 1, 10), "
        "('S9', 4000002, 1, 9), ('S11', 4000003, 2, 11), ('T1', 4000001, 1, 1)");
    search("SALES", "SalesNo", "s", 1);
    EXPECT_EQ(rows(), (QStringList{"S9|S9|FINE RICE MILL", "S10|S10|RICE TRADERS"}));

    // Accepted orders with a line not yet billed in full, each once.
    exec(
        "INSERT INTO ORDERENTRY (OrderNo, Customer, OrderStatus) VALUES ('O1', 4000001, 1), ('O2', 4000002, 1), "
        "('O3', 4000003, 0)");
    exec(
        "INSERT INTO ORDERENTRYITEMS (OrderNo, SerialNo, ItemCode, ItemQuantity) VALUES ('O1', 1, 1, 5), "
        "('O1', 2, 4, 2), ('O2', 1, 1, 3), ('O3', 1, 1, 1)");
    exec(
        "INSERT INTO SALESITEMS (SalesNo, OrderNo, ItemCode, ItemQuantity) VALUES ('S10', 'O1', 1, 2), "
        "('S10', 'O2', 1, 3)");
    search("ORDERSALES", "OrderNo", "o");
    EXPECT_EQ(rows(), QStringList{"O1|O1|RICE TRADERS"});
}

TEST_F(GridSearchTest, UpAndDownMoveTheHighlightRoundTheList) {
    search("ITEM", "ItemRefNo", "ab");
    ASSERT_EQ(grid->Rows(), 3);
    struct Step {
        int key;
        int expectedRow;
    };
    const Step steps[] = {{kKeyCodeDown, 1}, {kKeyCodeDown, 2}, {kKeyCodeDown, 0}, {kKeyCodeUp, 2},
                          {kKeyCodeUp, 1},   {13, 1},           {kKeyCodeUp, 0}};
    for (const Step& s : steps) {
        Grd_SearchNavigate(s.key, *view);
        EXPECT_EQ(grid->Row(), s.expectedRow);
        EXPECT_EQ(grid->RowSel(), s.expectedRow);
        EXPECT_EQ(grid->ColSel(), 2);
        EXPECT_EQ(view->currentIndex().row(), s.expectedRow);
    }
    EXPECT_EQ(grid->TopRow(), 0);

    // With one row both keys keep it; a hidden list ignores them.
    search("ITEM", "ItemRefNo", "ac");
    Grd_SearchNavigate(kKeyCodeDown, *view);
    EXPECT_EQ(grid->Row(), 0);
    Grd_SearchNavigate(kKeyCodeUp, *view);
    EXPECT_EQ(grid->Row(), 0);
    search("ITEM", "ItemRefNo", "ab");
    view->hide();
    Grd_SearchNavigate(kKeyCodeDown, *view);
    EXPECT_EQ(grid->Row(), 0);
}

TEST_F(GridSearchTest, ReferencePrefixesAreServedByAnIndex) {
    if (onServer()) GTEST_SKIP() << "reads the embedded file's query plans";
    const SearchCase cases[] = {
        {"ITEM", "ItemRefNo", "ab12", 0, {"ix_item_fold_itemrefno"}},
        {"ITEM", "NAME", "rice", 0, {"ix_item_fold_itemname"}},
        {"CUSTOMER", "CustRefName", "c1", 0, {"ix_customer_fold_custrefname"}},
        {"SUPPLIER", "SuppRefName", "s1", 0, {"ix_supplier_fold_supprefname"}},
        {"ACCOUNT", "AcRefName", "ca", 0, {"ix_accmaster_fold_acrefname"}},
        {"JOURNAL", "NAME", "ca", 0, {"ix_accmaster_fold_acname"}},
    };
    for (const SearchCase& c : cases) {
        SCOPED_TRACE(c.kind);
        QString sql;
        Binds binds;
        ASSERT_TRUE(gridSearchQuery(c.kind, c.field, c.text, 0, 0, sql, binds));
        QString plan;
        for (Recordset rs = query("EXPLAIN QUERY PLAN " + sql, binds); !rs.eof(); rs.MoveNext())
            plan += rs["detail"].text() + "\n";
        EXPECT_TRUE(plan.contains("USING INDEX " + c.expected[0])) << plan.toStdString();
        EXPECT_FALSE(plan.contains("SCAN")) << plan.toStdString();
    }
}

}  // namespace
}  // namespace kavrol::test
