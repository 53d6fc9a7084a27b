#pragma once
// The sales bill: a normal bill (SalesDocument of the kind Bill) on the document form, its line strip, the
// line grid, the drop-downs of the strip and the foot. The line logic is the SalesLineEntry's; the screen
// routes each event of the strip to its handler and answers what the line entry asks of it.
#include <functional>
#include <map>
#include <memory>

#include "documents/DocumentForm.h"
#include "engine/SalesDocument.h"
#include "sales/SalesBillCheck.h"
#include "sales/SalesBillStore.h"
#include "sales/SalesLineEntry.h"
#include "sales/SalesLineStrip.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace kavrol {

class GridView;

// What the screen read of the sales-entry settings and the user's sales-entry rights when it opened; a
// change of either counts from the next opening.
struct SalesScreenSettings {
    bool AfterSaveMessage = false;
    bool RegionalPrint = false;
    bool AutoBillEntry = false;
    bool LastSaleRate = false;
    bool AutoRate = false;
    bool AutoQuantity = false;
    bool SalesManEntry = false;
    bool SalesManBillwise = false;
    bool AfterSaveAutoPrint = false;
    bool SalesEntryDelete = false;
    bool SalesEntryUpdate = false;
    bool CreditSales = false;
};

class frmSales : public DocumentForm, public SalesLineScreen {
    Q_OBJECT
  public:
    explicit frmSales(QWidget* parent = nullptr);
    ~frmSales() override;

    SalesDocument& document() { return *doc_; }
    SalesLineEntry& lineEntry() { return *entry_; }
    SalesLineStrip& strip() { return *strip_; }
    GridView& grdItem() { return *grdItem_; }
    const SalesScreenSettings& settings() const { return settings_; }
    // SALESTYPEMASTER.SalesTypeCode of the entry chosen in cmbSalesType.
    int salesTypeCode() const { return salesTypeCode_; }
    int vatCategoryCode() const { return vatCategoryCode_; }
    // The hidden holder of the parked line fields and foot slots.
    QWidget* picSales() const { return picSales_; }
    // The arrangement of the line fields the last layout run chose.
    const SalesLinePanel& linePanel() const { return linePanel_; }
    // A header box, address line or button of the screen's own by its control name (made empty when new).
    TextBox& headerBox(const QString& name);
    QDate customerOrderDate() const { return customerOrderDate_; }
    QDate ourDCDate() const { return ourDCDate_; }
    // The save question is armed: the save button asks before it saves.
    bool askBeforeSave() const { return askBeforeSave_; }

    // The buttons.
    void btnNew_Click();
    void btnExit_Click();
    void btnSave_Click();
    void btnRemove_Click();
    void btnPrint_Click();
    void cmdPreview_Click();
    void cmdSendSMS_Click();
    void cmbSalesType_Click();
    // Settles the quantity and rate boxes of the line in hand.
    void Lost_Focus();
    // The text F1 shows.
    static const QString& helpText();
    // Ctrl+L has paused the screen: no mouse, controls shown disabled, keys still working.
    bool paused() const { return paused_; }
    // Saving, loading and deleting the bill: the data check (its message and focus shown), the number
    // box's keys and leaving, the loading of a saved bill by its number, and the header boxes copied into
    // the bill's stored header before a save and shown from it after a load.
    bool Data_Check();
    void txtSalesNo_KeyDown(int keyCode, int shift);
    void cmdSaleSearch_Click();
    void txtSalesNo_LostFocus();
    void Restore_Sales(const QString& salesNo);
    void headerToDocument();
    void headerFromDocument();

    // What the line entry asks of the screen.
    QString caption() const override { return Caption(); }
    void setFocusTo(const QString& control) override;
    QString focusedControl() const override;
    void selectText(const QString& control) override;
    void showModel() override;
    GridView& grdIdSearch() override;
    void placeIdSearch(const QString& underControl) override;
    void placeBatchList(BatchPlace place) override;

    // The foot. Leaving any of its boxes works the foot out again (Cal_NetAmount); leaving the bill discount
    // percentage first spreads the discount over the lines; typing into the received box keeps the amount
    // typed through later recomputations; leaving it settles its text and the card part of the bill.
    void footBox_LostFocus();
    void txtSalesDiscountPercent_LostFocus();
    void txtReceivedAmount_Change();
    void txtReceivedAmount_LostFocus();
    // The card part of the bill; the card payment's work fills it in.
    void Cal_CreditCardValues();

  protected:
    bool Form_KeyDown(QKeyEvent* key) override;
    void showEvent(QShowEvent* event) override;
    // Runs one handler of the line entry; every event of the strip and the grid comes through here.
    virtual void lineEvent(const char* procedure, const std::function<void()>& body);
    virtual void lineKeyDown(const char* procedure, int& keyCode, int shift,
                             const std::function<void(int&, int)>& handler);

  private:
    frmSales(std::unique_ptr<SalesDocument> doc, QWidget* parent);
    void buildHeader();
    void buildButtons();
    // Runs the save road; F12 forces the printing of the saved bill.
    void saveBill(bool printForced);
    void keyMap(int keyCode, bool ctrl);
    void focusAndSelect(const QString& control);
    void showPrices();
    void nextRateMode();
    void switchSeries();
    void updateItemRate();
    void setPaused(bool paused);
    void offerCardKey();
    void cardPaymentKey();
    void rewardInfoKey();
    void despatchAddressKey();
    void printWithChosenLayout();
    void Form_Load();
    void Set_SoftControls();
    void Align_All_Controls_ForBillWiseSalesMan();
    void Grid_Align();
    // Fills cmbSalesType from SALESTYPEMASTER and selects the default entry: code 1, else the second entry,
    // else the first; an empty list leaves the code 1.
    void loadSalesTypes();
    void selectDefaultSalesType();
    void showDefaultVatCategory();
    QWidget* widgetNamed(const QString& control) const;

    std::unique_ptr<SalesDocument> doc_;
    std::unique_ptr<SalesLineEntry> entry_;
    SalesLineStrip* strip_ = nullptr;
    GridView* grdItem_ = nullptr;
    QLabel* lblRateMode_ = nullptr;
    QComboBox* cmbSalesType_ = nullptr;
    SalesScreenSettings settings_;
    QWidget* picSales_ = nullptr;
    SalesLinePanel linePanel_;
    int salesTypeCode_ = 1;
    int vatCategoryCode_ = 0;
    std::map<QString, TextBox> header_;
    QDate customerOrderDate_, ourDCDate_;
    bool askBeforeSave_ = false;
    bool paused_ = false;
    bool opened_ = false;
    QWidget* pauseCover_ = nullptr;
    QString pendingFocus_;
    bool pendingSelect_ = false;

    // The foot boxes' key filter, leave and change handlers, locks and tab stops.
    void wireFoot();
    // The save, load and delete roads.
    void wireSalesNoBox();
    void clearStoredHeader();
    bool scheduledItemWithoutDoctor();
    void fillLineSalesmen();
    void afterSave(const SalesSaveOutcome& outcome, bool printForced);
    SalesCreditFigures creditFigures_;
    bool numberSearchOpen_ = false;
    bool numberLeaving_ = false;
};

}  // namespace kavrol
