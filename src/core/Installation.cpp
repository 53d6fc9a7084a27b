#include "core/Installation.h"

#include <QDir>
#include <QSettings>

#include "core/Public_Dec.h"

namespace kavrol {

QString installationSetting(const QString& key, const QString& fallback) {
    const QString folder = gAppPath.isEmpty() ? dataFolder() : gAppPath;
    QSettings ini(QDir(folder).filePath(QStringLiteral("Kavrol.ini")), QSettings::IniFormat);
    return ini.value(key, fallback).toString();
}

QString ErrorLogPassword() {
    return qEnvironmentVariable("KAVROL_ERRORLOG_PASSWORD",
                                installationSetting(QStringLiteral("ErrorLog/Password"), QStringLiteral("kvlerr08")));
}

QString CalculatorProgram() {
    return installationSetting(QStringLiteral("Programs/Calculator"), QStringLiteral("gnome-calculator"));
}

QString SupportWebAddress() {
    return installationSetting(QStringLiteral("Support/Web"), QStringLiteral("www.kavrol.in"));
}

QString SupportMailAddress() {
    return installationSetting(QStringLiteral("Support/Mail"), QStringLiteral("support@kavrol.in"));
}

}  // namespace kavrol
