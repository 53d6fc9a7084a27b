#pragma once
// Fixed-width text lines of the printed reports and documents: fitting a text to a column, and writing
// lines to the print file (text mode, dot-matrix printers) or to the current printer.
#include <QString>

#include "platform/Printer.h"

namespace kavrol {

// The text fitted to the width: cut to the width when longer, else padded with blanks; mode 0 left,
// 1 centred (half the padding on each side, halves rounded to even), 2 right; any other mode gives "".
QString Align_Text(const QString& text, short width, int mode);
// count empty lines: to the print file when CONTROLS.DMPYN is on, else to the current printer.
void Add_Line(int fileNumber, short count);
// count empty lines on the print object.
void Add_LineToObject(PrintObject& printObject, short count);
// One line: to the print file in text mode, else to the current printer.
void PrintLine(bool textMode, int fileNumber, const QString& text);
// One line on the print object (a printer other than the current one, or a page preview); a failure is
// logged as PrintLine's.
void PrintLineToObject(PrintObject& printObject, const QString& text);
// One line to the print file, with gPrintLeftMargin blanks before it and gPrintRightMargin after it.
void Print_Line(int fileNumber, const QString& text);
// The text at (x, y) on the print object in the given font. Failures go to the caller.
void Print_AtXY(PrintObject& printObject, double x, double y, const QString& fontName, bool bold, double fontSize,
                const QString& text);

}  // namespace kavrol
