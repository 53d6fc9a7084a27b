#pragma once
// The program's start: the splash screen, which opens the data file and hands over to the login.
#include <QIcon>
#include <QStringList>

namespace kavrol {

class frmSplashKD;

struct StartOptions {
    // Make the data file from the built-in schema when there is none.
    bool createDataFile = false;
    static StartOptions fromArguments(const QStringList& arguments);
};

// The program's own icon, which every window of the program carries.
QIcon programIcon();
// Registers the screens, sets the program's icon, loads the splash screen and shows it; returns it.
frmSplashKD* startKavrol(const StartOptions& options);
// Ends the run once no window of the program is left on screen (the program's own event loop only).
void quitWhenNoWindowIsLeft();
// Closes the shared connection at the end of the run.
void shutDown();

}  // namespace kavrol
