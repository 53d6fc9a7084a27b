#pragma once
// Passwords are kept as salted PBKDF2 hashes, never in clear: "pbkdf2-sha256$<rounds>$<salt>$<key>".
// A stored value that is not such a hash (an empty or Null password, or one written before hashing) is
// compared as it stands. A hash of fewer rounds than new hashes take still verifies; the login writes the
// password again at today's rounds (passwordNeedsRehash).
#include <QString>

namespace kavrol {

QString hashPassword(const QString& password);
bool verifyPassword(const QString& stored, const QString& typed);
bool isPasswordHash(const QString& stored);
// Whether a stored value that verified should be hashed again: it is no hash, or one of fewer rounds.
bool passwordNeedsRehash(const QString& stored);

}  // namespace kavrol
