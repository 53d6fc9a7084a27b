#pragma once
// The body records of a run: the document's line rows, read once into the run with all their columns, and
// the free and taken marks of a bill's free-item lines, kept on that copy only (the bill's stored rows are
// never written). A bill printed with grouped lot rows (CONTROLS.PriceLookUpYN) is read from the run's
// rows of the print work table.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include "printing/engine/PrintState.h"
#include "printing/invoice/PrintWorkTable.h"

namespace kavrol {

struct BodyRecords {
    // Free mark: 0 none; 1 a free line folded into a paid line of its item (no body record of its own);
    // 2 a paid line of an item already marked from a paid line at another rate.
    enum FreeMark { Unmarked = 0, FoldedFree = 1, OtherRatePaid = 2 };

    bool billKind = false;  // "SALES", "DELIVERY", "ITEM TRANSFER OUT"
    bool lineRows = false;  // the kind has line rows that fields may read (receipts and payments are only counted)
    QStringList columns;    // upper-cased, in the order read
    QVector<QVector<QVariant>> rows;
    QVector<int> freeMark;  // per row
    QVector<bool> taken;    // per row: its free quantity is printed already
    QVector<int> records;   // the rows that are body records, in their order
    int count = 0;          // body records (the rows of a voucher for receipts and payments)
    PrintWorkRows work;     // the run's rows of the print work table

    // The value of the column in the row; raises "Item not found in this collection" for a column the
    // rows do not have.
    QVariant value(int row, const QString& column) const;
};

// The value of the named column in the current body record (run.recordNo), or of a special name of the
// bill kinds: "FREEQUANTITY" (the free quantity of the record's item, printed once per run), "CUSTOMER
// PONO" and "CUSTOMER PODATE" (the customer's own order behind the record's challan or sales order), "OUR
// CUMULATIVE DCNO" and "OUR CUMULATIVE ORDERNO" (the bill's challan or order numbers in one text). Record 0
// (before the first body record) and a Null give ""; a record beyond the last gives the last one's value.
QString Get_SalesItems(PrintState& run, const QString& name);

// The sum of DiscountValue over the SALESITEMS rows of the bill; 0 when there are none.
double Get_TotalItemDiscount(const QString& salesNo);

}  // namespace kavrol
