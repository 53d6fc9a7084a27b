#pragma once
// Puts lines, lot rows and free rows into a sales document as the bill screens leave them, saved
// quantities included, for tests of the routines that work on an open bill. Each row is written in its
// own item's unit; the document's current unit is handed back afterwards.
#include <QString>

#include "engine/SalesDocument.h"

namespace kavrol::test {

// A sold line of grdItem. Quantities are in the shown form ("2.05": two units and five sub-units).
struct SalesLine {
    int itemCode = 0;
    double quantity = 1;
    double rate = 0;
    int group = 0;  // MultiGroupCode
    double taxPercent = 0;
    double taxValue = 0;
    QString batchNo{};
    double restoredQty = 0;
    QString purchaseNo{};
    double purchasePrice = 0;
    QString name{};
};

class SalesBuilder {
  public:
    explicit SalesBuilder(SalesDocument& doc) : doc_(doc) {}

    // Appends a sold line (its value is quantity times rate), counts its tax into its slot as the bills do,
    // and returns its grid row.
    int line(const SalesLine& line);
    // Appends a lot row of lvwDupItem (or of another lot list) and returns its item number.
    int lot(int itemCode, int group, const QString& purchaseNo, double purchasePrice, double quantity,
            double restoredQty = 0, double salesPrice = 0);
    int lot(ListModel& list, const LotRow& row);
    // Appends a free row and puts the free item's one free line in step with its rows: a free line is
    // appended for an item that has none, else its quantity becomes the sum of the item's free rows.
    int free(int baseItemCode, int freeItemCode, double earningRate, double quantity, const QString& purchaseNo = "OP",
             double purchasePrice = 0, double savedQuantity = 0);

    // The grid row of the free line of an item, 0 when there is none.
    int freeLine(int itemCode) const;

  private:
    template <class F>
    auto inUnitOf(int itemCode, F&& write);
    void syncFreeLine(int itemCode);

    SalesDocument& doc_;
};

}  // namespace kavrol::test
