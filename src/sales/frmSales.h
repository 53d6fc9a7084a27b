#pragma once
// The sales bill: a normal bill (SalesDocument of the kind Bill) on the document form, its line strip, the
// line grid, the drop-downs of the strip and the foot. The line logic is the SalesLineEntry's; the screen
// routes each event of the strip to its handler and answers what the line entry asks of it.
#include <QPointer>
#include <functional>
#include <map>
#include <memory>

#include "documents/DocumentForm.h"
#include "engine/SalesDocument.h"
#include "printing/invoice/InvoicePrint.h"
#include "sales/SalesBillCheck.h"
#include "sales/SalesBillStore.h"
#include "sales/SalesLineEntry.h"
#include "sales/SalesLineStrip.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace kavrol {

class GridView;
class SmsGateway;
struct MasterIdBoxes;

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

// How the bill's customer wants to hear of the sale, as choosing the customer read it.
struct SalesCustomerContact {
    bool SendSMS = false;
    bool SendEmail = false;
    bool SMSOnSales = false;
    bool EmailOnSales = false;
    QString CustMobileNo;
    QString CustEmailId;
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

    // ---- The offer card (F6), the reward points (Ctrl+P) and the card payment (Ctrl+E) frames, and the SMS
    // after the sale. The frames' values live in the bill's stored header and foot; the frames are
    // headerBox("fraOfferCard"), headerBox("fraRewardInfo") and headerBox("fraCreditCard").
    void txtCardId_KeyDown(int& keyCode, int shift);
    void txtCardId_LostFocus();
    // The card's percentage into the frame, then the totals worked out again.
    void Get_DisPercentage();
    // The reward look-up by card number, else by customer; a card of another customer makes that customer
    // the bill's customer.
    void Restore_RewardValues(const QString& cardNumber, int customerCode);
    void txtRewardCardNumber_LostFocus();
    void txtSpentAmount_Change();
    void txtSpentAmount_LostFocus();
    void txtSpentsPoints_LostFocus();
    // The scheme's amount per point for the bill's reward customer; 0 when there is none.
    double rewardAmountPerPoint() const { return rewardAmountPerPoint_; }
    void txtCreditCardNo_LostFocus();
    void txtCardHolderName_LostFocus();
    void txtBankName_LostFocus();
    void txtServiceChargesPercent_Change();
    void txtServiceCharges_LostFocus();
    void txtCreditCardAmount_LostFocus();
    void txtBalanceAmount_Change();
    // The card pays the rest of the bill (net less advance and received) when a card number is given.
    void Cal_CreditCardValues();
    // After a saved bill is loaded into the model (the load sets the card part): the offer card's ID and
    // name, and the reward frame with the customer's balance beside the bill's own points. The loader runs
    // Get_DisPercentage next.
    void fillCardFrames();
    // New's part: the three frames as on a new bill.
    void clearCardFrames();
    void cmdCourierSMS_Click();
    // After a save has committed, with the bill still on the screen: asks "Do you like to send a SMS for
    // Sales Reference" when the customer takes SMS on sales and has a mobile number, and sends on Yes.
    void sendSaleSms();

    // ---- The header look-ups: the customer (its code is the document's customer code, its name
    // headerBox("txtCustomer")), the salesman (gSalesManCode), the VAT category, the doctor (gDoctorCode, in
    // the frame headerBox("fraDoctor")) and the area that narrows the customer searches; the despatch frame.
    // Loads the bill's customer into the header; a code with no row empties the address lines only.
    void Restore_Customer();
    int areaCode() const { return areaCode_; }
    const SalesCustomerContact& customerContact() const { return contact_; }
    void txtCustRefName_Change();
    void txtCustRefName_KeyDown(int& keyCode, int shift);
    void txtCustRefName_LostFocus();
    void cmdCustomerSearch_Click();
    void cmdNewCustomerAdd_Click();
    void cmdCustomerClear_Click();
    void txtDespatchAddress04_KeyDown(int& keyCode, int shift);
    void txtSalesManID_Change();
    void txtSalesManName_Change();
    void txtSalesManID_KeyDown(int& keyCode, int shift);
    void txtSalesManName_KeyDown(int& keyCode, int shift);
    void txtSalesManID_LostFocus();
    void txtSalesManName_LostFocus();
    void cmdSalesManSearch_Click();
    void cmdNewSalesManAdd_Click();
    void cmdSalesManClear_Click();
    void txtVATCategoryID_Change();
    void txtVATCategoryID_KeyDown(int& keyCode, int shift);
    void txtVATCategoryID_LostFocus();
    void cmdAddVat_Click();
    void cmdVATCategoryInsert_Click();
    void cmdVATCategoryClear_Click();
    void txtDoctorID_KeyDown(int& keyCode, int shift);
    void txtDoctorID_LostFocus();
    void cmdDoctorSearch_Click();
    void cmdNewDoctorAdd_Click();
    void cmdDoctorClear_Click();
    void cmdArea_Click();
    void txtAreaId_KeyDown(int& keyCode, int shift);
    void txtAreaId_LostFocus();
    void cmdAreaSearch_Click();
    void cmdAreaOk_Click();
    void cmdAreaClear_Click();

  protected:
    bool Form_KeyDown(QKeyEvent* key) override;
    void showEvent(QShowEvent* event) override;
    // Runs one handler of the line entry; every event of the strip and the grid comes through here.
    virtual void lineEvent(const char* procedure, const std::function<void()>& body);
    virtual void lineKeyDown(const char* procedure, int& keyCode, int shift,
                             const std::function<void(int&, int)>& handler);

  private:
    // ---- Printing (frmSalesPrint.cpp): the bill on the screen printed or previewed as the print
    // settings choose, with the header texts the running bill prints.
    void printBill(bool preview);
    salesprint::BillScreenTexts billScreenTexts();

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

    // ---- The offer card, reward points and card payment frames, and the SMS.
    void buildCardFrames();
    // The part of the bill that the card pays, into the frame's balance box and the model.
    void setCardPart(double amount);
    // Recomputes the foot as a change of the offer card asks.
    void offerTotals();
    void sendSms(const char* procedure, const QString& message);
    double rewardAmountPerPoint_ = 0;
    std::shared_ptr<SmsGateway> smsGateway_;

    // ---- The header look-ups.
    void buildHeaderLookups();
    void buildHeaderFrames();
    // The keys of the header boxes, after the key map; true when the key is spent.
    bool headerKeyDown(QKeyEvent* key);
    // New's part: the doctor, area, despatch and reward boxes, the customer's contact.
    void clearHeaderLookups();
    QLineEdit* headerEdit(const char* name) const;
    // A pair of the header: its texts in the model, guarded by the screen's pick-list flag, with the bill
    // header's not-found message.
    MasterIdBoxes onHeader(MasterIdBoxes boxes, TextBox& id, TextBox& name, bool paddedMessage = false);
    MasterIdBoxes customerBoxes(int& code);
    MasterIdBoxes salesManBoxes();
    MasterIdBoxes vatCategoryBoxes();
    MasterIdBoxes doctorBoxes();
    MasterIdBoxes areaBoxes();
    // Runs a step of the customer boxes on the bill's customer code.
    void withCustomer(const std::function<void(const MasterIdBoxes&)>& step);
    void showTypeAhead(const char* underControl);
    // Shows a master modally to add a record; nothing comes back from it.
    void openMaster(const char* formName);
    void closeDespatchAddress();
    int areaCode_ = 0;
    SalesCustomerContact contact_;
    std::map<QObject*, std::pair<const char*, void (frmSales::*)(int&, int)>> headerKeys_;
    QPointer<QWidget> beforeDespatch_;
};

}  // namespace kavrol
