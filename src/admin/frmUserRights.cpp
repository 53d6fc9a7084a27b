#include "admin/frmUserRights.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "admin/UserScreens.h"
#include "core/NumText.h"
#include "core/Public_Dec.h"
#include "core/modGenRoutines.h"
#include "platform/Controls.h"
#include "platform/MsgBox.h"

namespace kavrol {

namespace {
constexpr int kKeyRole = Qt::UserRole + 1;
constexpr int kTagRole = Qt::UserRole + 2;
// Load_TreeView builds the nodes up to the first item of the purchase report sub-menu; Load_TreeView1
// the rest.
constexpr int kFirstPartNodes = 287;

// The main window's progress bar, when the main window has one.
QProgressBar* mainProgressBar() {
    return gMainForm ? gMainForm->findChild<QProgressBar*>(QStringLiteral("prbMain")) : nullptr;
}

struct FoundUser {
    int code = 0;
    QString loginName;
    QString userName;
};

// The login-name boxes of this screen take upper-case letters only, so a typed name is looked up
// without regard to letter case.
bool findUserByLogin(const QString& loginName, FoundUser& user) {
    const Recordset rs = gConnection.OpenRecordset(
        QStringLiteral("SELECT UserCode, LogInName, UserName FROM USERRIGHTS WHERE UPPER(LogInName) = UPPER(?) "
                       "ORDER BY UserCode"),
        {loginName});
    if (rs.eof()) return false;
    user = {rs.Fields(0).toInt(), rs.Fields(1).text(), rs.Fields(2).text()};
    return true;
}
}  // namespace

frmUserRights::frmUserRights(QWidget* parent) : KForm(QStringLiteral("frmUserRights"), parent) {
    setCaption(QStringLiteral("User Rights"));

    Label3 = textLabel(this, "User", "Label3");
    txtLoginName = textBox(this, "txtLoginName", 0, "Select or Enter the User ID");
    txtUser = textBox(this, "txtUser", 0, "Enter the User Name");
    btnUserSearch = commandButton(this, "btnUserSearch", QString(), "Search for User ID and Name");
    btnUserSearch->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    btnUser = commandButton(this, "btnUser", QString(), "Clear ID & Name");
    btnUser->setIcon(style()->standardIcon(QStyle::SP_DialogResetButton));

    tvwMaster = new QTreeWidget(this);
    tvwMaster->setObjectName(QStringLiteral("tvwMaster"));
    tvwMaster->setHeaderHidden(true);
    tvwMaster->setColumnCount(1);

    chkAllMaster = checkBox(this, "chkAllMaster", "Select &All");
    chkCopyFromAnother = checkBox(this, "chkCopyFromAnother", "Copy rights from another user");

    shpCopy = new QFrame(this);
    shpCopy->setObjectName(QStringLiteral("shpCopy"));
    shpCopy->setFrameShape(QFrame::Box);
    lblUserCopy = textLabel(shpCopy, "User", "lblUserCopy");
    txtUserIDCopy = textBox(shpCopy, "txtUserIDCopy", 0, "Select or Enter the User ID");
    txtUserNameCopy = textBox(shpCopy, "txtUserNameCopy", 0, "Enter the User Name");
    cmdSearchCopy = commandButton(shpCopy, "cmdSearchCopy", QString(), "Search for User ID and Name");
    cmdSearchCopy->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    cmdClearCopy = commandButton(shpCopy, "cmdClearCopy", QString(), "Clear ID & Name");
    cmdClearCopy->setIcon(style()->standardIcon(QStyle::SP_DialogResetButton));
    chkCopy = checkBox(shpCopy, "chkCopy", "Copy");
    auto* copyLayout = new QGridLayout(shpCopy);
    copyLayout->addWidget(lblUserCopy, 0, 0);
    copyLayout->addWidget(txtUserIDCopy, 0, 1);
    copyLayout->addWidget(cmdSearchCopy, 0, 2);
    copyLayout->addWidget(cmdClearCopy, 0, 3);
    copyLayout->addWidget(txtUserNameCopy, 1, 1);
    copyLayout->addWidget(chkCopy, 1, 2, 1, 2);

    btnUpdate = commandButton(this, "btnUpdate", "&Update");
    btnRemove = commandButton(this, "btnRemove", "&Delete");
    btnCancel = commandButton(this, "btnCancel", "&Close");

    auto* userRow = new QHBoxLayout;
    userRow->addWidget(Label3);
    userRow->addWidget(txtLoginName);
    userRow->addWidget(txtUser, 1);
    userRow->addWidget(btnUserSearch);
    userRow->addWidget(btnUser);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(chkAllMaster);
    buttons->addStretch();
    buttons->addWidget(btnUpdate);
    buttons->addWidget(btnRemove);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(userRow);
    layout->addWidget(tvwMaster, 1);
    layout->addWidget(chkCopyFromAnother);
    layout->addWidget(shpCopy);
    layout->addLayout(buttons);

    connect(btnUserSearch, &QPushButton::clicked, this, [this] { btnUserSearch_Click(); });
    connect(btnUser, &QPushButton::clicked, this, [this] { btnUser_Click(); });
    connect(cmdSearchCopy, &QPushButton::clicked, this, [this] { cmdSearchCopy_Click(); });
    connect(cmdClearCopy, &QPushButton::clicked, this, [this] { cmdClearCopy_Click(); });
    connect(btnUpdate, &QPushButton::clicked, this, [this] { btnUpdate_Click(); });
    connect(btnRemove, &QPushButton::clicked, this, [this] { btnRemove_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });
    // A value set from code counts as a click.
    connect(chkAllMaster, &QCheckBox::toggled, this, [this] { chkAllMaster_Click(); });
    connect(chkCopyFromAnother, &QCheckBox::toggled, this, [this] { chkCopyFromAnother_Click(); });
    connect(chkCopy, &QCheckBox::toggled, this, [this] { chkCopy_Click(); });
    onLostFocus(this, txtLoginName, "txtLoginName_LostFocus", [this] { txtLoginName_LostFocus(); });
    onLostFocus(this, txtUserIDCopy, "txtUserIDCopy_LostFocus", [this] { txtUserIDCopy_LostFocus(); });

    handle("Form_Load", [this] { Form_Load(); });
}

void frmUserRights::Form_Load() {
    Load_TreeView();
    Set_Visible(false);
}

QTreeWidgetItem* frmUserRights::Node(int index) const {
    return index >= 1 && index <= int(nodes_.size()) ? nodes_[index - 1] : nullptr;
}

QString frmUserRights::NodeKey(const QTreeWidgetItem* node) { return node->data(0, kKeyRole).toString(); }
QString frmUserRights::NodeTag(const QTreeWidgetItem* node) { return node->data(0, kTagRole).toString(); }

void frmUserRights::addNodes(int fromIndex, int toIndex) {
    const std::vector<RightsNode>& catalogue = rightsNodes();
    for (int i = fromIndex; i <= toIndex && i <= int(catalogue.size()); ++i) {
        const RightsNode& n = catalogue[i - 1];
        if (keys_.contains(n.key.toUpper()))
            raiseError(35602, QStringLiteral("TreeCtrl"), QStringLiteral("Key is not unique in collection"));
        auto* item = new QTreeWidgetItem;
        item->setText(0, n.text);
        item->setData(0, kKeyRole, n.key);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(0, Qt::Unchecked);
        if (n.parent.isEmpty()) {
            tvwMaster->addTopLevelItem(item);
        } else {
            QTreeWidgetItem* parent = keys_.value(n.parent.toUpper());
            if (!parent) {
                delete item;
                raiseError(35601, QStringLiteral("TreeCtrl"), QStringLiteral("Element not found"));
            }
            parent->addChild(item);
        }
        keys_.insert(n.key.toUpper(), item);
        nodes_.push_back(item);
        NodeIndex_ = int(nodes_.size());
        Node(NodeIndex_)->setData(0, kTagRole, n.formName);
    }
}

void frmUserRights::Load_TreeView() {
    guarded("frmUserRights", "Load_TreeView", [&] {
        tvwMaster->clear();
        nodes_.clear();
        keys_.clear();
        NodeIndex_ = 0;
        addNodes(1, kFirstPartNodes);
        Load_TreeView1();
    });
}

void frmUserRights::Load_TreeView1() {
    guarded("frmUserRights", "Load_TreeView1", [&] { addNodes(kFirstPartNodes + 1, int(rightsNodes().size())); });
}

std::vector<RightsNodeView> frmUserRights::nodeViews() const {
    std::vector<RightsNodeView> views;
    views.reserve(nodes_.size());
    for (const QTreeWidgetItem* n : nodes_) views.push_back({NodeKey(n), n->text(0), NodeTag(n)});
    return views;
}

bool frmUserRights::isTicked(int position) const { return nodes_[position]->checkState(0) == Qt::Checked; }

void frmUserRights::setTicked(int position, bool ticked) {
    nodes_[position]->setCheckState(0, ticked ? Qt::Checked : Qt::Unchecked);
}

void frmUserRights::Restore_Values(int userCode) {
    guarded("frmUserRights", "Restore_Values", [&] {
        for (int p = 0; p < int(nodes_.size()); ++p) setTicked(p, false);
        const std::vector<RightsNodeView> views = nodeViews();
        QHash<QString, int> byKey, byTag;
        for (int p = int(views.size()) - 1; p >= 0; --p) {
            byKey.insert(views[p].key.trimmed(), p);
            if (!views[p].formName.trimmed().isEmpty()) byTag.insert(views[p].formName.trimmed(), p);
        }

        Recordset rs = gConnection.OpenRecordset(
            QStringLiteral("SELECT MenuName, MenuDisplay FROM FORMRIGHTS WHERE UserCode = ? ORDER BY SortOrder"),
            {userCode});
        for (; !rs.eof(); rs.MoveNext()) {
            const auto found = byKey.constFind(rs["MenuName"].text().trimmed());
            if (found != byKey.constEnd()) setTicked(*found, Val(rs["MenuDisplay"].text()) == 1);
        }

        rs = gConnection.OpenRecordset(
            QStringLiteral("SELECT FormName, DataSave, DataUpdate, DataDelete, DataPrint FROM FORMRIGHTS "
                           "WHERE UserCode = ? ORDER BY SortOrder"),
            {userCode});
        for (; !rs.eof(); rs.MoveNext()) {
            const QString form = rs["FormName"].text().trimmed();
            if (form.isEmpty()) continue;
            const auto found = byTag.constFind(form);
            if (found == byTag.constEnd()) continue;
            const QString columns[5] = {{}, "DataSave", "DataUpdate", "DataDelete", "DataPrint"};
            for (const auto& [position, column] : rightsLookAhead(views, *found))
                if (Val(rs[columns[column]].text()) == 1) setTicked(position, true);
        }
    });
}

void frmUserRights::Set_Visible(bool visible) {
    for (QWidget* w : std::initializer_list<QWidget*>{shpCopy, lblUserCopy, txtUserIDCopy, txtUserNameCopy,
                                                      cmdSearchCopy, cmdClearCopy, chkCopy})
        w->setVisible(visible);
    txtUserIDCopy->clear();
    txtUserNameCopy->clear();
    chkCopy->setChecked(false);
}

bool frmUserRights::Form_KeyDown(QKeyEvent* event) {
    QWidget* focus = focusWidget();
    if (event->key() == Qt::Key_F2 && event->modifiers() == Qt::NoModifier) {
        if (focus == txtLoginName) {
            txtLoginName_KeyDown(113);
            return true;
        }
        if (focus == txtUserIDCopy) {
            txtUserIDCopy_KeyDown(113);
            return true;
        }
    }
    if (focus == txtLoginName && !event->text().isEmpty() && event->text().at(0).isPrint()) {
        // txtLoginName_KeyPress: no quotes, letters in upper case.
        const QString typed = event->text();
        if (typed == QLatin1String("\"") || typed == QLatin1String("'")) return true;
        const QString upper = typed.toUpper();
        if (upper != typed) {
            txtLoginName->insert(upper);
            return true;
        }
    }
    return false;
}

void frmUserRights::txtLoginName_KeyDown(int keyCode) {
    handle("txtLoginName_KeyDown", [&] {
        if (keyCode != 113) return;
        RightsUserCode_ = showUserPickList();
        if (RightsUserCode_ == 0) return;
        if (!GetData(QStringLiteral("USERRIGHTS"), QStringLiteral("UserCode"), RightsUserCode_, QString())) {
            txtLoginName->clear();
            txtUser->clear();
            RightsUserCode_ = 0;
            return;
        }
        txtLoginName->setText(gLookupName.trimmed());
        txtUser->setText(gLookupRef.trimmed());
        RightsUserCode_ = gLookupCode;
        const int chosen = RightsUserCode_;
        focusNextField(txtLoginName);
        Restore_Values(chosen);
    });
}

void frmUserRights::txtLoginName_LostFocus() {
    if (gSearchActive || txtLoginName->text().trimmed().isEmpty()) return;
    FoundUser user;
    if (findUserByLogin(txtLoginName->text().trimmed(), user)) {
        txtLoginName->setText(user.loginName.trimmed());
        txtUser->setText(user.userName.trimmed());
        RightsUserCode_ = user.code;
        if (RightsUserCode_ == kBuiltInUserCode) {
            // The built-in administrator's rights are not edited here.
            txtLoginName->clear();
            txtUser->clear();
        }
        Restore_Values(RightsUserCode_);
    } else {
        RightsUserCode_ = 0;
        MsgBox(QStringLiteral("Id does not exist"), vbInformation + vbOKOnly, Caption());
        refocusField(txtLoginName);
    }
}

void frmUserRights::txtUserIDCopy_KeyDown(int keyCode) {
    handle("txtUserIDCopy_KeyDown", [&] {
        if (keyCode != 113) return;
        CopyUserCode_ = showUserPickList();
        if (CopyUserCode_ == 0) return;
        if (!GetData(QStringLiteral("USERRIGHTS"), QStringLiteral("UserCode"), CopyUserCode_, QString())) {
            txtUserIDCopy->clear();
            txtUserNameCopy->clear();
            CopyUserCode_ = 0;
            return;
        }
        txtUserIDCopy->setText(gLookupName.trimmed());
        txtUserNameCopy->setText(gLookupRef.trimmed());
        CopyUserCode_ = gLookupCode;
        chkCopy->setChecked(false);
    });
}

void frmUserRights::txtUserIDCopy_LostFocus() {
    if (gSearchActive || txtUserIDCopy->text().trimmed().isEmpty()) return;
    FoundUser user;
    if (findUserByLogin(txtUserIDCopy->text().trimmed(), user)) {
        txtUserIDCopy->setText(user.loginName.trimmed());
        txtUserNameCopy->setText(user.userName.trimmed());
        CopyUserCode_ = user.code;
        if (CopyUserCode_ == kBuiltInUserCode) {
            txtUserIDCopy->clear();
            txtUserNameCopy->clear();
        }
        Restore_Values(CopyUserCode_);
    } else {
        CopyUserCode_ = 0;
        MsgBox(QStringLiteral("Id does not exist"), vbInformation + vbOKOnly, Caption());
        refocusField(txtUserIDCopy);
    }
}

void frmUserRights::btnUserSearch_Click() { txtLoginName_KeyDown(113); }

void frmUserRights::btnUser_Click() {
    handle("btnUser_Click", [&] {
        txtLoginName->clear();
        txtUser->clear();
        RightsUserCode_ = 0;
        txtLoginName->setFocus();
    });
}

void frmUserRights::cmdSearchCopy_Click() { txtUserIDCopy_KeyDown(113); }

void frmUserRights::cmdClearCopy_Click() {
    handle("cmdClearCopy_Click", [&] {
        txtUserIDCopy->clear();
        txtUserNameCopy->clear();
        CopyUserCode_ = 0;
        chkCopy->setChecked(false);
        txtUserIDCopy->setFocus();
    });
}

void frmUserRights::chkAllMaster_Click() {
    handle("chkAllMaster_Click", [&] {
        const bool all = chkAllMaster->isChecked();
        for (int p = 0; p < int(nodes_.size()); ++p) setTicked(p, all);
    });
}

void frmUserRights::chkCopyFromAnother_Click() {
    handle("chkCopyFromAnother_Click", [&] { Set_Visible(chkCopyFromAnother->isChecked()); });
}

void frmUserRights::chkCopy_Click() {
    handle("chkCopy_Click", [&] {
        if (txtUserIDCopy->text().trimmed().isEmpty() || !chkCopy->isChecked()) return;
        Restore_Values(CopyUserCode_);
        MsgBox(QStringLiteral(" Copied Successfully "), vbInformation, Caption());
    });
}

void frmUserRights::btnUpdate_Click() {
    QPointer<QProgressBar> bar = mainProgressBar();
    const auto hideBar = qScopeGuard([&] {
        if (!bar) return;
        bar->setValue(0);
        bar->setVisible(false);
    });
    handle("btnUpdate_Click", [&] {
        if (bar) {
            bar->setVisible(true);
            bar->setMaximum(int(nodes_.size()));
            bar->setValue(0);
        }
        // A user left unchosen by the pick-list has no code: there is nobody to write rights for.
        if (txtLoginName->text().trimmed().isEmpty() || RightsUserCode_ <= 0) {
            MsgBox(QStringLiteral("User Id Should not be Empty "), vbInformation, Caption());
            txtLoginName->setFocus();
            return;
        }
        bool anyTicked = false;
        for (int p = 0; p < int(nodes_.size()) && !anyTicked; ++p) anyTicked = isTicked(p);
        if (!anyTicked) {
            MsgBox(QStringLiteral(" Please Select Any One Menu "), vbInformation, Caption());
            return;
        }

        DbTransaction transaction(gConnection);
        gConnection.Execute(QStringLiteral("DELETE FROM FORMRIGHTS WHERE UserCode = ?"), {RightsUserCode_});
        for (const RightsRowPlan& row : rightsRowPlan(nodeViews())) {
            int flags[5] = {0, 0, 0, 0, 0};
            for (const auto& [position, column] : row.actions) flags[column] = isTicked(position) ? 1 : 0;
            gConnection.Execute(
                QStringLiteral("INSERT INTO FORMRIGHTS (UserCode, MenuName, MenuDisplay, FormName, DataSave, "
                               "DataUpdate, DataDelete, DataPrint, SortOrder, MenuMasterCode) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {RightsUserCode_, row.menuName, isTicked(row.position) ? 1 : 0, row.formName, flags[1], flags[2],
                 flags[3], flags[4], row.position + 1, row.menuMasterCode});
            if (bar) bar->setValue(row.position + 1 + int(row.actions.size()));
        }
        transaction.commit();
        MsgBox(QStringLiteral("Informations are Updated Successfully "), vbInformation, Caption());
    });
}

void frmUserRights::btnRemove_Click() {
    handle("btnRemove_Click", [&] {
        if (MsgBox(QStringLiteral(" Are You wish to Delete the Informations "), vbYesNo + vbQuestion, Caption()) ==
            vbNo)
            return;
        const int removed =
            gConnection.Execute(QStringLiteral("DELETE FROM FORMRIGHTS WHERE UserCode = ?"), {RightsUserCode_});
        if (removed == 0)
            MsgBox(QStringLiteral("Deleted Ignored "), vbInformation, Caption());
        else
            MsgBox(QStringLiteral("Deleted Successfully "), vbInformation, Caption());
    });
}

void frmUserRights::btnCancel_Click() { Terminate(true, this); }

}  // namespace kavrol
