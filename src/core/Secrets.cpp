#include "core/Secrets.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <QDir>
#include <QFile>
#include <memory>
#include <optional>

#include "core/Database.h"
#include "core/Err.h"
#include "core/Installation.h"
#include "core/Public_Dec.h"

namespace kavrol {

namespace {

const QString kMarker = QStringLiteral("aes256gcm$");
constexpr int kKeyLength = 32;
constexpr int kNonceLength = 12;
constexpr int kTagLength = 16;
const QString kKeyVariable = QStringLiteral("KAVROL_SECRET_KEY");
const QString kKeySetting = QStringLiteral("Secrets/Key");

// Every column that holds a protected password: the key of a data file is the one that opens them.
constexpr SecretColumn kSecretColumns[] = {kSmsPasswordColumn, kSmtpPasswordColumn};

[[noreturn]] void fail(const QString& description) {
    raiseError(kErrInvalidProcedureCall, QStringLiteral("Kavrol"), description);
}

const unsigned char* bytes(const QByteArray& a) { return reinterpret_cast<const unsigned char*>(a.constData()); }
unsigned char* bytes(QByteArray& a) { return reinterpret_cast<unsigned char*>(a.data()); }

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

CipherContext newContext() {
    CipherContext ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx) fail(QStringLiteral("The password protection could not be started"));
    return ctx;
}

QByteArray seal(const QByteArray& key, const QByteArray& nonce, const QByteArray& aad, const QByteArray& clear) {
    CipherContext ctx = newContext();
    QByteArray out(clear.size() + kTagLength, Qt::Uninitialized);
    int len = 0;
    int total = 0;
    bool ok = EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
              EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceLength, nullptr) == 1 &&
              EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, bytes(key), bytes(nonce)) == 1 &&
              EVP_EncryptUpdate(ctx.get(), nullptr, &len, bytes(aad), int(aad.size())) == 1 &&
              EVP_EncryptUpdate(ctx.get(), bytes(out), &len, bytes(clear), int(clear.size())) == 1;
    total = len;
    ok = ok && EVP_EncryptFinal_ex(ctx.get(), bytes(out) + total, &len) == 1;
    total += len;
    ok = ok && EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTagLength, bytes(out) + total) == 1;
    if (!ok) fail(QStringLiteral("The password could not be protected"));
    out.truncate(total + kTagLength);
    return out;
}

// The clear bytes, or nullopt when the key does not open the value (or it was changed).
std::optional<QByteArray> open(const QByteArray& key, const QByteArray& nonce, const QByteArray& aad,
                               const QByteArray& sealed) {
    if (key.size() != kKeyLength || nonce.size() != kNonceLength || sealed.size() < kTagLength) return std::nullopt;
    CipherContext ctx = newContext();
    const qsizetype cipherLength = sealed.size() - kTagLength;
    QByteArray clear(cipherLength, Qt::Uninitialized);
    QByteArray tag = sealed.right(kTagLength);
    int len = 0;
    int total = 0;
    bool ok = EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
              EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceLength, nullptr) == 1 &&
              EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, bytes(key), bytes(nonce)) == 1 &&
              EVP_DecryptUpdate(ctx.get(), nullptr, &len, bytes(aad), int(aad.size())) == 1 &&
              EVP_DecryptUpdate(ctx.get(), bytes(clear), &len, bytes(sealed), int(cipherLength)) == 1;
    total = len;
    ok = ok && EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTagLength, bytes(tag)) == 1;
    ok = ok && EVP_DecryptFinal_ex(ctx.get(), bytes(clear) + total, &len) == 1;
    if (!ok) return std::nullopt;
    clear.truncate(total + len);
    return clear;
}

QByteArray randomBytes(int count) {
    QByteArray out(count, Qt::Uninitialized);
    if (RAND_bytes(bytes(out), count) != 1) fail(QStringLiteral("No random bytes for the password protection"));
    return out;
}

std::optional<QByteArray> base64(const QString& text) {
    auto decoded = QByteArray::fromBase64Encoding(text.trimmed().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) return std::nullopt;
    return *decoded;
}

// This counter's key; empty when it has none. A key that is not 32 bytes in base64 is a fault of the
// installation, never taken as "no key" (which could make another).
QByteArray configuredKey() {
    QString text = qEnvironmentVariable(kKeyVariable.toLatin1().constData());
    if (text.trimmed().isEmpty()) text = installationSetting(kKeySetting);
    if (text.trimmed().isEmpty()) return {};
    const auto key = base64(text);
    if (!key || key->size() != kKeyLength)
        fail(
            QStringLiteral("The key of this counter (KAVROL_SECRET_KEY or Kavrol.ini [Secrets] Key) is not 32 "
                           "bytes in base64"));
    return *key;
}

QString iniPath() {
    const QString folder = gAppPath.isEmpty() ? dataFolder() : gAppPath;
    return QDir(folder).filePath(QStringLiteral("Kavrol.ini"));
}

// Adds the key to Kavrol.ini and checks that the installation settings now give it.
void writeKey(const QByteArray& key) {
    const QString path = iniPath();
    QFile file(path);
    const bool existed = file.exists();
    QByteArray tail;
    if (existed && file.open(QIODevice::ReadOnly)) {
        const QByteArray all = file.readAll();
        if (!all.isEmpty() && !all.endsWith('\n')) tail = "\n";
        file.close();
    }
    if (!file.open(QIODevice::Append))
        fail(QStringLiteral("The key for the protected passwords could not be written to Kavrol.ini"));
    if (!existed) file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QByteArray lines = tail + "[Secrets]\nKey=" + key.toBase64() + "\n";
    const bool written = file.write(lines) == lines.size();
    file.close();
    if (!written || configuredKey() != key)
        fail(QStringLiteral("The key for the protected passwords could not be written to Kavrol.ini"));
}

struct Sealed {
    QByteArray nonce;
    QByteArray body;
};

std::optional<Sealed> parse(const QString& stored) {
    const QStringList parts = stored.mid(kMarker.size()).split(QLatin1Char('$'));
    if (parts.size() != 2) return std::nullopt;
    const auto nonce = base64(parts[0]);
    const auto body = base64(parts[1]);
    if (!nonce || !body) return std::nullopt;
    return Sealed{*nonce, *body};
}

std::optional<QString> openWith(const QByteArray& key, const QString& stored, const SecretColumn& column) {
    const auto sealed = parse(stored);
    if (!sealed) return std::nullopt;
    const auto clear = open(key, sealed->nonce, column.name().toUtf8(), sealed->body);
    if (!clear) return std::nullopt;
    return QString::fromUtf8(*clear);
}

// The key to store a password under: this counter's, when it opens every protected password the data
// file holds; a new one when the counter has none and the file holds none.
QByteArray keyForStoring() {
    QByteArray key = configuredKey();
    for (const SecretColumn& column : kSecretColumns) {
        const QString table = QString::fromLatin1(column.table);
        const QString name = QString::fromLatin1(column.column);
        if (!gConnection.hasColumn(table, name)) continue;
        Recordset rs = gConnection.OpenRecordset(QStringLiteral("SELECT %1 FROM %2").arg(name, table));
        for (; !rs.eof(); rs.MoveNext()) {
            const QString stored = rs.Fields(0).text();
            if (!isProtectedSecret(stored)) continue;
            if (key.isEmpty())
                fail(
                    QStringLiteral("This counter has no key (KAVROL_SECRET_KEY or Kavrol.ini [Secrets] Key) for "
                                   "the protected passwords of the data file; no password is stored"));
            if (!openWith(key, stored, column))
                fail(
                    QStringLiteral("The key of this counter (KAVROL_SECRET_KEY or Kavrol.ini [Secrets] Key) does "
                                   "not open the protected passwords of the data file; no password is stored"));
        }
    }
    if (key.isEmpty()) {
        key = randomBytes(kKeyLength);
        writeKey(key);
    }
    return key;
}

}  // namespace

QString SecretColumn::name() const { return QString::fromLatin1(table) + QLatin1Char('.') + QLatin1String(column); }

bool isProtectedSecret(const QString& stored) { return stored.startsWith(kMarker); }

QString protectSecret(const QString& clear, const SecretColumn& column) {
    const QByteArray key = keyForStoring();
    const QByteArray nonce = randomBytes(kNonceLength);
    const QByteArray body = seal(key, nonce, column.name().toUtf8(), clear.toUtf8());
    return kMarker + QString::fromLatin1(nonce.toBase64()) + QLatin1Char('$') + QString::fromLatin1(body.toBase64());
}

QString revealSecret(const QString& stored, const SecretColumn& column) {
    if (!isProtectedSecret(stored)) return stored;
    const QByteArray key = configuredKey();
    if (key.isEmpty())
        fail(QStringLiteral("The protected %1 cannot be read: this counter has no key (KAVROL_SECRET_KEY or "
                            "Kavrol.ini [Secrets] Key)")
                 .arg(column.name()));
    const auto clear = openWith(key, stored, column);
    if (!clear)
        fail(QStringLiteral("The protected %1 does not open with the key of this counter (KAVROL_SECRET_KEY or "
                            "Kavrol.ini [Secrets] Key)")
                 .arg(column.name()));
    return *clear;
}

QString revealSecretOrMissing(const QString& stored, const SecretColumn& column, const QString& objectName,
                              const QString& procedureName) {
    try {
        return revealSecret(stored, column);
    } catch (...) {
        // Kept aside so that a failure being handled by the caller is not lost.
        const ErrObject outer = Err;
        Err.setFrom(std::current_exception());
        ErrorHandler(objectName, procedureName);
        Err = outer;
        return {};
    }
}

}  // namespace kavrol
