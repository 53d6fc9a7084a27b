#include "platform/TextFiles.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QStringEncoder>
#include <map>
#include <memory>

#include "platform/RuntimeError.h"

namespace kavrol {

namespace {

const QString kSource = QStringLiteral("Kavrol");
constexpr long kErrBadFileNumber = 52;
constexpr long kErrFileAlreadyOpen = 55;
constexpr long kErrDeviceIO = 57;
constexpr long kErrTooManyFiles = 67;
constexpr long kErrDeviceUnavailable = 68;
constexpr long kErrPathFileAccess = 75;
constexpr int kMaxFileNumber = 255;

std::map<int, std::unique_ptr<QFile>>& openFiles() {
    static std::map<int, std::unique_ptr<QFile>> files;
    return files;
}

QHash<QString, QString>& ports() {
    static QHash<QString, QString> map;
    return map;
}

QString portKey(const QString& path) {
    QString key = path.trimmed().toUpper();
    if (key.endsWith(QLatin1Char(':'))) key.chop(1);
    return key;
}

QFile& fileOf(int fileNumber) {
    auto it = openFiles().find(fileNumber);
    if (it == openFiles().end()) raiseError(kErrBadFileNumber, kSource, QStringLiteral("Bad file name or number"));
    return *it->second;
}

}  // namespace

bool isPortName(const QString& path) {
    static const QRegularExpression re(QStringLiteral("^(LPT[1-9]|COM[1-9]|PRN)$"));
    return re.match(portKey(path)).hasMatch();
}

void setPortDevice(const QString& port, const QString& devicePath) {
    if (devicePath.isEmpty())
        ports().remove(portKey(port));
    else
        ports().insert(portKey(port), devicePath);
}

QString portDevice(const QString& port) { return ports().value(portKey(port)); }

int FreeFile() {
    for (int n = 1; n <= kMaxFileNumber; ++n)
        if (!openFiles().count(n)) return n;
    raiseError(kErrTooManyFiles, kSource, QStringLiteral("Too many files"));
}

bool isFileOpen(int fileNumber) { return openFiles().count(fileNumber) > 0; }

void OpenForOutput(int fileNumber, const QString& path) {
    if (fileNumber < 1 || fileNumber > kMaxFileNumber)
        raiseError(kErrBadFileNumber, kSource, QStringLiteral("Bad file name or number"));
    if (isFileOpen(fileNumber)) raiseError(kErrFileAlreadyOpen, kSource, QStringLiteral("File already open"));
    QString target = path;
    if (isPortName(path)) {
        target = portDevice(path);
        if (target.isEmpty()) raiseError(kErrDeviceUnavailable, kSource, QStringLiteral("Device unavailable"));
    }
    if (target.isEmpty()) raiseError(kErrBadFileNumber, kSource, QStringLiteral("Bad file name or number"));
    auto file = std::make_unique<QFile>(target);
    if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate))
        raiseError(kErrPathFileAccess, kSource, QStringLiteral("Path/File access error: ") + file->errorString());
    openFiles()[fileNumber] = std::move(file);
}

void PrintToFile(int fileNumber, const QString& text) {
    QFile& file = fileOf(fileNumber);
    QStringEncoder encoder(QStringEncoder::Latin1);
    QByteArray bytes = encoder.encode(text);
    bytes.append("\r\n", 2);
    if (file.write(bytes) != bytes.size())
        raiseError(kErrDeviceIO, kSource, QStringLiteral("Device I/O error: ") + file.errorString());
}

void CloseFile(int fileNumber) {
    QFile& file = fileOf(fileNumber);
    const bool flushed = file.flush();
    const QString why = file.errorString();
    file.close();
    const bool failed = !flushed || file.error() != QFileDevice::NoError;
    openFiles().erase(fileNumber);
    if (failed) raiseError(kErrDeviceIO, kSource, QStringLiteral("Device I/O error: ") + why);
}

void CloseAllFiles() {
    for (auto& [number, file] : openFiles()) file->close();
    openFiles().clear();
}

}  // namespace kavrol
