// The item master's reading side: finding an item by its reference or the pick-list, and loading it with
// its opening batches into the screen.
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/ItemAttributes.h"
#include "core/NumText.h"
#include "core/Public_Dec.h"
#include "core/Settings.h"
#include "core/clsADO.h"
#include "core/picklists/MasterIdBoxes.h"
#include "core/picklists/PickList.h"
#include "engine/UnitConversion.h"
#include "masters/frmProductNormal.h"
#include "platform/ListModel.h"

namespace kavrol {

namespace {

// A number in its shortest text form (5, 2.5).
QString plain(double value) { return Format(value, QString()); }

double number(const Recordset& rs, const char* column, double whenNull = 0) {
    const Field f = rs[column];
    return f.isNull() ? whenNull : f.toDouble();
}

bool ticked(const Recordset& rs, const char* column) { return number(rs, column) == 1; }

void selectByCode(QComboBox* combo, int code) {
    const int i = combo->findData(code);
    if (i >= 0) combo->setCurrentIndex(i);
}

}  // namespace

// ---- finding and loading an item ----

void frmProductNormal::txtItemRefName_F2() {
    const bool byGroup = !txtRefName->text().trimmed().isEmpty() && !txtItemGrName->text().trimmed().isEmpty();
    const QString sql = byGroup ? QStringLiteral(
                                      "SELECT ItemCode, ItemName, ItemRefNo FROM ITEM WHERE ItemGrCode = ? "
                                      "ORDER BY ItemName")
                                : QStringLiteral("SELECT ItemCode, ItemName, ItemRefNo FROM ITEM ORDER BY ItemName");
    const int chosen = ShowSearch(sql, byGroup ? Binds{CurrentGroupCode()} : Binds{}, gSearchActive2);
    // Nothing chosen: the item on the screen stays as it is.
    if (chosen == 0) return;
    // Still marked open while the focus moves, so that leaving the box looks nothing up.
    gSearchActive2 = true;
    struct Done {
        ~Done() { gSearchActive2 = false; }
    } done;
    if (!byGroup) txtItemName->setFocus();
    if (GetData(QStringLiteral("ITEM"), QStringLiteral("ItemCode"), chosen, QString())) {
        showFoundItem();
        if (byGroup) txtCommodityID->setFocus();
    } else {
        txtItemRefName->clear();
        txtItemName->clear();
        backToAdding();
    }
}

void frmProductNormal::txtItemRefName_LostFocus() {
    if (gSearchActive2 || txtItemRefName->text().trimmed().isEmpty()) return;
    if (GetData(QStringLiteral("ITEM"), QStringLiteral("ItemRefNo"), 0, txtItemRefName->text().trimmed()))
        showFoundItem();
    txtItemRefName->setText(txtItemRefName->text().toUpper());
}

void frmProductNormal::showFoundItem() {
    txtItemRefName->setText(gLookupRef.trimmed());
    txtItemName->setText(gLookupName.trimmed());
    CurrentItemCode = gLookupCode;
    btnSave->setText(QStringLiteral("&Update"));
    FormMode = QStringLiteral("C");
    Load_Details();
}

void frmProductNormal::btnItemID_Click() {
    txtItemRefName->clear();
    txtItemName->clear();
    backToAdding();
    txtItemRefName->setFocus();
}

// No item of the data file is on the screen any more: what the screen shows is saved as a new item.
void frmProductNormal::backToAdding() {
    CurrentItemCode = 0;
    FormMode = QStringLiteral("A");
    btnSave->setText(QStringLiteral("&Save"));
    btnRemove->setEnabled(false);
}

void frmProductNormal::Load_Details() {
    handle("Load_Details", [&] {
        openingComplete_ = false;
        clsADO ado;
        const int found = ado.GetRecordSet(
            QStringLiteral(
                "SELECT LOCATION.LocationName, LOCATION.LocationRef, UOM.UOMName, ITEM.UOMCode, ITEM.ItemCode, "
                "ITEM.ItemGrCode, ITEM.ItemName, ITEM.StockRequired, ITEM.UOMSubCode, ITEM.SubQuantity, "
                "ITEM.LocationCode, ITEM.ItemRefNo, ITEM.ItemMake, ITEM.CommodityCode, ITEM.CommodityRefName, "
                "ITEM.ItemUnitPrice, ITEM.ItemMakeCode, ITEM.MasterPriceYN, ITEM.DealerSaleRate, ITEM.MRPSaleRate, "
                "ITEM.Taxable, ITEM.ItemDiscountPercentage, ITEM.ItemDiscountValue, ITEM.RateTaxIncluded, "
                "ITEM.FormatDigits, ITEM.ItemDiscountAvailable, ITEM.BatchNoRequired, ITEM.ExpDateRequired, "
                "ITEM.ItemOpStockNo, ITEM.AsOnDate, ITEM.Quantity, ITEM.SaleRate, ITEM.MaximumStock, "
                "ITEM.MinimumStock, ITEM.PharmaItem, ITEM.SheduledItem, ITEM.ItemRegName, ITEM.EffectOnPurchase, "
                "ITEM.EffectOnSales, ITEM.ProfitPercentage, ITEM.BaseUOMCode, ITEM.BaseUOMQuantity "
                "FROM (ITEM LEFT JOIN LOCATION ON ITEM.LocationCode = LOCATION.LocationCode) "
                "INNER JOIN UOM ON ITEM.UOMCode = UOM.UOMCode WHERE ITEM.ItemCode = ?"),
            {CurrentItemCode});
        if (found == 0) {
            // Not loaded (gone, or its unit is missing): what the screen shows can only be added.
            FormMode = QStringLiteral("A");
            btnSave->setText(QStringLiteral("&Save"));
            btnRemove->setEnabled(false);
            openingComplete_ = true;
            return;
        }
        // The screen is cleared first, so that nothing of the item shown before stays with this one.
        const QString reference = txtItemRefName->text(), itemName = txtItemName->text();
        Clear_Fields();
        txtItemRefName->setText(reference);
        txtItemName->setText(itemName);
        openingComplete_ = false;
        const Recordset& rs = ado.rs;
        FormMode = QStringLiteral("C");
        CurrentItemCode = rs["ItemCode"].toInt();
        const int groupCode = int(number(rs, "ItemGrCode"));
        gFormatDigits = short(number(rs, "FormatDigits", 3));
        gQtyFormat = Make_Digits(gFormatDigits);
        btnRemove->setEnabled(true);
        btnSave->setText(QStringLiteral("&Update"));
        rowGroup->boxes().showCode(groupCode);

        txtItemRefName->setText(rs["ItemRefNo"].text());
        const int commodity = int(number(rs, "CommodityCode"));
        if (commodity > 0) rowCommodity->boxes().showCode(commodity);
        txtCommodityCode->setText(rs["CommodityRefName"].isNull() ? QStringLiteral("0")
                                                                  : rs["CommodityRefName"].text());
        txtLocationCode->setText(rs["LocationRef"].text());
        txtLocationName->setText(rs["LocationName"].text());
        txtMimimumStock->setText(plain(number(rs, "MinimumStock")));
        txtMaximumStock->setText(plain(number(rs, "MaximumStock")));
        const int make = int(number(rs, "ItemMakeCode"));
        if (make >= 1) rowMake->boxes().showCode(make);
        CurrentLocationCode() = int(number(rs, "LocationCode"));
        txtItemMake->setText(rs["ItemMake"].text());

        const int unit = int(number(rs, "UOMCode"));
        const int subUnit = number(rs, "UOMSubCode") == 0 ? unit : int(number(rs, "UOMSubCode"));
        const int baseUnit = number(rs, "BaseUOMCode") == 0 ? subUnit : int(number(rs, "BaseUOMCode"));
        selectByCode(cmbItemUOM, unit);
        selectByCode(cmbItemSubUOM, subUnit);
        selectByCode(cmbBaseUOM, baseUnit);
        txtSubQuantity->setText(plain(number(rs, "SubQuantity")));
        txtBaseUOMQuantity->setText(plain(number(rs, "BaseUOMQuantity")));

        chkRateIncludedTax->setChecked(ticked(rs, "RateTaxIncluded"));
        chkPurchase->setChecked(ticked(rs, "EffectOnPurchase"));
        chkSales->setChecked(ticked(rs, "EffectOnSales"));
        if (!CONTROLS.TaxType) chkRateIncludedTax->setChecked(false);
        chkDiscountAvailable->setChecked(ticked(rs, "ItemDiscountAvailable"));
        txtItemDiscountPercentage->setText(Format(number(rs, "ItemDiscountPercentage"), QStringLiteral("0.00")));
        chkStockrequired->setChecked(ticked(rs, "StockRequired"));
        chkBatchNoRequired->setChecked(ticked(rs, "BatchNoRequired"));
        chkExpDateRequired->setChecked(ticked(rs, "ExpDateRequired"));
        txtItemDiscountValue->setText(Format(number(rs, "ItemDiscountValue"), QStringLiteral("0.00")));
        dtpAsOnDate->setDate(rs["AsOnDate"].isNull() ? gWorkingDate : rs["AsOnDate"].toDate());
        txtQuantity->setText(rs["Quantity"].isNull() ? QStringLiteral("0")
                                                     : Format(number(rs, "Quantity"), gQtyFormat));
        txtItemUnitPrice->setText(Format(number(rs, "ItemUnitPrice"), QStringLiteral("0.00")));
        txtSaleRate->setText(Format(number(rs, "SaleRate"), QStringLiteral("0.00")));
        txtDealerSalePrice->setText(Format(number(rs, "DealerSaleRate"), QStringLiteral("0.00")));
        txtMRPSalePrice->setText(Format(number(rs, "MRPSaleRate"), QStringLiteral("0.00")));
        (number(rs, "PharmaItem") != 0 ? OptPharma : optNonPharma)->setChecked(true);
        (number(rs, "SheduledItem") != 0 ? optShedule : optNonShedule)->setChecked(true);
        txtRegionalLanguageName->setText(rs["ItemRegName"].text());
        txtFormatDigits->setText(plain(number(rs, "FormatDigits", 3)));
        chkMasterPrice->setChecked(ticked(rs, "MasterPriceYN"));

        LoadedOpeningStock = 0;
        const double stock = number(rs, "ItemOpStockNo");
        if (stock > 0) {
            double shown = stock;
            if (twoLevel()) {
                QString count = QStringLiteral("0.") + plain(stock);
                shown = CONVERT_TO_UOM(count, subQuantity());
            }
            txtItemOpStockNo->setText(Format(shown, gQtyFormat));
            LoadedOpeningStock = Val(txtItemOpStockNo->text());
        }
        txtProfitPercent->setText(plain(number(rs, "ProfitPercentage")));

        Restore_Opening();
    });
}

// ---- opening batches ----

void frmProductNormal::Restore_Opening() {
    handle("Restore_Opening", [&] {
        openingComplete_ = false;
        Recordset rs = gConnection.OpenRecordset(
            QStringLiteral("SELECT ItemCode, BatchNo, ExpiryDate, SaleRate, ItemQuantity FROM ITEMOPENING "
                           "WHERE ItemCode = ?"),
            {CurrentItemCode});
        opening->Clear();
        const QString shownFormat = Make_Digits(short(formatDigits()));
        for (int n = 1; !rs.eof(); rs.MoveNext(), ++n) {
            const int i = opening->Add(QString::number(n));
            const int code = rs["ItemCode"].toInt();
            opening->setSubItems(i, 1, QString::number(code));
            const bool subUnits = Is_SubQty(code);
            opening->setSubItems(i, 2, rs["BatchNo"].text());
            opening->setSubItems(
                i, 3,
                rs["ExpiryDate"].isNull() ? QString() : Format(rs["ExpiryDate"].toDate(), QStringLiteral("MMM/yyyy")));
            const double stored = rs["ItemQuantity"].isNull() ? 0.0 : rs["ItemQuantity"].toDouble();
            double shown = stored;
            if (subUnits) {
                QString count = QStringLiteral("0.") + Format(stored, QString());
                shown = CONVERT_TO_UOM(count, subQuantity());
            }
            opening->setSubItems(i, 4, Format(shown, shownFormat));
            opening->setTag(i, Format(stored, gQtyFormat));
            opening->setSubItems(
                i, 5, Format(rs["SaleRate"].isNull() ? 0.0 : rs["SaleRate"].toDouble(), QStringLiteral("0.00")));
        }
        openingComplete_ = true;
    });
}

}  // namespace kavrol
