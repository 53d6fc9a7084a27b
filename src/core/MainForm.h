#pragma once
// What screens and modules below the program itself reach of the main window: its status bar, its
// progress bar and the width of its tree. The main window implements this (and SettingsMainWindow of
// core/Settings.h); lower layers never include it.
#include <QString>

#include "platform/ProgressBar.h"

namespace kavrol {

class MainFormHooks {
  public:
    virtual ~MainFormHooks() = default;

    // The status bar stbMessage: its panels are counted from 1 (panel 1 is the company name).
    virtual QString statusPanelText(int panel) const = 0;
    virtual void setStatusPanelText(int panel, const QString& text) = 0;
    virtual bool isStatusBarVisible() const = 0;
    virtual void setStatusBarVisible(bool visible) = 0;

    // The progress bar prbMain, hidden until a long step shows it in the status bar's place.
    virtual ProgressBar* progressBar() = 0;

    // The width of the hidden tree tvwMain in twips; report screens centre their grids with it.
    virtual int tvwMainWidth() const = 0;
};

// The main window that gMainForm refers to (its load runs when it is first touched); nullptr when the
// program has none (the tests of lower layers).
MainFormHooks* MainForm();

}  // namespace kavrol
