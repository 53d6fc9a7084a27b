#pragma once
// Settings of the installation rather than of the books, kept in Kavrol.ini in the data folder
// (gAppPath). The environment variable named beside a setting wins over the file.
#include <QString>

namespace kavrol {

// A value of Kavrol.ini ("Section/Key"), or the fallback when the file or the key is missing.
QString installationSetting(const QString& key, const QString& fallback = QString());

// The password that protects the sheet of the exported error log ([ErrorLog] Password); the support
// desk knows it.
QString ErrorLogPassword();
// The calculator program of the main tool bar ([Programs] Calculator).
QString CalculatorProgram();
// Where the support desk is found: its web address for "Please visit " ([Support] Web) and its mail
// address for the error log ([Support] Mail).
QString SupportWebAddress();
QString SupportMailAddress();

}  // namespace kavrol
