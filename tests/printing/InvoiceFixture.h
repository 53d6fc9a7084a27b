#pragma once
// A furniture shop and its bills for the tests of the built-in invoice: the company with every heading
// text, customer 30001 (no fourth address line, a fifth one), items with and without decimals and a
// location, and the invoice's settings in two layouts: "tax" (vertical lines, location, batch and the two
// tax columns) and "plain" (blanks between the columns, no tax columns).
#include <QVariantMap>
#include <memory>

#include "engine/SalesDocument.h"
#include "printing/PrintFixture.h"

namespace kavrol::test {

inline constexpr int kInvoiceCustomer = 30001;

class InvoiceTest : public PrintTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // The company, the customer's address and every setting as a test starts with them.
    void setUpShop();
    // CONTROLS columns of the invoice's settings.
    void setControls(const QVariantMap& values);
    void taxLayout();
    void plainLayout();
    // The page length and the blank lines after each page.
    void pageLength(int lines, int eject = 3);

    // A new bill "INV/41" of the customer, dated 05/04/2024, on the model.
    void newBill();
    // count lines cycling through the four items; the foot worked out by Cal_NetAmount with a 2 % bill
    // discount, 1.5 % packing and forwarding and the freight of slot 8.
    void billOf(int count, double rateBump = 0);
    // Stores the bill as the bill screen's save does, and loads it again as the screen does.
    void saveBill();
    void reloadBill();

    // The invoice printed to the port (printToPort true) or previewed into Print3.txt, control bytes
    // escaped.
    QString printInvoice();
    QString previewInvoice();
    // The printed text cut into pages of length + eject lines; a page short of that fails the test.
    QStringList pagesOf(const QString& text, int length, int eject);

    // Every column of the bill's SALES and SALESITEMS rows, in a fixed order.
    QStringList storedBill();

    std::unique_ptr<SalesDocument> doc;
};

}  // namespace kavrol::test
