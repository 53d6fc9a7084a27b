#pragma once
// Trying a stored layout without a document (the layout designer's test): header, body and footer as
// one page, the body repeated PBodyLines times, every field cell shown as a row of "X" as wide as the
// cell and every text cell as its text. Nothing is looked up and no control code is written. A layout
// number without a row does nothing.
#include <QtGlobal>

namespace kavrol {

// Writes the test page into the preview file and opens it in the text viewer. A coding fault shows the
// message of its section and ends the test without opening the viewer.
void Priview_Page(qint64 formatNo);

// Prints the test page: in text mode as one raw job to the current printer, else on the current printer
// in the font it has. A bad alignment shows "Error in Codings" and ends the print with what was printed;
// unknown tags are passed over.
void Print_Priview_Page(qint64 formatNo);

}  // namespace kavrol
