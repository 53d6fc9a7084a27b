#include "printing/invoice/OpenPrintDocument.h"

#include <QVariant>

#include "core/Err.h"
#include "engine/SalesDocument.h"
#include "platform/Printer.h"
#include "platform/Program.h"

namespace kavrol::salesprint {

namespace {

bool documentOpen = false;

}  // namespace

void keepPrintDocumentOpen(SalesDocument& bill) {
    static const bool registered = [] {
        atProgramEnd([] { endOpenPrintDocument(); });
        return true;
    }();
    (void)registered;
    documentOpen = true;
    // One connection per bill model, however often it prints.
    static const char* const kWatched = "endsOpenPrintDocument";
    if (bill.property(kWatched).toBool()) return;
    bill.setProperty(kWatched, true);
    QObject::connect(&bill, &QObject::destroyed, [] { endOpenPrintDocument(); });
}

bool printDocumentOpen() { return documentOpen; }

void endOpenPrintDocument() {
    if (!documentOpen) return;
    documentOpen = false;
    guarded("modSales", "EndDoc", [] { currentPrinter().EndDoc(); });
}

}  // namespace kavrol::salesprint
