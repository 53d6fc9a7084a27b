// The foot of the running bill: the item total, the bill discount, the packing-and-forwarding charge, the
// ten tax and charge slots, the round-off and the net amount, the payment lines, the customer's
// outstanding and the foot-note.
#include "core/CustomerOutstanding.h"
#include "core/Err.h"
#include "core/NumText.h"
#include "core/Settings.h"
#include "engine/SalesDocument.h"
#include "printing/invoice/InvoicePrintSettings.h"
#include "printing/invoice/RunningBillRun.h"

namespace kavrol::salesprint {

namespace {

QString money(double value) { return Format(value, QStringLiteral("0.00")); }

bool present(const TextBox& box) { return Val(box.Text) > 0; }

const QString& slotLabel(int slot) {
    const QString* labels[kTaxSlotCount] = {&CONTROLS.SalesTaxLabel01,          &CONTROLS.SalesTaxLabel02,
                                            &CONTROLS.SalesTaxLabel03,          &CONTROLS.SalesTaxLabel04,
                                            &CONTROLS.SalesTaxLabel05,          &CONTROLS.SalesTaxLabel06,
                                            &CONTROLS.SalesTaxLabel07,          &CONTROLS.SalesOtherChargesLabel01,
                                            &CONTROLS.SalesOtherChargesLabel02, &CONTROLS.SalesOtherChargesLabel03};
    return *labels[slot - 1];
}

class Foot {
  public:
    explicit Foot(RunningBillRun& run) : run_(run), controls_(run.bill.controls()) {}

    void print() {
        bool anyCharge = present(controls_.txtSalesDiscount()) || present(controls_.txtPFCharges());
        for (int slot = 1; slot <= kTaxSlotCount; ++slot) anyCharge = anyCharge || present(controls_.slotBox(slot));
        if (anyCharge) {
            chargesBlock();
        } else {
            // Every bill shows its net amount, however short.
            run_.line(run_.rule());
            netAmountLine();
        }
        paymentBlock();
        outstandingLine();
        footNote();
    }

  private:
    int labelWidth() const { return run_.LeftBlockWidth + run_.RightLabelWidth; }

    void amountLine(const QString& label, const QString& amount) {
        run_.line(RunningBillRun::fit(label, labelWidth(), 2) + RunningBillRun::fit(amount, run_.ValueColWidth, 2));
    }

    void chargesBlock() {
        if (run_.bill.grdItem().Rows() > 2) {
            run_.line(run_.rule());
            QString text = RunningBillRun::fit(QStringLiteral("Total :---> "), run_.blockWidth(0, 5), 0);
            for (int c = 6; c <= 12; ++c) {
                const PrintColumn& column = gInvoicePrint.column(c);
                if (column.on) text += QString(std::max<int>(column.width + run_.gap, 0), QLatin1Char(' '));
            }
            if (gInvoicePrint.ItemValue.on)
                text += RunningBillRun::fit(RunningBillRun::amountText(controls_.sbrTotalPanel(4).Text),
                                            gInvoicePrint.ItemValue.width, 2);
            run_.line(text);
        }
        run_.line(run_.rule());
        if (present(controls_.txtSalesDiscount()))
            amountLine(
                QStringLiteral("Bill Discount ") + percentOf(controls_.txtSalesDiscountPercent()) + QStringLiteral(":"),
                RunningBillRun::amountText(controls_.txtSalesDiscount().Text));
        if (present(controls_.txtPFCharges())) {
            // The caption as the screen shows it: "&&" is one "&".
            QString caption = controls_.lblPFCharges().Caption;
            caption.replace(QStringLiteral("&&"), QStringLiteral("&"));
            amountLine(caption + percentOf(controls_.txtPFChargesPercent()) + QStringLiteral(":"),
                       RunningBillRun::amountText(controls_.txtPFCharges().Text));
        }
        for (int slot = 1; slot <= kTaxSlotCount; ++slot) {
            if (!present(controls_.slotBox(slot))) continue;
            const QString& percent = controls_.percentBox(slot).Text;
            const QString rate = Val(percent) > 0 ? QStringLiteral(" @") + percent + QStringLiteral("%") : QString();
            amountLine(slotLabel(slot) + rate + QStringLiteral(":"),
                       RunningBillRun::amountText(controls_.slotBox(slot).Text));
        }
        run_.line(run_.rule());
        const double roundOff = Val(controls_.lblRoudedOffDiifferenceAmount().Caption);
        if (CONTROLS.RoundYN && roundOff != 0)
            amountLine(QStringLiteral("Rounded Off:"), run_.RoundOffSign + money(roundOff));
        netAmountLine();
    }

    // "@" and the percentage written plainly (10, 12.5) when it is above 0.
    static QString percentOf(const TextBox& box) {
        const double percent = Val(box.Text);
        return percent > 0 ? QStringLiteral("@") + Format(percent, QString()) : QString();
    }

    void netAmountLine() {
        amountLine(CONTROLS.RoundYN ? QStringLiteral("Total:") : QStringLiteral("Net Amount:"),
                   money(Val(controls_.txtNetAmount().Text)));
    }

    void paymentBlock() {
        run_.line(run_.rule());
        const double net = Val(controls_.txtNetAmount().Text);
        const double advance = Val(controls_.txtAdvanceReceivedAmount().Text);
        const double received = Val(controls_.txtReceivedAmount().Text);
        const double balance = Val(controls_.txtBalanceAmt().Text);
        if (received == net && advance <= 0) return;
        if (advance > 0)
            amountLine(QStringLiteral("Advance Received:"),
                       RunningBillRun::amountText(controls_.txtAdvanceReceivedAmount().Text));
        if (net > 0 && advance > 0) amountLine(QStringLiteral("Net Amount:"), money(net - advance));
        if (net > 0 && received > 0)
            amountLine(QStringLiteral("Cash Received:"),
                       RunningBillRun::amountText(controls_.txtReceivedAmount().Text));
        if (balance > 0)
            amountLine(QStringLiteral("Balance:"), RunningBillRun::amountText(controls_.txtBalanceAmt().Text));
        run_.line(run_.rule());
    }

    void outstandingLine() {
        if (!run_.withCompanyDetails || !gInvoicePrint.OutStandingOnBillYN || run_.BillCustCode == 0) return;
        const double owed = guarded("modSales", "Customer_Outstanding", 0.0,
                                    [&] { return Customer_Outstanding(run_.BillCustCode, short(run_.salesType)); });
        if (owed > 0)
            run_.line(RunningBillRun::fit(QStringLiteral("OutStanding Amount : Rs.") + money(owed), run_.BillWidth, 1));
    }

    void footNote() {
        const QString& message = CONTROLS.FootNoteMessage;
        if (!run_.withCompanyDetails || !CONTROLS.FootNoteMessageYN || message.isEmpty()) return;
        const int width = run_.BillWidth;
        const int length = int(message.trimmed().size());
        if (length > width) {
            run_.line(RunningBillRun::fit(message.left(width), width, 1));
            run_.line(RunningBillRun::fit(message.mid(width, length - width), width, 1));
        } else {
            run_.line(RunningBillRun::fit(message, width, 1));
        }
    }

    RunningBillRun& run_;
    DocumentControls& controls_;
};

}  // namespace

void printRunningBillFoot(RunningBillRun& run) { Foot(run).print(); }

}  // namespace kavrol::salesprint
