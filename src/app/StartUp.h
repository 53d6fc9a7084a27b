#pragma once
// The program's start-up path: start-up values, the data file, the shared connection, the main window.
#include <QStringList>

namespace kavrol {

class frmMainKD;

struct StartOptions {
    // Make the data file from the built-in schema when there is none.
    bool createDataFile = false;
    static StartOptions fromArguments(const QStringList& arguments);
};

// Returns the main window, shown; nullptr when start-up failed (the failure has been reported).
frmMainKD* Start_Program(const StartOptions& options);
// Closes the shared connection at the end of the run.
void Shut_Down();

}  // namespace kavrol
