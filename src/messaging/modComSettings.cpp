#include "messaging/modComSettings.h"

#include "core/Public_Dec.h"

namespace kavrol {

namespace {

double phoneNumber(const char* procedure, const char* column) {
    return guarded("modComSettings", procedure, 0.0, [&] {
        const Recordset rs =
            gConnection.OpenRecordset(QStringLiteral("Select %1 From COMSETTINGS").arg(QLatin1String(column)));
        if (rs.eof()) return 0.0;
        return rs.Fields(0).toDouble();
    });
}

}  // namespace

QVariant GetPortNumber() {
    return guarded("modComSettings", "GetPortNumber", QVariant(), [] {
        const Recordset rs = gConnection.OpenRecordset(QStringLiteral("Select PortNumber From COMSETTINGS"));
        if (rs.eof()) return QVariant(0);
        const Field port = rs.Fields(0);
        return port.isNull() ? QVariant(QMetaType(QMetaType::Int)) : QVariant(port.toInt());
    });
}

QString GetPortSettings() {
    return guarded("modComSettings", "GetPortSettings", QString(), [] {
        const Recordset rs = gConnection.OpenRecordset(QStringLiteral("Select * From COMSETTINGS"));
        if (rs.eof()) return QStringLiteral("19200,N,8,1");
        return QStringList{rs["PortSpeed"].text(), rs["Parity"].text().trimmed(), rs["DataBits"].text(),
                           rs["StopBits"].text()}
            .join(QLatin1Char(','));
    });
}

double GetPhoneNumber() { return phoneNumber("GetPhoneNumber", "PhoneNumber"); }
double GetPhoneNumber2() { return phoneNumber("GetPhoneNumber2", "PhoneNumber2"); }
double GetPhoneNumber3() { return phoneNumber("GetPhoneNumber3", "PhoneNumber3"); }
double GetPhoneNumber4() { return phoneNumber("GetPhoneNumber4", "PhoneNumber4"); }
double GetPhoneNumber5() { return phoneNumber("GetPhoneNumber5", "PhoneNumber5"); }
double GetPhoneNumber6() { return phoneNumber("GetPhoneNumber6", "PhoneNumber6"); }

}  // namespace kavrol
