#include "ShopData.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
#include <cmath>
#include <random>
#include <stdexcept>
#include <vector>

#include "core/Database.h"
#include "core/TextMatch.h"

namespace kavrol::bench {

int ShopSize::scaled(int fullSize) const { return std::max(1, int(std::lround(fullSize * scale))); }

QString hotItemBatch(int index) { return QStringLiteral("HB%1").arg(index + 1, 2, 10, QLatin1Char('0')); }
QDate hotItemExpiry(int index) { return lastTradingDay().addYears(1).addMonths(index); }

double lotItemSalePrice(int index) { return 100 + 5 * index; }

QDate firstTradingDay() { return QDate(2020, 4, 1); }
QDate lastTradingDay() { return QDate(2025, 3, 31); }

QString itemRefNo(int itemCode) {
    const int n = itemCode - 1;
    const int prefix = n % 67600, serial = n / 67600;
    QString ref;
    ref += QChar('A' + prefix / 2600);
    ref += QChar('A' + (prefix / 100) % 26);
    ref += QStringLiteral("%1%2").arg(prefix % 100, 2, 10, QLatin1Char('0')).arg(serial, 3, 10, QLatin1Char('0'));
    return ref;
}

namespace {

constexpr int kCashAcCode = 20001, kSalesAcCode = 20101, kPurchaseAcCode = 20102;
constexpr int kCustomerControl = 20009, kSupplierControl = 20010;

[[noreturn]] void fail(const QString& what, const QSqlError& error) {
    throw std::runtime_error((what + QStringLiteral(": ") + error.text()).toStdString());
}

// One prepared INSERT, run once per row with positional values.
class Inserter {
  public:
    Inserter(const QSqlDatabase& db, const QString& table, const QStringList& columns) : query_(db), table_(table) {
        QStringList marks;
        for (int i = 0; i < columns.size(); ++i) marks << QStringLiteral("?");
        const QString sql =
            QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, columns.join(", "), marks.join(", "));
        if (!query_.prepare(sql)) fail(sql, query_.lastError());
    }
    void add(std::initializer_list<QVariant> values) {
        int i = 0;
        for (const QVariant& v : values) query_.bindValue(i++, v);
        if (!query_.exec()) fail(table_, query_.lastError());
        ++rows_;
    }
    long long rows() const { return rows_; }

  private:
    QSqlQuery query_;
    QString table_;
    long long rows_ = 0;
};

// A stable spread of n over [0, range): the same bill always belongs to the same customer.
int spread(long long n, int range) { return int((std::uint64_t(n) * 2654435761ULL >> 7) % std::uint64_t(range)); }

const char* const kWords[] = {"PARACETAMOL", "RICE",    "SUGAR",  "SOAP",    "TEA",      "COFFEE", "OIL",
                              "BISCUIT",     "SHAMPOO", "TABLET", "SYRUP",   "CREAM",    "FLOUR",  "SALT",
                              "PASTE",       "POWDER",  "LAMP",   "BATTERY", "NOTEBOOK", "PEN"};

class Generator {
  public:
    Generator(QSqlDatabase db, ShopSize size, const std::function<void(const QString&)>& progress)
        : db_(std::move(db)), size_(size), progress_(progress), rng_(20200401) {
        const int days = firstTradingDay().daysTo(lastTradingDay()) + 1;
        for (int d = 0; d < days; ++d) dates_ << firstTradingDay().addDays(d).toString(Qt::ISODate);
    }

    ShopCounts run() {
        exec("PRAGMA journal_mode = OFF");
        exec("PRAGMA synchronous = OFF");
        exec("PRAGMA cache_size = -500000");
        exec("PRAGMA temp_store = MEMORY");
        exec("PRAGMA locking_mode = EXCLUSIVE");
        const std::vector<std::pair<QString, QString>> indexes = dropIndexes();
        if (!db_.transaction()) fail(QStringLiteral("BEGIN"), db_.lastError());
        items();
        parties();
        sales();
        purchases();
        returns();
        orders();
        lotItem();
        if (!db_.commit()) fail(QStringLiteral("COMMIT"), db_.lastError());
        say(QStringLiteral("building %1 indexes").arg(indexes.size()));
        for (const auto& [name, sql] : indexes) exec(sql);
        exec("PRAGMA locking_mode = NORMAL");
        exec("PRAGMA journal_mode = WAL");
        return counts_;
    }

  private:
    void exec(const QString& sql) {
        QSqlQuery q(db_);
        if (!q.exec(sql)) fail(sql, q.lastError());
    }
    void say(const QString& text) {
        if (progress_) progress_(QStringLiteral("%1 s: %2").arg(clock_.elapsed() / 1000.0, 0, 'f', 1).arg(text));
    }
    const QString& date(long long n, long long count) const {
        return dates_[int(n * dates_.size() / std::max(count, 1LL))];
    }
    int randomItem() { return 2 + int(rng_() % std::uint64_t(std::max(1, size_.items() - 1))); }
    int customerOf(long long n) {
        if (n % 500 == 1) return kHotCustomerCode;
        if (n % 3 == 0) return kCashAcCode;
        return ordinaryCustomer(n);
    }
    // Any customer but the busy one.
    int ordinaryCustomer(long long n) const {
        return size_.customers() > 1 ? kFirstCustomerCode + 1 + spread(n, size_.customers() - 1) : kCashAcCode;
    }
    int supplierOf(long long n) { return kFirstSupplierCode + spread(n, size_.suppliers()); }
    int billSeries(long long b) const { return b % 10 == 0 ? 2 : 1; }
    QString billNo(long long b) const {
        return (billSeries(b) == 1 ? QStringLiteral("S") : QStringLiteral("E")) + QString::number(b);
    }
    int purchaseSeries(long long p) const { return p % 10 == 0 ? 2 : 1; }
    QString purchaseNo(long long p) const {
        return (purchaseSeries(p) == 1 ? QStringLiteral("P") : QStringLiteral("DP")) + QString::number(p);
    }
    double rateOf(int item) const { return 10 + item % 490 + (item % 4) * 0.25; }
    QString batchOf(int item, long long k, int hotEvery) {
        if (item == kHotItemCode) return hotItemBatch(int((k / hotEvery) % kHotItemBatches));
        return QStringLiteral("B%1").arg(item % 5);
    }

    // Tables the load fills: their indexes are built once at the end rather than row by row.
    std::vector<std::pair<QString, QString>> dropIndexes() {
        std::vector<std::pair<QString, QString>> found;
        QSqlQuery q(db_);
        if (!q.exec(QStringLiteral(
                "SELECT name, sql FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL AND UPPER(tbl_name) IN "
                "('ITEM', 'ITEMOPENING', 'CUSTOMER', 'SUPPLIER', 'ACCMASTER', 'SALES', 'SALESITEMS', 'PURCHASE', "
                "'PURCHASEITEMS', 'SALESRETURN', 'SALESRETURNITEMS', 'PURCHASERETURN', 'PURCHASERETURNITEMS', "
                "'ORDERENTRY', 'ACCTRANS')")))
            fail(QStringLiteral("indexes"), q.lastError());
        while (q.next()) found.emplace_back(q.value(0).toString(), q.value(1).toString());
        for (const auto& [name, sql] : found) exec(QStringLiteral("DROP INDEX ") + name);
        return found;
    }

    void journal(const QString& voucherNo, const QString& day, int dr, int cr, double amount, const char* type,
                 const QString& refNo, int mode) {
        journal_->add({voucherNo, day, dr, cr, amount, QString::fromLatin1(type), QStringLiteral("S"), refNo,
                       ++voucherSerial_, mode, 100001});
        ++counts_.journalRows;
    }
    QString nextVoucher(const char* prefix) {
        return QString::fromLatin1(prefix) + QString::number(voucherSerial_ + 1);
    }

    void items() {
        say(QStringLiteral("items"));
        Inserter item(
            db_, "ITEM",
            {"ItemCode", "ItemName", "ItemRefNo", "ItemGrCode", "SaleRate", "PurchaseRate", "MRPSaleRate",
             "SubQuantity", "FormatDigits", "ItemOpStockNo", "StockRequired", "BatchNoRequired", "ExpDateRequired",
             "RateTaxIncluded", "EffectOnSales", "EffectOnPurchase", "CurrentStock", "UserCode"});
        Inserter opening(db_, "ITEMOPENING", {"ItemCode", "Batchno", "ExpiryDate", "ItemQuantity", "SaleRate"});
        const QString expiry = lastTradingDay().addYears(2).toString(Qt::ISODate);
        for (int n = 1; n <= size_.items(); ++n) {
            const bool hot = n == kHotItemCode;
            const bool batches = hot || n % 5 == 0;
            const int digits = hot ? 2 : (n % 7 == 0 ? 3 : (n % 3 == 0 ? 2 : 0));
            const double rate = rateOf(n);
            item.add({n, QStringLiteral("%1 %2").arg(QLatin1String(kWords[n % 20])).arg(n), itemRefNo(n), 1 + n % 50,
                      rate, rate * 0.8, rate * 1.1, n % 20 == 0 ? 10 : 1, digits, hot ? 500 : (n % 4 == 0 ? 20 : 0), 1,
                      batches ? 1 : 0, batches ? 1 : 0, n % 9 == 0 ? 1 : 0, 1, 1, 0, 100001});
            if (hot) {
                for (int b = 0; b < kHotItemBatches; ++b)
                    opening.add({n, hotItemBatch(b), hotItemExpiry(b).toString(Qt::ISODate), 10, rate});
            } else if (n % 10 == 0) {
                opening.add({n, QStringLiteral("B%1").arg(n % 5), expiry, 5, rate});
            }
        }
        counts_.items = item.rows();
    }

    void parties() {
        say(QStringLiteral("customers and suppliers"));
        Inserter customer(db_, "CUSTOMER",
                          {"CustCode", "CustName", "CustRefName", "AreaCode", "StateCode", "UserCode"});
        Inserter supplier(db_, "SUPPLIER", {"SuppCode", "SuppName", "SuppRefName", "UserCode"});
        Inserter account(
            db_, "ACCMASTER",
            {"AcCode", "AcName", "AcRefName", "AcSlYn", "AcMlCo", "AcOpBl", "AcDrCr", "NaOpBl", "GrCode", "UserCode"});
        journal_ = std::make_unique<Inserter>(
            db_, "ACCTRANS",
            QStringList{"VoucherNo", "VoucherDate", "DrCode", "CrCode", "Amount", "VoucherType", "TransFlag", "RefNo",
                        "SortVoucherNo", "VoucherMode", "UserCode"});
        for (int c = 0; c < size_.customers(); ++c) {
            const int code = kFirstCustomerCode + c;
            const QString name = QStringLiteral("CUSTOMER %1").arg(c + 1);
            const QString ref = QStringLiteral("C%1").arg(c + 1, 5, 10, QLatin1Char('0'));
            const double opening = c % 10 == 0 ? 1000 : 0;
            customer.add({code, name, ref, 1 + c % 30, 32, 100001});
            account.add({code, name, ref, 0, kCustomerControl, opening, QStringLiteral("D"), opening, 0, 100001});
            // Something received on account against the opening balance.
            if (opening > 0)
                journal(nextVoucher("R"), dates_[spread(c, dates_.size())], kCashAcCode, code, 500, "AR",
                        QStringLiteral("0"), 1);
        }
        for (int s = 0; s < size_.suppliers(); ++s) {
            const int code = kFirstSupplierCode + s;
            const QString name = QStringLiteral("SUPPLIER %1").arg(s + 1);
            const QString ref = QStringLiteral("SP%1").arg(s + 1, 4, 10, QLatin1Char('0'));
            supplier.add({code, name, ref, 100001});
            account.add({code, name, ref, 0, kSupplierControl, 0, QStringLiteral("C"), 0, 0, 100001});
        }
        counts_.customers = customer.rows();
    }

    void sales() {
        say(QStringLiteral("sales bills"));
        Inserter header(db_, "SALES",
                        {"SalesNo", "SalesDate", "Customer", "SalesType", "TotalPrice", "NetAmount", "ReceivedAmount",
                         "SortSalesNo", "EntryTypeOut", "Counter", "UserCode"});
        Inserter line(
            db_, "SALESITEMS",
            {"SalesNo", "SalesDate", "ItemCode", "BatchNo", "ItemQuantity", "ItemRate", "DiscountPercent", "ItemValue",
             "SerialNo", "PurchaseNo", "PurchasePrice", "ItemRateBeforeTax", "EntryTypeOut", "UserCode", "SalesType"});
        const long long bills = size_.bills();
        for (long long b = 1; b <= bills; ++b) {
            const QString no = billNo(b);
            const QString& day = date(b - 1, bills);
            const int customer = customerOf(b);
            const int series = billSeries(b);
            double net = 0;
            for (int l = 0; l < ShopSize::kLinesPerBill; ++l) {
                const long long k = (b - 1) * ShopSize::kLinesPerBill + l;
                const int item = k % 125 == 0 ? kHotItemCode : randomItem();
                const double qty = item == kHotItemCode ? 1 : double(1 + rng_() % 5);
                const double rate = rateOf(item);
                net += qty * rate;
                line.add({no, day, item, batchOf(item, k, 125), qty, rate, 0, qty * rate, l + 1, QStringLiteral("OP"),
                          rate * 0.8, rate, 0, 100001, series});
                if (item == kHotItemCode) ++counts_.hotItemMovements;
            }
            const bool paid = customer == kCashAcCode || (b / 7) % 5 != 0;
            header.add({no, day, customer, series, net, net, paid ? net : 0, b, 0, 1, 100001});
            journal(no, day, customer, kSalesAcCode, net, "AJ", no, series);
            if (paid) journal(nextVoucher("R"), day, kCashAcCode, customer, net, "AR", no, series);
            if (customer == kHotCustomerCode) ++counts_.hotCustomerBills;
            if (b % 200'000 == 0) say(QStringLiteral("%1 bills").arg(b));
        }
        counts_.bills = header.rows();
        counts_.billLines = line.rows();
    }

    void purchases() {
        say(QStringLiteral("purchases"));
        Inserter header(db_, "PURCHASE",
                        {"PurchaseNo", "PurchaseDate", "Supplier", "PurchaseType", "TotalPrice", "NetAmount",
                         "PaidAmount", "SortPurchaseNo", "EntryTypeIn", "UserCode"});
        Inserter line(db_, "PURCHASEITEMS",
                      {"PurchaseNo", "PurchaseDate", "ItemCode", "BatchNo", "ExpiryDate", "ItemQuantity", "ItemRate",
                       "SaleRate", "ItemValue", "SerialNo", "EntryTypeIn", "UserCode", "PurchaseType"});
        const long long count = size_.purchases();
        for (long long p = 1; p <= count; ++p) {
            const QString no = purchaseNo(p);
            const QString& day = date(p - 1, count);
            const QString expiry = QDate::fromString(day, Qt::ISODate).addYears(2).toString(Qt::ISODate);
            const int supplier = supplierOf(p);
            double net = 0;
            for (int l = 0; l < ShopSize::kLinesPerPurchase; ++l) {
                const long long k = (p - 1) * ShopSize::kLinesPerPurchase + l;
                const int item = k % 166 == 0 ? kHotItemCode : randomItem();
                const double qty = item == kHotItemCode ? 8 : double(10 + rng_() % 40);
                const double rate = rateOf(item) * 0.8;
                net += qty * rate;
                // A batch is one making with one expiry, however often it is bought.
                const QString lineExpiry = item == kHotItemCode
                                               ? hotItemExpiry(int((k / 166) % kHotItemBatches)).toString(Qt::ISODate)
                                               : expiry;
                line.add({no, day, item, batchOf(item, k, 166), lineExpiry, qty, rate, rateOf(item), qty * rate, l + 1,
                          0, 100001, purchaseSeries(p)});
                if (item == kHotItemCode) ++counts_.hotItemMovements;
            }
            header.add({no, day, supplier, purchaseSeries(p), net, net, net, p, 0, 100001});
            journal(no, day, kPurchaseAcCode, supplier, net, "AJ", no, purchaseSeries(p));
            if (p % 10 != 3) journal(nextVoucher("PY"), day, supplier, kCashAcCode, net, "AP", no, purchaseSeries(p));
        }
        counts_.purchases = header.rows();
        counts_.purchaseLines = line.rows();
    }

    void returns() {
        say(QStringLiteral("returns"));
        Inserter salesReturn(db_, "SALESRETURN",
                             {"SalesReturnNo", "SalesReturnDate", "SalesNo", "Customer", "TotalPrice", "NetAmount",
                              "Taxable", "SortSalesReturnNo", "UserCode"});
        Inserter salesReturnLine(db_, "SALESRETURNITEMS",
                                 {"SalesReturnNo", "SalesReturnDate", "ItemCode", "BatchNo", "ItemQuantity", "ItemRate",
                                  "ItemValue", "SerialNo", "PurchaseNo", "PurchasePrice", "UserCode", "Taxable"});
        const long long bills = size_.bills(), count = size_.salesReturns();
        const long long stride = std::max(1LL, bills / std::max(count, 1LL));
        for (long long r = 1; r <= count; ++r) {
            // Mostly ordinary bills; every hundredth return is one of the busy customer's bills.
            long long b = std::min(bills, r % 100 == 0 ? 500 * (r / 100) + 1 : r * stride - 7);
            if (b < 1) b = 1;
            const QString no = QStringLiteral("SR") + QString::number(r), salesNo = billNo(b);
            const QString& day = date(std::min(bills - 1, b), bills);
            const int customer = customerOf(b);
            double net = 0;
            for (int l = 0; l < ShopSize::kLinesPerReturn; ++l) {
                const long long k = (r - 1) * ShopSize::kLinesPerReturn + l;
                const int item = k % 50 == 0 ? kHotItemCode : randomItem();
                const double rate = rateOf(item);
                net += rate;
                salesReturnLine.add({no, day, item, batchOf(item, k, 50), 1, rate, rate, l + 1, QStringLiteral("OP"),
                                     rate * 0.8, 100001, billSeries(b)});
                if (item == kHotItemCode) ++counts_.hotItemMovements;
            }
            salesReturn.add({no, day, salesNo, customer, net, net, billSeries(b), r, 100001});
            journal(no, day, kSalesAcCode, customer, net, "AJ", salesNo, billSeries(b));
            if (r % 5 == 0)
                journal(nextVoucher("PY"), day, customer, kCashAcCode, net / 2, "AP", salesNo, billSeries(b));
        }
        counts_.salesReturns = salesReturn.rows();

        Inserter purchaseReturn(db_, "PURCHASERETURN",
                                {"PurchaseReturnNo", "PurchaseReturnDate", "PurchaseNo", "Supplier", "TotalPrice",
                                 "NetAmount", "FormNo", "SortPurchaseReturnNo", "UserCode"});
        Inserter purchaseReturnLine(db_, "PURCHASERETURNITEMS",
                                    {"PurchaseReturnNo", "PurchaseReturnDate", "ItemCode", "BatchNo", "ItemQuantity",
                                     "ItemRate", "ItemValue", "SerialNo", "UserCode", "FormNo"});
        const long long purchases = size_.purchases(), backCount = size_.purchaseReturns();
        const long long backStride = std::max(1LL, purchases / std::max(backCount, 1LL));
        for (long long q = 1; q <= backCount; ++q) {
            const long long p = std::max(1LL, std::min(purchases, q * backStride - 2));
            const QString no = QStringLiteral("PR") + QString::number(q);
            const QString& day = date(p - 1, purchases);
            double net = 0;
            for (int l = 0; l < ShopSize::kLinesPerReturn; ++l) {
                const long long k = (q - 1) * ShopSize::kLinesPerReturn + l;
                const int item = k % 20 == 0 ? kHotItemCode : randomItem();
                const double rate = rateOf(item) * 0.8;
                net += rate;
                purchaseReturnLine.add(
                    {no, day, item, batchOf(item, k, 20), 1, rate, rate, l + 1, 100001, purchaseSeries(p)});
                if (item == kHotItemCode) ++counts_.hotItemMovements;
            }
            purchaseReturn.add({no, day, purchaseNo(p), supplierOf(p), net, net, purchaseSeries(p), q, 100001});
            journal(no, day, supplierOf(p), kPurchaseAcCode, net, "AJ", purchaseNo(p), purchaseSeries(p));
        }
        counts_.purchaseReturns = purchaseReturn.rows();
    }

    void orders() {
        say(QStringLiteral("orders"));
        Inserter order(db_, "ORDERENTRY",
                       {"OrderNo", "OrderDate", "Customer", "NetAmount", "OrderStatus", "SortOrderNo", "UserCode"});
        const long long count = size_.orders();
        for (long long o = 1; o <= count; ++o) {
            const QString no = QStringLiteral("SO") + QString::number(o);
            const QString& day = date(o - 1, count);
            const int customer = o % 100 == 0 ? kHotCustomerCode : ordinaryCustomer(o * 37);
            order.add({no, day, customer, 2000, o % 3 == 0 ? 1 : 0, o, 100001});
            if (o % 2 == 0) journal(nextVoucher("R"), day, kCashAcCode, customer, 500, "AR", no, 1);
        }
    }

    void lotItem() {
        say(QStringLiteral("lot item"));
        const int code = kLotItemCode;
        Inserter item(
            db_, "ITEM",
            {"ItemCode", "ItemName", "ItemRefNo", "ItemGrCode", "SaleRate", "PurchaseRate", "MRPSaleRate",
             "SubQuantity", "FormatDigits", "ItemOpStockNo", "StockRequired", "BatchNoRequired", "ExpDateRequired",
             "RateTaxIncluded", "EffectOnSales", "EffectOnPurchase", "CurrentStock", "UserCode"});
        for (int k = 0; k < 4; ++k)
            item.add({code + k, QStringLiteral("LOT ITEM %1").arg(k + 1), QStringLiteral("LOT%1").arg(k + 1), 1,
                      lotItemSalePrice(0), 80, 150, 1, 0, k == 0 ? 2000 : 1000, 1, 0, 0, 0, 1, 1, 0, 100001});

        // 200 lots of 500, a lot's sale price one of 10; every tenth bill in the second series.
        Inserter purchase(db_, "PURCHASE",
                          {"PurchaseNo", "PurchaseDate", "Supplier", "PurchaseType", "TotalPrice", "NetAmount",
                           "PaidAmount", "SortPurchaseNo", "EntryTypeIn", "UserCode"});
        Inserter purchaseLine(db_, "PURCHASEITEMS",
                              {"PurchaseNo", "PurchaseDate", "ItemCode", "BatchNo", "ItemQuantity", "ItemRate",
                               "ItemRateBeforeTax", "SaleRate", "MRPPrice", "DealerPrice", "ItemValue", "SerialNo",
                               "EntryTypeIn", "UserCode", "PurchaseType"});
        const auto lotNo = [](int lot) { return QStringLiteral("LP%1").arg(lot + 1); };
        const auto lotRate = [](int lot) { return 60 + lot % 20; };
        const auto lotDay = [&](int lot) { return dates_[lot * (dates_.size() - 1) / kLotItemLots]; };
        for (int lot = 0; lot < kLotItemLots; ++lot) {
            const int series = lot % 10 == 9 ? 2 : 1;
            const double rate = lotRate(lot), value = 500 * rate;
            purchase.add(
                {lotNo(lot), lotDay(lot), supplierOf(lot), series, value, value, value, 1000000 + lot, 0, 100001});
            purchaseLine.add({lotNo(lot), lotDay(lot), code, QString(), 500, rate, rate,
                              lotItemSalePrice(lot % kLotItemPrices), 150, 110, value, 1, 0, 100001, series});
            ++counts_.lotItemMovements;
        }

        // 20,000 sale lines in 4,000 bills of 5, each naming a lot (or the opening lot) already bought.
        Inserter header(db_, "SALES",
                        {"SalesNo", "SalesDate", "Customer", "SalesType", "TotalPrice", "NetAmount", "ReceivedAmount",
                         "SortSalesNo", "EntryTypeOut", "Counter", "UserCode"});
        Inserter line(
            db_, "SALESITEMS",
            {"SalesNo", "SalesDate", "ItemCode", "BatchNo", "ItemQuantity", "ItemRate", "DiscountPercent", "ItemValue",
             "SerialNo", "PurchaseNo", "PurchasePrice", "ItemRateBeforeTax", "EntryTypeOut", "UserCode", "SalesType"});
        const auto lotOf = [&](long long n, int upTo) { return spread(n, upTo + 1) - 1; };  // -1: the opening lot
        constexpr int kBills = 4000;
        for (int b = 0; b < kBills; ++b) {
            const QString no = QStringLiteral("LS%1").arg(b + 1);
            const int newest = std::min(kLotItemLots - 1, b * kLotItemLots / kBills);
            const QString& day = lotDay(newest);
            const int series = b % 10 == 0 ? 2 : 1;
            double net = 0;
            for (int l = 0; l < 5; ++l) {
                const int lot = lotOf(b * 5LL + l, newest);
                const double price = lot < 0 ? lotItemSalePrice(0) : lotItemSalePrice(lot % kLotItemPrices);
                net += price;
                line.add({no, day, code, QString(), 1, price, 0, price, l + 1,
                          lot < 0 ? QStringLiteral("OP") : lotNo(lot), lot < 0 ? 80.0 : double(lotRate(lot)), price, 0,
                          100001, series});
                ++counts_.lotItemMovements;
            }
            header.add({no, day, kCashAcCode, series, net, net, net, 2000000 + b, 0, 1, 100001});
        }

        // 900 sales returns and 100 purchase returns, one line each.
        Inserter salesReturn(db_, "SALESRETURN",
                             {"SalesReturnNo", "SalesReturnDate", "SalesNo", "Customer", "TotalPrice", "NetAmount",
                              "Taxable", "SortSalesReturnNo", "UserCode"});
        Inserter salesReturnLine(db_, "SALESRETURNITEMS",
                                 {"SalesReturnNo", "SalesReturnDate", "ItemCode", "BatchNo", "ItemQuantity", "ItemRate",
                                  "ItemValue", "SerialNo", "PurchaseNo", "PurchasePrice", "UserCode", "Taxable"});
        for (int r = 0; r < 900; ++r) {
            const int lot = lotOf(r * 7LL + 3, kLotItemLots - 1);
            const double price = lot < 0 ? lotItemSalePrice(0) : lotItemSalePrice(lot % kLotItemPrices);
            const QString no = QStringLiteral("LSR%1").arg(r + 1);
            const QString& day = lastTradingDayText();
            const int series = r % 10 == 0 ? 2 : 1;
            salesReturnLine.add({no, day, code, QString(), 1, price, price, 1,
                                 lot < 0 ? QStringLiteral("OP") : lotNo(lot), lot < 0 ? 80.0 : double(lotRate(lot)),
                                 100001, series});
            salesReturn.add(
                {no, day, QStringLiteral("LS%1").arg(r + 1), kCashAcCode, price, price, series, 2000000 + r, 100001});
            ++counts_.lotItemMovements;
        }
        Inserter purchaseReturn(db_, "PURCHASERETURN",
                                {"PurchaseReturnNo", "PurchaseReturnDate", "PurchaseNo", "Supplier", "TotalPrice",
                                 "NetAmount", "FormNo", "SortPurchaseReturnNo", "UserCode"});
        Inserter purchaseReturnLine(db_, "PURCHASERETURNITEMS",
                                    {"PurchaseReturnNo", "PurchaseReturnDate", "ItemCode", "BatchNo", "ItemQuantity",
                                     "ItemRate", "ItemValue", "SerialNo", "UserCode", "FormNo"});
        for (int q = 0; q < 100; ++q) {
            const int lot = q * 2;
            const int series = lot % 10 == 9 ? 2 : 1;
            const QString no = QStringLiteral("LPR%1").arg(q + 1);
            const double rate = lotRate(lot);
            purchaseReturnLine.add({no, lastTradingDayText(), code, QString(), 2, rate, 2 * rate, 1, 100001, series});
            purchaseReturn.add({no, lastTradingDayText(), lotNo(lot), supplierOf(lot), 2 * rate, 2 * rate, series,
                                1000000 + q, 100001});
            ++counts_.lotItemMovements;
        }

        // Offers running over the whole period and after it: 10, 20 and 50 bought earn 1, 3 and 10 free.
        const QString from = dates_.front(), to = lastTradingDay().addYears(5).toString(Qt::ISODate);
        Inserter offer(db_, "ITEMFREEOFFER",
                       {"FreeRefNo", "FreeRefDate", "EffectiveDateFrom", "EffectiveDateTo", "SalesItemCode",
                        "SalesItemQuantity", "FreeItemCode", "FreeItemQuantity", "Blocked", "UserCode"});
        const double need[3] = {10, 20, 50}, give[3] = {1, 3, 10};
        for (int k = 0; k < 3; ++k) offer.add({k + 1, from, from, to, code, need[k], code + k, give[k], 0, 100001});
        Inserter billOffer(db_, "ITEMFREESALES",
                           {"FreeRefNo", "FreeRefDate", "EffectiveDateFrom", "EffectiveDateTo", "SalesAmount",
                            "FreeItemCode", "FreeItemQuantity", "Blocked", "UserCode"});
        for (int k = 0; k < 3; ++k)
            billOffer.add({k + 1, from, from, to, kBillAmountOffers[k], code + 1 + k, double(k + 1), 0, 100001});
    }
    const QString& lastTradingDayText() const { return dates_.back(); }

    QSqlDatabase db_;
    ShopSize size_;
    std::function<void(const QString&)> progress_;
    std::mt19937_64 rng_;
    QStringList dates_;
    std::unique_ptr<Inserter> journal_;
    long long voucherSerial_ = 0;
    ShopCounts counts_;
    QElapsedTimer clock_ = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
};

}  // namespace

ShopCounts generateShopData(const QString& path, ShopSize size, const std::function<void(const QString&)>& progress) {
    CreateDataFile(path);
    const QString name = QStringLiteral("kavrol-shopdata");
    ShopCounts counts;
    try {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(path);
            if (!db.open()) fail(path, db.lastError());
            // The indexes on upper-cased columns are built with the program's own UPPER.
            installCaseFolding(db);
            counts = Generator(db, size, progress).run();
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    } catch (...) {
        QSqlDatabase::removeDatabase(name);
        for (const QString& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
            QFile::remove(path + suffix);
        throw;
    }
    return counts;
}

}  // namespace kavrol::bench
