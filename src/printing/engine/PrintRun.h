#pragma once
// Printing and previewing one document through a stored layout: the header, the body once per body
// record and the footer, page by page, the last page completed with blank body rows. Each run works on a
// state of its own (PrintState) and leaves the stored document as it found it. The engine checks no
// rights: its callers do.
#include <QString>
#include <optional>

namespace kavrol {

// Prints document docNo (trimmed) of kind docKind with layout formatNo: in text mode (CONTROLS.DMPYN)
// to the port "LPT1" with dot-matrix control codes, else on the current printer in the layout's font.
// The run's printer is the installed printer named by gKOTPrinter (kind "KOT", case-blind) or
// gDefaultPrinter (exactly); the current printer is put back afterwards. fontSize receives the size the
// run prints with. copies is not used: each call prints one copy. freeQuantity is the caller's
// free-quantity switch; without one it is worked out from the layout's body text. A failure is logged and
// ends the run with its output closed.
void Make_PrintPreFormat(const QString& docNo, qint64 formatNo, const QString& docKind, int& fontSize, int copies,
                         std::optional<bool> freeQuantity = std::nullopt);

// Lays the document out as the print run does, as plain text lines in the preview file, and opens the
// file in the text viewer. Kind "LABEL" renders the header alone. fontSize is not used.
void Make_PreviewPreFormat(const QString& docNo, qint64 formatNo, const QString& docKind, int fontSize,
                           std::optional<bool> freeQuantity = std::nullopt);

// The preview file: "Print3.txt" in the program's data folder, rewritten by every preview.
QString previewFilePath();

}  // namespace kavrol
