// The sales bill's key map. The form sees every key first; the map acts and lets the key go on to the
// focused control's own handler unless the key closed the screen.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScopeGuard>
#include <algorithm>

#include "core/CustomerOutstanding.h"
#include "core/Database.h"
#include "core/GridRows.h"
#include "core/NumText.h"
#include "core/Public_Dec.h"
#include "core/Settings.h"
#include "core/numbering/DocNumbers.h"
#include "core/picklists/PickList.h"
#include "core/users/UserRights.h"
#include "documents/DocumentBinder.h"
#include "engine/PriceLookups.h"
#include "engine/SalesArithmetic.h"
#include "platform/GridView.h"
#include "platform/MsgBox.h"
#include "printing/engine/PrintRun.h"
#include "sales/SalesBillLoad.h"
#include "sales/SalesLineStrip.h"
#include "sales/frmSales.h"

namespace kavrol {

namespace {

constexpr qint64 kSecondSeriesColor = 12632256;
constexpr qint64 kWhite = 16777215;

QString money(double value) { return QString::number(value, 'f', 2); }

// Takes every mouse press over the paused screen; the keys still reach the focused control.
class PauseCover : public QWidget {
  public:
    explicit PauseCover(QWidget* form) : QWidget(form) {
        setObjectName(QStringLiteral("pauseCover"));
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

  protected:
    void mousePressEvent(QMouseEvent* e) override { e->accept(); }
    void mouseReleaseEvent(QMouseEvent* e) override { e->accept(); }
    void mouseDoubleClickEvent(QMouseEvent* e) override { e->accept(); }
    void wheelEvent(QWheelEvent* e) override { e->accept(); }
};

}  // namespace

const QString& frmSales::helpText() {
    static const QString text = [] {
        // The key, the blanks after it and what it does; an empty line between the function keys and the Ctrl keys.
        const std::tuple<const char*, int, const char*> lines[] = {{"F2", 7, "Search For All ID"},
                                                                   {"F3", 7, "New Sales Entry"},
                                                                   {"F4", 7, "Exit"},
                                                                   {"F5", 7, "Price List"},
                                                                   {"F6", 7, "Offer Card"},
                                                                   {"F7", 7, "Order Details"},
                                                                   {"F8", 7, "Rate Mode"},
                                                                   {"F9", 7, "Customer OutStanding"},
                                                                   {"F10", 6, "Save"},
                                                                   {"F11", 6, "Print"},
                                                                   {"F12", 6, "Save & Print"},
                                                                   {nullptr, 0, nullptr},
                                                                   {"Ctrl+A", 2, "Customer Despatch Address"},
                                                                   {"Ctrl+E", 2, "Credit Card"},
                                                                   {"Ctrl+D", 2, "Doctor Entry"},
                                                                   {"Ctrl+G", 2, "To Select Grid"},
                                                                   {"Ctrl+L", 2, "Pause the Entry Screen"},
                                                                   {"Ctrl+M", 2, "Sales Mode"},
                                                                   {"Ctrl+R", 2, "Rate Update"},
                                                                   {"Ctrl+S", 2, "Sales Man"},
                                                                   {"Ctrl+Del", 2, "Delete the Item from List"},
                                                                   {"Ctrl+F9", 1, "Out Standing Details"},
                                                                   {"Ctrl+F11", 2, "Select PreFormat Invoice"},
                                                                   {"Ctrl+F12", 6, "Print in Regional Language"}};
        QString all;
        for (const auto& [key, blanks, description] : lines) {
            if (key)
                all += QString::fromLatin1(key) + QString(blanks, QLatin1Char(' ')) + QStringLiteral("- ") +
                       QString::fromLatin1(description);
            all += QStringLiteral("\r\n");
        }
        return all + QStringLiteral("\r\n");
    }();
    return text;
}

bool frmSales::Form_KeyDown(QKeyEvent* key) {
    const int keyCode = vbKeyCode(key);
    const bool ctrl = vbShift(key) & 2;
    if (keyCode != 0 && keyCode != 13) {
        handle("Form_KeyDown", [&] { keyMap(keyCode, ctrl); });
        if (isUnloaded()) return true;
    }
    return (strip_ && strip_->keyDown(key)) || headerKeyDown(key) || DocumentForm::Form_KeyDown(key);
}

void frmSales::focusAndSelect(const QString& control) {
    QWidget* w = widgetNamed(control);
    if (!w || !w->isEnabled()) return;
    w->setFocus(Qt::OtherFocusReason);
    selectFieldText(w);
}

void frmSales::keyMap(int keyCode, bool ctrl) {
    SalesDocument& doc = *doc_;
    auto trimmed = [this](const char* name) { return headerBox(QString::fromLatin1(name)).Text.trimmed(); };
    if (ctrl && keyCode == 'I') {
        if (doc.txtItemRefNo().Enabled) focusAndSelect(QStringLiteral("txtItemRefNo"));
    } else if (ctrl && keyCode == 'D') {
        const TextBox& box = doc.controls().txtSalesDiscountPercent();
        QWidget* w = widgetNamed(QStringLiteral("txtSalesDiscountPercent"));
        if (box.Enabled && box.Visible && w && !picSales_->isAncestorOf(w))
            focusAndSelect(QStringLiteral("txtSalesDiscountPercent"));
    } else if (ctrl && keyCode == 'O') {
        if (headerBox(QStringLiteral("txtSalesNo")).Enabled) focusAndSelect(QStringLiteral("txtSalesNo"));
    } else if (ctrl && keyCode == 'L') {
        setPaused(!paused_);
    } else if (keyCode == 112) {
        MsgBox(helpText(), vbOKOnly);
    } else if (keyCode == 114) {
        btnNew_Click();
    } else if (keyCode == 115) {
        Unload();
    } else if (keyCode == 116) {
        if (!(gUserType == 1 && settings_.AutoRate)) showPrices();
    } else if (keyCode == 117) {
        offerCardKey();
    } else if (keyCode == 119) {
        nextRateMode();
    } else if (ctrl && keyCode == 120) {
        if (!trimmed("txtCustRefName").isEmpty())
            Restore_OutStandingDetails(doc.CustomerCode(), 1, short(doc.SalesSeries()));
    } else if (ctrl && keyCode == 122) {
        printWithChosenLayout();
    } else if (ctrl && keyCode == 'A') {
        despatchAddressKey();
    } else if (keyCode == 120) {
        if (!trimmed("txtCustomer").isEmpty()) {
            const double amount = Customer_Outstanding(doc.CustomerCode(), short(doc.SalesSeries()));
            MsgBox(QStringLiteral("Outstanding Amount of M/s. ") + headerBox(QStringLiteral("txtCustomer")).Text +
                       QStringLiteral(" is ") + QStringLiteral("\r\n") + QStringLiteral(" Rs. ") +
                       QString::number(amount),
                   vbInformation, QStringLiteral("Current Outstanding"));
        }
    } else if (keyCode == 121) {
        askBeforeSave_ = false;
        const auto armAgain = qScopeGuard([this] { askBeforeSave_ = true; });
        btnSave_Click();
    } else if (keyCode == 122) {
        btnPrint_Click();
    } else if (keyCode == 123) {
        saveBill(true);
    } else if (ctrl && keyCode == 'E') {
        cardPaymentKey();
    } else if (ctrl && keyCode == 'G') {
        grdItem_->setFocus(Qt::OtherFocusReason);
        GridModel& grid = doc.grdItem();
        if (grid.Rows() > 1) {
            grid.setTopRow(grid.Rows() - 1);
            Select_GridRow(grid, grid.Row(), 0, grid.Row(), grid.Cols() - 1);
        }
    } else if (ctrl && keyCode == 'M') {
        if (doc.Tag() == QLatin1String("0") && doc.grdItem().Rows() <= 1 && gUserType == 1) switchSeries();
    } else if (ctrl && keyCode == 'P') {
        rewardInfoKey();
    } else if (ctrl && keyCode == 'R') {
        if (!doc.txtItemRefNo().Text.trimmed().isEmpty()) updateItemRate();
    } else if (ctrl && keyCode == 'T') {
        footBand()->setVisible(footBand()->isHidden());
    } else if (keyCode == 27) {
        if (MsgBox(QStringLiteral("Are U Want To Exit ?"), vbYesNo, Caption()) == vbYes) Unload();
    }
}

void frmSales::showPrices() {
    SalesDocument& doc = *doc_;
    const Recordset rs = gConnection.OpenRecordset(
        QStringLiteral("SELECT PurchaseRate, SaleRate, DealerSaleRate, MRPSaleRate FROM ITEM WHERE ItemCode = ?"),
        {gItemCode});
    if (rs.eof()) return;
    auto rate = [&rs](const char* column) { return money(rs[column].isNull() ? 0 : rs[column].toDouble()); };
    const QString line = QStringLiteral("  \r\n");
    if (doc.line().ItemEditMode) {
        GridModel& grid = doc.grdItem();
        if (grid.Rows() <= 1) return;
        const int row = grid.Row();
        const double taxValue = grid.TextMatrix(row, SalesGridLayout::Rate).toDouble() *
                                grid.TextMatrix(row, SalesGridLayout::TaxPercent).toDouble() / 100;
        const double discount = grid.TextMatrix(row, SalesGridLayout::DisValue).toDouble();
        MsgBox(QStringLiteral("Purchase Price     :  ") + rate("PurchaseRate") + line +
                   QStringLiteral("Sale Price             :  ") + rate("SaleRate") + line +
                   QStringLiteral("Dealer Price         :  ") + rate("DealerSaleRate") + line +
                   QStringLiteral("MRPSaleRate       :  ") + rate("MRPSaleRate") + line +
                   QStringLiteral("Tax Value             :  ") + money(taxValue) + line +
                   QStringLiteral("Discount Value     :  ") + money(discount),
               vbOKOnly);
        return;
    }
    if (gItemCode <= 0 || doc.txtItemRefNo().Text.trimmed().isEmpty()) return;
    MsgBox(QStringLiteral("Purchase Price       :  ") + rate("PurchaseRate") + line +
               QStringLiteral("Sale Price               :  ") + rate("SaleRate") + line +
               QStringLiteral("Dealer Price           :  ") + rate("DealerSaleRate") + line +
               QStringLiteral("MRPSaleRate         :  ") + rate("MRPSaleRate"),
           vbOKOnly);
}

void frmSales::nextRateMode() {
    SalesDocument& doc = *doc_;
    // The rate box's colour tells the mode the operator sees; any other colour moves nothing.
    const qint64 color = doc.txtItemRate().BackColor;
    SalesDocument::PriceMode next;
    if (color == kDefaultBoxColor)
        next = SalesDocument::PriceMode::Dealer;
    else if (color == kDealerRateColor)
        next = SalesDocument::PriceMode::MRP;
    else if (color == kMRPRateColor)
        next = SalesDocument::PriceMode::Retail;
    else
        return;
    doc.setPriceMode(next);
    if (!CONTROLS.PriceLookUpYN || doc.line().MasterPriceItem)
        doc.txtItemRate().Text = money(Get_ItemRate(gItemCode, int(next)));
    else
        doc.txtItemRate().Text =
            next == SalesDocument::PriceMode::Retail ? QStringLiteral("0.00") : QStringLiteral("0");
}

void frmSales::switchSeries() {
    SalesDocument& doc = *doc_;
    const int series = doc.SalesSeries() == 1 ? 2 : 1;
    doc.setSalesSeries(series);
    headerBox(QStringLiteral("lblSalesTypeGodown")).Caption = QString::number(series);
    headerBox(QStringLiteral("txtSalesNo")).BackColor = series == 2 ? kSecondSeriesColor : kWhite;
    doc.setNumber(Gen_Code(series == 2 ? QStringLiteral("DSales") : QStringLiteral("Sales"),
                           QStringLiteral("CODINGTRANS"), false));
}

void frmSales::updateItemRate() {
    if (!(gUserType == 1 || Check_UserRights(QStringLiteral("frmProduct"), kRightUpdate))) {
        MsgBox(QStringLiteral(" Access Denied "), vbCritical, Caption());
        return;
    }
    if (MsgBox(QStringLiteral(" Are U Wish to Update this Rate for Selected Item ? "), vbYesNo, Caption()) != vbYes)
        return;
    gConnection.Execute(QStringLiteral("UPDATE ITEM SET SaleRate = ? WHERE ItemCode = ?"),
                        {doc_->txtItemRate().Text.toDouble(), gItemCode});
    MsgBox(QStringLiteral(" Update Successfully "), vbInformation, Caption());
}

void frmSales::setPaused(bool paused) {
    paused_ = paused;
    if (!pauseCover_) pauseCover_ = new PauseCover(this);
    pauseCover_->setGeometry(rect());
    pauseCover_->setVisible(paused);
    if (paused) pauseCover_->raise();
    // The controls look disabled while the keys still reach the focused one.
    QPalette look = QApplication::palette(this);
    if (paused)
        for (int role = 0; role < QPalette::NColorRoles; ++role)
            look.setColor(QPalette::Active, QPalette::ColorRole(role),
                          look.color(QPalette::Disabled, QPalette::ColorRole(role)));
    for (QWidget* band : {headerBand(), lineEntryBand(), lineView(), footBand(), buttonBand()})
        if (band) band->setPalette(look);
}

// The frames of the offer card, the card payment, the reward points and the despatch address come with
// their own screens' work; their keys arrive here.
void frmSales::offerCardKey() {
    TextBox& frame = headerBox(QStringLiteral("fraOfferCard"));
    frame.Visible = !frame.Visible;
    if (!frame.Visible) return;
    Calculate_OfferAmount(*doc_);
    setFocusTo(QStringLiteral("txtCardID"));
}

void frmSales::cardPaymentKey() {
    TextBox& frame = headerBox(QStringLiteral("fraCreditCard"));
    if (frame.Visible) {
        frame.Visible = false;
        return;
    }
    SalesHeader& h = doc_->header();
    if (Val(h.txtCreditCardAmount) <= 0) {
        // The card takes the rest of the bill (a card part already taken off the balance counts in) and is
        // debited with it and its charges.
        const double part = std::max(0.0, Val(doc_->controls().txtBalanceAmt().Text) + doc_->CardAmount());
        setCardPart(part);
        h.txtCreditCardAmount = Format(part + Val(h.txtServiceCharges), QStringLiteral("0.00"));
    }
    frame.Visible = true;
}

void frmSales::rewardInfoKey() {
    TextBox& frame = headerBox(QStringLiteral("fraRewardInfo"));
    frame.Visible = !frame.Visible;
}

// Ctrl+F11: the bill on the screen printed with a sales layout picked from the list.
void frmSales::printWithChosenLayout() {
    if (!Check_UserRights(QStringLiteral("frmSales"), kRightPrint)) {
        MsgBox(QStringLiteral(" Access Denied "), vbInformation, Caption());
        return;
    }
    const int chosen = ShowSearch(masterQuery(QStringLiteral("PRINTINGPREFORMAT"), QStringLiteral("FormatCode = 1")),
                                  {}, gSearchActive);
    if (chosen <= 0) return;
    if (!GetData(QStringLiteral("PRINTINGPREFORMAT"), QStringLiteral("FormatNo"), chosen, QString())) return;
    const qint64 formatNo = gLookupCode;
    const QString billNo = doc_->number().trimmed();
    if (!salesBillLoadable(*doc_, billNo)) {
        MsgBox(QStringLiteral(" This Sales Information Not Found "), vbInformation, Caption());
        return;
    }
    int fontSize = 0;
    Make_PrintPreFormat(billNo, formatNo, QStringLiteral("SALES"), fontSize, 0);
}

}  // namespace kavrol
