#pragma once
// "User Rights": the administrator chooses a user, ticks on the rights tree the menu items the user sees
// and the actions the user may take on each screen, and Update stores the tree as the user's
// FORMRIGHTS rows. The rights of another user can be loaded into the tree as a starting point.
#include <QHash>
#include <vector>

#include "core/users/RightsCatalogue.h"
#include "platform/FormBase.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace kavrol {

class frmUserRights : public KForm {
    Q_OBJECT
  public:
    explicit frmUserRights(QWidget* parent = nullptr);

    int RightsUserCode() const { return RightsUserCode_; }
    int CopyUserCode() const { return CopyUserCode_; }
    int NodeIndex() const { return NodeIndex_; }
    // Node number index (1 to NodeIndex) of the tree.
    QTreeWidgetItem* Node(int index) const;
    static QString NodeKey(const QTreeWidgetItem* node);
    static QString NodeTag(const QTreeWidgetItem* node);

    void Load_TreeView();
    void Load_TreeView1();
    void Restore_Values(int userCode);
    void Set_Visible(bool visible);

    void btnUpdate_Click();
    void btnRemove_Click();
    void btnCancel_Click();
    void btnUser_Click();
    void btnUserSearch_Click();
    void cmdSearchCopy_Click();
    void cmdClearCopy_Click();
    void chkAllMaster_Click();
    void chkCopyFromAnother_Click();
    void chkCopy_Click();
    void txtLoginName_KeyDown(int keyCode);
    void txtLoginName_LostFocus();
    void txtUserIDCopy_KeyDown(int keyCode);
    void txtUserIDCopy_LostFocus();

  protected:
    bool Form_KeyDown(QKeyEvent* event) override;

  private:
    void Form_Load();
    void addNodes(int fromIndex, int toIndex);
    std::vector<RightsNodeView> nodeViews() const;
    bool isTicked(int position) const;
    void setTicked(int position, bool ticked);

    int RightsUserCode_ = 0;
    int CopyUserCode_ = 0;
    int NodeIndex_ = 0;
    std::vector<QTreeWidgetItem*> nodes_;
    QHash<QString, QTreeWidgetItem*> keys_;  // by key, upper-cased: keys are unique without regard to case

    QLabel* Label3;
    QLineEdit* txtLoginName;
    QLineEdit* txtUser;
    QPushButton* btnUserSearch;
    QPushButton* btnUser;
    QTreeWidget* tvwMaster;
    QCheckBox* chkAllMaster;
    QCheckBox* chkCopyFromAnother;
    QFrame* shpCopy;
    QLabel* lblUserCopy;
    QLineEdit* txtUserIDCopy;
    QLineEdit* txtUserNameCopy;
    QPushButton* cmdSearchCopy;
    QPushButton* cmdClearCopy;
    QCheckBox* chkCopy;
    QPushButton* btnUpdate;
    QPushButton* btnRemove;
    QPushButton* btnCancel;
};

}  // namespace kavrol
