#pragma once
// What screens and modules below the program itself reach of the main window: its status bar, its
// progress bar, the width of its tree, and the controls that a data-entry user loses. The main window
// implements this; lower layers never include it.
#include <QString>
#include <functional>

class QProgressBar;

namespace kavrol {

class MainFormHooks {
public:
    virtual ~MainFormHooks() = default;

    // For a data-entry user: greys the masters, transactions, reports and tools menus, the three
    // short-cut sections, the master and report tool bars and the transaction buttons but Sales Entry.
    virtual void Disable_DataEntryControls() = 0;

    // The status bar stbMessage: its panels are counted from 1 (panel 1 is the company name).
    virtual QString statusPanelText(int panel) const = 0;
    virtual void setStatusPanelText(int panel, const QString& text) = 0;
    virtual bool isStatusBarVisible() const = 0;
    virtual void setStatusBarVisible(bool visible) = 0;

    // The progress bar prbMain, hidden until a long step shows it in the status bar's place.
    virtual QProgressBar* progressBar() = 0;

    // The width of the hidden tree tvwMain in twips; report screens centre their grids with it.
    virtual int tvwMainWidth() const = 0;
};

// The main window, loaded first when it has not been (its load runs once); nullptr when the program
// has none (the tests of lower layers).
MainFormHooks* MainForm();
// The program itself installs how the main window is found and loaded.
void setMainFormProvider(std::function<MainFormHooks*()> provider);

}  // namespace kavrol
