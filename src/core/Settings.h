#pragma once
// The settings of the installation: the one CONTROLS row (and the SMS and e-mail settings) copied into
// the process-wide settings record after login and after every settings screen saves.

namespace kavrol {

// Loads CONTROLS, SMSSETTINGS and EMAILSETTINGS into the settings record and the printing globals.
void Initial_Settings();

}  // namespace kavrol
