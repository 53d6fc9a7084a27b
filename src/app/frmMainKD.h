#pragma once
// The main window: a multiple-document window whose document area holds the screens, with the menu
// bar, the main tool bar, the short-cut panel, the status bar and the progress bar. Its load runs the
// first time the window is touched (shown, or narrowed by the settings loader for a data-entry user).
#include <QDate>
#include <QHash>
#include <QMainWindow>
#include <QTimer>

#include "core/MainForm.h"
#include "core/Settings.h"

class QAction;
class QFrame;
class QLabel;
class QMdiArea;
class QMenu;
class QStatusBar;
class QToolBar;
class QTreeWidget;

namespace kavrol {

class frmMainKD : public QMainWindow, public MainFormHooks, public SettingsMainWindow {
    Q_OBJECT
  public:
    explicit frmMainKD(QWidget* parent = nullptr);
    ~frmMainKD() override;

    QMdiArea* area() const { return area_; }

    // Runs the load once; every use of the window from outside goes through it.
    void ensureLoaded();
    bool isLoaded() const { return loaded_; }
    // Loads (when needed) and shows the window.
    void showMain();

    // ---- the window (load, background picture, working date, closing) ----
    void MDIForm_Load();
    void Backup_Settings();
    void MDIForm_MouseDown(Qt::MouseButton button);
    void stbMessage_PanelClick(int index);
    // The closing sequence; returns true when the window must stay open.
    bool MDIForm_Unload();
    void MDITerminate(bool ask);

    // ---- menus ----
    // The menu item (or sub-menu) of that name; nullptr when there is none.
    QAction* menuItem(const QString& name) const;
    QStringList menuItemNames() const;
    // What a click on the item does.
    void menuClick(const QString& name);
    void Set_Menus();
    void CreateErrorLog();

    // ---- short-cut panel and tool bars ----
    void MasterFrame_Click();
    void TransactionFrame_Click();
    void ReportFrame_Click();
    void tbMaster_ButtonClick(int tag);
    void tbTransaction_ButtonClick(int tag);
    void tbReports_ButtonClick(int tag);
    void Toolbar1_ButtonClick(const QString& key);

    QToolBar* tbMaster = nullptr;
    QToolBar* tbTransaction = nullptr;
    QToolBar* tbReports = nullptr;
    QToolBar* Toolbar1 = nullptr;
    QFrame* MasterFrame = nullptr;
    QFrame* TransactionFrame = nullptr;
    QFrame* ReportFrame = nullptr;
    QWidget* picButton = nullptr;
    QWidget* picTime = nullptr;
    QLabel* lblDate = nullptr;
    QLabel* lblTime = nullptr;
    QLabel* lblVersion1 = nullptr;
    QLabel* lblVersion2 = nullptr;
    QStatusBar* stbMessage = nullptr;
    ProgressBar* prbMain = nullptr;
    QTreeWidget* tvwMain = nullptr;

    // Position of a panel control in twips (left, top), as the section commands place it.
    static QPoint twipsPos(const QWidget* w);
    // The section flags of the short-cut panel (0 or 1).
    int masterFlag() const { return masterFlag_; }
    int transactionFlag() const { return transactionFlag_; }
    int reportsFlag() const { return reportsFlag_; }
    // The backup at shut-down, as the load read it.
    bool backupSwitch() const { return backupYN_; }
    int backupMethod() const { return backupMethod_; }
    QString backupFolder() const { return backupFolder_; }
    bool hasBackgroundPicture() const { return hasBackground_; }

    // ---- MainFormHooks ----
    QString statusPanelText(int panel) const override;
    void setStatusPanelText(int panel, const QString& text) override;
    bool isStatusBarVisible() const override;
    void setStatusBarVisible(bool visible) override;
    ProgressBar* progressBar() override;
    int tvwMainWidth() const override { return 1905; }

    // ---- SettingsMainWindow ----
    void disableDataEntryControls() override;

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildMenus();
    void buildShortCuts();
    void buildStatusBar();
    void loadBackground();
    void setBackground(const QString& file);
    // Opens a screen from a command: the failure of the command is logged under its handler's name.
    void command(const QString& handler, const std::function<void()>& body);
    bool adminGuard(const QString& refusal);
    void openScreen(const QString& formName, bool modal);
    void openSalesEntry();
    void openVoucherScreen(bool receipt);
    void openMasterSection();
    static void placeTwips(QWidget* w, int left, int top);

    QMdiArea* area_;
    bool loaded_ = false;
    bool loading_ = false;
    bool terminating_ = false;
    QHash<QString, QAction*> items_;
    QList<QLabel*> panels_;
    QTimer clock_;
    bool hasBackground_ = false;

    bool backupYN_ = false;
    int backupMethod_ = 0;
    QString backupFolder_;

    int masterFlag_ = 0;
    int transactionFlag_ = 0;
    int reportsFlag_ = 0;
};

// The keys of the per-user menus, in their fixed order, and the item each governs (the key itself for
// most, empty text for the keys that name no item).
int menuKeyCount();
QString menuKey(int index);
QString menuKeyItem(int index);

}  // namespace kavrol
