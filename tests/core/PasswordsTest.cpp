#include <gtest/gtest.h>

#include "core/Passwords.h"

namespace kavrol {
namespace {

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

TEST(Passwords, ValuesThatAreNoHashCompareAsTheyStand) {
    EXPECT_TRUE(verifyPassword("", ""));
    EXPECT_FALSE(verifyPassword("", "x"));
    EXPECT_TRUE(verifyPassword("old", "old"));
    EXPECT_FALSE(verifyPassword("old", "old "));
    EXPECT_FALSE(verifyPassword("pbkdf2-sha256$0$$", ""));
}

}  // namespace
}  // namespace kavrol
