#pragma once
// A small shop for the tests of the purchase line entry, and a purchase bill with its line entry on a
// stand-in screen (the real screen opens on the same shop). Line taxes on (CONTROLS.TaxType), VAT slots 01 (5 %) and 02
// (18 %), a CST slot 03 (5 %), all of the purchase side and added ("+"). The items:
//   kPen     "P01" Pen: whole units; purchase price 40, sale 50, MRP 60, dealer 45; tax 5 %; a line
//            discount of 10 % available; stock 25 (20 opening, 5 bought in batch "BT1").
//   kSoap    "P02" Soap: purchase rates include tax; purchase price 118, sale 150; tax 18 %.
//   kBox     "B01" Biscuit box: 12 packets to the box, two decimals; purchase price 24, sale 30; tax 5 %;
//            discount 10 % available.
//   kTablet  "T01" Tablet: by batch with expiry; purchase price 100, sale 120; tax 5 %; bought before in
//            batch "BT1" (the latest line: expiry March 2027, MRP 130, dealer 110, sale 125).
//   kBulb    "L01" Bulb: a maximum stock of 100 and an opening of 90; purchase price 10, sale 12; no tax.
//   kLoose   "X01" Loose item: keeps no stock; its unit code has no unit row.
// The supplier kSupplier ("SUP1", the company's state) is the bill's.
#include <QStringList>
#include <memory>

#include "PurchaseScreenFixture.h"
#include "core/GridSearch.h"
#include "platform/GridView.h"
#include "purchase/PurchaseDocument.h"
#include "purchase/PurchaseLines.h"

namespace kavrol::test {

// A stand-in for the purchase screen: it records where the focus was sent and which text was selected, and
// carries a real type-ahead list.
class FakePurchaseScreen : public PurchaseLineScreen {
  public:
    FakePurchaseScreen() : parent_(new QWidget), grid_(createIdSearchGrid(parent_)) {}
    ~FakePurchaseScreen() override { delete parent_.data(); }
    FakePurchaseScreen(const FakePurchaseScreen&) = delete;
    FakePurchaseScreen& operator=(const FakePurchaseScreen&) = delete;

    QString caption() const override { return QStringLiteral("Purchase"); }
    void setFocusTo(const QString& control, bool select) override {
        focus = control;
        if (select) selected << control;
    }
    void showModel() override {}
    GridView& grdIdSearch() override { return *grid_; }
    void placeIdSearch(const QString& underControl) override { under = underControl; }
    QString idSearchUnder() const override { return under; }

    QString focus, under;
    QStringList selected;

  private:
    QPointer<QWidget> parent_;
    GridView* grid_;
};

class PurchaseLineTest : public PurchaseScreenTest {
  protected:
    static constexpr int kPen = 1, kSoap = 2, kBox = 3, kTablet = 4, kBulb = 5, kLoose = 6;
    static constexpr int kSupplier = 11;

    void SetUp() override;
    void TearDown() override;

    // A fresh bill of the first series, as the screen opens it: the bill's supplier taken, the screen's
    // copies of the switches, the slots of the settings with their operators.
    void newBill();
    // A slot of the purchase side (1 to 10) with its kind flags, default percentage, operator and formula.
    void setSlot(int slot, double percent, bool vat, bool cst, const QString& op = QStringLiteral("+"),
                 const QString& formula = QString());

    // The operator's steps in the entry fields.
    void loadItem(const QString& id);
    void setBox(const QString& name, const QString& text);
    void quantity(const QString& text);
    void add() { entry->btnItemAdd_Click(); }
    // Takes line n back into the entry fields.
    void takeBack(int item);

    // A stored purchase of the supplier holding one line.
    void storedPurchase(const QString& no, const QDate& date, int sort, int supplier, int itemCode, double rate,
                        double rateBeforeTax, double discount, int serial = 1);

    // What each slot box holds ("0.00"), slot 1 first, and what the lines book into each slot (the sum of their
    // booked taxes, "0.00"), for the slots the lines reach.
    QStringList slotTexts();
    QStringList bookedSlotTexts();
    // Column text of line n.
    QString cell(int item, int col) { return doc->lvwItem().cell(item, col); }

    std::unique_ptr<PurchaseDocument> doc;
    std::unique_ptr<FakePurchaseScreen> screen;
    std::unique_ptr<PurchaseLineEntry> entry;
};

}  // namespace kavrol::test
