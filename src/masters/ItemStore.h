#pragma once
// An item's rows without a screen: the ITEM row with its opening batches (ITEMOPENING) and, on a change,
// its stock side records (ITEMSTOCK), saved under the item's busy flag in one transaction; the check that no
// document names an item, and its removal with its own rows. A screen fills an ItemRecord from its boxes,
// hands it over and turns the outcome into its own messages.
//
// Failures of the row's and the batches' writing are logged under the saving form's name as Value_Assign
// and Save_Ope (the procedures whose work this is) and come back as Failed; any other failure of the data
// file is thrown to the caller's guard. Either way nothing of the save stays.
#include <QByteArray>
#include <QDate>
#include <QString>
#include <vector>

namespace kavrol {

// One opening batch of an item, its quantities as stored (in sub-units for an item counted in units and
// sub-units).
struct ItemOpeningBatch {
    QString batchNo;
    QDate expiry;  // any day of the expiry month (invalid: none); stored as the month's last day
    double quantity = 0;
    double saleRate = 0;
    double quantityBefore = 0;  // as stored when the item was loaded; 0 for a batch new to it
};

// The ITEM columns a save writes, and the opening batches. Texts are stored trimmed (the reference in
// capitals); quantities are as stored.
struct ItemRecord {
    int code = 0;  // the item changed; a new item gets the code the save draws (also when its writing then fails)
    int groupCode = 0, commodityCode = 0, locationCode = 0, makeCode = 0;
    QString name, reference, commodityRefName, make, regionalName;
    double purchasePrice = 0;  // ItemUnitPrice, AssesmentRate and PurchaseRate alike
    double saleRate = 0, dealerSaleRate = 0, mrpSaleRate = 0, profitPercent = 0;
    bool discountAvailable = false;
    double discountPercent = 0;
    int unitCode = 0, subUnitCode = 0, baseUnitCode = 0;
    double subQuantity = 0, baseUnitQuantity = 0;
    int formatDigits = 0;
    double openingStock = 0;
    double openingStockBefore = 0;  // as stored when the item was loaded: its own stock row moves by the change
    QDate asOnDate;
    double quantity = 0;
    bool stockRequired = false, batchNoRequired = false, expiryDateRequired = false;
    double minimumStock = 0, maximumStock = 0;
    bool rateIncludesTax = false, effectOnPurchase = false, effectOnSales = false, masterPrice = false;
    bool pharma = false, scheduled = false;
    std::vector<ItemOpeningBatch> opening;
    // The batches hold every stored batch of the item (or the item is new): only then are the stored ones
    // replaced by them.
    bool openingComplete = true;
};

enum class ItemSave {
    Saved,
    Busy,           // another running counter holds the item
    Duplicate,      // another item has the reference
    ChangeRefused,  // only an administrator changes a stored item
    Failed,         // logged; nothing stored
};

class ItemStore {
  public:
    // formName: the saving form, under whose name failures are logged.
    explicit ItemStore(const QString& formName = QStringLiteral("frmProductNormal"));

    // Adds the item under a new code (given to item.code) or changes the stored item item.code. On a
    // multi-user installation with stock checking, a change of an item whose stock is kept holds the item
    // against the other counters while it is written, and moves its stock side records by the change of its
    // opening stock; the item's busy flag is free again when the save ends, however it ends.
    ItemSave save(ItemRecord& item, bool adding) const;

    // Whether the item is stored.
    bool exists(int code) const;
    // Whether a document line, an order or a free offer names the item. A check that cannot be made is
    // logged as Check_Exist and counts as in use; checked then comes back false.
    bool inUse(int code, bool* checked = nullptr) const;
    // Removes the item with its own rows (opening batches, stock, commissions and rate changes) together or
    // not at all.
    void remove(int code) const;

  private:
    bool stockSideRecordsKept(const ItemRecord& item) const;
    bool writeItem(ItemRecord& item, bool adding) const;
    bool writeOpening(const ItemRecord& item) const;
    void writeStockChange(const ItemRecord& item, bool adding) const;

    QByteArray formName_;
};

}  // namespace kavrol
