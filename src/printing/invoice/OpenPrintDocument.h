#pragma once
// The page printer's document that the built-in bill prints leave open when CONTROLS.PrintEject is off:
// the next bill carries on in the same document. It is ended when the screen of a bill that printed into
// it closes, and when the program ends, so that no bill stays unprinted.
namespace kavrol {
class SalesDocument;
}

namespace kavrol::salesprint {

// The current printer's document stays open after a print of the bill: it is ended when the bill's model
// goes (its screen closes) or the program ends, whichever comes first.
void keepPrintDocumentOpen(SalesDocument& bill);
// Whether a bill print has left the current printer's document open.
bool printDocumentOpen();
// Ends the document left open, if any; a printer that refuses it is logged.
void endOpenPrintDocument();

}  // namespace kavrol::salesprint
