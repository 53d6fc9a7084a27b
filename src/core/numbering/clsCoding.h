#pragma once
// The next code of each master kind. Counter kinds read their counter in CODING and, with UpdateYN,
// write the code given out back; the others take the highest code stored plus one and write nothing.
// Every operation leaves the code in gNewCode as well.
#include <QString>

namespace kavrol {

class clsCoding {
  public:
    clsCoding() : objectName_(QStringLiteral("clsCoding")) {}

    long Customer_Add(bool UpdateYN = false);
    long PreformatNo_Add(bool UpdateYN = false);
    long LabelPrintNo_Add(bool UpdateYN = false);
    long OfferCard_Add(bool UpdateYN = false);
    long Supplier_Add(bool UpdateYN = false);
    long Product_Add(bool UpdateYN = false);
    long SalesMan_Add(bool UpdateYN = false);
    long SalesRep_Add(bool UpdateYN = false);
    long Doctor_Add(bool UpdateYN = false);
    long ItemGroup_Add(bool UpdateYN = false);
    long ItemGeneric_Add(bool UpdateYN = false);
    long AccGroup_Add(bool UpdateYN = false);
    long AccMaster_Add(bool UpdateYN = false);
    long AccGeneral_Add(bool UpdateYN = false);
    long User_Add(bool UpdateYN = false);
    long Location_Add(bool UpdateYN = false);
    long Godown_Add(bool UpdateYN = false);
    long Table_Add(bool UpdateYN = false);
    long Hall_Add(bool UpdateYN = false);
    long Seat_Add(bool UpdateYN = false);
    long SalesType_Add(bool UpdateYN = false);

  private:
    long counter(const char* procedure, const QString& column, bool update);
    long highest(const char* procedure, const QString& table, const QString& column);
    QString objectName_;
};

// The next item code: the highest item code in ITEM and in the tables that keep rows of deleted items
// (ITEMOPENING, ITEMSTOCK, SALESMANCOMMISSION, ITEMRATECHANGE, POITEMS, DELETEDSALESITEMS,
// DELETEDPURCHASEITEMS) plus one (1 for none); also left in gNewCode.
long ItemCode_Add();
// The next commodity and VAT category codes from their CODING counters; written back when asked.
// They leave gNewCode alone.
long COMMODITY_Add(bool update);
long VAT_Add(bool update);

}  // namespace kavrol
