#include "printing/engine/MasterLookups.h"

#include "core/Database.h"
#include "core/Err.h"
#include "core/ItemAttributes.h"
#include "printing/engine/LookupQuery.h"

namespace kavrol {

namespace {

QString onlyRowColumn(const QString& table, const QString& column) {
    return valueText(firstValue(QStringLiteral("SELECT %1 FROM %2").arg(checkedColumn(table, column), table)));
}

// The column of the item's row in a table the item names by code (its group); Null fails.
QVariant itemLinkedValue(const QString& table, const QString& column, const QString& link, int itemCode) {
    return firstValue(QStringLiteral("SELECT T.%1 FROM ITEM I INNER JOIN %2 T ON T.%3 = I.%3 WHERE I.ItemCode = ?")
                          .arg(checkedColumn(table, column), table, checkedColumn(table, link)),
                      {itemCode});
}

}  // namespace

QString Get_Company(const QString& column) {
    return guarded("modPreFormat", "Get_Company", QString(), [&] { return onlyRowColumn("COMPANY", column); });
}

QString Get_StateName(int stateCode) {
    return guarded("modPreFormat", "Get_StateName", QString(),
                   [&] { return columnText("STATEMASTER", "StateName", "StateCode", stateCode); });
}

QString Get_SalesHeading(const QString& salesNo) {
    return guarded("modPreFormat", "Get_SalesHeading", QString(), [&] {
        return valueText(
            firstValue(QStringLiteral("SELECT T.SalesPrintHeading FROM SALES S INNER JOIN SALESTYPEMASTER T "
                                      "ON T.SalesTypeCode = S.SalesTypeCode WHERE S.SalesNo = ?"),
                       {salesNo}));
    });
}

QString Get_Customer(const QString& column, qint64 partyCode) {
    return guarded("modPreFormat", "Get_Customer", QString(),
                   [&] { return columnText("CUSTOMER", column, "CustCode", partyCode); });
}

QString Get_Supplier(const QString& column, qint64 partyCode) {
    return guarded("modPreFormat", "Get_Supplier", QString(),
                   [&] { return columnText("SUPPLIER", column, "SuppCode", partyCode); });
}

QString Get_Account(const QString& column, qint64 partyCode) {
    return guarded("modPreFormat", "Get_Account", QString(),
                   [&] { return columnText("ACCMASTER", column, "AcCode", partyCode); });
}

QString Get_Item(const QString& column, int itemCode) {
    return guarded("modPreFormat", "Get_Item", QString(),
                   [&] { return columnText("ITEM", column, "ItemCode", itemCode); });
}

QVariant Find_Location(int itemCode) {
    return guarded("modPreFormat", "Find_Location", QVariant(),
                   [&] { return itemLinkedValue("LOCATION", "LocationName", "LocationCode", itemCode); });
}

QString Get_Group(const QString& column, int itemCode) {
    return guarded("modPreFormat", "Get_Group", QString(), [&] {
        const QVariant name = itemLinkedValue("ITEMGROUP", column, "ItemGrCode", itemCode);
        return name.isValid() ? Field(column, name).toString() : QString();
    });
}

short Find_SubUOMQuantity(int itemCode) {
    return guarded("modPreFormat", "Find_SubUOMQuantity", short(0), [&] {
        const QVariant n = firstValue(QStringLiteral("SELECT SubQuantity FROM ITEM WHERE ItemCode = ?"), {itemCode});
        return n.isValid() ? short(Field(QStringLiteral("SubQuantity"), n).toInt()) : short(0);
    });
}

QString Get_RegItemName(int itemCode) { return Get_RegionalName(itemCode); }

QString Get_ChargesName(const QString& column) {
    return guarded("modPreFormat", "Get_ChargesName", QString(), [&] { return onlyRowColumn("CONTROLS", column); });
}

}  // namespace kavrol
