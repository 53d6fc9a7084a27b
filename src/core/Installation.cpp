#include "core/Installation.h"

#include <QDir>
#include <QFile>

#include "core/Public_Dec.h"

namespace kavrol {

namespace {

// The value part of a "Key=Value" line, without its comment and quotes.
QString cleanValue(const QString& raw) {
    const QString text = raw.trimmed();
    if (text.startsWith(QLatin1Char('"'))) {
        const qsizetype close = text.indexOf(QLatin1Char('"'), 1);
        if (close > 0) return text.mid(1, close - 1);
    }
    for (qsizetype i = 1; i < raw.size(); ++i)
        if (raw[i] == QLatin1Char(';') && raw[i - 1].isSpace()) return raw.left(i).trimmed();
    return text;
}

}  // namespace

IniFile::IniFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return;
    QString section;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        QString text = line.trimmed();
        if (text.startsWith(QChar(0xFEFF))) text = text.mid(1).trimmed();
        if (text.isEmpty() || text.startsWith(QLatin1Char(';')) || text.startsWith(QLatin1Char('#'))) continue;
        if (text.startsWith(QLatin1Char('['))) {
            const qsizetype close = text.indexOf(QLatin1Char(']'));
            if (close > 0) section = text.mid(1, close - 1).trimmed();
            continue;
        }
        const qsizetype eq = text.indexOf(QLatin1Char('='));
        if (eq <= 0) continue;
        entries_.push_back({section, text.left(eq).trimmed(), cleanValue(text.mid(eq + 1))});
    }
}

QString IniFile::value(const QString& key, const QString& fallback) const {
    const qsizetype slash = key.indexOf(QLatin1Char('/'));
    const QString section = slash < 0 ? QString() : key.left(slash);
    const QString name = key.mid(slash + 1);
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
        if (it->section.compare(section, Qt::CaseInsensitive) == 0 && it->key.compare(name, Qt::CaseInsensitive) == 0)
            return it->value;
    return fallback;
}

QStringList IniFile::keys(const QString& section) const {
    QStringList out;
    for (const Entry& e : entries_) {
        if (e.section.compare(section, Qt::CaseInsensitive) != 0) continue;
        if (!out.contains(e.key, Qt::CaseInsensitive)) out << e.key;
    }
    return out;
}

IniFile installationFile() {
    const QString folder = gAppPath.isEmpty() ? dataFolder() : gAppPath;
    return IniFile(QDir(folder).filePath(QStringLiteral("Kavrol.ini")));
}

QString installationSetting(const QString& key, const QString& fallback) {
    return installationFile().value(key, fallback);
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
