#pragma once
// Passwords are kept as salted PBKDF2 hashes, never in clear. A stored value that is not such a hash
// (an empty or Null password, or one written before hashing) is compared as it stands.
#include <QString>

namespace kavrol {

QString hashPassword(const QString& password);
bool verifyPassword(const QString& stored, const QString& typed);
bool isPasswordHash(const QString& stored);

}  // namespace kavrol
