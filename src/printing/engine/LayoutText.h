#pragma once
// The cells of a layout's section text: field cells "[name,width,align(,weight(,size))]", text cells
// "{text,width,align(,weight(,size))}" and tax cells "$expression,width,align". Positions are indexes into
// the section text, from 0.
#include <QChar>
#include <QString>

#include "printing/engine/PrintState.h"

namespace kavrol {

// The characters after the opening character at position up to, not including, the first comma after it;
// "" when the text is blank or no comma follows. The separator is not used: the comma is fixed.
QString Get_Field(int position, const QString& text, const QString& separator = QStringLiteral(","));

// The weight of the font part whose comma stands at position (the character after the alignment letter):
// "B" or "N" (the first weight letter before the cell's closing "]" or "}"), or "False" when position holds
// no comma or no weight letter comes. run.cellSize becomes the one or two size digits after the letter's
// comma, 0 when there are none.
QString Get_FontBold(PrintState& run, const QString& text, int position);

// The text fitted to width: cut to its first width characters when longer, else padded with blanks;
// align 0 left, 1 centred (the blanks before are half the padding, halves to even), 2 right; any other
// align gives "". A negative width fails (logged) and gives "".
QString Arange(const QString& text, int width, int align);

// A cell as the section language reads it.
struct SectionCell {
    QString content;       // the name or text (for a tax cell: the expression)
    int firstComma = -1;   // index of the comma after the content
    int secondComma = -1;  // index of the comma after the width; -1 when there is none: the cell prints nothing
    int width = 0;         // the number between the commas, rounded (0 when none)
    QChar alignLetter;     // the character after the second comma (null at the end of the text)
    int alignment = -1;    // 0 "L", 1 "C", 2 "R" in either case; -1 for any other letter
    bool complete() const { return secondComma >= 0; }
};

// Reads the cell whose opening character ("[", "{" or "$") stands at position.
SectionCell readCell(const QString& text, int position);

// Whether a bracketed field of the section text is named "FREE QUANTITY" (upper-cased).
bool sectionShowsFreeQuantity(const QString& text);

// What a walk over a section text meets. Each call returns false to end the section there.
class SectionVisitor {
  public:
    virtual ~SectionVisitor() = default;
    // A cell whose opening character stands at position; inTag when it came before the ">" of a "<".
    // resume is where the walk goes on (the character after the opening one unless the visitor moves it).
    virtual bool cell(const QString& text, int position, bool inTag, int& resume) = 0;
    // The tag "<BR>" (either case).
    virtual bool lineEnd() = 0;
    // An opening tag other than BR, PH, PB and PF.
    virtual bool unknownTag(const QString& word) = 0;
};

// Walks the section text from its first character: "<" tags, "[" field and "{" text cells, and "$" tax
// cells when taxCells is set; every other character is passed over. A "<" directly followed by "/" is
// passed over; a "<" that meets a cell before its ">" opens no tag and the cell is read at once; a "<"
// without ">" is passed over. Returns false when the visitor ended the section.
bool walkSection(const QString& text, SectionVisitor& visitor, bool taxCells);

}  // namespace kavrol
