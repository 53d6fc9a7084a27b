// The header look-ups of the sales bill: the customer with what choosing it loads, the salesman and the VAT
// category, each a reference box and a name box over MasterIdBoxes, sharing the strip's type-ahead list.
// The keys of these boxes act after the form's key map.
#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopeGuard>

#include "admin/UserScreens.h"
#include "core/Database.h"
#include "core/Err.h"
#include "core/FormFactory.h"
#include "core/Public_Dec.h"
#include "core/TaxBasis.h"
#include "core/picklists/MasterIdBoxes.h"
#include "core/picklists/PickList.h"
#include "engine/SalesArithmetic.h"
#include "platform/GridView.h"
#include "sales/frmSales.h"

namespace kavrol {

void frmSales::buildHeaderLookups() {
    buildHeaderFrames();

    const std::pair<const char*, void (frmSales::*)()> changes[] = {
        {"txtCustRefName", &frmSales::txtCustRefName_Change},
        {"txtSalesManID", &frmSales::txtSalesManID_Change},
        {"txtSalesManName", &frmSales::txtSalesManName_Change},
        {"txtVATCategoryID", &frmSales::txtVATCategoryID_Change}};
    for (const auto& [name, handler] : changes) {
        // What the operator typed is in the model by then: the binder's connection runs first.
        const QByteArray procedure = QByteArray(name) + "_Change";
        connect(headerEdit(name), &QLineEdit::textEdited, this,
                [this, procedure, handler] { handle(procedure.constData(), [this, handler] { (this->*handler)(); }); });
    }

    const std::tuple<const char*, const char*, void (frmSales::*)()> exits[] = {
        {"txtCustRefName", "txtCustRefName_LostFocus", &frmSales::txtCustRefName_LostFocus},
        {"txtSalesManID", "txtSalesManID_LostFocus", &frmSales::txtSalesManID_LostFocus},
        {"txtSalesManName", "txtSalesManName_LostFocus", &frmSales::txtSalesManName_LostFocus},
        {"txtVATCategoryID", "txtVATCategoryID_LostFocus", &frmSales::txtVATCategoryID_LostFocus},
        {"txtDoctorID", "txtDoctorID_LostFocus", &frmSales::txtDoctorID_LostFocus},
        {"txtAreaId", "txtAreaId_LostFocus", &frmSales::txtAreaId_LostFocus}};
    // Nothing is looked up while the form takes its widgets down (the strip goes first).
    for (const auto& [name, procedure, handler] : exits)
        onLostFocus(this, headerEdit(name), procedure, [this, handler] {
            if (strip_) (this->*handler)();
        });

    const std::tuple<const char*, const char*, void (frmSales::*)(int&, int)> keys[] = {
        {"txtCustRefName", "txtCustRefName_KeyDown", &frmSales::txtCustRefName_KeyDown},
        {"txtSalesManID", "txtSalesManID_KeyDown", &frmSales::txtSalesManID_KeyDown},
        {"txtSalesManName", "txtSalesManName_KeyDown", &frmSales::txtSalesManName_KeyDown},
        {"txtVATCategoryID", "txtVATCategoryID_KeyDown", &frmSales::txtVATCategoryID_KeyDown},
        {"txtDoctorID", "txtDoctorID_KeyDown", &frmSales::txtDoctorID_KeyDown},
        {"txtAreaId", "txtAreaId_KeyDown", &frmSales::txtAreaId_KeyDown},
        {"txtDespatchAddress04", "txtDespatchAddress04_KeyDown", &frmSales::txtDespatchAddress04_KeyDown}};
    for (const auto& [name, procedure, handler] : keys) headerKeys_[headerEdit(name)] = {procedure, handler};
    // The salesman's name box is no tab stop, but Enter from it (after Ctrl+Enter) goes on as from the
    // reference box.
    QWidget::setTabOrder(headerEdit("txtSalesManID"), headerEdit("txtSalesManName"));

    const std::pair<const char*, void (frmSales::*)()> clicks[] = {
        {"cmdCustomerSearch", &frmSales::cmdCustomerSearch_Click},
        {"cmdNewCustomerAdd", &frmSales::cmdNewCustomerAdd_Click},
        {"cmdCustomerClear", &frmSales::cmdCustomerClear_Click},
        {"cmdArea", &frmSales::cmdArea_Click},
        {"cmdSalesManSearch", &frmSales::cmdSalesManSearch_Click},
        {"cmdNewSalesManAdd", &frmSales::cmdNewSalesManAdd_Click},
        {"cmdSalesManClear", &frmSales::cmdSalesManClear_Click},
        {"cmdAddVat", &frmSales::cmdAddVat_Click},
        {"cmdVATCategoryInsert", &frmSales::cmdVATCategoryInsert_Click},
        {"cmdVATCategoryClear", &frmSales::cmdVATCategoryClear_Click},
        {"cmdDoctorSearch", &frmSales::cmdDoctorSearch_Click},
        {"cmdNewDoctorAdd", &frmSales::cmdNewDoctorAdd_Click},
        {"cmdDoctorClear", &frmSales::cmdDoctorClear_Click},
        {"cmdAreaOk", &frmSales::cmdAreaOk_Click},
        {"cmdAreaSearch", &frmSales::cmdAreaSearch_Click},
        {"cmdAreaClear", &frmSales::cmdAreaClear_Click}};
    for (const auto& [name, handler] : clicks) {
        auto* button = findChild<QAbstractButton*>(QString::fromLatin1(name));
        if (!button) noSuchControl(QString::fromLatin1(name));
        const QByteArray procedure = QByteArray(name) + "_Click";
        connect(button, &QAbstractButton::clicked, this,
                [this, procedure, handler] { handle(procedure.constData(), [this, handler] { (this->*handler)(); }); });
    }
}

bool frmSales::headerKeyDown(QKeyEvent* key) {
    QWidget* focus = QApplication::focusWidget();
    const auto it = headerKeys_.find(focus);
    if (it == headerKeys_.end()) return false;
    int keyCode = vbKeyCode(key);
    if (keyCode == 0) return false;
    const int shift = vbShift(key);
    const auto [procedure, handler] = it->second;
    handle(procedure, [&] { (this->*handler)(keyCode, shift); });
    if (isUnloaded() || keyCode == 0) return true;
    if (keyCode != kKeyEnter) return false;
    // Enter moves on from wherever the box's handler left the focus.
    moveOnAfterEnter(focus);
    return true;
}

QLineEdit* frmSales::headerEdit(const char* name) const {
    auto* edit = findChild<QLineEdit*>(QString::fromLatin1(name));
    if (!edit) noSuchControl(QString::fromLatin1(name));
    return edit;
}

void frmSales::showTypeAhead(const char* underControl) {
    if (!grdIdSearch().isHidden()) placeIdSearch(QString::fromLatin1(underControl));
}

void frmSales::openMaster(const char* formName) {
    showModel();
    KForm* master = createForm(QString::fromLatin1(formName));
    if (!master)
        Err.Raise(5, QStringLiteral("frmSales"), QString::fromLatin1(formName) + QStringLiteral(" is not available"));
    AddMasterRecord(master, doc_->line().ChildFormOpen, false);
}

MasterIdBoxes frmSales::onHeader(MasterIdBoxes boxes, TextBox& id, TextBox& name, bool paddedMessage) {
    boxes.idText = &id.Text;
    boxes.nameText = &name.Text;
    boxes.searchActive = &doc_->line().ChildFormOpen;
    return boxes.onBillHeader(paddedMessage);
}

// ---- the customer ----

MasterIdBoxes frmSales::customerBoxes(int& code) {
    MasterIdBoxes b = MasterIdBoxes::Customer(headerEdit("txtCustRefName"), headerEdit("txtCustomer"), code);
    b.dropDown = &grdIdSearch();
    return onHeader(b, headerBox(QStringLiteral("txtCustRefName")), headerBox(QStringLiteral("txtCustomer")));
}

void frmSales::withCustomer(const std::function<void(const MasterIdBoxes&)>& step) {
    int code = doc_->CustomerCode();
    const auto handBack = qScopeGuard([&] { doc_->setCustomerCode(code); });
    step(customerBoxes(code));
}

void frmSales::txtCustRefName_Change() {
    withCustomer([this](const MasterIdBoxes& b) { b.typeAhead(areaCode_); });
    showTypeAhead("txtCustRefName");
}

void frmSales::txtCustRefName_KeyDown(int& keyCode, int shift) {
    if (paused_) return;
    if (keyCode == kKeyEnter && (shift & kCtrlMask)) {
        setFocusTo(QStringLiteral("txtCustomer"));
        return;
    }
    if (keyCode == kKeyInsert) {
        cmdNewCustomerAdd_Click();
        return;
    }
    if (keyCode == kKeyF2) {
        // With an area given the list holds that area's customers only.
        const bool byArea = !headerBox(QStringLiteral("txtAreaId")).Text.trimmed().isEmpty();
        bool chosen = false;
        withCustomer([&](const MasterIdBoxes& b) {
            chosen = byArea ? b.pick(nullptr, QStringLiteral("AreaCode = ?"), {areaCode_}) : b.pick();
        });
        if (chosen && doc_->CustomerCode() > 0) {
            Restore_Customer();
            Restore_RewardValues(headerBox(QStringLiteral("txtRewardCardNumber")).Text.trimmed(), 0);
            Cal_EarnedPoints(*doc_);
        }
    }
    withCustomer([keyCode](const MasterIdBoxes& b) { b.navigate(keyCode); });
}

void frmSales::txtCustRefName_LostFocus() {
    MasterIdBoxes::Left left = MasterIdBoxes::Left::Nothing;
    withCustomer([&](const MasterIdBoxes& b) { left = b.lostFocusMasterID(); });
    if (left != MasterIdBoxes::Left::Typed && left != MasterIdBoxes::Left::FromList) return;
    Restore_Customer();
    if (left == MasterIdBoxes::Left::Typed) Restore_RewardValues(QString(), doc_->CustomerCode());
}

void frmSales::cmdCustomerSearch_Click() {
    int keyCode = kKeyF2;
    txtCustRefName_KeyDown(keyCode, 0);
}

void frmSales::cmdNewCustomerAdd_Click() {
    openMaster("frmCustomer");
    setFocusTo(QStringLiteral("txtCustRefName"));
    selectText(QStringLiteral("txtCustRefName"));
}

void frmSales::cmdCustomerClear_Click() {
    withCustomer([](const MasterIdBoxes& b) { b.clear(); });
}

void frmSales::Restore_Customer() {
    guarded("frmSales", "Restore_Customer", [this] {
        SalesDocument& doc = *doc_;
        const Recordset rs = gConnection.OpenRecordset(
            QStringLiteral(
                "SELECT CustCode, CustRefName, CustName, CustomerType, StateCode, Salesmancode, CustOffAdd1, "
                "CustOffAdd2, CustOffAdd3, CustOffAdd4, RewardCardNumber, CustCreditDays, SendSMS, "
                "SMSOnSales, SendEmail, EmailOnSales, CustMobileNo, CustEmailId, CustSTDDiscount "
                "FROM CUSTOMER WHERE CustCode = ?"),
            {doc.CustomerCode()});
        const QString addressLines[] = {QStringLiteral("lblAddr1"), QStringLiteral("lblAddr2"),
                                        QStringLiteral("lblAddr3"), QStringLiteral("lblAddr4")};
        if (rs.eof()) {
            for (const QString& line : addressLines) headerBox(line).Caption.clear();
            return;
        }
        // A Null text reads as empty and a Null number as 0: a customer row with gaps loads whole.
        auto text = [&rs](const char* column) { return rs[column].text(); };
        auto number = [&rs](const char* column) { return rs[column].isNull() ? 0 : rs[column].toInt(); };
        auto yes = [&number](const char* column) { return number(column) == 1; };

        headerBox(QStringLiteral("txtCustRefName")).Text = text("CustRefName");
        headerBox(QStringLiteral("txtCustomer")).Text = text("CustName");
        headerBox(QStringLiteral("txtCreditDays")).Text = QString::number(number("CustCreditDays"));
        doc.setPriceMode(number("CustomerType") == 1 ? SalesDocument::PriceMode::Dealer
                                                     : SalesDocument::PriceMode::Retail);
        doc.setVatBill(!rs["StateCode"].isNull() && number("StateCode") == Get_CoStateCode());
        const char* addressColumns[] = {"CustOffAdd1", "CustOffAdd2", "CustOffAdd3", "CustOffAdd4"};
        for (int n = 0; n < 4; ++n) headerBox(addressLines[n]).Caption = text(addressColumns[n]);
        headerBox(QStringLiteral("txtRewardCardNumber")).Text = text("RewardCardNumber");
        contact_.SendSMS = yes("SendSMS");
        contact_.SendEmail = yes("SendEmail");
        contact_.SMSOnSales = yes("SMSOnSales");
        contact_.EmailOnSales = yes("EmailOnSales");
        contact_.CustMobileNo = text("CustMobileNo");
        contact_.CustEmailId = text("CustEmailId");
        doc.switches().LastRateMode = yes("CustSTDDiscount");

        // The customer's salesman serves a new bill; a bill being changed keeps its own.
        if (doc.Tag() != QLatin1String("0")) return;
        gSalesManCode = number("Salesmancode");
        if (!settings_.SalesManEntry) gSalesManCode = 0;
        // A salesman code with no SALESMAN row stays while the boxes show nothing.
        if (gSalesManCode < 1 || !salesManBoxes().showStored(gSalesManCode)) {
            doc.txtSalesManID().Text.clear();
            doc.txtSalesManName().Text.clear();
        }
    });
}

// ---- the salesman ----

MasterIdBoxes frmSales::salesManBoxes() {
    MasterIdBoxes b =
        MasterIdBoxes::SalesMan(headerEdit("txtSalesManID"), headerEdit("txtSalesManName"), gSalesManCode);
    b.dropDown = &grdIdSearch();
    b.dropDownKind = "SALESMAN";
    b.searchSql = nullptr;  // the master's own list
    return onHeader(b, doc_->txtSalesManID(), doc_->txtSalesManName());
}

void frmSales::txtSalesManID_Change() {
    salesManBoxes().typeAhead();
    showTypeAhead("txtSalesManID");
}

void frmSales::txtSalesManName_Change() {
    salesManBoxes().typeAheadByName();
    showTypeAhead("txtSalesManID");
}

void frmSales::txtSalesManID_KeyDown(int& keyCode, int shift) {
    if (keyCode == kKeyEnter && (shift & kCtrlMask)) {
        setFocusTo(QStringLiteral("txtSalesManName"));
        return;
    }
    if (keyCode == kKeyInsert) cmdNewSalesManAdd_Click();
    if (keyCode == kKeyF2) salesManBoxes().pick();
    salesManBoxes().navigate(keyCode);
}

void frmSales::txtSalesManName_KeyDown(int& keyCode, int /*shift*/) { salesManBoxes().navigate(keyCode); }

void frmSales::txtSalesManID_LostFocus() { salesManBoxes().lostFocusMasterID(); }

void frmSales::txtSalesManName_LostFocus() {
    SalesDocument& doc = *doc_;
    if (doc.line().ItemEditMode || doc.line().ChildFormOpen || doc.txtSalesManName().Text.trimmed().isEmpty()) return;
    const MasterIdBoxes b = salesManBoxes();
    if (b.listShowsRows()) doc.txtSalesManID().Text = b.listReference();
    txtSalesManID_LostFocus();
}

void frmSales::cmdSalesManSearch_Click() {
    int keyCode = kKeyF2;
    txtSalesManID_KeyDown(keyCode, 0);
}

void frmSales::cmdNewSalesManAdd_Click() { openMaster("frmSalesMan"); }

void frmSales::cmdSalesManClear_Click() { salesManBoxes().clear(); }

// ---- the VAT category ----

MasterIdBoxes frmSales::vatCategoryBoxes() {
    MasterIdBoxes b = MasterIdBoxes::SalesVatCategory(headerEdit("txtVATCategoryID"), headerEdit("txtVATCategoryName"),
                                                      vatCategoryCode_);
    b.dropDown = &grdIdSearch();
    return onHeader(b, headerBox(QStringLiteral("txtVATCategoryID")), headerBox(QStringLiteral("txtVATCategoryName")));
}

void frmSales::txtVATCategoryID_Change() {
    vatCategoryBoxes().typeAhead();
    showTypeAhead("txtVATCategoryID");
}

void frmSales::txtVATCategoryID_KeyDown(int& keyCode, int /*shift*/) {
    if (keyCode == kKeyInsert) cmdAddVat_Click();
    if (keyCode == kKeyF2) vatCategoryBoxes().pick();
    vatCategoryBoxes().navigate(keyCode);
}

void frmSales::txtVATCategoryID_LostFocus() { vatCategoryBoxes().lostFocusMasterID(); }

void frmSales::cmdAddVat_Click() {
    openMaster("frmVatCategory");
    setFocusTo(QStringLiteral("txtVATCategoryID"));
}

void frmSales::cmdVATCategoryInsert_Click() {
    int keyCode = kKeyF2;
    txtVATCategoryID_KeyDown(keyCode, 0);
}

void frmSales::cmdVATCategoryClear_Click() { vatCategoryBoxes().clear(); }

}  // namespace kavrol
