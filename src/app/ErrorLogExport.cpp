// The export of the error log: the ERRENTRY rows written as a workbook with one write-protected sheet
// "ErrorList" for the support desk, then, on request, the exported rows removed from the log.
#include <xlsxwriter.h>

#include <QFile>
#include <QFileInfo>
#include <vector>

#include "app/frmMainKD.h"
#include "core/Installation.h"
#include "core/Public_Dec.h"
#include "platform/CommonDialog.h"
#include "platform/MsgBox.h"

namespace kavrol {

namespace {

struct ErrRow {
    QVariant number, date, time, description, form, module, user;
};

// Column widths fitted to what they hold, in characters.
struct Widths {
    double w[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    void fit(int col, const QString& text) { w[col] = std::max(w[col], std::min(255.0, text.size() * 1.1 + 2)); }
};

void check(lxw_error error) {
    if (error != LXW_NO_ERROR) raiseError(1004, QStringLiteral("Kavrol"), QString::fromUtf8(lxw_strerror(error)));
}

std::string utf8(const QString& s) { return s.toStdString(); }

void writeWorkbook(const QString& path, const std::vector<ErrRow>& rows) {
    const std::string file = QFile::encodeName(path).toStdString();
    lxw_workbook* book = workbook_new(file.c_str());
    if (!book) raiseError(1004, QStringLiteral("Kavrol"), QStringLiteral("The workbook could not be made: ") + path);
    bool closed = false;
    try {
        lxw_worksheet* sheet = workbook_add_worksheet(book, "ErrorList");
        if (!sheet)
            raiseError(1004, QStringLiteral("Kavrol"), QStringLiteral("The sheet ErrorList could not be added."));

        auto plain = [&] {
            lxw_format* f = workbook_add_format(book);
            format_set_font_name(f, "Tahoma");
            format_set_font_size(f, 10);
            format_set_align(f, LXW_ALIGN_VERTICAL_TOP);
            return f;
        };
        lxw_format* cell = plain();
        lxw_format* title = plain();
        format_set_align(title, LXW_ALIGN_CENTER);
        lxw_format* heading = plain();
        format_set_bold(heading);
        format_set_font_color(heading, 0x3366FF);  // colour 41 of the standard palette
        lxw_format* date = plain();
        format_set_num_format(date, "dd/mm/yyyy");

        Widths widths;
        check(worksheet_merge_range(sheet, 0, 0, 0, 1, utf8(gCoName).c_str(), title));
        const char* headings[] = {"ErrNo",    "ErrDate",    "ErrTime",  "ErrDescription",
                                  "FormName", "ModuleName", "UserCode", "Verified"};
        for (int c = 0; c < 8; ++c) {
            check(worksheet_write_string(sheet, 1, c, headings[c], heading));
            widths.fit(c, QString::fromLatin1(headings[c]));
        }
        lxw_row_t r = 2;
        for (const ErrRow& row : rows) {
            auto number = [&](int c, const QVariant& v) {
                if (v.isNull()) return;
                check(worksheet_write_number(sheet, r, c, v.toDouble(), cell));
                widths.fit(c, v.toString());
            };
            auto text = [&](int c, const QVariant& v) {
                if (v.isNull()) return;
                check(worksheet_write_string(sheet, r, c, utf8(v.toString()).c_str(), cell));
                widths.fit(c, v.toString());
            };
            number(0, row.number);
            if (!row.date.isNull()) {
                const QDate d = row.date.typeId() == QMetaType::QDate
                                    ? row.date.toDate()
                                    : QDate::fromString(row.date.toString().left(10), Qt::ISODate);
                if (d.isValid()) {
                    lxw_datetime dt{d.year(), d.month(), d.day(), 0, 0, 0};
                    check(worksheet_write_datetime(sheet, r, 1, &dt, date));
                    widths.fit(1, QStringLiteral("00/00/0000"));
                } else {
                    text(1, row.date);
                }
            }
            text(2, row.time);
            text(3, row.description);
            text(4, row.form);
            text(5, row.module);
            number(6, row.user);
            check(worksheet_write_number(sheet, r, 7, 0, cell));
            ++r;
        }
        for (int c = 0; c < 8; ++c) check(worksheet_set_column(sheet, c, c, widths.w[c], cell));
        const std::string password = utf8(ErrorLogPassword());
        worksheet_protect(sheet, password.c_str(), nullptr);
        closed = true;
        check(workbook_close(book));
    } catch (...) {
        if (!closed) workbook_close(book);
        QFile::remove(path);
        throw;
    }
}

}  // namespace

void frmMainKD::CreateErrorLog() {
    command(QStringLiteral("CreateErrorLog"), [&] {
        const QString path = ShowSave(QStringLiteral("Log File|*.Log"), QString(), QStringLiteral("KvlV3Err"));
        if (path.isEmpty()) return;
        const Recordset rs = gConnection.OpenRecordset(QStringLiteral(
            "SELECT ErrNo, ErrDate, ErrTime, ErrDescription, FormName, ModuleName, UserCode FROM ERRENTRY"));
        std::vector<ErrRow> rows;
        for (Recordset r = rs; !r.eof(); r.MoveNext())
            rows.push_back(
                {r[0].Value(), r[1].Value(), r[2].Value(), r[3].Value(), r[4].Value(), r[5].Value(), r[6].Value()});
        writeWorkbook(path, rows);
        MsgBox(QStringLiteral("Error Log Created Successfully") + QStringLiteral("\r") +
                   QStringLiteral("Please send the file to ") + SupportMailAddress(),
               vbInformation, windowTitle());
        if (MsgBox(QStringLiteral("Do you want to Clear the Recordered Errors ?"), vbYesNo + vbQuestion) != vbYes)
            return;

        // Only the rows that went into the file: rows that other counters logged since stay.
        int cleared = 0;
        DbTransaction transaction(gConnection);
        const char* columns[] = {"ErrNo", "ErrDate", "ErrTime", "ErrDescription", "FormName", "ModuleName", "UserCode"};
        for (const ErrRow& row : rows) {
            const QVariant values[] = {row.number, row.date, row.time, row.description, row.form, row.module, row.user};
            QStringList conditions;
            Binds binds;
            for (int c = 0; c < 7; ++c) {
                if (values[c].isNull()) {
                    conditions << QStringLiteral("%1 IS NULL").arg(QLatin1String(columns[c]));
                } else {
                    conditions << QStringLiteral("%1 = ?").arg(QLatin1String(columns[c]));
                    binds << values[c];
                }
            }
            cleared += gConnection.Execute(
                QStringLiteral("DELETE FROM ERRENTRY WHERE ") + conditions.join(QStringLiteral(" AND ")), binds);
        }
        transaction.commit();
        MsgBox(cleared > 0 ? QStringLiteral("Error Log Cleared Sucessfully")
                           : QStringLiteral("Nothing to Clear, No need to send the file"),
               vbInformation, windowTitle());
    });
}

}  // namespace kavrol
