#pragma once
// The print work table SALESITEMSPRINT: the lines of a bill whose lines were taken from several stock lots
// (one SALESITEMS row per lot, all with the line's SerialNo), merged back into one row per bill line for
// printing. Each print run fills rows of its own, marked with the run's key, reads only those and deletes
// them when it ends, so counters printing at the same moment never see or empty each other's rows.
#include <QString>

namespace kavrol {

// The work rows of one print run. The key is taken at the first fill; the rows are deleted when the
// object goes (the end of the run, however it ends).
class PrintWorkRows {
  public:
    PrintWorkRows() = default;
    ~PrintWorkRows();
    PrintWorkRows(const PrintWorkRows&) = delete;
    PrintWorkRows& operator=(const PrintWorkRows&) = delete;

    // "<counter>/<process id>/<run number>"; empty before the first fill.
    const QString& runKey() const { return key_; }
    // Takes the key when the run has none yet.
    const QString& takeKey();
    // Deletes the run's rows now; the key stays for a later fill.
    void clear();
    // Deletes the run's rows and gives the key up (the end of the run).
    void release();

  private:
    QString key_;
};

// Fills the run's rows with the merged lines of the bill (the number trimmed), in one transaction: lines
// that agree in SalesNo, OrderNo, DCNo, Salesman, ItemCode, ItemNotes, ItemRate, DiscountPercent,
// TaxPercentage, SerialNo and, for items that need a batch number, BatchNo and ExpiryDate become one row
// whose ItemQuantity, ItemValue (0 when empty) and DiscountValue are their sums. The run's earlier rows
// go first, and so do rows that an earlier run of this counter left behind. A fill that fails leaves the
// run no rows: it is logged ("modSales", "Save_SalesItemsTempForPrint") and the result is false.
bool Save_SalesItemsTempForPrint(PrintWorkRows& rows, const QString& billNo);

}  // namespace kavrol
