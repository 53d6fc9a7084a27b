// The purchase bill's keys. The screen sees every key first: its map acts, then the focused box's own
// KeyDown handler, then Enter moves on to the next field.
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableView>

#include "core/Database.h"
#include "core/NumText.h"
#include "core/Public_Dec.h"
#include "core/numbering/DocNumbers.h"
#include "core/users/UserRights.h"
#include "platform/MsgBox.h"
#include "purchase/frmPurchase.h"

namespace kavrol {

using namespace PurchaseKeys;

namespace {

double money(const QString& text) { return Val(Format(Val(text), QStringLiteral("0.00"))); }

}  // namespace

bool frmPurchase::Form_KeyDown(QKeyEvent* key) {
    int keyCode = vbKeyCode(key);
    if (keyCode == 0) return false;
    const int shift = vbShift(key);
    const bool enter = keyCode == kKeyEnter;
    // Enter on a button presses it, as the form's own key handling does.
    if (enter && qobject_cast<QPushButton*>(QApplication::focusWidget())) return false;
    QWidget* from = QApplication::focusWidget();
    bool spent = false;
    handle("Form_KeyDown", [&] { spent = keyMap(keyCode, shift); });
    if (isUnloaded() || spent) return true;
    fieldKeyDown(keyCode, shift);
    if (isUnloaded()) return true;
    if (keyCode == 0) return true;
    if (!enter) return false;
    // Enter moves on to the next field, unless the box's handler has put the focus somewhere itself.
    if (from && from == QApplication::focusWidget() && from != static_cast<QWidget*>(lvwItem_)) moveOnAfterEnter(from);
    return true;
}

bool frmPurchase::keyMap(int keyCode, int shift) {
    PurchaseDocument& doc = *doc_;
    if ((shift & kCtrlMask) && keyCode == 'M') {
        if (doc.FormMode() == QLatin1String("A") && gUserType == 1) switchSeries();
        return true;
    }
    if ((shift & kCtrlMask) && keyCode == 'R') {
        if (!doc.txtItemRefNo().Text.trimmed().isEmpty()) updateItemRate();
        return true;
    }
    switch (keyCode) {
        case kKeyF3:
            btnNew_Click();
            return true;
        case kKeyF4:
            terminate(false);
            return true;
        case kKeyF7:
            setFocusTo(QStringLiteral("txtItemRefNo"));
            return true;
        case kKeyF10:
            btnSave_Click();
            return true;
        case kKeyEscape:
            terminate(true);
            return true;
        default:
            return false;
    }
}

void frmPurchase::fieldKeyDown(int& keyCode, int shift) {
    using KeyHandler = void (frmPurchase::*)(int&, int);
    static const std::pair<const char*, KeyHandler> handlers[] = {
        {"txtSuppRefName", &frmPurchase::txtSuppRefName_KeyDown},
        {"txtSupplier", &frmPurchase::txtSupplier_KeyDown},
        {"txtVATCategoryID", &frmPurchase::txtVATCategoryID_KeyDown},
        {"txtPurchaseNo", &frmPurchase::txtPurchaseNo_KeyDown},
        {"txtLorryNo", &frmPurchase::txtLorryNo_KeyDown},
        {"txtPONo", &frmPurchase::txtPONo_KeyDown},
        {"txtItemRefNo", &frmPurchase::txtItemRefNo_KeyDown},
        {"txtItemName", &frmPurchase::txtItemName_KeyDown}};
    const QString focus = focusedControl();
    for (const auto& [name, handler] : handlers) {
        if (focus != QLatin1String(name)) continue;
        const QByteArray procedure = QByteArray(name) + "_KeyDown";
        handle(procedure.constData(), [&] { (this->*handler)(keyCode, shift); });
        return;
    }
}

void frmPurchase::switchSeries() {
    PurchaseDocument& doc = *doc_;
    const int series = doc.PurchaseType() == 1 ? 2 : 1;
    // The second series books no tax: the lines' taxes leave the slots, and come back with the first.
    const bool wasBooked = doc.taxesBooked();
    doc.setPurchaseType(series);
    doc.moveLineTaxes(wasBooked, doc.IsVAT(), doc.taxesBooked(), doc.IsVAT());
    if (wasBooked != doc.taxesBooked() && doc.lineCount() > 0) Cal_NetAmount();
    doc.txtPurchaseNo().BackColor = PurchaseDocument::seriesColor(series);
    doc.setNumber(Gen_Code(series == 2 ? QStringLiteral("DPurchase") : QStringLiteral("Purchase"),
                           QStringLiteral("CODINGTRANS"), false));
}

void frmPurchase::updateItemRate() {
    PurchaseDocument& doc = *doc_;
    if (!(gUserType == 1 || Check_UserRights(QStringLiteral("frmProduct"), kRightUpdate))) {
        MsgBox(QStringLiteral(" Access Denied "), vbCritical, Caption());
        return;
    }
    if (MsgBox(QStringLiteral(" Are U Wish to Update this Rate as Purchase Rate for Selected Item ? "), vbYesNo,
               Caption()) == vbYes) {
        const double rate = money(doc.txtItemRate().Text);
        gConnection.Execute(QStringLiteral("UPDATE ITEM SET PurchaseRate = ?, ItemUnitPrice = ? WHERE ItemCode = ?"),
                            {rate, rate, doc.CurrentItemCode});
        MsgBox(QStringLiteral(" Update Successfully "), vbInformation, Caption());
    }
    if (MsgBox(QStringLiteral(" Are U Wish to Update this Rs. ") + Format(Val(doc.txtSaleRate().Text), QString()) +
                   QStringLiteral(" as Sale Rate for Selected Item ? "),
               vbYesNo, Caption()) == vbYes) {
        gConnection.Execute(
            QStringLiteral("UPDATE ITEM SET SaleRate = ?, DealerSaleRate = ?, MRPSaleRate = ? WHERE ItemCode = ?"),
            {money(doc.txtSaleRate().Text), money(doc.txtDealerprice().Text), money(doc.txtMRPPrice().Text),
             doc.CurrentItemCode});
        MsgBox(QStringLiteral(" Update Successfully "), vbInformation, Caption());
    }
}

void frmPurchase::Form_KeyPress(int& keyAscii) {
    // The apostrophe goes into no box of the screen.
    if (keyAscii == '\'') keyAscii = 0;
}

void frmPurchase::dtpPurchaseDate_LostFocus() {
    if (doc_->FormMode() == QLatin1String("A")) doc_->btnDelete().Enabled = false;
}

}  // namespace kavrol
