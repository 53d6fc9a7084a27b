#pragma once
// A small shop with one document of each kind the print engine prints, for the tests of the field
// catalogue, the look-ups and the body records. Every row is written as the document screens store it.
#include <QVariantMap>

#include "printing/engine/PrintState.h"
#include "support/Fixture.h"

namespace kavrol::test {

class PrintDocumentsTest : public KavrolTest {
  protected:
    // Writes one row; the values are bound.
    void insert(const QString& table, const QVariantMap& row);
    // A line of a sales bill: SALESITEMS with the bill's number, the rest as given.
    void salesLine(const QString& salesNo, const QVariantMap& row);

    // The company, its masters (states, group, units, location, items 1 Pen and 2 Soap, customer 5001,
    // supplier 6001, salesman 301) and their accounts.
    void addShop();
    // Sales bill "S1" of customer 5001 with three lines (Pen, Soap, a free Pen) and every header column a
    // field reads; transfer out "T1"; sales order "O7" with two lines, challan "C1" made from it, purchase
    // order "P1", receipt voucher "R1" (two journal rows) and payment voucher "V1".
    void addDocuments();

    // A fresh run of the document, as the print run starts it (party looked up by the kind).
    PrintState run(const QString& kind, const QString& docNo);
    // The field's text as the renderer gets it: asked with width 0, then again with the cell's width when the
    // answer is the mark of a two-line text.
    QString field(PrintState& run, const QString& name, bool lastPage = true, int width = 20);

    // The procedures that logged failures, sorted.
    QStringList logged();
};

}  // namespace kavrol::test
