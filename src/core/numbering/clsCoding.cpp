#include "core/numbering/clsCoding.h"

#include <algorithm>
#include <cmath>

#include "core/Public_Dec.h"
#include "core/numbering/Counters.h"

namespace kavrol {

namespace {
// The CODING counters that a Null does not reset are expected to hold numbers; a Null there is
// read as 0 too, so that a file with an empty counter still numbers from 1.
long drawCoding(const QString& column, bool update) {
    const auto next = nextCounter(gConnection, {QStringLiteral("CODING"), column, {}, {}, true}, update);
    if (!next) raiseDbError(QStringLiteral("The code counters of the data file are missing."), 3021);
    return long(*next);
}
}  // namespace

long clsCoding::counter(const char* procedure, const QString& column, bool update) {
    const QByteArray object = objectName_.toLatin1();
    return guarded(object.constData(), procedure, 0L, [&] {
        gNewCode = int(drawCoding(column, update));
        return long(gNewCode);
    });
}

long clsCoding::highest(const char* procedure, const QString& table, const QString& column) {
    const QByteArray object = objectName_.toLatin1();
    return guarded(object.constData(), procedure, 0L, [&] {
        gNewCode = int(nextHighestCode(gConnection, table, column));
        return long(gNewCode);
    });
}

long clsCoding::Customer_Add(bool u) { return counter("Customer_Add", "Customer", u); }
long clsCoding::PreformatNo_Add(bool u) { return counter("PreformatNo_Add", "PreFormatNo", u); }
long clsCoding::LabelPrintNo_Add(bool u) { return counter("LabelPrintNo_Add", "LabelPrintNo", u); }
long clsCoding::OfferCard_Add(bool u) { return counter("OfferCard_Add", "OfferCard", u); }
long clsCoding::Supplier_Add(bool u) { return counter("Supplier_Add", "Supplier", u); }
long clsCoding::Product_Add(bool) { return highest("Product_Add", "ITEM", "ItemCode"); }
long clsCoding::SalesMan_Add(bool u) { return counter("SalesMan_Add", "SalesMan", u); }
long clsCoding::SalesRep_Add(bool u) { return counter("SalesRep_Add", "SalesRep", u); }
long clsCoding::Doctor_Add(bool u) { return counter("Doctor_Add", "Doctor", u); }
long clsCoding::ItemGroup_Add(bool) { return highest("ItemGroup_Add", "ITEMGROUP", "ItemGrCode"); }
long clsCoding::ItemGeneric_Add(bool) { return highest("ItemGeneric_Add", "ITEMGENERIC", "GenericCode"); }
long clsCoding::AccGroup_Add(bool u) { return counter("AccGroup_Add", "AccGroup", u); }
long clsCoding::AccMaster_Add(bool u) { return counter("AccMaster_Add", "AccMaster", u); }
long clsCoding::AccGeneral_Add(bool u) { return counter("AccGeneral_Add", "AccGeneral", u); }
long clsCoding::Location_Add(bool u) { return counter("Location_Add", "Location", u); }
long clsCoding::Godown_Add(bool) { return highest("Godown_Add", "GODOWNMASTER", "GodownCode"); }
long clsCoding::Table_Add(bool) { return highest("Table_Add", "TABLEMASTER", "TableCode"); }
long clsCoding::Hall_Add(bool) { return highest("Hall_Add", "HALLMASTER", "HallCode"); }
long clsCoding::Seat_Add(bool) { return highest("Seat_Add", "SEATMASTER", "SeatCode"); }
long clsCoding::SalesType_Add(bool) { return highest("SalesType_Add", "SALESTYPEMASTER", "SalesTypeCode"); }

long clsCoding::User_Add(bool u) {
    // The column is named with a word that PostgreSQL reserves, so it is quoted there.
    return counter("User_Add", gConnection.isSQLite() ? QStringLiteral("User") : QStringLiteral("\"User\""), u);
}

long ItemCode_Add() {
    return guarded("modGenCoding", "ItemCode_Add", 0L, [] {
        // A code that rows of a deleted item still name (kept purchase orders and copies of deleted bills,
        // or side rows an older delete left behind) is never given again: the new item would inherit them.
        qint64 next = nextHighestCode(gConnection, QStringLiteral("ITEM"), QStringLiteral("ItemCode"));
        const Recordset rs = gConnection.OpenRecordset(QStringLiteral(
            "SELECT MAX(Code) FROM (SELECT MAX(ItemCode) AS Code FROM ITEMOPENING "
            "UNION ALL SELECT MAX(ItemCode) FROM ITEMSTOCK UNION ALL SELECT MAX(ItemCode) FROM SALESMANCOMMISSION "
            "UNION ALL SELECT MAX(ItemCode) FROM ITEMRATECHANGE UNION ALL SELECT MAX(ItemCode) FROM POITEMS "
            "UNION ALL SELECT MAX(ItemCode) FROM DELETEDSALESITEMS "
            "UNION ALL SELECT MAX(ItemCode) FROM DELETEDPURCHASEITEMS) Named"));
        if (!rs.eof() && !rs.Fields(0).isNull())
            next = std::max<qint64>(next, std::llround(rs.Fields(0).toDouble()) + 1);
        gNewCode = int(next);
        return long(gNewCode);
    });
}

long COMMODITY_Add(bool update) {
    return guarded("Public_Dec", "COMMODITY_Add", 0L, [&] { return drawCoding(QStringLiteral("COMMODITY"), update); });
}

long VAT_Add(bool update) {
    return guarded("Public_Dec", "VAT_Add", 0L, [&] { return drawCoding(QStringLiteral("VAT"), update); });
}

}  // namespace kavrol
