#include "core/ExportHtml.h"

#include <QTime>

#include "core/Err.h"
#include "core/NumText.h"
#include "core/Public_Dec.h"
#include "platform/TextFiles.h"

namespace kavrol {

namespace {

const QString kTableStart = QStringLiteral(
    "<table border='1' cellpadding='0' cellspacing='0' width='100%' "
    "style='font-family: Tahoma; font-size: 10pt' font-family: Tahoma; font-size:2 ;");
const QString kWhiteTable =
    kTableStart +
    QStringLiteral("border-style: solid; border-color: #FFFFFF' bordercolor='#FFFFFF' bgcolor='#FFFFFF';>");
const QString kGreyTable = kTableStart + QStringLiteral(
                                             "border-style: solid; border-color: #FFFFFF' bordercolor='#FFFFFF' "
                                             "bgcolor='#EBEBEB' #EBEBEB';>");

// Mark-up characters as entities, and everything outside ASCII as character references, so the page
// shows the text as written whatever code page the browser assumes.
QString escaped(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (char32_t ch : text.toUcs4()) {
        switch (ch) {
            case U'&':
                out += QStringLiteral("&amp;");
                break;
            case U'<':
                out += QStringLiteral("&lt;");
                break;
            case U'>':
                out += QStringLiteral("&gt;");
                break;
            case U'"':
                out += QStringLiteral("&quot;");
                break;
            default:
                if (ch < 128)
                    out += QChar(char16_t(ch));
                else
                    out += QStringLiteral("&#%1;").arg(quint32(ch));
        }
    }
    return out;
}

void put(int fileNumber, const QString& line) { PrintToFile(fileNumber, line); }

void writeFooter(int fileNumber) {
    put(fileNumber, QStringLiteral("</table>"));
    put(fileNumber, QStringLiteral("<font face='Tahoma' size='1'>Prepared on ") +
                        escaped(Format(gWorkingDate, QStringLiteral("dd/MM/yyyy"))) + QLatin1Char(' ') +
                        QTime::currentTime().toString(QStringLiteral("HH:mm:ss")) + QStringLiteral(" By : ") +
                        escaped(gUserName) + QStringLiteral("</font>"));
    put(fileNumber, QStringLiteral("</HTML>"));
}

// The page's file: closed on every path; a failure to save what was written is raised by close().
class PageFile {
  public:
    explicit PageFile(const QString& fileName) : number_(FreeFile()) { OpenForOutput(number_, fileName); }
    ~PageFile() {
        if (!open_) return;
        try {
            CloseFile(number_);
        } catch (...) {
            // Already failing: the first failure is the one reported.
        }
    }
    int number() const { return number_; }
    void close() {
        open_ = false;
        CloseFile(number_);
    }

  private:
    int number_;
    bool open_ = true;
};

}  // namespace

bool GridHeaderToHTML(int fileNumber, const GridModel& grid) {
    return guarded("Public_Dec", "GridHeaderToHTML", false, [&] {
        put(fileNumber, kGreyTable);
        for (int r = 0; r < grid.FixedRows(); ++r) {
            put(fileNumber, QStringLiteral("<TR>"));
            for (int c = 0; c < grid.Cols(); ++c)
                if (grid.ColWidth(c) != 0) put(fileNumber, QStringLiteral("<TH>") + escaped(grid.TextMatrix(r, c)));
        }
        return true;
    });
}

bool GridDataToHTML(int fileNumber, const GridModel& grid) {
    return guarded("Public_Dec", "GridDataToHTML", false, [&] {
        for (int r = grid.FixedRows(); r < grid.Rows(); ++r) {
            put(fileNumber, QStringLiteral("<TR>"));
            for (int c = 0; c < grid.Cols(); ++c) {
                if (grid.ColWidth(c) == 0) continue;
                const QString t = grid.TextMatrix(r, c);
                // A run of equal values in the first two columns shows only its first value.
                if (c <= 1 && r >= 1 && t == grid.TextMatrix(r - 1, c))
                    put(fileNumber, QStringLiteral("<TD></TD>"));
                else if (t.isEmpty())
                    put(fileNumber, QStringLiteral("<TD ALIGN=CENTER>-</TD>"));
                else if (IsNumeric(t))
                    put(fileNumber, QStringLiteral("<TD ALIGN=RIGHT>") + escaped(t));
                else
                    put(fileNumber, QStringLiteral("<TD >") + escaped(t));
            }
        }
        writeFooter(fileNumber);
        return true;
    });
}

bool LvwHeaderToHTML(int fileNumber, const ListModel& list) {
    return guarded("Public_Dec", "LvwHeaderToHTML", false, [&] {
        put(fileNumber, kGreyTable);
        put(fileNumber, QStringLiteral("<TR>"));
        for (int h = 0; h < list.columnHeaderCount(); ++h)
            if (list.columnWidth(h) > 5) put(fileNumber, QStringLiteral("<TH>") + escaped(list.columnHeading(h)));
        return true;
    });
}

bool LvwDataToHTML(int fileNumber, const ListModel& list) {
    return guarded("Public_Dec", "LvwDataToHTML", false, [&] {
        for (int k = 1; k <= list.Count(); ++k) {
            put(fileNumber, QStringLiteral("<TR>"));
            for (int h = 0; h < list.columnHeaderCount(); ++h) {
                if (list.columnWidth(h) <= 5) continue;
                const QString value = h == 0 ? list.Text(k) : list.SubItems(k, h);
                put(fileNumber,
                    (IsNumeric(value) ? QStringLiteral("<TD ALIGN=RIGHT>") : QStringLiteral("<TD >")) + escaped(value));
            }
        }
        writeFooter(fileNumber);
        return true;
    });
}

bool ExportToHTML(const QString& fileName, const QString& title, const GridModel& grid, ProgressBar& progress) {
    return guarded("modGenRoutines", "ExportToHTML", false, [&] {
        ProgressShown shown(progress, 10);
        progress.addValue(2);
        PageFile page(fileName);
        put(page.number(), QStringLiteral("<HTML>"));
        put(page.number(), kWhiteTable);
        put(page.number(), escaped(gCoName));
        put(page.number(), QStringLiteral("<br>"));
        put(page.number(), kWhiteTable);
        progress.addValue(4);
        put(page.number(), escaped(title));
        put(page.number(), QStringLiteral("<br>"));
        const bool header = GridHeaderToHTML(page.number(), grid);
        progress.addValue(2);
        const bool whole = header && GridDataToHTML(page.number(), grid);
        page.close();
        progress.addValue(2);
        return whole;
    });
}

bool ExportToHTMLForLvw(const QString& fileName, const QString& title, const ListModel& list, ProgressBar& progress) {
    return guarded("modGenRoutines", "ExportToHTMLForLvw", false, [&] {
        ProgressShown shown(progress, 10);
        progress.addValue(2);
        PageFile page(fileName);
        put(page.number(), QStringLiteral("<HTML>"));
        put(page.number(), kWhiteTable);
        progress.addValue(4);
        put(page.number(), escaped(title));
        put(page.number(), QStringLiteral("<br>"));
        const bool header = LvwHeaderToHTML(page.number(), list);
        progress.addValue(2);
        const bool whole = header && LvwDataToHTML(page.number(), list);
        page.close();
        progress.addValue(2);
        return whole;
    });
}

}  // namespace kavrol
