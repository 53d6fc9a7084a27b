#pragma once
// Passwords the system hands on in clear (the SMS gateway's, the mail server's) are stored protected:
// AES-256-GCM under the installation's key, as "aes256gcm$<nonce>$<cipher text and tag>" (base64), the
// column's name bound in, so that one column's value does not open as another's. Every counter sharing a
// data file needs the same key: KAVROL_SECRET_KEY, else Kavrol.ini [Secrets] Key (32 bytes in base64).
// A counter makes a key of its own, and writes it to Kavrol.ini, only while the data file holds no
// protected password yet. A stored value without the marker is a plain password of an older data file:
// it is read as it stands.
#include <QString>

namespace kavrol {

// A column that holds a protected password.
struct SecretColumn {
    const char* table;
    const char* column;
    QString name() const;
};

inline constexpr SecretColumn kSmsPasswordColumn{"SMSSETTINGS", "SMSPassword"};
inline constexpr SecretColumn kSmtpPasswordColumn{"EMAILSETTINGS", "SMTPPassword"};

bool isProtectedSecret(const QString& stored);

// The stored form of a password for the column. Raises when this counter has no key, or a key that does
// not open a protected password the data file already holds: a password is never stored under a key the
// other counters do not have.
QString protectSecret(const QString& clear, const SecretColumn& column);

// The clear password of a stored value: a plain value as it stands, a protected one opened with this
// counter's key. Raises when it does not open (no key, another key, a damaged value).
QString revealSecret(const QString& stored, const SecretColumn& column);

// revealSecret, with a value that does not open logged under the object's and procedure's names and
// taken as missing (empty).
QString revealSecretOrMissing(const QString& stored, const SecretColumn& column, const QString& objectName,
                              const QString& procedureName);

}  // namespace kavrol
