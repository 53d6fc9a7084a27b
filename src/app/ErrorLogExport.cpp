// The export of the error log: the ERRENTRY rows written as a workbook with one write-protected sheet
// "ErrorList" for the support desk, then, on request, the exported rows removed from the log.
#include <QFile>
#include <vector>

#include "app/frmMainKD.h"
#include "core/Installation.h"
#include "core/Public_Dec.h"
#include "platform/CommonDialog.h"
#include "platform/MsgBox.h"
#include "platform/Spreadsheet.h"

namespace kavrol {

namespace {

struct ErrRow {
    QVariant number, date, time, description, form, module, user;
};

// A date as the spreadsheet counts it: days from 30 December 1899.
QVariant dateCell(const QVariant& v) {
    if (v.isNull()) return {};
    const QDate d = v.typeId() == QMetaType::QDate ? v.toDate() : QDate::fromString(v.toString().left(10), Qt::ISODate);
    if (!d.isValid()) return v.toString();
    return static_cast<double>(QDate(1899, 12, 30).daysTo(d));
}

QVariant textCell(const QVariant& v) { return v.isNull() ? QVariant() : QVariant(v.toString()); }

void writeWorkbook(const QString& path, const std::vector<ErrRow>& rows) {
    Workbook book;
    Worksheet& sheet = book.addSheet(QStringLiteral("ErrorList"));
    sheet.setValue(1, 1, gCoName);
    sheet.merge(CellRange::parse(QStringLiteral("A1:B1")));
    sheet.setHorizontalAlignment(CellRange::parse(QStringLiteral("A1:B1")), HAlign::Center);
    const QStringList headings{"ErrNo",    "ErrDate",    "ErrTime",  "ErrDescription",
                               "FormName", "ModuleName", "UserCode", "Verified"};
    for (int c = 0; c < headings.size(); ++c) sheet.setValue(2, c + 1, headings[c]);
    int r = 3;
    for (const ErrRow& row : rows) {
        sheet.setValue(r, 1, row.number);
        sheet.setValue(r, 2, dateCell(row.date));
        sheet.setNumberFormat(CellRange{r, 2, r, 2}, QStringLiteral("dd/mm/yyyy"));
        sheet.setValue(r, 3, textCell(row.time));
        sheet.setValue(r, 4, textCell(row.description));
        sheet.setValue(r, 5, textCell(row.form));
        sheet.setValue(r, 6, textCell(row.module));
        sheet.setValue(r, 7, row.user);
        sheet.setValue(r, 8, 0);
        ++r;
    }
    const CellRange headingRow{2, 1, 2, 8};
    sheet.setBold(headingRow, true);
    sheet.setFontColor(headingRow, paletteColor(41));
    sheet.setSheetFont(QStringLiteral("Tahoma"), 10);
    sheet.autoFitColumns();
    sheet.protect(ErrorLogPassword());
    try {
        book.saveAs(path);
    } catch (...) {
        QFile::remove(path);
        throw;
    }
}

}  // namespace

void frmMainKD::CreateErrorLog() {
    command(QStringLiteral("CreateErrorLog"), [&] {
        const QString path = ShowSave(QStringLiteral("Log File|*.Log"), gAppPath, QStringLiteral("KvlV3Err"));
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
