#include "printing/engine/LayoutTest.h"

#include <QFile>
#include <QTemporaryFile>
#include <functional>

#include "core/Err.h"
#include "core/PrintLines.h"
#include "core/Settings.h"
#include "platform/MsgBox.h"
#include "platform/Printer.h"
#include "platform/TextFiles.h"
#include "platform/TextViewer.h"
#include "printing/engine/LayoutText.h"
#include "printing/engine/PrintLayout.h"
#include "printing/engine/PrintRun.h"

namespace kavrol {

namespace {

enum Section { Header, Body, Footer };

// The test preview's messages, by section: an unknown tag, a field cell, a text cell inside a tag and a
// text cell.
struct SectionMessages {
    const char* unknownTag;
    const char* fieldCell;
    const char* textCellInTag;
    const char* textCell;
};
constexpr SectionMessages kMessages[] = {
    {" Error in Header Codings,[ ]  ", " Error in Header Codings [ ]", " Error in Header Codings { } ",
     " Error in Header Codings { }"},
    {" Error in Page Body Codings [ ] ", " Error in Page Body Codings [ ]", " Error in Page Body Codings { }  ",
     " Error in Page Body Codings { }"},
    {" Error in Page Footer Codings [ ] ", " Error in Page Footer Codings [ ]", " Error in Page Footer Codings { }  ",
     " Error in Page Footer Codings { }"},
};

class TestPage : public SectionVisitor {
  public:
    TestPage(bool preview, std::function<void(const QString&)> write) : preview_(preview), write_(std::move(write)) {}

    // Renders the section once; false when a coding fault ended the test.
    bool render(Section section, const QString& text) {
        section_ = section;
        line_.clear();
        if (!walkSection(text, *this, false)) return false;
        if (!line_.trimmed().isEmpty()) write_(line_);
        line_.clear();
        return true;
    }

    bool cell(const QString& text, int position, bool inTag, int& resume) override {
        const bool field = text.at(position) == QLatin1Char('[');
        const SectionCell cell = readCell(text, position);
        if (!cell.complete()) return true;
        if (cell.alignment < 0) {
            if (!preview_) {
                MsgBox(QStringLiteral("Error in Codings"), vbInformation);
            } else {
                const SectionMessages& m = kMessages[section_];
                MsgBox(QString::fromLatin1(field ? m.fieldCell : (inTag ? m.textCellInTag : m.textCell)), vbOKOnly);
            }
            return false;
        }
        const QString content = field ? QString(qMax(cell.width, 0), QLatin1Char('X')) : cell.content;
        line_ += Arange(content, cell.width, cell.alignment);
        resume = cell.secondComma + 1;
        return true;
    }

    bool lineEnd() override {
        write_(line_);
        line_.clear();
        return true;
    }

    bool unknownTag(const QString&) override {
        if (!preview_) return true;
        MsgBox(QString::fromLatin1(kMessages[section_].unknownTag), vbOKOnly);
        return false;
    }

  private:
    const bool preview_;
    std::function<void(const QString&)> write_;
    Section section_ = Header;
    QString line_;
};

// Header, body PBodyLines times (at least once) and footer; false when a coding fault ended it.
bool renderTestPage(const PrintLayout& layout, TestPage& page) {
    if (!page.render(Header, layout.PHeaderText)) return false;
    const int passes = qMax(layout.PBodyLines, 1);
    for (int pass = 1; pass <= passes; ++pass)
        if (!page.render(Body, layout.PBodyText)) return false;
    return page.render(Footer, layout.PFooterText);
}

void closeIfOpen(int fileNumber) {
    if (fileNumber > 0 && isFileOpen(fileNumber)) guarded("modPreFormat", "CloseFile", [&] { CloseFile(fileNumber); });
}

}  // namespace

void Priview_Page(qint64 formatNo) {
    int fileNo = 0;
    guarded("modPreFormat", "Priview_Page", [&] {
        const std::optional<PrintLayout> layout = readPrintLayout(formatNo);
        if (!layout) return;
        const QString path = previewFilePath();
        if (QFile::exists(path) && !QFile::remove(path))
            raiseError(75, QStringLiteral("Kavrol"), QStringLiteral("Path/File access error"));
        fileNo = FreeFile();
        OpenForOutput(fileNo, path);
        TestPage page(true, [&](const QString& line) { PrintLine(true, fileNo, line); });
        const bool complete = renderTestPage(*layout, page);
        const int file = fileNo;
        fileNo = 0;
        CloseFile(file);
        if (complete) showTextFile(path);
    });
    closeIfOpen(fileNo);
}

void Print_Priview_Page(qint64 formatNo) {
    const bool textMode = CONTROLS.DMPYN;
    int fileNo = 0;
    QTemporaryFile job;
    bool printing = false;
    guarded("modPreFormat", "Print_Priview_Page", [&] {
        const std::optional<PrintLayout> layout = readPrintLayout(formatNo);
        if (!layout) return;
        if (textMode) {
            // The port of the current printer: the lines go to it as one raw job.
            if (!job.open()) raiseError(75, QStringLiteral("Kavrol"), QStringLiteral("Path/File access error"));
            job.close();
            fileNo = FreeFile();
            OpenForOutput(fileNo, job.fileName());
        }
        printing = true;
        TestPage page(false, [&](const QString& line) { PrintLine(textMode, fileNo, line); });
        renderTestPage(*layout, page);
        printing = false;
        if (textMode) {
            const int file = fileNo;
            fileNo = 0;
            CloseFile(file);
            QFile written(job.fileName());
            if (!written.open(QIODevice::ReadOnly))
                raiseError(75, QStringLiteral("Kavrol"), QStringLiteral("Path/File access error"));
            printRaw(written.readAll());
        } else {
            currentPrinter().EndDoc();
        }
    });
    closeIfOpen(fileNo);
    if (printing && !textMode) guarded("modPreFormat", "Print_Priview_Page", [&] { currentPrinter().EndDoc(); });
}

}  // namespace kavrol
