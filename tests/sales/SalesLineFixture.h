#pragma once
// A small shop for the tests of the sales line entry, and a sales bill with its line entry on a stand-in
// screen. The items:
//   kSoap     "S01" Soap: whole units shown with two decimals; opening 10 and a purchase of 5 (stock 15);
//             sale 50, MRP 60, dealer 45, purchase 40; tax 5 %; unit "NOS"; kept on "Shelf A"; line discount
//             2.5 % available.
//   kShampoo  "S02" Shampoo: opening 4; sale 80, MRP 90, dealer 70; tax 5 %; no discount.
//   kBlocked  "S03" Soap Blocked: blocked for sale; opening 6.
//   kBiscuit  "B01" Biscuit box: 12 packets to the box, two decimals; opening 29 packets (2.05); sale 120.
//   kTablet   "T01" Tablet strip: by batch with expiry, 12 to the strip, two decimals; sale 120; tax 5 %;
//             a purchase of 30 (2.06) in batch "BT1".
//   kSyrup    "X01" Syrup: rates include tax (112 at 12 %); opening 20.
//   kLoose    "L01" Loose item: its unit code has no unit row; keeps no stock; sale 10.
#include <map>
#include <memory>

#include "engine/SalesDocument.h"
#include "sales/SalesLineEntry.h"
#include "sales/frmSales.h"
#include "support/FakeLineScreen.h"
#include "support/Fixture.h"
#include "support/SalesBuilder.h"

namespace kavrol::test {

class SalesLineTest : public KavrolTest {
  protected:
    static constexpr int kSoap = 1, kShampoo = 2, kBlocked = 3, kBiscuit = 4, kTablet = 5, kSyrup = 6, kLoose = 7;

    void SetUp() override;
    void TearDown() override;

    // A new line entry on a fresh bill of the kind (the normal bill by default).
    void newBill(SalesDocument::Kind kind = SalesDocument::Kind::Bill);

    // The operator's steps in the strip.
    void typeItemId(const QString& text);
    void typeItemName(const QString& text);
    void keyInItemBox(int keyCode, int shift = 0);
    void leaveItemBox() { entry->txtItemRefNo_LostFocus(); }
    // Finds the item by its exact ID and loads it.
    void loadItem(const QString& id);

    // Answers the next item pick-list with the code (0: cancelled), noting its query.
    void pickListChooses(int code);
    // Expects the item master to open next; records whether ChildFormOpen was raised while it showed.
    void itemMasterOpens();

    // A sold line of the bill (its value is quantity times rate), with the quantity saved with the bill.
    static SalesLine soldLine(int itemCode, double quantity, double restored, int group, double rate = 10);
    // A saved bill of the first series holding the item's lines (quantities as stored).
    void savedSale(const QString& salesNo, int itemCode, double quantity, double rate);
    // A user who is not an administrator, with the sales-entry rights given.
    void generalUser(bool rateChange, bool itemDiscount, bool creditSales = false);
    // The foot of a shop with item-wise tax: slot 01 takes the 5 % VAT of the lines ("VAT 5"), slot 02 the
    // 12 % ("VAT 12"); other-charge slot 01 ("Less") is a deduction typed by the operator; packing and
    // forwarding at 2 %; the bill discount shown; the net rounded to whole rupees.
    void itemWiseTaxFoot();

    // The real sales bill on this shop, shown and active, in place of the stand-in screen; its bill is
    // dated as the fixture's. It keeps its own document and line entry (doc, screen and entry stay apart).
    frmSales& openForm();
    std::unique_ptr<frmSales> form;
    SalesDocument& bill() { return form->document(); }

    // The operator's hands on the real bill: the mouse into a box or on a button, keys into whatever has the
    // focus. Each step ends with what it posted done, as it is before the operator's next key.
    template <class W = QWidget>
    W* w(const QString& name) {
        auto* widget = form->findChild<W*>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }
    static QString focused();
    void clickOn(const QString& name);
    static void type(const QString& keys);
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // The offscreen platform activates no window when a box or a modal form closes; a window manager gives the
    // bill back its activation, and with it the focus to the box the bill keeps it in.
    void backToTheBill();
    // The item box from the empty strip: the ID typed, Enter to the name box, Enter to the quantity.
    void enterItem(const QString& id, const QString& quantity);
    // A line typed into the strip: the ID, Enter to the name, Enter to the quantity, the quantity, Add.
    void typeLine(const QString& id, const QString& quantity);
    // A line of a batch taken from the batch list beside the item list: the first letters of the item typed,
    // Right to the batches, Down to the batch, Enter; the quantity typed over the one proposed, Add.
    void typeBatchLine(const QString& typed, int downs, const QString& quantity);
    // Into the box with the mouse, over what it shows, and on with Tab.
    void typeInto(const QString& name, const QString& text);

    // Every column of a saved bill's header and line rows but the time of the save, in a fixed order.
    QStringList storedBill(const QString& salesNo);
    // The same by column name (upper-cased): the header row first, then the line rows.
    using StoredRows = QList<std::map<QString, QString>>;
    StoredRows storedRows(const QString& salesNo);
    // The deleted copies of the bill stored as given hold its values in every column they have, with the
    // working date, the user and the time of the deletion.
    void expectDeletedCopies(const StoredRows& stored);
    // The journal rows of a bill as "type amount".
    static QStringList journalOf(const QString& salesNo);

    std::unique_ptr<SalesDocument> doc;
    std::unique_ptr<FakeLineScreen> screen;
    std::unique_ptr<SalesLineEntry> entry;

    QString askedSql;
    QStringList mastersMade;
    bool childFormOpenWhileShown = false;

  private:
    void item(int code, const QString& ref, const QString& name, double opening, double saleRate, double mrp,
              double dealer, int subQuantity, int commodity);
};

}  // namespace kavrol::test
