#include "platform/CurrentPrinter.h"

#include <QPrinterInfo>

namespace kavrol {
namespace {
std::optional<QStringList> gInstalledOverride;
QString gCurrentPrinter;
}  // namespace

QStringList installedPrinterNames() {
    if (gInstalledOverride) return *gInstalledOverride;
    QStringList names;
    for (const QPrinterInfo& info : QPrinterInfo::availablePrinters()) names << info.printerName();
    return names;
}

void setInstalledPrinterNamesOverride(std::optional<QStringList> names) { gInstalledOverride = std::move(names); }

QString currentPrinterName() { return gCurrentPrinter; }

void setCurrentPrinterName(const QString& deviceName) { gCurrentPrinter = deviceName; }

}  // namespace kavrol
