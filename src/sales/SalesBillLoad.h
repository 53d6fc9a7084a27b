#pragma once
// Loading a saved sales bill into the model: the header and foot from SALES (with its customer, who may
// be gone), the grid, lot rows and free rows from SALESITEMS, and the totals worked out again. The screen
// shows the model; it empties itself for the bill through the hook, once the bill is found.
#include <QString>
#include <functional>

#include "engine/SalesDocument.h"

namespace kavrol {

enum class SalesLoadResult {
    Loaded,
    NotFound,  // no ordinary sales bill of that number that the user may load: nothing changed
    Failed,    // a read failed and was logged; what was filled stays
};

// Loads the ordinary sales bill (EntryTypeOut 0 or Null) of the number. A user other than the
// administrator (gUserType 1) loads only bills of the document's series. Null columns read as empty text
// or 0. The bill's salesman boxes follow its line rows when the salesman is entered bill-wise.
SalesLoadResult loadSalesBill(SalesDocument& doc, const QString& salesNo,
                              const std::function<void()>& clearScreen = {});

// Whether loadSalesBill would find the bill of that number for this user (a bill stored in SALES that the
// screen may load). Shows nothing; a failed read counts as not found.
bool salesBillLoadable(const SalesDocument& doc, const QString& salesNo);

// The lines of the saved bill into the grid and the hidden lists (which the caller has emptied).
void loadSalesItems(SalesDocument& doc, const QString& salesNo);

}  // namespace kavrol
