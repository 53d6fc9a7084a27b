#pragma once
// The state of one print run, preview or layout test of the document print engine. Every run makes a
// fresh one and hands it to the renderer, the look-ups, the body records and the field catalogue, so that
// nothing of one run (party, order number, running totals, marks) reaches the next, and two runs never
// share a value.
#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <optional>

namespace kavrol {

class PrintObject;
// The run's own copy of its body rows, read once with all their columns, with the free and taken marks
// of the free-item lines (defined beside the body records).
struct BodyRecords;

struct PrintState {
    // ---- The document ----
    QString docNo;         // the document's number, without leading and trailing blanks
    QString docKind;       // the kind word: "SALES", "SALESORDER", "DC", "PO", "RECEIPT", ...
    qint64 formatNo = 0;   // the layout printed
    qint64 partyCode = 0;  // the document's party: customer, salesman, supplier, credited or debited account

    // ---- Pages and records ----
    int pageNo = 0;     // page being rendered, from 1
    int pageCount = 0;  // pages of the document ("TOTAL PAGE COUNT")
    int lastPage = 0;   // the page count, set when the document takes more than one page
    int recordNo = 0;   // body record being rendered, from 1; 0 before the first

    // ---- Running totals of the line fields ----
    double qtyTotal = 0;     // quantities of the body lines rendered ("QUANTITY TOTAL")
    double valueTotal = 0;   // line values rendered ("SUB TOTAL" and the totals)
    double lineMRP = 0;      // MRP of the body line last evaluated
    double lineProfit = 0;   // MRP profit of the body line last evaluated
    double profitTotal = 0;  // MRP profits rendered ("SUM MRP PROFIT")

    // ---- The zero-value rule: set by the amount fields, read at the line's end ----
    bool zeroCheck = false;  // the last field resolved holds an amount that may leave its line out
    double checkAmount = 0;  // that amount

    // ---- Renderer ----
    int sizeLevel = 0;                         // the section's size: the font size given, 10 when that is 0
    int cellSize = 0;                          // size digits of the font part of the cell being read, 0 for none
    QString taxExpr;                           // expression of the tax cell being read
    std::array<QStringList, 12> taxCellSplit;  // the tax expression split at "[0]" ... "[11]"

    // ---- Two-line texts and order fields ----
    int line1Width = 0;  // width of the last cell that asked for line 1 of a two-line text
    QString orderNo;     // order number that "OUR ORDERNO" last found in this run

    // ---- Body records ----
    // The free-quantity switch: the layout shows "FREE QUANTITY" in its body. Set by the run from its
    // caller, or worked out from the layout's body text when the caller gives none.
    bool freeQuantity = false;
    std::shared_ptr<BodyRecords> body;  // filled by the body record count; null until then
    QString workKey;                    // run key of this run's SALESITEMSPRINT rows; empty when none

    // ---- Output ----
    bool textMode = false;           // CONTROLS.DMPYN as the run found it (a preview writes plain text)
    bool preview = false;            // writing the preview file: no control codes, no printer
    int fileNo = 0;                  // file number of the open text output, 0 when none
    QString filePath;                // "LPT1", the preview file, or the viewer's command after a preview
    PrintObject* printer = nullptr;  // page-printer output of the run, when not in text mode
};

}  // namespace kavrol
