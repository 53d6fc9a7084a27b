#pragma once
// Long texts printed over two cells, line 1 and line 2, each with its own width: the document's amount in
// words, a tax or charge slot's amount in words, the CEX amount in words, the payment terms and the
// narration. The text is split once, at a word boundary that fits line 1, and both lines are cut from the
// same split.
#include <QString>

#include "printing/engine/PrintState.h"

namespace kavrol {

// Line 1 or 2 of the text (CR LF pairs first become one blank each, and the caller's text is handed back
// so). Line 1: the whole text when it fits width1; else the first width1 characters when a blank follows
// them; else up to and with the last blank within width1, followed by as many blanks as characters kept;
// else the first width1 characters. Line 2: width2 blanks when the text fits width1; else the rest after
// the split of line 1, uncut (width1, the caller's, is lowered to where line 1 ended). Other lines: "".
QString Get_TextLine(int lineNo, int& width1, int width2, QString& text);

// Line 1 (in the cell's width) or line 2 (split where the last line-1 cell of the run ended,
// run.line1Width, which it may lower) of a two-line text of the run's document; "" for other lines and
// after a failure (logged under "modPreFormat" and the function's name).
// The amount in words (NtoW) of the net amount of a bill, order, challan or purchase order, or of the
// amount of a receipt, payment or cheque; "" for other kinds.
QString Get_RupeesinWord(PrintState& run, int lineNo, int width);
// The first three tax slots of a bill in words; "" for other kinds.
QString Get_CEXRupeesinWord(PrintState& run, int lineNo, int width);
// The amount in words of the slot that the field "CHARGES<n>AMOUNTINWORDSLINE1" or "...LINE2" names: a
// bill's slot amount, an order's, challan's or purchase order's net amount, a voucher's amount.
QString Get_AmountinWords(PrintState& run, const QString& fieldName, int lineNo, int width);
// The document's PaymentTerms.
QString Get_PaymentTerms(PrintState& run, int lineNo, int width);
// The voucher's Narration: of the payment for "PAYMENT" and "CHEQUE PRINT", else of the receipt.
QString Get_Narration(PrintState& run, int lineNo, int width);

}  // namespace kavrol
