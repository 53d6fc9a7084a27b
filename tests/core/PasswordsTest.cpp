#include <gtest/gtest.h>

#include <QStringList>

#include "core/Passwords.h"

namespace kavrol {
namespace {

// "Secret" as hashed before the rounds were raised (120,000 rounds).
const QString kOldHash =
    QStringLiteral("pbkdf2-sha256$120000$obLD1OX2BxgpOktcbX6PkA==$jtYRH1pr0bPiN+Po16tVl2Bl2AxdWgaf7zpFdNiLbYg=");

TEST(Passwords, HashesAreSaltedAndVerify) {
    const QString a = hashPassword("s3cret"), b = hashPassword("s3cret");
    EXPECT_NE(a, b);
    EXPECT_FALSE(a.contains("s3cret"));
    EXPECT_TRUE(isPasswordHash(a));
    EXPECT_TRUE(verifyPassword(a, "s3cret"));
    EXPECT_FALSE(verifyPassword(a, "S3cret"));
    EXPECT_FALSE(verifyPassword(a, ""));
    EXPECT_TRUE(verifyPassword(hashPassword(""), ""));
}

TEST(Passwords, NewHashesTake600000RoundsAndOlderOnesStillVerify) {
    const QString fresh = hashPassword("s3cret");
    EXPECT_EQ(fresh.split('$').value(1), "600000");
    EXPECT_FALSE(passwordNeedsRehash(fresh));
    EXPECT_TRUE(verifyPassword(kOldHash, "Secret"));
    EXPECT_FALSE(verifyPassword(kOldHash, "secret"));
    EXPECT_TRUE(passwordNeedsRehash(kOldHash));
    for (const char* clear : {"", "Secret"}) EXPECT_TRUE(passwordNeedsRehash(clear)) << clear;
}

TEST(Passwords, ValuesThatAreNoHashCompareAsTheyStand) {
    EXPECT_TRUE(verifyPassword("", ""));
    EXPECT_FALSE(verifyPassword("", "x"));
    EXPECT_TRUE(verifyPassword("old", "old"));
    EXPECT_FALSE(verifyPassword("old", "old "));
    EXPECT_FALSE(verifyPassword("pbkdf2-sha256$0$$", ""));
}

}  // namespace
}  // namespace kavrol
