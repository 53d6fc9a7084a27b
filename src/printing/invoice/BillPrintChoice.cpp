#include "printing/invoice/BillPrintChoice.h"

#include <optional>

#include "core/Err.h"
#include "core/Public_Dec.h"
#include "core/Settings.h"
#include "core/users/UserRights.h"
#include "engine/SalesDocument.h"
#include "platform/MsgBox.h"
#include "printing/engine/LayoutText.h"
#include "printing/engine/PrintRun.h"
#include "printing/invoice/InvoiceReports.h"
#include "sales/SalesBillLoad.h"

namespace kavrol::salesprint {

namespace {

const QString kSalesScreen = QStringLiteral("frmSales");
const QString kSales = QStringLiteral("SALES");

// The print right of the Sales Entry screen, and a bill the screen may load.
bool mayPrint(const SalesDocument& bill, const QString& caption) {
    if (!Check_UserRights(kSalesScreen, kRightPrint)) {
        MsgBox(QStringLiteral(" Access Denied "), vbInformation, caption);
        return false;
    }
    if (!salesBillLoadable(bill, bill.number().trimmed())) {
        MsgBox(QStringLiteral(" This Sales Information Not Found "), vbInformation, caption);
        return false;
    }
    return true;
}

struct PrintSwitches {
    bool preFormat = false;
    bool invoice = false;
};

// Read from the settings row at every print; without a row both are off.
PrintSwitches readSwitches() {
    const Recordset rs = gConnection.OpenRecordset(QStringLiteral("SELECT PreFormatBillYN, InvoiceYN FROM CONTROLS"));
    if (rs.eof()) return {};
    auto on = [&](const char* name) { return !rs[name].isNull() && rs[name].toDouble() == 1; };
    return {on("PreFormatBillYN"), on("InvoiceYN")};
}

struct DefaultLayout {
    qint64 formatNo = 0;
    QString body;
};

// The default sales layout; the first row the database returns when several are marked.
std::optional<DefaultLayout> defaultSalesLayout() {
    const Recordset rs = gConnection.OpenRecordset(
        QStringLiteral("SELECT FormatNo, PBodyText FROM PRINTINGPREFORMAT WHERE DefaultNumber = ? AND FormatCode = ?"),
        {1, 1});
    if (rs.eof()) return std::nullopt;
    return DefaultLayout{rs["FormatNo"].toInt(), rs["PBodyText"].text()};
}

// Series 1 prints with the company's details; an estimate asks.
bool askCompanyDetails(int series, const QString& caption) {
    if (series == 1) return true;
    return MsgBox(QStringLiteral("Do you want print with Company Details"), vbYesNo, caption) == vbYes;
}

void logged(const QString& object, const QString& procedure, const std::function<void()>& body) {
    try {
        body();
    } catch (...) {
        Err.setFrom(std::current_exception());
        ErrorHandler(object, procedure);
    }
}

}  // namespace

bool Data_Check_Preformat(const QString& bodyText, const QString& formName) {
    try {
        if (sectionShowsFreeQuantity(bodyText)) gLayoutHasFreeQuantity = true;
        return true;
    } catch (...) {
        Err.setFrom(std::current_exception());
        ErrorHandler(formName, QStringLiteral("Data_Check_Preformat"));
        return false;
    }
}

void printSalesBill(SalesDocument& bill, const BillScreenTexts& screen, bool preview) {
    const QString form = bill.controls().Name;
    logged(form, preview ? QStringLiteral("cmdPreview_Click") : QStringLiteral("btnPrint_Click"), [&] {
        if (!mayPrint(bill, screen.Caption)) return;
        const PrintSwitches switches = readSwitches();
        if (!switches.preFormat) {
            Print_rptInvoice(bill, !preview);
            return;
        }
        const QString billNo = bill.number().trimmed();
        if (const auto layout = defaultSalesLayout()) {
            gLayoutHasFreeQuantity = false;
            if (!Data_Check_Preformat(layout->body, form)) return;
            if (preview) {
                Make_PreviewPreFormat(billNo, layout->formatNo, kSales, 0, gLayoutHasFreeQuantity);
            } else {
                int fontSize = 0;
                Make_PrintPreFormat(billNo, layout->formatNo, kSales, fontSize, 0, gLayoutHasFreeQuantity);
            }
            return;
        }
        const bool toPort = preview ? false : gPrintToPort;
        const int series = bill.SalesSeries();
        // The invoice does not read the company question's answer, so it is not asked for the invoice.
        if (switches.invoice)
            Default_InvoicePrint(toPort, bill, series == 1);
        else
            Default_BillPrint(toPort, bill, screen, series, askCompanyDetails(series, screen.Caption));
    });
}

void printQuickBill(SalesDocument& bill, const BillScreenTexts& screen, bool& withCompanyDetails) {
    logged(bill.controls().Name, QStringLiteral("btnPrint_Click"), [&] {
        if (CONTROLS.PharmaBill == 0) CONTROLS.PharmaBill = 1;
        if (!mayPrint(bill, screen.Caption)) return;
        if (CONTROLS.RegionalLanguagePrintYN) {
            Regional_Print(bill, true);
            return;
        }
        const PrintSwitches switches = readSwitches();
        const QString billNo = bill.number().trimmed();
        if (switches.preFormat) {
            if (const auto layout = defaultSalesLayout()) {
                gLayoutHasFreeQuantity = false;
                if (!Data_Check_Preformat(layout->body, bill.controls().Name)) return;
                for (int copy = 1; copy <= CONTROLS.PharmaBill; ++copy) {
                    int fontSize = 0;
                    Make_PrintPreFormat(billNo, layout->formatNo, kSales, fontSize, 0, gLayoutHasFreeQuantity);
                }
                return;
            }
        }
        const int series = bill.SalesSeries();
        if (switches.invoice) {
            Default_InvoicePrint(gPrintToPort, bill, withCompanyDetails);
            return;
        }
        withCompanyDetails = askCompanyDetails(series, screen.Caption);
        Default_BillPrint(gPrintToPort, bill, screen, series, withCompanyDetails);
    });
}

}  // namespace kavrol::salesprint
