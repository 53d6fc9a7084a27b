// The running bill: set-up, heading, customer lines and item lines, the end of the output and the
// print's error exit. The foot is in RunningBillFoot.cpp.
#include <QFile>
#include <QTime>
#include <memory>

#include "core/Err.h"
#include "core/ItemAttributes.h"
#include "core/NumText.h"
#include "core/PrintLines.h"
#include "core/Public_Dec.h"
#include "core/Settings.h"
#include "engine/SalesDocument.h"
#include "platform/MsgBox.h"
#include "platform/Printer.h"
#include "platform/TextFiles.h"
#include "platform/TextViewer.h"
#include "printing/engine/MasterLookups.h"
#include "printing/engine/PrintRun.h"
#include "printing/invoice/InvoicePrintSettings.h"
#include "printing/invoice/OpenPrintDocument.h"
#include "printing/invoice/PagePreview.h"
#include "printing/invoice/RunningBillRun.h"

namespace kavrol::salesprint {

namespace {

constexpr long kErrOverflow = 6;
constexpr long kErrPrinterSettings = 484;
constexpr int kCondensedOn = 15;
constexpr int kCondensedOff = 18;
constexpr int kDoubleWidth = 14;
constexpr int kValueColumn = 13;

[[noreturn]] void overflow() { raiseError(kErrOverflow, QStringLiteral("Kavrol"), QStringLiteral("Overflow")); }

short checked(int value) {
    if (value > 32767 || value < -32768) overflow();
    return short(value);
}

const PrintColumn& column(int c) { return gInvoicePrint.column(c); }

void setUpWidths(RunningBillRun& run) {
    run.gap = gInvoicePrint.SpaceBetweenColumns;
    run.LeftBlockWidth = run.blockWidth(0, 7);
    run.RightLabelWidth = run.blockWidth(8, 12);
    run.ValueColWidth = column(kValueColumn).on ? column(kValueColumn).width : short(0);
    run.BillWidth = checked(run.LeftBlockWidth + run.RightLabelWidth + run.ValueColWidth);
}

// ---- The heading ----

void printHeading(RunningBillRun& run) {
    const int width = run.BillWidth;
    auto centred = [&](const QString& text) { return RunningBillRun::fit(text, width, 1); };
    const QString size = run.code(gInvoicePrint.InvoicePrintCompressedYN ? kCondensedOn : kCondensedOff);
    const QString heading = CONTROLS.InvoiceHeading;
    const bool headingSet = !heading.trimmed().isEmpty();

    if (run.salesType != 1 || headingSet) {
        const QString title = run.salesType == 1 ? heading : QStringLiteral("Estimate Bill");
        run.line(size + centred(title) + run.code(kDoubleWidth) + run.code(kCondensedOn));
        run.count();
        run.line(size + centred(QString(title.size(), QLatin1Char('-'))) + run.code(kCondensedOn) +
                 run.code(kDoubleWidth) + size);
        run.count();
    }
    if (headingSet) {
        run.blankLine();
        run.count();
    }

    const bool company = run.withCompanyDetails && CONTROLS.Heading;
    if (company && !gCoName.isEmpty()) {
        if (gInvoicePrint.InvoicePrintCompressedYN)
            run.line(run.code(kCondensedOn) + centred(gCoName) + run.code(kCondensedOn));
        else
            // Double width takes the room of 70 characters for 60.
            run.line(run.code(kCondensedOn) + run.code(kDoubleWidth) +
                     RunningBillRun::fit(gCoName, run.textMode ? int(Round(width * 60.0 / 70.0)) : width, 1) +
                     run.code(kDoubleWidth) + run.code(kCondensedOn));
        run.count();
    }
    if (company && CONTROLS.CompanyMessageYN) {
        run.line(size + centred(gCoMessage01));
        run.count();
    }
    if (company && !gCoAdd1.isEmpty()) {
        run.line(size + centred(gCoAdd1) + size);
        run.count();
    }
    if (company)
        for (const QString* address : {&gCoAdd2, &gCoAdd3, &gCoAdd4, &gCoAdd5})
            if (!address->isEmpty()) {
                run.line(centred(*address));
                run.count();
            }
    const bool phone = !gCoPhone1.isEmpty() || !gCoPhone2.isEmpty();
    if (company && (phone || !gCoFaxNumber.isEmpty())) {
        QString text = phone ? QStringLiteral("Tel: ") + gCoPhone1 : QString();
        if (!gCoPhone2.isEmpty()) text += QStringLiteral("/") + gCoPhone2;
        if (!gCoFaxNumber.isEmpty())
            text += (phone ? QStringLiteral("  ") : QString()) + QStringLiteral("Fax:") + gCoFaxNumber;
        run.line(centred(text));
        run.count();
    }
    if (company && (!gCoEMailID.isEmpty() || !gCoWebPage.isEmpty())) {
        QString text = gCoEMailID.isEmpty() ? QString() : QStringLiteral("Email: ") + gCoEMailID;
        if (!gCoWebPage.isEmpty())
            text +=
                (gCoEMailID.isEmpty() ? QString() : QStringLiteral("  ")) + QStringLiteral("Website: ") + gCoWebPage;
        run.line(centred(text));
        run.count();
    }
    if (gInvoicePrint.CompanySalesTaxYN && (!gCoGST.isEmpty() || !gCoCST.isEmpty())) {
        bool printed = true;
        if (!gCoGST.trimmed().isEmpty() && !gCoCST.trimmed().isEmpty()) {
            const int half = int(Round(width / 2.0));
            run.line(RunningBillRun::fit(QStringLiteral("TIN NO: ") + gCoGST, half, 0) +
                     RunningBillRun::fit(QStringLiteral("CST NO: ") + gCoCST, half, 2));
        } else if (!gCoGST.trimmed().isEmpty()) {
            run.line(centred(QStringLiteral("TIN No: ") + gCoGST));
        } else {
            printed = false;
        }
        if (printed) {
            run.count();
            run.line(centred(QString()));
        }
    }
}

// The customer of the bill, found by the reference on the screen; no earlier print's customer stands in.
void findCustomer(RunningBillRun& run) {
    run.BillCustCode = 0;
    if (GetData(QStringLiteral("CUSTOMER"), QStringLiteral("CustRefName"), 0, run.screen.txtCustRefName.trimmed()))
        run.BillCustCode = gLookupCode;
}

QString billDate(const RunningBillRun& run) { return Format(run.bill.dtpSalesDate(), QStringLiteral("dd/MM/yyyy")); }

void printBillNumber(RunningBillRun& run) {
    const QString number = run.bill.number().trimmed();
    const QString date = billDate(run);
    if (!gInvoicePrint.CustomerOrderDetailsYN) {
        const QString label = run.salesType == 1 ? QStringLiteral("Bill No: ") : QStringLiteral("Esti No: ");
        // Wider than the bill: no gap, and the line cut to the bill's width.
        const int gap = run.BillWidth - int((label + number + QStringLiteral("Date: ") + date).size());
        run.line(RunningBillRun::fit(
            label + number + QString(std::max(gap, 0), QLatin1Char(' ')) + QStringLiteral("Date: ") + date,
            run.BillWidth, 0));
        run.count();
        return;
    }
    run.line(run.rule());
    run.count();
    QString label = run.salesType == 1 ? QStringLiteral("BillNo: ") : QStringLiteral("EstiNo: ");
    if (CONTROLS.Estimation) label = QStringLiteral("    No: ");
    run.line(RunningBillRun::fit(run.screen.txtCustomer, run.LeftBlockWidth, 0) +
             RunningBillRun::fit(label, run.RightLabelWidth, 2) + RunningBillRun::fit(number, run.ValueColWidth, 0));
    run.count();
    const QString first = run.screen.lblAddr[0].isEmpty() ? QStringLiteral(" ") : run.screen.lblAddr[0];
    run.line(RunningBillRun::fit(first, run.LeftBlockWidth, 0) +
             RunningBillRun::fit(QStringLiteral("Date  : "), run.RightLabelWidth, 2) +
             RunningBillRun::fit(date, run.ValueColWidth, 0));
    run.count();
}

// ---- Address lines and item lines ----

void printAddressLines(RunningBillRun& run) {
    if (!gInvoicePrint.CustomerOrderDetailsYN) return;
    run.line(RunningBillRun::fit(run.screen.lblAddr[1], run.LeftBlockWidth, 0) +
             RunningBillRun::fit(QStringLiteral("Time  : "), run.RightLabelWidth, 2) +
             RunningBillRun::fit(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")), run.ValueColWidth, 0));
    run.count();
    for (int n = 2; n <= 4; ++n) {
        if (!run.screen.lblAddr[n].isEmpty())
            run.line(RunningBillRun::fit(run.screen.lblAddr[n], run.LeftBlockWidth, 0));
        run.count();
    }
}

// Heading text and alignment of the columns.
struct ColumnHeading {
    QString text;
    int mode;
};

ColumnHeading headingOf(int c) {
    switch (c) {
        case 0:
            return {QStringLiteral("Sl."), 0};
        case 1:
            return {QStringLiteral("Ref"), 0};
        case 2:
            return {QStringLiteral("Item Name"), 0};
        case 3:
            return {QStringLiteral("Locat"), 0};
        case 4:
            return {CONTROLS.RefNo, 2};
        case 5:
            return {QStringLiteral("Exp.Date"), 2};
        case 6:
            return {column(6).width < 8 ? QStringLiteral("Qnty") : QStringLiteral("Quantity"), 2};
        case 7:
            return {QStringLiteral("UOM"), 2};
        case 8:
            return {QStringLiteral("Rate"), 2};
        case 9:
            return {QStringLiteral("Dis %"), 2};
        case 10:
            return {QStringLiteral("Dis.Val."), 2};
        case 11:
            return {QStringLiteral("Tax %"), 2};
        case 12:
            return {QStringLiteral("Tax.Val."), 2};
        default:
            return {QStringLiteral("Value"), 2};
    }
}

QString expiryText(const QString& text) {
    if (text.trimmed().isEmpty()) return QString();
    QDate date = QDate::fromString(text.trimmed(), QStringLiteral("MMM-yyyy"));
    if (!date.isValid()) date = QDate::fromString(text.trimmed(), QStringLiteral("dd/MM/yyyy"));
    return date.isValid() ? Format(date, QStringLiteral("MMM-yyyy")) : text;
}

QString cellOf(GridModel& grid, int row, int c) {
    using namespace SalesGridLayout;
    const auto cell = [&](int col) { return grid.TextMatrix(row, col); };
    switch (c) {
        case 0:
            return cell(SlNo);
        case 1:
            return cell(ItemRefNo);
        case 2:
            return cell(ItemName);
        case 3: {
            const QVariant location = Find_Location(int(Val(cell(ItemCode))));
            return location.isValid() ? location.toString() : QString();
        }
        case 4:
            return cell(BatchNo);
        case 5:
            return expiryText(cell(ExpDate));
        case 6:
            gFormatDigits = Get_FormatDigits(int(Val(cell(ItemCode))));
            gQtyFormat = Make_Digits(gFormatDigits);
            return Format(Val(cell(Quantity)), gQtyFormat);
        case 7:
            return cell(UOM);
        case 8:
            return RunningBillRun::amountText(cell(Rate));
        case 9:
            return RunningBillRun::amountText(cell(DisPercent));
        case 10:
            return RunningBillRun::amountText(cell(DisValue));
        case 11:
            return Format(Val(cell(TaxPercent)), QStringLiteral("0.00"));
        case 12:
            return Format(Val(cell(Value)) * Val(cell(TaxPercent)) / 100, QStringLiteral("0.00"));
        default:
            return RunningBillRun::amountText(cell(Value));
    }
}

QString columnsLine(RunningBillRun& run, const std::function<QString(int)>& textOf) {
    QString text;
    for (int c = 0; c < InvoicePrintSettings::kColumns; ++c) {
        if (!column(c).on) continue;
        text += RunningBillRun::fit(textOf(c), column(c).width, headingOf(c).mode);
        if (c != kValueColumn) text += QString(std::max<int>(run.gap, 0), QLatin1Char(' '));
    }
    return text;
}

void printItemLines(RunningBillRun& run) {
    run.line(run.rule());
    run.count();
    run.line(columnsLine(run, [](int c) { return headingOf(c).text; }));
    run.count();
    run.line(run.rule());
    run.count();

    GridModel& grid = run.bill.grdItem();
    const double fontSize = gInvoicePrint.InvoicePrintCompressedYN ? 8 : 10;
    for (int r = 1; r < grid.Rows(); ++r) {
        // The regional name is drawn over a blank name cell on the page printer; a text bill keeps the name.
        QString regional;
        if (CONTROLS.RegionalLanguagePrintYN && !run.textMode) {
            regional = Get_RegionalName(int(Val(grid.TextMatrix(r, SalesGridLayout::ItemCode))));
            if (regional.trimmed().isEmpty()) regional.clear();
        }
        run.line(columnsLine(run, [&](int c) {
            return c == 2 && !regional.isEmpty() ? QString(std::max<int>(column(2).width, 0), QLatin1Char(' '))
                                                 : cellOf(grid, r, c);
        }));
        if (!regional.isEmpty()) {
            const QString name = regional.left(std::max(column(2).width - 1, 0));
            const int before = (column(0).on ? run.gap : 0) + (column(1).on ? run.gap : 0);
            const double x = 124.0 * (column(0).width + column(1).width + before);
            const double y = run.BillLineCount * (228.0 - r / 2.0);
            Print_AtXY(*run.printer, x, y, QStringLiteral("Bamini"), false, fontSize, name);
            run.printer->setFontName(QStringLiteral("Courier New"));
            run.printer->setFontSize(fontSize);
        }
        run.count();
    }
}

// ---- Output ----

void openOutput(RunningBillRun& run, bool printToPort, std::unique_ptr<PreviewPrintObject>& preview) {
    if (run.textMode) {
        const QString target = printToPort ? QStringLiteral("LPT1") : previewFilePath();
        run.fileNo = FreeFile();
        OpenForOutput(run.fileNo, target);
        return;
    }
    if (printToPort) {
        run.printer = &currentPrinter();
        // Without any printer its settings cannot be read.
        if (run.printer->DeviceName().isEmpty())
            raiseError(kErrPrinterSettings, QStringLiteral("Printer"), QStringLiteral("Printer error"));
    } else {
        preview = std::make_unique<PreviewPrintObject>();
        run.printer = preview.get();
    }
    run.printer->setFontName(QStringLiteral("COURIER NEW"));
    run.printer->setFontSize(gInvoicePrint.InvoicePrintCompressedYN ? 8 : 10);
}

void finishOutput(RunningBillRun& run, bool printToPort, PreviewPrintObject* preview) {
    const short blanks = CONTROLS.LinesBetweenBills;
    if (blanks > 0) {
        if (run.textMode)
            Add_Line(run.fileNo, blanks);
        else
            Add_LineToObject(*run.printer, blanks);
    }
    if (run.textMode) {
        const int file = run.fileNo;
        run.fileNo = 0;
        CloseFile(file);
        if (!printToPort) showTextFile(previewFilePath());
    } else if (preview) {
        showPagePreview(*preview, QStringLiteral("Bill"));
    } else if (CONTROLS.PrintEject) {
        run.printer->EndDoc();
    } else {
        keepPrintDocumentOpen(run.bill);
    }
}

// What a failed print leaves open is closed, so that the next print can open the port or the printer.
void closeAfterFailure(RunningBillRun& run, bool printToPort, PrinterFault fault) {
    if (run.fileNo > 0 && isFileOpen(run.fileNo)) {
        try {
            CloseFile(run.fileNo);
        } catch (...) {
            // The failure that brought the print here is the one reported.
        }
    }
    run.fileNo = 0;
    // A page printer's document keeps what was printed; it ends with the screen or the program, or with
    // the next bill's end.
    if (!run.textMode && printToPort && run.printer && fault != PrinterFault::Driver) keepPrintDocumentOpen(run.bill);
}

}  // namespace

// ---- RunningBillRun ----

void RunningBillRun::line(const QString& text) const {
    if (textMode)
        PrintLine(true, fileNo, text);
    else
        PrintLineToObject(*printer, text);
}

void RunningBillRun::blankLine() const {
    if (textMode)
        Add_Line(fileNo, 1);
    else
        Add_LineToObject(*printer, 1);
}

void RunningBillRun::count(int n) { BillLineCount = checked(BillLineCount + n); }

QString RunningBillRun::code(int character) const { return textMode ? QString(QChar(character)) : QString(); }

QString RunningBillRun::fit(const QString& text, int width, int mode) {
    return Align_Text(text, short(std::clamp(width, 0, 32767)), mode);
}

short RunningBillRun::blockWidth(int first, int last) const {
    int sum = 0;
    for (int c = first; c <= last; ++c)
        if (column(c).on) sum += column(c).width + (c == kValueColumn ? 0 : gap);
    return checked(sum);
}

QString RunningBillRun::amountText(const QString& text) {
    return IsNumeric(text) ? Format(Val(text), QStringLiteral("0.00")) : text;
}

QString RunningBillRun::rule() const { return QString(std::max<int>(BillWidth, 0), QLatin1Char('-')); }

// ---- The print ----

void Default_BillPrint(bool printToPort, SalesDocument& frm, const BillScreenTexts& screen, int salesType,
                       bool withCompanyDetails) {
    RunningBillRun run(frm, screen, salesType, withCompanyDetails);
    run.textMode = CONTROLS.DMPYN;
    std::unique_ptr<PreviewPrintObject> preview;
    try {
        Set_PrintVariables();
        setUpWidths(run);
        if (CONTROLS.RoundYN)
            run.RoundOffSign =
                gNetAmountBeforeRound > Val(frm.controls().txtNetAmount().Text) ? QString() : QStringLiteral("+");
        openOutput(run, printToPort, preview);
        printHeading(run);
        findCustomer(run);
        printBillNumber(run);
        printAddressLines(run);
        printItemLines(run);
        printRunningBillFoot(run);
        finishOutput(run, printToPort, preview.get());
    } catch (...) {
        Err.setFrom(std::current_exception());
        const ErrObject failure = Err;
        const PrinterFault fault = printerFault(failure.Number);
        closeAfterFailure(run, printToPort, fault);
        Err = failure;
        switch (fault) {
            case PrinterFault::Output:
                Err.Clear();
                MsgBox(QStringLiteral("Out Of Paper / Printer Switched Off / Printer Not Ready"), vbExclamation,
                       screen.Caption);
                break;
            case PrinterFault::Driver:
                Err.Clear();
                MsgBox(QStringLiteral("Please Install the Proper Printer Driver, Before start printing...."),
                       vbInformation, QStringLiteral("Printer Driver Fault"));
                break;
            case PrinterFault::None:
                ErrorHandler(frm.controls().Name, QStringLiteral("Default_BillPrint"));
                break;
        }
    }
}

}  // namespace kavrol::salesprint
