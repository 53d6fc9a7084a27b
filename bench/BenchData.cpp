#include "BenchData.h"

#include <QFileInfo>
#include <QTextStream>

#include "ShopData.h"
#include "core/Public_Dec.h"
#include "core/SchemaUpgrade.h"
#include "core/Settings.h"

namespace kavrol::bench {

void openBenchData(const QString& path, double scale) {
    if (!QFileInfo::exists(path)) {
        QTextStream err(stderr);
        err << "Making " << path << " at scale " << scale << Qt::endl;
        generateShopData(path, ShopSize{scale}, [&](const QString& line) { err << line << Qt::endl; });
    }
    Reset_RunTimeGlobals();
    gAppPath = QFileInfo(path).absolutePath();
    gDataFile = QFileInfo(path).absoluteFilePath();
    gConnectionString = ConnectionSpec{QStringLiteral("QSQLITE"), gDataFile, {}, 0, {}}.toString();
    gUserCode = kBuiltInUserCode;
    gUserType = 1;
    gEditionCode = 2;
    gWorkingDate = lastTradingDay().addDays(1);
    gConnection.Open(gConnectionString, {}, {});
    // A kept data file gains the indexes the schema gained since it was made, as the program's does.
    UpgradeDataFile(gConnection);
}

int errorLogRows() {
    Recordset rs = gConnection.OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM ERRENTRY"));
    return rs.Fields(0).toInt();
}

}  // namespace kavrol::bench
