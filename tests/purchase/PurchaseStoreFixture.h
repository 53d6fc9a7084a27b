#pragma once
// A small shop for the purchase bill's records: five items of the kinds a purchase line can carry (plain,
// two-level, three decimals, batch and expiry, rates with tax), a supplier of the company's state with its
// account, the purchase series at 41 ("P") and 7 ("DP"), and an open bill on the model as the line entry and
// the foot leave it.
#include "core/NumText.h"
#include "core/Public_Dec.h"
#include "core/Settings.h"
#include "purchase/PurchaseDocument.h"
#include "support/Fixture.h"

namespace kavrol::test {

inline constexpr int kSoap = 1;     // NOS, two decimals, rates written back
inline constexpr int kBiscuit = 2;  // BOX of 12, two decimals
inline constexpr int kOil = 3;      // NOS, three decimals
inline constexpr int kTablet = 4;   // batch and expiry required
inline constexpr int kSyrup = 5;    // purchase rates include tax, rates written back
inline constexpr int kSupplier = 40001;
inline constexpr int kOtherSupplier = 40002;

// The shop's items, units and suppliers, the supplier Ravi Traders in the company's state and Kerala
// Distributors in another; the series at 41 and 7.
inline void addPurchaseShop(int companyState) {
    auto exec = [](const QString& sql, const Binds& binds = {}) { gConnection.Execute(sql, binds); };
    auto item = [&](int code, const QString& ref, const QString& name, int subQuantity, int digits, int rateTax) {
        exec(
            "INSERT INTO ITEM (ItemCode, ItemRefNo, ItemName, PurchaseRate, ItemUnitPrice, SaleRate, MRPSaleRate, "
            "DealerSaleRate, SubQuantity, FormatDigits, UOMCode, StockRequired, BatchNoRequired, ExpDateRequired, "
            "RateTaxIncluded, EffectOnSales, EffectOnPurchase, MasterPriceYN, RunDateYN) "
            "VALUES (?, ?, ?, 1, 1, 2, 3, 4, ?, ?, 1, 1, 0, 0, ?, ?, ?, 0, 0)",
            {code, ref, name, subQuantity, digits, rateTax, rateTax, rateTax});
    };
    auto supplier = [&](int code, const QString& ref, const QString& name, int state) {
        exec("INSERT INTO SUPPLIER (SuppCode, SuppRefName, SuppName, StateCode, SuppDueDays) VALUES (?, ?, ?, ?, 30)",
             {code, ref, name, state});
        exec("INSERT INTO ACCMASTER (AcCode, AcName, AcRefName, AcOpBl, NaOpBl) VALUES (?, ?, ?, 0, 0)",
             {code, name, ref});
    };
    exec("UPDATE CODINGTRANS SET Purchase = 41, DPurchase = 7");
    exec("INSERT INTO UOM (UOMCode, UOMName) VALUES (1, 'NOS'), (2, 'BOX')");
    item(kSoap, "S01", "Soap", 1, 2, 0);
    exec("UPDATE ITEM SET RunDateYN = 1 WHERE ItemCode = ?", {kSoap});
    item(kBiscuit, "B01", "Biscuit", 12, 2, 0);
    exec("UPDATE ITEM SET UOMCode = 2 WHERE ItemCode = ?", {kBiscuit});
    item(kOil, "O01", "Oil", 1, 3, 0);
    item(kTablet, "T01", "Tablet", 1, 0, 0);
    exec("UPDATE ITEM SET BatchNoRequired = 1, ExpDateRequired = 1 WHERE ItemCode = ?", {kTablet});
    item(kSyrup, "X01", "Syrup", 1, 2, 1);
    exec("UPDATE ITEM SET RunDateYN = 1 WHERE ItemCode = ?", {kSyrup});
    supplier(kSupplier, "RT", "Ravi Traders", companyState);
    supplier(kOtherSupplier, "KD", "Kerala Distributors", companyState + 1);
}

// A line as the line entry leaves it.
inline PurchaseLine purchaseLine(int itemCode, double quantity, double rate, double value, double taxPercent = 0) {
    PurchaseLine l;
    l.ItemCode = itemCode;
    l.Quantity = quantity;
    l.Rate = rate;
    l.Value = value;
    l.SaleRate = rate + 10;
    l.ItemRateBeforeTax = rate;
    if (taxPercent > 0) l.TaxPercent = taxPercent;
    l.FormatString = "0.00";
    if (itemCode == kBiscuit) {
        l.ItemSubUOM = true;
        l.SubQnty = 12;
    }
    if (itemCode == kOil) l.FormatString = "0.000";
    if (itemCode == kTablet) l.FormatString = "0";
    return l;
}

class PurchaseStoreTest : public KavrolTest {
  protected:
    void SetUp() override {
        KavrolTest::SetUp();
        gUserType = 1;
        gUserCode = 100001;
        gWorkingDate = QDate(2026, 12, 1);
        CONTROLS.TaxType = true;
        CONTROLS.StockCheckingYN = true;
        CONTROLS.ProcessType = true;  // single user unless a test says otherwise
        exec("UPDATE COMPANY SET StateCode = 33");
        addPurchaseShop(33);
        newBill();
    }
    void TearDown() override {
        doc.reset();
        KavrolTest::TearDown();
    }

    // An empty bill of the first series as New leaves it, dated the working date, of the supplier.
    void newBill() {
        doc = std::make_unique<PurchaseDocument>();
        doc->TaxType = CONTROLS.TaxType;
        doc->setNumber("P42");
        doc->setDate(QDate(2026, 12, 1));
        doc->txtPONo().Text.clear();
        chooseSupplier(kSupplier, "RT", "Ravi Traders");
        doc->VATCategoryCode = 55;
    }
    void chooseSupplier(int code, const QString& ref, const QString& name) {
        doc->setSupplierCode(code);
        gSuppCode = code;
        doc->txtSuppRefName().Text = ref;
        doc->txtSupplier().Text = name;
    }

    static PurchaseLine line(int itemCode, double quantity, double rate, double value, double taxPercent = 0) {
        return purchaseLine(itemCode, quantity, rate, value, taxPercent);
    }
    // The foot as the foot leaves it.
    void foot(double itemTotal, double net, double paid, double roundOff = 0) {
        DocumentControls& c = doc->controls();
        c.txtItemTotalValue().Text = Format(itemTotal, "0.00");
        c.txtNetAmount().Text = Format(net, "0.00");
        doc->txtPaidAmount().Text = Format(paid, "0.00");
        c.lblRoudedOffDiifferenceAmount().Caption = Format(roundOff, QString());
    }
    // A bill of two soap lines at 50, 100.00 in all, of which paid is paid.
    void soapBill(double paid = 0) {
        doc->addLine(line(kSoap, 1, 50, 50));
        doc->addLine(line(kSoap, 1, 50, 50));
        foot(100, 100, paid);
    }

    int count(const QString& table, const QString& where = QString(), const Binds& binds = {}) {
        return scalar("SELECT COUNT(*) FROM " + table + (where.isEmpty() ? QString() : " WHERE " + where), binds)
            .toInt();
    }
    // The number the series would hand out next, without taking it.
    QString nextNumber(const QString& series = "Purchase") {
        const Recordset rs = query("SELECT " + series + ", " + series + "Prefix FROM CODINGTRANS");
        return rs.Fields(1).text() + QString::number(rs.Fields(0).toInt() + 1);
    }

    std::unique_ptr<PurchaseDocument> doc;
};

}  // namespace kavrol::test
