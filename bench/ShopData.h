#pragma once
// A shop's years of trading in a data file, for the benchmarks: items, customers and suppliers with their
// accounts, sales bills with their lines, purchases, returns both ways, orders, and the journal rows that
// the documents post. The data is the same on every run for the same size, and a few rows are planted at
// known codes so that benchmarks can aim at them: an item that moves a great deal, a customer with many
// bills.
#include <QDate>
#include <QString>
#include <functional>

namespace kavrol::bench {

// How much data: every count is the full-size count times the scale (at least 1), so that 0.01 gives a
// quick file a hundredth of the size.
struct ShopSize {
    double scale = 1.0;

    int items() const { return scaled(1'000'000); }
    int customers() const { return scaled(20'000); }
    int suppliers() const { return scaled(500); }
    int bills() const { return scaled(1'000'000); }
    static constexpr int kLinesPerBill = 5;
    int purchases() const { return scaled(100'000); }
    static constexpr int kLinesPerPurchase = 10;
    int salesReturns() const { return scaled(50'000); }
    int purchaseReturns() const { return scaled(20'000); }
    static constexpr int kLinesPerReturn = 2;
    int orders() const { return scaled(20'000); }
    int scaled(int fullSize) const;
};

// The planted rows.
inline constexpr int kHotItemCode = 1;  // about 50,000 movements at full size, in 40 batches
inline constexpr int kHotItemBatches = 40;
QString hotItemBatch(int index);                  // "HB01" .. "HB40"
QDate hotItemExpiry(int index);                   // a batch's one expiry, on its opening row and every purchase
inline constexpr int kHotCustomerCode = 4000001;  // about 2,000 bills at full size
inline constexpr int kFirstCustomerCode = 4000001;
inline constexpr int kFirstSupplierCode = 3000001;
// A non-batch item kept in lots, the same at every scale: an opening lot, 200 purchase lots at 10 sale prices
// in both series, about 20,000 sale lines and 1,000 returns naming its lots, 3 quantity offers (free items
// the lot item itself and the next two codes) and 3 bill-amount offers (the three codes after it).
inline constexpr int kLotItemCode = 1900001;
inline constexpr int kLotItemLots = 200;
inline constexpr int kLotItemPrices = 10;
double lotItemSalePrice(int index);  // index 0 .. 9, ascending
// The bill-amount offers' amounts, ascending.
inline constexpr double kBillAmountOffers[3] = {500, 1000, 2000};

// The trading period: five years; the day after it is the working date the benchmarks use.
QDate firstTradingDay();
QDate lastTradingDay();

// The item id of item n (1-based): two letters and two digits, then three digits, so that a four-character
// prefix such as "AB12" matches one item in 67,600 (about 15 items at full size).
QString itemRefNo(int itemCode);

struct ShopCounts {
    long long items = 0, customers = 0, bills = 0, billLines = 0, purchases = 0, purchaseLines = 0, salesReturns = 0,
              purchaseReturns = 0, journalRows = 0, hotItemMovements = 0, hotCustomerBills = 0, lotItemMovements = 0;
};

// Makes a new data file at path (refused when it exists) and fills it. Progress lines go to the callback.
// Runs on its own connection in one transaction with the bulk-load settings of SQLite, building the
// indexes of the filled tables once at the end.
ShopCounts generateShopData(const QString& path, ShopSize size,
                            const std::function<void(const QString&)>& progress = {});

}  // namespace kavrol::bench
