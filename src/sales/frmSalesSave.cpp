// The save road of the sales bill (the Save button, F10 and F12), its data check on the screen, and the
// deletion of a saved bill.
#include "core/Err.h"
#include "core/GridRows.h"
#include "core/ItemAttributes.h"
#include "core/NumText.h"
#include "core/Public_Dec.h"
#include "core/users/UserRights.h"
#include "platform/GridModel.h"
#include "platform/MsgBox.h"
#include "sales/SalesBillDelete.h"
#include "sales/frmSales.h"

namespace kavrol {

namespace {

// A doctor ID that names no doctor: empty, or a number not above 0.
bool noDoctorId(const QString& text) {
    const QString id = text.trimmed();
    if (id.isEmpty()) return true;
    bool number = false;
    const double value = id.toDouble(&number);
    return number && value <= 0;
}

}  // namespace

void frmSales::btnSave_Click() { saveBill(false); }

void frmSales::saveBill(bool printForced) {
    guarded("frmSales", "btnSave_Click", [&] {
        SalesDocument& doc = *doc_;
        Lost_Focus();
        if (askBeforeSave_ && MsgBox(QStringLiteral(" Are you wish to Save this Informations ?..."),
                                     vbQuestion + vbYesNo, Caption()) != vbYes) {
            if (doc.txtItemRefNo().Enabled) setFocusTo(QStringLiteral("txtItemRefNo"));
            return;
        }
        const bool editing = doc.isEditing();
        if (!Check_UserRights(QStringLiteral("frmSales"), editing ? kRightUpdate : kRightSave)) {
            MsgBox(QStringLiteral(" Access Denied "), vbInformation, Caption());
            return;
        }
        if (!Data_Check()) return;
        if (editing && gUserCode != kBuiltInUserCode && !settings_.SalesEntryUpdate) {
            MsgBox(QStringLiteral("Access Denied, Contact Administrator"), vbCritical, Caption());
            return;
        }
        fillLineSalesmen();
        if (noDoctorId(headerBox(QStringLiteral("txtDoctorID")).Text)) gDoctorCode = 0;
        if (scheduledItemWithoutDoctor()) return;
        headerBox(QStringLiteral("fraDoctor")).Visible = false;

        headerToDocument();
        const SalesSaveOutcome outcome = saveSalesBill(doc, settings_.AutoBillEntry);
        afterSave(outcome, printForced);
    });
}

// With one salesman for the whole bill, every line takes the salesman chosen, or the customer's own when
// none is chosen (lines keep theirs when the customer has none).
void frmSales::fillLineSalesmen() {
    if (!settings_.SalesManEntry || !settings_.SalesManBillwise) return;
    SalesDocument& doc = *doc_;
    QString code = QString::number(gSalesManCode);
    if (doc.txtSalesManID().Text.trimmed().isEmpty()) {
        const Recordset rs = gConnection.OpenRecordset(
            QStringLiteral("SELECT S.SalesManCode, S.SalesManRefName, S.SalesManName FROM CUSTOMER C INNER JOIN "
                           "SALESMAN S ON C.Salesmancode = S.SalesManCode WHERE C.CustCode = ?"),
            {doc.CustomerCode()});
        if (rs.eof()) return;
        code = rs.Fields(0).text();
    }
    GridModel& grid = doc.grdItem();
    for (int row = 1; row < grid.Rows(); ++row) grid.setTextMatrix(row, SalesGridLayout::SalesManCode, code);
}

// A scheduled drug needs the prescribing doctor's name: without one the doctor frame opens.
bool frmSales::scheduledItemWithoutDoctor() {
    GridModel& grid = doc_->grdItem();
    for (int row = 1; row < grid.Rows(); ++row) {
        if (!IsScheduledPharmaItem(int(Val(grid.TextMatrix(row, SalesGridLayout::ItemCode))))) continue;
        if (!headerBox(QStringLiteral("txtDoctorName")).Text.trimmed().isEmpty()) return false;
        headerBox(QStringLiteral("fraDoctor")).Visible = true;
        showModel();
        if (QWidget* doctor = widgetNamed(QStringLiteral("txtDoctorID")))
            if (doctor->isEnabled() && doctor->isVisible()) doctor->setFocus(Qt::OtherFocusReason);
        return true;
    }
    return false;
}

void frmSales::afterSave(const SalesSaveOutcome& outcome, bool printForced) {
    using Result = SalesSaveOutcome::Result;
    switch (outcome.result) {
        case Result::Saved:
        case Result::Updated:
            break;
        case Result::NumberExists:
            MsgBox(outcome.message(), vbCritical, Caption());
            focusAndSelect(QStringLiteral("txtSalesNo"));
            return;
        case Result::NotFound:
        case Result::Failed:
            MsgBox(outcome.message(), vbCritical, Caption());
            return;
    }
    if (settings_.AfterSaveMessage) MsgBox(outcome.message(), vbInformation, Caption());
    // The saved bill prints while it is still on the screen; F12 prints it without asking.
    if (printForced || settings_.AfterSaveAutoPrint)
        btnPrint_Click();
    else if (MsgBox(QStringLiteral("Want to Print"), vbQuestion + vbYesNo) == vbYes)
        btnPrint_Click();
    sendSaleSms();
    btnNew_Click();
}

bool frmSales::Data_Check() {
    const SalesBillRefusal refusal = checkSalesBill(
        *doc_, {headerBox(QStringLiteral("txtCustRefName")).Text, settings_.CreditSales}, creditFigures_);
    if (refusal.passed()) return true;
    if (!refusal.message.isEmpty()) MsgBox(refusal.message, refusal.icon, Caption());
    if (refusal.selectText)
        focusAndSelect(refusal.focus);
    else if (!refusal.focus.isEmpty())
        setFocusTo(refusal.focus);
    if (refusal.gridRow > 0) {
        GridModel& grid = doc_->grdItem();
        Select_GridRow(grid, refusal.gridRow, 0, refusal.gridRow, grid.Cols() - 1);
    }
    return false;
}

void frmSales::btnRemove_Click() {
    const QString salesNo = doc_->number().trimmed();
    if (salesNo.isEmpty()) return;
    if (gUserCode != kBuiltInUserCode) {
        if (!Check_UserRights(QStringLiteral("frmSales"), kRightDelete)) {
            MsgBox(QStringLiteral("Access Denied "), vbInformation, Caption());
            return;
        }
        if (!settings_.SalesEntryDelete) {
            MsgBox(QStringLiteral("Access Denied, Contact Administrator"), vbCritical, Caption());
            return;
        }
    }
    auto refused = [this](const SalesDeleteOutcome& outcome) {
        const bool notFound = outcome.result == SalesDeleteOutcome::Result::NotFound;
        MsgBox(outcome.message(), notFound ? vbInformation : vbCritical, Caption());
        if (notFound) focusAndSelect(QStringLiteral("txtSalesNo"));
    };
    if (const std::optional<SalesDeleteOutcome> refusal = deleteRefusal(salesNo)) return refused(*refusal);
    if (MsgBox(QStringLiteral("Are U Wish to Delete this Sales informations ? ..."), vbQuestion + vbYesNo, Caption()) !=
        vbYes)
        return;
    const SalesDeleteOutcome outcome = deleteSalesBill(salesNo);
    if (outcome.result != SalesDeleteOutcome::Result::Deleted) return refused(outcome);
    btnNew_Click();
}

}  // namespace kavrol
