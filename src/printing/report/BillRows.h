#pragma once
// The rows of the data file that the page-layout bills show beside the screen's lines and totals: the
// company, the bill's customer and the saved bill's header row, each read by bound values. Reads only.
#include "core/Database.h"

namespace kavrol {

class SalesDocument;

struct BillRows {
    Recordset company;
    // Empty when the screen's customer is not stored.
    Recordset customer;
    // The SALES row of the trimmed bill number; empty for a bill not saved.
    Recordset sales;

    static BillRows read(SalesDocument& doc);
    // The saved bill's date ("dd/MM/yyyy") and time ("HH:mm:ss").
    QString salesDate() const;
    QString salesTime() const;
};

}  // namespace kavrol
