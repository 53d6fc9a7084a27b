#pragma once
// The current printer: the installed printer that printing goes to, chosen by its device name.
// Empty means the system's default printer.
#include <QString>
#include <QStringList>
#include <optional>

namespace kavrol {

// Device names of the printers installed on this computer, in the system's list order.
QStringList installedPrinterNames();
// Replaces the installed list (tests); std::nullopt gives the system's list back.
void setInstalledPrinterNamesOverride(std::optional<QStringList> names);

QString currentPrinterName();
void setCurrentPrinterName(const QString& deviceName);

}  // namespace kavrol
