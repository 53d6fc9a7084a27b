#include "core/Public_Dec.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>

#include "core/Installation.h"
#include "core/Settings.h"
#include "platform/SysInfo.h"
#include "platform/TextFiles.h"

namespace kavrol {

void Reset_RunTimeGlobals() {
    gUserCode = 0;
    gUserType = 0;
    gUserName.clear();
    gLoginName.clear();
    gWorkingDate = QDate();
    gCounterCode = 0;
    gEditionCode = 0;
    BuiltInUserCode = 0;
    gAppPath.clear();
    gDataFile.clear();
    gConnectionString.clear();
    gDbUser.clear();
    gDbPassword.clear();
    gLoginForm = nullptr;
    gMainForm = nullptr;
    gProductForm.clear();
    for (QString* s : {&gCoName, &gCoShortName, &gCoMessage01, &gCoAdd1, &gCoAdd2, &gCoAdd3, &gCoAdd4, &gCoAdd5,
                       &gCoPhone1, &gCoPhone2, &gCoGST, &gCoCST, &gCoRange, &gCoFaxNumber, &gCoEMailID, &gCoWebPage})
        s->clear();
    gSearchSQL.clear();
    gSearchBinds.clear();
    gSearchConditionBinds.clear();
    gLocationCode = 0;
    gNetAmountBeforeRound = 0;
    gSearchActive = false;
    gSearchActive2 = false;
    gLookupCode = 0;
    gLookupName.clear();
    gLookupRef.clear();
    gLookupNo.clear();
    for (QString* s : {&gSearchRefField, &gSearchNameField, &gSearchCodeField, &gSearchTable, &gSearchCondition})
        s->clear();
    gDialogOk = false;
    gNewName.clear();
    gNewMasterCode = 0;
    gNewRefName.clear();
    gNewCode = 0;
    gDocNo = 0;
    gPassPromptTarget = 0;
    gItemCode = gSuppCode = gSalesManCode = gItemGroupCode = gStateCode = gDoctorCode = gAcCode = 0;
    gSubQuantity = 0;
    gSubQtyYN = false;
    gFormatDigits = 0;
    gQtyFormat.clear();
    gGodownCode = 0;
    gLastDiscountPercent = 0;
    gReportWidth = 0;
    gLoopIndex = 0;
    resetSettings();
}

QString dataFolder() {
    const QString home = qEnvironmentVariable("KAVROL_HOME");
    if (!home.isEmpty()) return QDir(home).absolutePath();
    return QCoreApplication::applicationDirPath();
}

QString Get_SysName() {
    return guarded("Public_Dec", "Get_SysName", QString(), [] { return computerName(); });
}

void Assign_memVariables() {
    guarded("Public_Dec", "Assign_memVariables", [] {
        gAppPath = dataFolder();
        gDataFile = QDir(gAppPath).filePath(QStringLiteral("Kavrol.db"));
        // Installation settings kept outside the data file: a database server instead of the file,
        // and the user and password the server wants. The environment wins over the file.
        const IniFile ini = installationFile();
        gDbUser =
            qEnvironmentVariable("KAVROL_DB_USER", ini.value(QStringLiteral("Database/User"), QStringLiteral("admin")));
        gDbPassword = qEnvironmentVariable("KAVROL_DB_PASSWORD", ini.value(QStringLiteral("Database/Password")));
        const QString configured = ini.value(QStringLiteral("Database/ConnectionString"));
        gConnectionString = configured.isEmpty()
                                ? ConnectionSpec{QStringLiteral("QSQLITE"), gDataFile, {}, 0, {}}.toString()
                                : configured;
        // Printer ports ("LPT1=/dev/usb/lp0") that text printing writes to straight.
        for (const QString& port : ini.keys(QStringLiteral("Ports")))
            setPortDevice(port, ini.value(QStringLiteral("Ports/") + port));
        gWorkingDate = QDate::currentDate();
        gUserCode = kBuiltInUserCode;
        BuiltInUserCode = kBuiltInUserCode;
    });
}

namespace {

// Fetches the first row whose key column equals the key, or an empty (closed) recordset when none.
Recordset lookUp(const QString& table, const QString& field, int number, const QString& text) {
    const QString t = table.trimmed().toUpper();
    const QString f = field.trimmed().toUpper();
    static const QRegularExpression identifier(QStringLiteral("^[A-Z_][A-Z0-9_]*$"));
    if (!identifier.match(t).hasMatch() || !identifier.match(f).hasMatch() || !gConnection.hasColumn(t, f))
        raiseDbError(QStringLiteral("No column %1 in table %2.").arg(field, table), -3265);
    // A text that is no number matches no row of a numeric key (some servers refuse the comparison).
    if (number == 0 && gConnection.isNumericColumn(t, f)) {
        bool isNumber = false;
        text.trimmed().toDouble(&isNumber);
        if (!isNumber) return Recordset();
    }
    const QString sql = QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(t, f);
    Recordset rs = gConnection.OpenRecordset(sql, {number != 0 ? QVariant(number) : QVariant(text)});
    // The system's references match whatever the letter case typed; the exact, indexed match is tried
    // first, and the case-blind one only when it finds nothing.
    if (rs.eof() && number == 0 && text.toUpper() != text.toLower() && !gConnection.isNumericColumn(t, f))
        rs = gConnection.OpenRecordset(QStringLiteral("SELECT * FROM %1 WHERE UPPER(%2) = UPPER(?)").arg(t, f), {text});
    return rs;
}

}  // namespace

bool GetData(const QString& table, const QString& field, int number, const QString& text) {
    return guarded("Public_Dec", "GetData", false, [&] {
        Recordset rs = lookUp(table, field, number, text);
        if (rs.eof()) return false;
        gLookupCode = rs.Fields(0).toInt();
        gLookupName = rs.Fields(1).toString();
        gLookupRef = rs.Fields(2).text();
        return true;
    });
}

bool GetData1(const QString& table, const QString& field, int number, const QString& text) {
    return guarded("Public_Dec", "GetData1", false, [&] {
        Recordset rs = lookUp(table, field, number, text);
        if (rs.eof()) return false;
        (void)rs.Fields(0).text();
        gLookupName = rs.Fields(1).toString();
        gLookupRef = rs.Fields(2).toString();
        return true;
    });
}

}  // namespace kavrol
