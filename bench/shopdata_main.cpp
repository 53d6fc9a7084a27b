// Makes a data file full of a shop's years of trading for the benchmarks:
//   kavrol_shopdata [--scale=F] FILE
// The scale multiplies every count (1 = a million items and a million bills; 0.01 for a quick file).
#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>
#include <exception>

#include "ShopData.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    kavrol::bench::ShopSize size;
    QString path;
    for (const QString& arg : app.arguments().mid(1)) {
        if (arg.startsWith(QLatin1String("--scale=")))
            size.scale = arg.mid(8).toDouble();
        else
            path = arg;
    }
    if (path.isEmpty() || size.scale <= 0) {
        out << "usage: kavrol_shopdata [--scale=F] FILE\n";
        return 2;
    }
    try {
        const auto counts =
            kavrol::bench::generateShopData(path, size, [&](const QString& line) { out << line << Qt::endl; });
        out << "items " << counts.items << ", customers " << counts.customers << ", bills " << counts.bills << " with "
            << counts.billLines << " lines, purchases " << counts.purchases << " with " << counts.purchaseLines
            << " lines, sales returns " << counts.salesReturns << ", purchase returns " << counts.purchaseReturns
            << ", journal rows " << counts.journalRows << "; the busy item moves " << counts.hotItemMovements
            << " times, the busy customer has " << counts.hotCustomerBills << " bills" << Qt::endl;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
