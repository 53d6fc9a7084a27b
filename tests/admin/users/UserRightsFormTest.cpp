#include <QProgressBar>
#include <QRandomGenerator>
#include <QTreeWidget>

#include "admin/frmUserRights.h"
#include "core/users/UserRights.h"
#include "support/UsersFixture.h"

namespace kavrol::test {
namespace {

class UserRightsFormTest : public UsersTest {
  protected:
    void SetUp() override {
        UsersTest::SetUp();
        addUser(100002, "clerk", "Clerk One", "x");
        addUser(100003, "cashier", "Cashier", "x");
    }

    frmUserRights* form = nullptr;
    QLineEdit *login = nullptr, *user = nullptr, *copyLogin = nullptr;

    void openForm() {
        form = open<frmUserRights>();
        login = child(form, "txtLoginName");
        user = child(form, "txtUser");
        copyLogin = child(form, "txtUserIDCopy");
        login->setFocus();
    }
    void chooseByTyping(QLineEdit* box, const QString& loginName) {
        type(box, loginName);
        press(box, Qt::Key_Tab);
    }
    int nodeOf(const QString& key) {
        for (int i = 1; i <= form->NodeIndex(); ++i)
            if (frmUserRights::NodeKey(form->Node(i)) == key) return i;
        ADD_FAILURE() << "no node " << key.toStdString();
        return 0;
    }
    void tick(const QString& key, bool on = true) {
        form->Node(nodeOf(key))->setCheckState(0, on ? Qt::Checked : Qt::Unchecked);
    }
    bool ticked(int index) { return form->Node(index)->checkState(0) == Qt::Checked; }
    std::vector<int> tickedNodes() {
        std::vector<int> list;
        for (int i = 1; i <= form->NodeIndex(); ++i)
            if (ticked(i)) list.push_back(i);
        return list;
    }
    void update() {
        messages.expect("Informations are Updated Successfully ");
        QTest::mouseClick(child<QPushButton>(form, "btnUpdate"), Qt::LeftButton);
    }
    // The flags of a user's row for a menu name: MenuDisplay, DataSave, DataUpdate, DataDelete, DataPrint.
    std::vector<int> row(int userCode, const QString& menuName) {
        Recordset rs = query(
            "SELECT MenuDisplay, DataSave, DataUpdate, DataDelete, DataPrint FROM FORMRIGHTS "
            "WHERE UserCode = ? AND MenuName = ?",
            {userCode, menuName});
        EXPECT_EQ(rs.RecordCount(), 1) << menuName.toStdString();
        if (rs.eof()) return {};
        std::vector<int> v;
        for (int i = 0; i < 5; ++i) v.push_back(rs.Fields(i).toInt());
        return v;
    }
    int rows(int userCode) { return scalar("SELECT COUNT(*) FROM FORMRIGHTS WHERE UserCode = ?", {userCode}).toInt(); }
};

TEST_F(UserRightsFormTest, ShowsTheWholeCatalogueUnticked) {
    openForm();
    EXPECT_EQ(form->Caption(), "User Rights");
    ASSERT_EQ(form->NodeIndex(), 468);
    EXPECT_EQ(form->findChild<QTreeWidget*>("tvwMaster")->topLevelItemCount(), 4);
    EXPECT_TRUE(tickedNodes().empty());
    const std::vector<RightsNode>& catalogue = rightsNodes();
    for (int i = 1; i <= 468; ++i) {
        QTreeWidgetItem* n = form->Node(i);
        const RightsNode& c = catalogue[i - 1];
        ASSERT_EQ(frmUserRights::NodeKey(n), c.key) << i;
        EXPECT_EQ(n->text(0), c.text) << i;
        EXPECT_EQ(frmUserRights::NodeTag(n), c.formName) << i;
        EXPECT_EQ(n->parent() ? frmUserRights::NodeKey(n->parent()) : QString(), c.parent) << i;
    }
    EXPECT_EQ(frmUserRights::NodeKey(form->Node(287)), "ExportPurchaseEntryReport");
    EXPECT_EQ(frmUserRights::NodeKey(form->Node(288)->parent()), "mnuReportPurchase");
    EXPECT_EQ(frmUserRights::NodeKey(form->Node(418)), "mnuUtility");
    EXPECT_EQ(form->Node(418)->parent(), nullptr);
    // The copy controls wait for "Copy rights from another user".
    for (const char* name :
         {"shpCopy", "lblUserCopy", "txtUserIDCopy", "txtUserNameCopy", "cmdSearchCopy", "cmdClearCopy", "chkCopy"})
        EXPECT_TRUE(child<QWidget>(form, name)->isHidden()) << name;
    EXPECT_EQ(form->RightsUserCode(), 0);
    EXPECT_EQ(form->CopyUserCode(), 0);

    // A second opening builds the same tree again.
    frmUserRights* second = open<frmUserRights>();
    ASSERT_EQ(second->NodeIndex(), 468);
    for (int i = 1; i <= 468; ++i) EXPECT_EQ(frmUserRights::NodeKey(second->Node(i)), catalogue[i - 1].key);
}

TEST_F(UserRightsFormTest, UpdateWithOnlyMastersTickedWritesTheWholeSet) {
    openForm();
    chooseByTyping(login, "clerk");
    EXPECT_EQ(form->RightsUserCode(), 100002);
    EXPECT_EQ(user->text(), "Clerk One");
    tick("mnuMasters");
    update();
    EXPECT_EQ(lastTitle(), "User Rights");
    EXPECT_EQ(rows(100002), 147);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM FORMRIGHTS WHERE MenuDisplay = 1").toInt(), 1);
    EXPECT_EQ(row(100002, "mnuMasters"), (std::vector<int>{1, 0, 0, 0, 0}));
    EXPECT_EQ(
        scalar("SELECT COUNT(*) FROM FORMRIGHTS WHERE DataSave + DataUpdate + DataDelete + DataPrint > 0").toInt(), 0);
    // SortOrder is the node's number; the group follows the top node above it.
    Recordset rs = query("SELECT MenuName, SortOrder, MenuMasterCode, FormName FROM FORMRIGHTS ORDER BY SortOrder");
    for (; !rs.eof(); rs.MoveNext()) {
        const int number = rs["SortOrder"].toInt();
        EXPECT_EQ(frmUserRights::NodeKey(form->Node(number)), rs["MenuName"].toString());
        EXPECT_EQ(frmUserRights::NodeTag(form->Node(number)), rs["FormName"].toString());
        EXPECT_EQ(rs["MenuMasterCode"].toInt(), number < 109 ? 1 : number < 188 ? 2 : number < 418 ? 3 : 4);
    }
}

TEST_F(UserRightsFormTest, ActionTicksBecomeTheFlagsOfTheirScreensRow) {
    openForm();
    chooseByTyping(login, "clerk");
    tick("SaveCustomer");  // the screen's own node stays unticked
    tick("mnuCompany");
    tick("SaveCompany");
    tick("DeleteCompany");
    tick("ProcessSalesOrderReport");
    tick("PrintSalesOrderReport");
    tick("ExportSalesOrderReport");
    tick("E-Filing");
    tick("mnuPasswordCreationSubmit");
    tick("mnuUtility");
    update();
    EXPECT_EQ(row(100002, "mnuCustomerMaster"), (std::vector<int>{0, 1, 0, 0, 0}));
    EXPECT_EQ(row(100002, "mnuCompany"), (std::vector<int>{1, 1, 0, 1, 0}));
    EXPECT_EQ(row(100002, "mnuOrderReport"), (std::vector<int>{0, 1, 0, 1, 1}));
    EXPECT_EQ(row(100002, "mnuEFiling"), (std::vector<int>{0, 0, 0, 1, 0}));
    EXPECT_EQ(row(100002, "mnuPasswordCreation"), (std::vector<int>{0, 0, 0, 0, 0}));
    EXPECT_EQ(row(100002, "mnuPasswordCreationSubmit"), (std::vector<int>{1, 0, 0, 0, 0}));
    EXPECT_EQ(row(100002, "mnuUtility"), (std::vector<int>{1, 0, 0, 0, 0}));
    EXPECT_EQ(scalar("SELECT MenuMasterCode FROM FORMRIGHTS WHERE MenuName = 'mnuUtility'").toInt(), 4);
    EXPECT_EQ(scalar("SELECT FormName FROM FORMRIGHTS WHERE MenuName = 'mnuEFiling'").toString(), "frmEFiling");
    // Action nodes a screen reads have no row of their own.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM FORMRIGHTS WHERE MenuName = 'SaveCompany'").toInt(), 0);

    // The rights check answers from these rows at once.
    gUserCode = 100002;
    EXPECT_TRUE(Check_UserRights("frmCustomer", 1));
    EXPECT_FALSE(Check_UserRights("frmCompany", 2));
    EXPECT_TRUE(Check_UserRights("frmOrderEntryReport", 3));
}

TEST_F(UserRightsFormTest, SelectAllGivesEveryRowItsShowAndEveryFlagItsScreenCarries) {
    openForm();
    chooseByTyping(login, "clerk");
    child<QCheckBox>(form, "chkAllMaster")->setChecked(true);
    EXPECT_EQ(tickedNodes().size(), 468u);
    update();
    EXPECT_EQ(rows(100002), 147);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM FORMRIGHTS WHERE MenuDisplay <> 1").toInt(), 0);
    for (const RightsEntry& e : rightsCatalogue()) {
        if (e.formName.isEmpty()) continue;
        std::vector<int> expected{1, 0, 0, 0, 0};
        for (const RightsAction& a : e.actions)
            if (const int column = rightsActionColumn(a.text)) expected[column] = 1;
        EXPECT_EQ(row(100002, e.key), expected) << e.key.toStdString();
    }
    child<QCheckBox>(form, "chkAllMaster")->setChecked(false);
    EXPECT_TRUE(tickedNodes().empty());
}

TEST_F(UserRightsFormTest, WritingThenRestoringTicksExactlyTheSameNodes) {
    openForm();
    chooseByTyping(login, "clerk");
    QRandomGenerator random(20260309);
    for (int round = 0; round < 3; ++round) {
        for (int i = 1; i <= 468; ++i)
            form->Node(i)->setCheckState(0, random.bounded(3) == 0 ? Qt::Checked : Qt::Unchecked);
        const std::vector<int> before = tickedNodes();
        update();
        child<QCheckBox>(form, "chkAllMaster")->setChecked(true);
        child<QCheckBox>(form, "chkAllMaster")->setChecked(false);
        form->Restore_Values(100002);
        EXPECT_EQ(tickedNodes(), before) << "round " << round;
    }
    // Choosing the user afresh on a new screen shows the same ticks.
    const std::vector<int> stored = tickedNodes();
    openForm();
    chooseByTyping(login, "clerk");
    EXPECT_EQ(tickedNodes(), stored);
}

TEST_F(UserRightsFormTest, RestoringReadsFlagsOfOneAndNothingElse) {
    exec("INSERT INTO FORMRIGHTS VALUES (100002, 'mnuCompany', 1, 'frmCompany', 2, NULL, 1, 0, 2, 1)");
    exec("INSERT INTO FORMRIGHTS VALUES (100002, 'mnuBackUpControls', 0, 'frmBackupControls', 0, 1, 0, 0, 447, 4)");
    exec("INSERT INTO FORMRIGHTS VALUES (100002, 'mnuPasswordCreation', 1, 'frmPassword', 1, 1, 1, 1, 462, 4)");
    exec("INSERT INTO FORMRIGHTS VALUES (100002, 'mnuNoSuchNode', 1, 'frmNoSuchForm', 1, 1, 1, 1, 999, 4)");
    openForm();
    chooseByTyping(login, "clerk");
    std::vector<int> expected{nodeOf("mnuCompany"), nodeOf("DeleteCompany"), nodeOf("mnuBackUpControlsUpdate"),
                              nodeOf("mnuPasswordCreation")};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(tickedNodes(), expected);
    EXPECT_FALSE(ticked(nodeOf("mnuCommonControlsUpdate")));    // the next screen's action is its own
    EXPECT_FALSE(ticked(nodeOf("mnuPasswordCreationSubmit")));  // "Submit" takes no flag

    // A user without rows: everything unticked.
    chooseByTyping(login, "cashier");
    EXPECT_EQ(form->RightsUserCode(), 100003);
    EXPECT_TRUE(tickedNodes().empty());
}

TEST_F(UserRightsFormTest, UpdateRefusals) {
    openForm();
    tick("mnuMasters");
    messages.expect("User Id Should not be Empty ");
    QTest::mouseClick(child<QPushButton>(form, "btnUpdate"), Qt::LeftButton);
    EXPECT_EQ(lastIcon(), MsgIcon::Information);
    EXPECT_EQ(lastTitle(), "User Rights");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM FORMRIGHTS").toInt(), 0);

    chooseByTyping(login, "clerk");
    tick("mnuMasters");
    update();
    tick("mnuMasters", false);
    messages.expect(" Please Select Any One Menu ");
    QTest::mouseClick(child<QPushButton>(form, "btnUpdate"), Qt::LeftButton);
    EXPECT_EQ(rows(100002), 147);
    EXPECT_EQ(row(100002, "mnuMasters")[0], 1);

    // A pick-list closed without a choice leaves the boxes but no user: nothing is written for nobody.
    login->setFocus();
    pickListAnswers(0);
    press(login, Qt::Key_F2);
    EXPECT_EQ(form->RightsUserCode(), 0);
    EXPECT_EQ(login->text(), "clerk");
    tick("mnuReports");
    messages.expect("User Id Should not be Empty ");
    form->btnUpdate_Click();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM FORMRIGHTS WHERE UserCode <> 100002").toInt(), 0);
}

TEST_F(UserRightsFormTest, AFailedUpdateKeepsTheOldRows) {
    openForm();
    chooseByTyping(login, "clerk");
    tick("mnuMasters");
    update();
    // Another user's row that the new "mnuReports" row will collide with, half-way through the writing.
    exec("CREATE UNIQUE INDEX ux_fail_midway ON FORMRIGHTS (MenuName, MenuDisplay)");
    exec("INSERT INTO FORMRIGHTS VALUES (100003, 'mnuReports', 1, '', 0, 0, 0, 0, 188, 3)");
    auto* main = new QWidget;
    auto* bar = new QProgressBar(main);
    bar->setObjectName("prbMain");
    bar->setVisible(false);
    gMainForm = main;
    tick("mnuReports");
    form->btnUpdate_Click();  // no success message
    EXPECT_EQ(rows(100002), 147);
    EXPECT_EQ(row(100002, "mnuReports")[0], 0);
    EXPECT_EQ(scalar("SELECT ModuleName FROM ERRENTRY").toString(), "btnUpdate_Click");
    EXPECT_TRUE(bar->isHidden());
    EXPECT_EQ(bar->value(), 0);
    exec("DROP INDEX ux_fail_midway");
    exec("DELETE FROM FORMRIGHTS WHERE UserCode = 100003");
    update();
    EXPECT_EQ(row(100002, "mnuReports")[0], 1);
    EXPECT_EQ(bar->maximum(), 468);
    EXPECT_TRUE(bar->isHidden());
    delete main;
}

TEST_F(UserRightsFormTest, DeleteRemovesTheUsersRowsOnly) {
    addRights(100003, "frmCustomer", 1, 1, 1, 1);
    openForm();
    chooseByTyping(login, "clerk");
    tick("mnuMasters");
    update();
    messages.expect(" Are You wish to Delete the Informations ", vbNo);
    QTest::mouseClick(child<QPushButton>(form, "btnRemove"), Qt::LeftButton);
    EXPECT_EQ(rows(100002), 147);
    messages.expect(" Are You wish to Delete the Informations ", vbYes).expect("Deleted Successfully ");
    QTest::mouseClick(child<QPushButton>(form, "btnRemove"), Qt::LeftButton);
    EXPECT_EQ(rows(100002), 0);
    EXPECT_EQ(rows(100003), 1);
    EXPECT_TRUE(ticked(1));  // the tree keeps its ticks
    messages.expect(" Are You wish to Delete the Informations ", vbYes).expect("Deleted Ignored ");
    QTest::mouseClick(child<QPushButton>(form, "btnRemove"), Qt::LeftButton);
}

TEST_F(UserRightsFormTest, ChoosingTheUser) {
    openForm();
    // Letters go in as capitals, quotes not at all; the look-up ignores letter case.
    type(login, "cl\"er'k");
    EXPECT_EQ(login->text(), "CLERK");
    press(login, Qt::Key_Tab);
    EXPECT_EQ(login->text(), "clerk");
    EXPECT_EQ(form->RightsUserCode(), 100002);

    // An unknown name: its message, the focus back in the box with the text selected, the tree unchanged.
    tick("mnuMasters");
    messages.expect("Id does not exist");
    chooseByTyping(login, "nobody");
    EXPECT_EQ(lastTitle(), "User Rights");
    EXPECT_EQ(form->RightsUserCode(), 0);
    QApplication::processEvents();
    EXPECT_TRUE(login->hasFocus());
    EXPECT_EQ(login->selectedText(), "NOBODY");
    EXPECT_TRUE(ticked(1));

    // The built-in administrator is not edited here: both boxes empty, no message.
    chooseByTyping(login, "admin");
    EXPECT_TRUE(login->text().isEmpty());
    EXPECT_TRUE(user->text().isEmpty());
    EXPECT_EQ(form->RightsUserCode(), 100001);
    EXPECT_TRUE(tickedNodes().empty());

    // F2: the pick-list (without the administrator), then the user's rights.
    exec("INSERT INTO FORMRIGHTS VALUES (100003, 'mnuReports', 1, '', 0, 0, 0, 0, 188, 3)");
    login->setFocus();
    pickListAnswers(100003);
    press(login, Qt::Key_F2);
    EXPECT_FALSE(gSearchActive);
    EXPECT_EQ(login->text(), "cashier");
    EXPECT_EQ(user->text(), "Cashier");
    EXPECT_EQ(form->RightsUserCode(), 100003);
    EXPECT_FALSE(login->hasFocus());
    EXPECT_EQ(tickedNodes(), std::vector<int>{188});

    // The clear button forgets the user and keeps the ticks.
    QTest::mouseClick(child<QPushButton>(form, "btnUser"), Qt::LeftButton);
    EXPECT_TRUE(login->text().isEmpty());
    EXPECT_EQ(form->RightsUserCode(), 0);
    EXPECT_EQ(tickedNodes(), std::vector<int>{188});
    EXPECT_TRUE(login->hasFocus());
}

TEST_F(UserRightsFormTest, CopyingAnotherUsersRights) {
    // The source's rights, written through the screen.
    openForm();
    chooseByTyping(login, "cashier");
    for (const char* key : {"mnuMasters", "mnuCustomerMaster", "SaveCustomer", "mnuReports", "PrintSalesOrderReport",
                            "mnuPasswordCreationSubmit"})
        tick(key);
    update();

    openForm();
    chooseByTyping(login, "clerk");
    auto* copyFrom = child<QCheckBox>(form, "chkCopyFromAnother");
    auto* copy = child<QCheckBox>(form, "chkCopy");
    copyFrom->setChecked(true);
    EXPECT_FALSE(child<QWidget>(form, "shpCopy")->isHidden());
    EXPECT_FALSE(copyLogin->isHidden());

    // Ticking "Copy" with an empty box does nothing.
    copy->setChecked(true);
    EXPECT_TRUE(tickedNodes().empty());

    // The pick-list only names the source; "Copy" then loads its rights.
    copy->setChecked(false);
    copyLogin->setFocus();
    pickListAnswers(100003);
    press(copyLogin, Qt::Key_F2);
    EXPECT_EQ(copyLogin->text(), "cashier");
    EXPECT_EQ(child(form, "txtUserNameCopy")->text(), "Cashier");
    EXPECT_EQ(form->CopyUserCode(), 100003);
    EXPECT_FALSE(copy->isChecked());
    EXPECT_TRUE(tickedNodes().empty());
    EXPECT_EQ(form->RightsUserCode(), 100002);
    messages.expect(" Copied Successfully ");
    copy->setChecked(true);
    EXPECT_EQ(tickedNodes().size(), 6u);

    update();
    const QString sql =
        "SELECT MenuName, MenuDisplay, FormName, DataSave, DataUpdate, DataDelete, DataPrint, SortOrder, "
        "MenuMasterCode FROM FORMRIGHTS WHERE UserCode = ? ORDER BY SortOrder";
    Recordset a = query(sql, {100003}), b = query(sql, {100002});
    ASSERT_EQ(a.RecordCount(), b.RecordCount());
    for (; !a.eof(); a.MoveNext(), b.MoveNext())
        for (int i = 0; i < a.FieldCount(); ++i) EXPECT_EQ(a.Fields(i).text(), b.Fields(i).text());

    // Typing the source's name and leaving loads its rights at once; the clear button forgets it.
    child<QCheckBox>(form, "chkAllMaster")->setChecked(false);
    chooseByTyping(copyLogin, "CASHIER");
    EXPECT_EQ(form->CopyUserCode(), 100003);
    EXPECT_EQ(tickedNodes().size(), 6u);
    QTest::mouseClick(child<QPushButton>(form, "cmdClearCopy"), Qt::LeftButton);
    EXPECT_TRUE(copyLogin->text().isEmpty());
    EXPECT_EQ(form->CopyUserCode(), 0);
    EXPECT_EQ(tickedNodes().size(), 6u);

    // A name that nobody has, apostrophe and all.
    copyLogin->setText("o'brien");
    messages.expect("Id does not exist");
    press(copyLogin, Qt::Key_Tab);
    EXPECT_EQ(form->CopyUserCode(), 0);

    // Hiding the panel empties it.
    copyLogin->setText("cashier");
    copyFrom->setChecked(false);
    EXPECT_TRUE(copyLogin->isHidden());
    EXPECT_TRUE(copyLogin->text().isEmpty());
}

TEST_F(UserRightsFormTest, TickingANodeChangesThatNodeAlone) {
    openForm();
    tick("mnuCompany");
    EXPECT_EQ(tickedNodes(), std::vector<int>{2});
    tick("mnuMasters");
    tick("mnuMasters", false);
    EXPECT_EQ(tickedNodes(), std::vector<int>{2});
}

TEST_F(UserRightsFormTest, CloseAsksFirst) {
    openForm();
    QPointer<frmUserRights> f = form;
    messages.expect("Are you sure to Exit ?", vbNo);
    QTest::mouseClick(child<QPushButton>(form, "btnCancel"), Qt::LeftButton);
    EXPECT_FALSE(f->isUnloaded());
    messages.expect("Are you sure to Exit ?", vbYes);
    QTest::mouseClick(child<QPushButton>(form, "btnCancel"), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(!f || f->isUnloaded());
}

}  // namespace
}  // namespace kavrol::test
