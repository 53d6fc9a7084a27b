#include "core/picklists/PickList.h"

#include <QLineEdit>
#include <QPointer>

#include "core/Public_Dec.h"
#include "core/picklists/frmSearch.h"
#include "core/picklists/frmSearchItem.h"
#include "core/picklists/frmSearchVar.h"

namespace kavrol {

namespace {
const MasterListing kMasters[] = {
    {"ACCGROUP", "GrCode", "GrName", "GrID"},
    {"ACCMASTER", "AcCode", "AcName", "AcRefName"},
    {"AREAMASTER", "AreaCode", "AreaName", "AreaID"},
    {"BANKMASTER", "BankCode", "BankName", "BankID"},
    {"COUNTERMASTER", "CounterCode", "CounterName", "CounterID"},
    {"CUSTOMER", "CustCode", "CustName", "CustRefName"},
    {"DOCTORMASTER", "DoctorCode", "DoctorName", "DoctorID"},
    {"ITEM", "ItemCode", "ItemName", "ItemRefNo"},
    {"ITEMCOMMODITY", "CommodityCode", "CommodityName", "CommodityID"},
    {"ITEMGROUP", "ItemGrCode", "ItemGrName", "ItemGrRefName"},
    {"ITEMMAKEMASTER", "ItemMakeCode", "ItemMakeName", "ItemMakeID"},
    {"LOCATION", "LocationCode", "LocationName", "LocationRef"},
    {"OFFERCARDMASTER", "CardCode", "CardName", "CardID"},
    {"PRINTINGPREFORMAT", "FormatNo", "FormatName", "FormatID"},
    {"SALESMAN", "SalesManCode", "SalesManName", "SalesManRefName"},
    {"SALESREPMASTER", "SalesRepCode", "SalesRepName", "SalesRepID"},
    {"SALESTYPEMASTER", "SalesTypeCode", "SalesTypeName", "SalesTypeID"},
    {"STATEMASTER", "StateCode", "StateName", "StateID"},
    {"SUPPLIER", "SuppCode", "SuppName", "SuppRefName"},
    {"USERRIGHTS", "UserCode", "UserName", "LoginName"},
    {"VATCATEGORY", "VATCategoryCode", "VATCategoryName", "VATCategoryID"},
};
}  // namespace

const MasterListing* masterListing(const QString& table) {
    for (const MasterListing& m : kMasters)
        if (table.trimmed().compare(QLatin1String(m.table), Qt::CaseInsensitive) == 0) return &m;
    return nullptr;
}

QString masterQuery(const QString& table, const QString& condition) {
    const MasterListing* m = masterListing(table);
    if (!m) raiseDbError(QStringLiteral("%1 is no master of the pick-lists.").arg(table), -3265);
    const bool byCode = QLatin1String(m->table) == QLatin1String("PRINTINGPREFORMAT");
    QString sql = QStringLiteral("SELECT %1, %2, %3 FROM %4").arg(m->codeColumn, m->nameColumn, m->refColumn, m->table);
    if (!condition.trimmed().isEmpty()) sql += QStringLiteral(" WHERE ") + condition;
    sql += QStringLiteral(" ORDER BY ") + QLatin1String(byCode ? m->codeColumn : m->nameColumn);
    return sql;
}

int ShowSearch(const QString& sql, const Binds& binds, bool& guardFlag) {
    gSearchSQL = sql;
    gSearchBinds = binds;
    guardFlag = true;
    auto* form = new frmSearch;
    showModal(form);
    guardFlag = false;
    return gLookupCode;
}

bool PickMaster(const QString& table, const QString& condition, const Binds& binds, bool& guardFlag, QLineEdit* refBox,
                QLineEdit* nameBox, int& code) {
    const MasterListing* m = masterListing(table);
    if (!m) return false;
    if (ShowSearch(masterQuery(table, condition), binds, guardFlag) == 0) return false;
    if (GetData(QLatin1String(m->table), QLatin1String(m->codeColumn), gLookupCode, QString())) {
        if (refBox) refBox->setText(gLookupRef.trimmed());
        if (nameBox) nameBox->setText(gLookupName.trimmed());
        code = gLookupCode;
    } else {
        if (refBox) refBox->clear();
        if (nameBox) nameBox->clear();
        code = 0;
    }
    return true;
}

QString ShowDocumentSearch(const QString& sql, const Binds& binds, bool& guardFlag) {
    gSearchSQL = sql;
    gSearchBinds = binds;
    gLookupNo.clear();
    guardFlag = true;
    auto* form = new frmSearchVar;
    showModal(form);
    guardFlag = false;
    return gLookupNo;
}

int ShowItemSearch(const QString& idText, const QString& nameText, const QString& condition,
                   const Binds& conditionBinds) {
    gSearchTable = QStringLiteral("ITEM");
    gSearchCodeField = QStringLiteral("ItemCode");
    gSearchRefField = QStringLiteral("ItemRefNo");
    gSearchNameField = QStringLiteral("ItemName");
    gSearchCondition = condition;
    gSearchConditionBinds = conditionBinds;
    gSearchActive2 = true;
    auto* form = new frmSearchItem;
    form->txtId->setText(idText.trimmed());
    form->txtName->setText(nameText.trimmed());
    showModal(form);
    gSearchActive2 = false;
    gSearchCondition.clear();
    gSearchConditionBinds.clear();
    return gLookupCode;
}

bool AddMasterRecord(KForm* master, bool& guardFlag, bool takeBack, const std::function<void(KForm*)>& prepare) {
    if (takeBack) {
        gDialogOk = false;
        gNewName.clear();
        gNewMasterCode = 0;
    }
    if (prepare) prepare(master);
    QPointer<KForm> form(master);
    guardFlag = true;
    form->ShowModal();
    guardFlag = false;
    if (form && !form->isUnloaded()) form->Unload();
    return takeBack && gDialogOk;
}

}  // namespace kavrol
