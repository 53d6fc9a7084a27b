#pragma once
// The section renderer: turns one section text of a layout into output lines for the document, page and
// body record of the run. Field cells are resolved through the field catalogue, tax cells through the
// tax totals; each value is cut or padded to its cell. A print writes each line through Print_FormatLine
// (text mode: with the dot-matrix control codes of its cells; page printer: in the weight and size of the
// line's last cell); a preview writes the plain text lines into the preview file.
//
// A coding fault in the section text shows its message (no title of its own) and ends that section only:
// the lines already ended stay written, the line under construction is dropped, the output stays open.
#include <QString>

#include "printing/engine/PrintState.h"

namespace kavrol {

// Renders the section ("PHeaderText", "PBodyText" or "PFooterText") of layout formatNo; lastPage goes to
// every field look-up. fontSize becomes the section's size (10 when it is 0). No layout row: nothing.
void Print_Page(PrintState& run, qint64 formatNo, const QString& section, bool lastPage, int fontSize);

// The same into the open preview file: no control codes, no fonts.
void Print_Page_Dup(PrintState& run, qint64 formatNo, const QString& section, bool lastPage);

// Writes one finished line: text mode to the run's file; page printer on the current printer, bold as
// given and at size (the section's size when size is below 1), bold switched off afterwards.
void Print_FormatLine(PrintState& run, const QString& line, bool bold, int size);

// The dot-matrix control codes put before a cell's value: the printer reset on the first cell of a line,
// emphasis for bold, and the pitch of the size level (1 condensed, 2 twelve per inch, 4 double width,
// any other normal).
QString cellControlCodes(int sizeLevel, bool bold, bool first);

}  // namespace kavrol
