#pragma once
// The item master "Item Master": one ITEM row at a time, added ("A") or changed ("C") - its group, make,
// commodity and location, units and sub-units, prices and discount, stock limits and switches - with
// the opening batches (ITEMOPENING) carried from load to save and, on a change, the stock side records
// of ITEMSTOCK kept under the item's busy flag. The item store (ItemStore.h) writes and removes what the
// screen shows. Openers show it through gProductForm; a caller that wants the new item back opens it with
// New and Delete disabled (addItemHandBack), and a successful add then hides the screen.
#include <QDate>

#include "platform/FormBase.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class QTreeView;

namespace kavrol {

class ListModel;
class MasterIdRow;
struct ItemRecord;

class frmProductNormal : public KForm {
    Q_OBJECT
  public:
    explicit frmProductNormal(QWidget* parent = nullptr);

    // The screen's procedures, by the names the rest of the system knows them.
    void Form_Load();
    void btnNew_Click();
    void btnExit_Click();
    void btnSave_Click();
    void btnRemove_Click();
    void Clear_Fields();
    void Load_Details();
    void Restore_Opening();
    // True, after its message, when a document names the item (or, without a message, when that cannot be
    // told).
    bool Check_Exist(int itemCode);
    void UOM_Combo();

    // The look-up rows: group, make, location, commodity.
    MasterIdRow *rowGroup, *rowMake, *rowLocation, *rowCommodity;
    QLineEdit *txtRefName, *txtItemGrName, *txtItemMakeID, *txtItemMakeName, *txtLocationCode, *txtLocationName,
        *txtCommodityID, *txtCommodityName;
    QToolButton *btnItemGrAdd, *btnSearchGroup, *btnItemGroup, *btnItemMakeAdd, *btnSearchItemMake, *btnItemMakeId,
        *btnLocationAdd, *btnSearchLocation, *btnLocationId, *btnItemCommodityAdd, *btnCommodity, *btnComClear;

    QLineEdit *txtItemRefName, *txtItemName, *txtCommodityCode, *txtRegionalLanguageName;
    QToolButton *btnItemID, *btnSerachItem;
    QComboBox *cmbItemUOM, *cmbItemSubUOM, *cmbBaseUOM;
    QToolButton *btnUOMAdd, *btnSubUOMAdd;
    QLineEdit *txtSubQuantity, *txtFormatDigits, *txtBaseUOMQuantity;
    QLineEdit *txtItemUnitPrice, *txtSaleRate, *txtDealerSalePrice, *txtMRPSalePrice, *txtProfitPercent;
    QCheckBox *chkDiscountAvailable, *chkRateIncludedTax, *chkPurchase, *chkSales, *chkMasterPrice, *chkBatchNoRequired,
        *chkExpDateRequired, *chkStockrequired;
    QFrame* shpRateIncludeTax;
    QLineEdit *txtItemDiscountPercentage, *txtMimimumStock, *txtMaximumStock, *txtItemOpStockNo;
    QDateEdit* dtpAsOnDate;
    QGroupBox* fraPharma;
    QRadioButton *OptPharma, *optNonPharma;
    QPushButton *btnSave, *btnRemove, *btnNew, *btnExit;

    // The two holders of fields the user never sees; their values go from the load to the save.
    QWidget *picItems, *Picture1;
    QLineEdit* txtItemMake;
    QGroupBox* fraShedule;
    QRadioButton *optShedule, *optNonShedule;
    QGroupBox* frmOpening;
    QTreeView* lvwOpening;
    ListModel* opening;  // the rows of lvwOpening
    QLineEdit *txtBatchNo, *txtOpeningQuantity, *txtBatchSaleRate;
    QDateEdit* dtpExpiryDate;
    QPushButton *btnAdd, *btnRemoveOpe;
    QLineEdit *txtQuantity, *txtItemDiscountValue;
    QRadioButton *optTaxable, *optNonTaxable;

    // Form state.
    QString FormMode = QStringLiteral("A");
    int CurrentItemCode = 0;
    bool KeepFieldsAfterSave = false;
    double LoadedOpeningStock = 0;
    int& CurrentGroupCode();
    int& CurrentMakeCode();
    int& CurrentLocationCode();
    int& CurrentCommodityCode();

  protected:
    bool Form_KeyDown(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildScreen();
    void buildLookupRows();
    void wireRules();

    // Finding an item (F2, leaving the reference box, the search and clear buttons).
    void txtItemRefName_F2();
    void txtItemRefName_LostFocus();
    void btnItemID_Click();
    void showFoundItem();
    void backToAdding();

    // Units.
    void btnUOMAdd_Click(bool subUnit);
    void txtSubQuantity_LostFocus();
    void txtFormatDigits_LostFocus();
    void applyUnitDefaults();

    // Prices, discount, stock limits and switches.
    void priceLostFocus(QLineEdit* box);
    void stockLimitLostFocus(QLineEdit* box);
    void chkDiscountAvailable_Click();
    void chkRateIncludedTax_Click();

    // Look-up rows' add buttons.
    void addMaster(MasterIdRow* row);

    // Saving: the item store writes the item the screen shows.
    bool checkScreen();
    ItemRecord itemRecord() const;
    void finishSave();

    // Quantities of the item on the screen.
    int subQuantity() const;                                 // the sub-quantity box as a whole number
    int formatDigits() const;                                // the decimal digits box as a whole number
    bool twoLevel() const;                                   // counted in units and sub-units
    double storedOpening(double shown) const;                // an opening quantity as ITEM.ItemOpStockNo keeps it
    double storedBatchQuantity(const QString& shown) const;  // a batch quantity as ITEMOPENING keeps it

    bool isActiveForm() const;
    void focusOn(QWidget* w, bool selectText = false);

    // Set while lvwOpening holds every opening row of the item on the screen (or the screen holds a new
    // item): a save rewrites the item's opening rows only then.
    bool openingComplete_ = true;
};

// Opens the item master chosen by gProductForm (this screen when no other is made for that name) modally
// with its New and Delete buttons disabled, so that it hands the one item added back: true when one was
// added, its code, name and reference then in gNewMasterCode, gNewName and gNewRefName.
bool addItemHandBack(bool& guardFlag);

}  // namespace kavrol
