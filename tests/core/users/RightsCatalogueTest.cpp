#include <gtest/gtest.h>

#include <QSet>

#include "core/users/RightsCatalogue.h"

namespace kavrol {
namespace {

std::vector<RightsNodeView> views() {
    std::vector<RightsNodeView> v;
    for (const RightsNode& n : rightsNodes()) v.push_back({n.key, n.text, n.formName});
    return v;
}

TEST(RightsCatalogue, HoldsTheTreeNodeByNode) {
    const std::vector<RightsNode>& nodes = rightsNodes();
    ASSERT_EQ(nodes.size(), 468u);
    struct Sample {
        int index;
        const char* key;
        const char* text;
        const char* parent;
        const char* form;
    };
    const Sample samples[] = {
        {1, "mnuMasters", "Masters", "", ""},
        {2, "mnuCompany", "Company Master", "mnuMasters", "frmCompany"},
        {3, "SaveCompany", "Save", "mnuCompany", ""},
        {41, "SaveItemLocation", "Save", "mnuLocationMaster", ""},
        {42, "UpdateLocation", "Update", "mnuLocationMaster", ""},
        {48, "mnuItemMaster", "Product Master", "mnuProduct", "frmProduct"},
        {109, "mnuTransactions", "Transaction", "", ""},
        {126, "mnuSalesEntry", "Sales Entry", "mnuSalesEntryMenu", "frmSales"},
        {153, "mnuReceipts", "Receipt Voucher Entry", "mnuAccountsEntry", "frmRecptPaymt"},
        {158, "mnuPayments", "Payment Voucher Entry", "mnuAccountsEntry", "frmRecptPaymt1"},
        {180, "mnuProductTransferOutEntry", "Godown Transfer Entry", "mnuProductTransfer", "frmGodownTransfer"},
        {182, "DeleteGodownTransferEntry", "Delete", "mnuProductTransferOutEntry", ""},
        {187, "DeletePostDatedChequeEntry", "Delete", "mnuChequeGivenEntry", ""},
        {188, "mnuReports", "Reports", "", ""},
        {205, "ProcessSalesReportType-I", "Process", "mnuSalesReport2", ""},
        {257, "processDeleveryChellanReport", "Process", "mnuDCReport", ""},
        {287, "ExportPurchaseEntryReport", "Export", "mnuPurchaseReport", ""},
        {288, "mnuPurchaseReturnReport", "Purchase Return Report", "mnuReportPurchase", "frmPurchaseReturnReport"},
        {297, "ProcessItemTransferInReport", "Process", "mnuItemTransferINReport", ""},
        {298, "PrintItemTransferINReport", "Print", "mnuItemTransferINReport", ""},
        {329, "mnuVATReport", "VAT Return Report", "mnuAccountsReport", ""},
        {343, "E-Filing", "Export", "mnuEFiling", ""},
        {389, "mnuAdminReport", "Adminstrative Reports", "mnuReports", ""},
        {418, "mnuUtility", "Tools", "", ""},
        {434, "mnuPreFormat", "Sales PrePrinted Fromat Settings", "mnuDataControls", "frmPreFormat"},
        {445, "mnuSendErrorLog", "Send Error Log", "mnuDataControls", ""},
        {458, "mnuUserMaintenance", "User Maintanance", "mnuUserControls", "frmUser"},
        {463, "mnuPasswordCreationSubmit", "Submit", "mnuPasswordCreation", ""},
        {464, "mnuCounterSelection", "Counter Selection", "mnuUtility", "frmCounterSet"},
        {468, "mnuSalesmanAssignUpdate", "Update", "mnuSalesmanAssign", ""},
    };
    for (const Sample& s : samples) {
        const RightsNode& n = nodes[s.index - 1];
        EXPECT_EQ(n.index, s.index);
        EXPECT_EQ(n.key, s.key) << s.index;
        EXPECT_EQ(n.text, s.text) << s.index;
        EXPECT_EQ(n.parent, s.parent) << s.index;
        EXPECT_EQ(n.formName, s.form) << s.index;
    }
}

TEST(RightsCatalogue, KeysAreUniqueEvenWithoutLetterCaseAndParentsComeFirst) {
    QSet<QString> seen;
    for (const RightsNode& n : rightsNodes()) {
        EXPECT_FALSE(seen.contains(n.key.toUpper())) << n.key.toStdString();
        if (!n.parent.isEmpty()) {
            EXPECT_TRUE(seen.contains(n.parent.toUpper())) << n.key.toStdString();
        }
        seen.insert(n.key.toUpper());
    }
}

TEST(RightsCatalogue, EveryScreenIsFollowedByItsOneToFourActions) {
    const std::vector<RightsNode>& nodes = rightsNodes();
    int screens = 0;
    for (size_t i = 0; i < nodes.size(); ++i) {
        const RightsNode& n = nodes[i];
        if (n.isAction) {
            EXPECT_TRUE(n.formName.isEmpty());
            continue;
        }
        // Only actions carry action words, so a screen's reading never runs into the next node.
        EXPECT_EQ(rightsActionColumn(n.text), 0) << n.key.toStdString();
        if (n.formName.isEmpty()) continue;
        ++screens;
        size_t j = i + 1;
        while (j < nodes.size() && nodes[j].isAction) {
            EXPECT_EQ(nodes[j].parent, n.key);
            ++j;
        }
        EXPECT_GE(j - i - 1, 1u) << n.key.toStdString();
        EXPECT_LE(j - i - 1, 4u) << n.key.toStdString();
    }
    EXPECT_EQ(screens, 64 + 51);  // 19 of the first 83 rows are branches; 51 later menu nodes
}

TEST(RightsCatalogue, ActionWordsAndGroupTexts) {
    const std::pair<const char*, int> words[] = {{"Save", 1},    {"PROCESS", 1}, {" Backup ", 1}, {"ReStore", 1},
                                                 {"Execute", 1}, {"Update", 2},  {"Delete", 3},   {"export", 3},
                                                 {"Print", 4},   {"Submit", 0},  {"Masters", 0},  {"", 0}};
    for (const auto& [text, column] : words) EXPECT_EQ(rightsActionColumn(text), column) << text;
    EXPECT_EQ(rightsGroupCode("Masters"), 1);
    EXPECT_EQ(rightsGroupCode("Transaction"), 2);
    EXPECT_EQ(rightsGroupCode("TRANSACTIONS"), 0);
    EXPECT_EQ(rightsGroupCode("Reports"), 3);
    EXPECT_EQ(rightsGroupCode("Tools"), 4);
    EXPECT_EQ(rightsGroupCode("Sales Report"), 0);
}

TEST(RightsCatalogue, TheWalkGivesOneRowPerNodeButTheActionsAScreenReads) {
    const std::vector<RightsRowPlan> rows = rightsRowPlan(views());
    EXPECT_EQ(rows.size(), 147u);
    int later = 0, laterWithoutForm = 0;
    for (const RightsRowPlan& r : rows) {
        const int number = r.position + 1;
        const int group = number < 109 ? 1 : number < 188 ? 2 : number < 418 ? 3 : 4;
        EXPECT_EQ(r.menuMasterCode, group) << r.menuName.toStdString();
        if (number >= 288) {
            ++later;
            if (r.formName.isEmpty()) ++laterWithoutForm;
        }
    }
    EXPECT_EQ(later, 64);
    EXPECT_EQ(laterWithoutForm, 13);

    auto rowOf = [&](const QString& key) {
        for (const RightsRowPlan& r : rows)
            if (r.menuName == key) return r;
        ADD_FAILURE() << "no row " << key.toStdString();
        return RightsRowPlan{};
    };
    auto columns = [](const RightsRowPlan& r) {
        std::vector<int> c;
        for (const auto& a : r.actions) c.push_back(a.second);
        return c;
    };
    EXPECT_EQ(columns(rowOf("mnuCompany")), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(columns(rowOf("mnuSalesEntry")), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(columns(rowOf("mnuOrderReport")), (std::vector<int>{1, 4, 3}));
    EXPECT_EQ(columns(rowOf("mnuEFiling")), (std::vector<int>{3}));
    EXPECT_EQ(columns(rowOf("mnuNumberInitialization")), (std::vector<int>{2, 3}));
    EXPECT_EQ(columns(rowOf("mnuQueryExecutor")), (std::vector<int>{1}));
    EXPECT_EQ(columns(rowOf("mnuRestore")), (std::vector<int>{1}));
    // "Submit" is no action word: the password screen reads nothing and its node is a row of its own.
    EXPECT_TRUE(rowOf("mnuPasswordCreation").actions.empty());
    EXPECT_EQ(rowOf("mnuPasswordCreationSubmit").position, 462);
    EXPECT_EQ(rowOf("mnuPasswordCreationSubmit").formName, "");
    EXPECT_EQ(rowOf("mnuReceipts").formName, "frmRecptPaymt");
    EXPECT_EQ(rowOf("mnuPayments").formName, "frmRecptPaymt1");
}

TEST(RightsCatalogue, TheLookAheadStopsAtTheFirstNodeThatIsNoAction) {
    const std::vector<RightsNodeView> nodes = {
        {"mnuA", "A", "frmA"},     {"UpdateA", "Update", ""},   {"mnuB", "B", "frmB"},
        {"SaveB", "Save", ""},     {"DeleteB", "Delete", ""},   {"PrintB", "Print", ""},
        {"ExportB", "Export", ""}, {"ProcessB", "Process", ""},  // a fifth action is never read
    };
    EXPECT_EQ(rightsLookAhead(nodes, 0), (std::vector<std::pair<int, int>>{{1, 2}}));
    EXPECT_EQ(rightsLookAhead(nodes, 2), (std::vector<std::pair<int, int>>{{3, 1}, {4, 3}, {5, 4}, {6, 3}}));
    const std::vector<RightsRowPlan> rows = rightsRowPlan(nodes);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2].menuName, "ProcessB");  // left over: a row of its own
    EXPECT_EQ(rows[2].position, 7);
}

}  // namespace
}  // namespace kavrol
