#pragma once
// Deleting a saved sales bill: its header and rows copied into the deleted-bill tables, then the bill,
// its lines, its godown rows and its journal rows removed, as one transaction. The rights and the question
// are the screen's; the store shows nothing.
#include <QString>
#include <optional>

namespace kavrol {

struct SalesDeleteOutcome {
    enum class Result {
        Deleted,
        HasReturn,   // goods were returned against the bill
        HasReceipt,  // a voucher of its own settles the bill
        NotFound,
        Failed,  // a statement failed: everything rolled back, the failure logged
    };
    Result result = Result::Failed;
    // What the screen shows (empty for a deletion, which no message confirms).
    QString message() const;
};

// Why the bill may not be deleted, in the order the refusals are made (goods returned against it, a voucher
// of its own settling it, no such bill); empty when it may. The screen asks this before its question; the
// delete asks it again inside its transaction.
std::optional<SalesDeleteOutcome> deleteRefusal(const QString& salesNo);

SalesDeleteOutcome deleteSalesBill(const QString& salesNo);

}  // namespace kavrol
