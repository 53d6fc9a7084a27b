#pragma once
// A data file whose tax slots the test sets up, and a small document that stands in for a document form:
// its named controls and a line grid whose lines are counted into the slots as the forms count them.
#include <QVariant>

#include "engine/DocumentControls.h"
#include "platform/GridModel.h"
#include "support/Fixture.h"

namespace kavrol::test {

// A Null for an integer or a number column.
inline QVariant nullInt() { return QVariant(QMetaType::fromType<int>()); }
inline QVariant nullDouble() { return QVariant(QMetaType::fromType<double>()); }

// One slot's settings; by default a switched-on VAT slot of the sales side.
struct SlotSetup {
    QVariant percent = 0.0;
    QVariant enable = 1, vat = 1, cst = 0, sales = 1, purchase = 0;
    QVariant formula = QString();
};

class TaxEngineTest : public KavrolTest {
  protected:
    void setSlot(int slot, const SlotSetup& setup);
    void setControls(const QString& column, const QVariant& value);
    // ERRENTRY rows logged under the object and procedure.
    int logged(const QString& object, const QString& procedure);
    int loggedTotal();
};

// The document form as the engine sees it. Grid columns: 1 item code, 2 line value, 3 tax percentage,
// 4 tax value ("0.00"), as the line grids keep them.
struct TestDocument {
    enum Column { ItemCodeCol = 1, ValueCol = 2, TaxPercentCol = 3, TaxValueCol = 4 };

    explicit TestDocument(const QString& formName, bool vat = true,
                          DocumentControls::Foot foot = DocumentControls::Foot::Full);

    // The slot boxes' texts, slot 1 first.
    QStringList slotTexts();
    void setSlotTexts(const QString& text);
    QString& slotText(int slot) { return frm.slotBox(slot).Text; }

    // A line's tax is its value times its percentage, rounded to paise as the line shows it.
    void addLine(int itemCode, double value, double taxPercent);
    void removeLine(int row);
    void editLine(int row, double value, double taxPercent);
    int lineCount() const { return grid.Rows() - grid.FixedRows(); }
    // The foot as the forms recompute it: the item total from the lines, then the charges.
    void recompute();

    DocumentControls frm;
    GridModel grid;
};

}  // namespace kavrol::test
