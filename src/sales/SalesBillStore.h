#pragma once
// The store of the normal sales bill: the SALES header, its SALESITEMS rows (line, lot and free rows) and
// its journal rows, written as one transaction together with the taking of an automatic number. The
// store shows nothing; the screen turns the outcome into its messages.
#include <QString>

#include "engine/SalesDocument.h"

namespace kavrol {

// The sales type whose bills are never posted to the journal.
inline constexpr int kUnpostedSalesTypeCode = 4;

struct SalesSaveOutcome {
    enum class Result {
        Saved,         // a new bill written
        Updated,       // a saved bill rewritten
        NumberExists,  // a new bill whose number another bill holds: nothing written
        NotFound,      // a saved bill whose SALES row is gone: nothing written
        Failed,        // a statement failed: everything rolled back, the failure logged
    };
    Result result = Result::Failed;
    // What the screen shows for the outcome (critical icon for the refusals and the failure).
    QString message() const;
    bool written() const { return result == Result::Saved || result == Result::Updated; }
};

// Writes the bill: the header, its lines and, unless its sales type is kUnpostedSalesTypeCode, its journal
// rows. A new bill with automatic numbering takes the next number of its series inside the transaction;
// the document's number becomes it once the bill is committed. A refused or failed save leaves the
// document as it was and the database, the number series included, unchanged.
SalesSaveOutcome saveSalesBill(SalesDocument& doc, bool autoNumber);

// The steps of the save, for the save above; each runs inside the caller's transaction and throws on a
// failed statement.
void writeSalesItems(SalesDocument& doc, const QString& salesNo);
void postSalesBill(SalesDocument& doc, const QString& salesNo);

// The first grid line (1 = first line) that takes its stock lot by lot and whose lot rows are missing or
// do not add up to its quantity; 0 when every such line is whole.
int lineWithBrokenLots(SalesDocument& doc);
// The data check's text for that line.
QString brokenLotsMessage(int gridRow);

}  // namespace kavrol
