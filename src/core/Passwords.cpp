#include "core/Passwords.h"

#include <openssl/evp.h>

#include <QRandomGenerator>
#include <QStringList>

#include "platform/RuntimeError.h"

namespace kavrol {

namespace {
const QString kScheme = QStringLiteral("pbkdf2-sha256");
constexpr int kRounds = 600000;
constexpr int kKeyLength = 32;

// OpenSSL's PBKDF2, several times as fast as Qt's: a login at 600,000 rounds stays short.
QByteArray derive(const QString& password, const QByteArray& salt, int rounds) {
    const QByteArray pass = password.toUtf8();
    QByteArray key(kKeyLength, Qt::Uninitialized);
    if (PKCS5_PBKDF2_HMAC(pass.constData(), static_cast<int>(pass.size()),
                          reinterpret_cast<const unsigned char*>(salt.constData()), static_cast<int>(salt.size()),
                          rounds, EVP_sha256(), kKeyLength, reinterpret_cast<unsigned char*>(key.data())) != 1)
        raiseError(5, QStringLiteral("Kavrol"), QStringLiteral("The password could not be hashed"));
    return key;
}

bool sameBytes(const QByteArray& a, const QByteArray& b) {
    if (a.size() != b.size()) return false;
    unsigned char diff = 0;
    for (int i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

// The rounds of a stored hash; 0 when the value is no well-formed hash.
int roundsOf(const QString& stored) {
    if (!isPasswordHash(stored)) return 0;
    const QStringList parts = stored.split(QLatin1Char('$'));
    if (parts.size() != 4) return 0;
    return qMax(0, parts[1].toInt());
}
}  // namespace

bool isPasswordHash(const QString& stored) { return stored.startsWith(kScheme + QLatin1Char('$')); }

QString hashPassword(const QString& password) {
    QByteArray salt(16, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()), salt.size() / 4);
    return QStringList{kScheme, QString::number(kRounds), QString::fromLatin1(salt.toBase64()),
                       QString::fromLatin1(derive(password, salt, kRounds).toBase64())}
        .join(QLatin1Char('$'));
}

bool verifyPassword(const QString& stored, const QString& typed) {
    if (!isPasswordHash(stored)) return sameBytes(stored.toUtf8(), typed.toUtf8());
    const int rounds = roundsOf(stored);
    if (rounds <= 0) return false;
    const QStringList parts = stored.split(QLatin1Char('$'));
    const QByteArray salt = QByteArray::fromBase64(parts[2].toLatin1());
    const QByteArray expected = QByteArray::fromBase64(parts[3].toLatin1());
    return sameBytes(derive(typed, salt, rounds), expected);
}

bool passwordNeedsRehash(const QString& stored) { return !isPasswordHash(stored) || roundsOf(stored) < kRounds; }

}  // namespace kavrol
