#pragma once
// Settings of the installation rather than of the books, kept in Kavrol.ini in the data folder
// (gAppPath). The environment variable named beside a setting wins over the file.
#include <QString>
#include <QStringList>
#include <vector>

namespace kavrol {

// An ini file as a user writes it by hand: "[Section]" lines, "Key=Value" lines, sections and keys in any
// letter case. A line starting with ";" or "#" is a comment, and so is the rest of a line from a ";" that
// follows a blank; a ";" inside a value is part of it, as in a connection string. Values are trimmed, and
// a value in double quotes is taken whole, without them. A missing file has no values.
class IniFile {
  public:
    explicit IniFile(const QString& path);
    // The value of "Section/Key" (the last line that gives it), or the fallback.
    QString value(const QString& key, const QString& fallback = QString()) const;
    // The keys of a section as written, each once.
    QStringList keys(const QString& section) const;

  private:
    struct Entry {
        QString section, key, value;
    };
    std::vector<Entry> entries_;
};

// The installation's Kavrol.ini in the data folder.
IniFile installationFile();

// A value of Kavrol.ini ("Section/Key"), or the fallback when the file or the key is missing.
QString installationSetting(const QString& key, const QString& fallback = QString());

// The password that protects the sheet of the exported error log ([ErrorLog] Password); the support
// desk knows it.
QString ErrorLogPassword();
// The calculator program of the main tool bar ([Programs] Calculator).
QString CalculatorProgram();
// Where the support desk is found: its web address for "Please visit " ([Support] Web) and its mail
// address for the error log ([Support] Mail).
QString SupportWebAddress();
QString SupportMailAddress();

}  // namespace kavrol
