#pragma once
// The catalogue of rights: every menu group, menu item and screen action for which a user can be given
// rights, in the fixed order of the rights tree on the User Rights screen. A node's key is the
// FORMRIGHTS.MenuName of its row (and, mostly, the name of the main-window menu item it governs); a
// screen node's form name is the name its screen asks Check_UserRights under; the action nodes that
// follow a screen node give that screen's row its four flags.
//
// The user rights screen builds its tree from this table, writes and reloads a user's rows through
// rightsLookAhead(), and the per-user menus of the main window may read it to know the keys.
#include <QString>
#include <vector>

namespace kavrol {

struct RightsAction {
    QString key;
    QString text;  // an action word ("Save", "Process", ...) or "Submit"
};

// A branch (top menu or sub-menu) or a menu item that opens a screen, with its action nodes.
struct RightsEntry {
    QString parent;    // key of the node above; empty for a top node
    QString key;       // the menu name stored in FORMRIGHTS.MenuName
    QString text;      // the caption shown in the tree
    QString formName;  // the screen's rights name; empty for a branch node
    std::vector<RightsAction> actions;
};

// The catalogue in tree order: 468 nodes when the action nodes are counted.
const std::vector<RightsEntry>& rightsCatalogue();

// One node of the tree as the screen adds it, numbered from 1 in the order of adding.
struct RightsNode {
    int index = 0;
    QString key;
    QString text;
    QString parent;
    QString formName;  // empty for every node but a screen node
    bool isAction = false;
};

// The catalogue flattened into its nodes, action nodes right after their screen node.
const std::vector<RightsNode>& rightsNodes();

// The flag column an action word stands for: 1 DataSave ("Save", "Process", "Backup", "Execute",
// "ReStore"), 2 DataUpdate ("Update"), 3 DataDelete ("Delete", "Export"), 4 DataPrint ("Print");
// 0 for any other text. Compared trimmed and without regard to case.
int rightsActionColumn(const QString& text);

// The group code (FORMRIGHTS.MenuMasterCode) that a top node's text starts: 1 Masters, 2 Transaction,
// 3 Reports, 4 Tools; 0 for any other text.
int rightsGroupCode(const QString& text);

// What the tree's writer and reader need of a node: its key, text and form name.
struct RightsNodeView {
    QString key;
    QString text;
    QString formName;
};

// The action nodes that give the screen node at `position` (0-based) its flags: the nodes after it,
// at most four and as far as the list goes, as long as their text is an action word. Each pair is the
// node's position and its flag column (1 to 4).
std::vector<std::pair<int, int>> rightsLookAhead(const std::vector<RightsNodeView>& nodes, int position);

// One FORMRIGHTS row of the tree: the node that gives it, its group and the action nodes it reads.
struct RightsRowPlan {
    int position = 0;  // 0-based; SortOrder is position + 1
    QString menuName;  // the node's key, trimmed
    QString formName;  // the node's form name, trimmed; empty for a row without a screen
    int menuMasterCode = 0;
    std::vector<std::pair<int, int>> actions;  // (node position, flag column)
};

// The walk that turns a tree into rows: every node gives a row of its own except the action nodes
// that a screen node reads.
std::vector<RightsRowPlan> rightsRowPlan(const std::vector<RightsNodeView>& nodes);

}  // namespace kavrol
