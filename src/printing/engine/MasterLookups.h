#pragma once
// The master rows a print layout's fields read: the company, a state, the sales type's heading, the party
// (customer, supplier or account by code), the line's item with its group, location and units, and the
// settings row's slot captions. Each runs one read-only query; a missing row or a Null value gives "" (or
// the empty value, or 0 where said); a failure is logged under "modPreFormat" and the look-up's own name
// and gives the same. Column names come from the field tables of the print engine and are checked against
// the schema before they reach SQL.
#include <QString>
#include <QVariant>

namespace kavrol {

// The named column of the COMPANY row.
QString Get_Company(const QString& column);
// StateName of the state.
QString Get_StateName(int stateCode);
// SalesPrintHeading of the sales type of the SALES row with the number.
QString Get_SalesHeading(const QString& salesNo);
// The named column of the CUSTOMER, SUPPLIER or ACCMASTER row of the party code.
QString Get_Customer(const QString& column, qint64 partyCode);
QString Get_Supplier(const QString& column, qint64 partyCode);
QString Get_Account(const QString& column, qint64 partyCode);

// The named column of the ITEM row.
QString Get_Item(const QString& column, int itemCode);
// LocationName of the item's location as stored (possibly Null); an invalid value when there is none.
QVariant Find_Location(int itemCode);
// The named column (ItemGrRefName or ItemGrName) of the item's group; a Null name fails.
QString Get_Group(const QString& column, int itemCode);
// The item's SubQuantity; 0 when there is no row, a Null fails (0).
short Find_SubUOMQuantity(int itemCode);
// The item's regional-language name (ItemRegName), as the item screens read it.
QString Get_RegItemName(int itemCode);

// The named column of the CONTROLS row (the slots' captions and operators).
QString Get_ChargesName(const QString& column);

}  // namespace kavrol
