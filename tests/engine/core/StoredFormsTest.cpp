/*
 * Checks the stored forms of enciphered text and of times against fixed expected values, and that
 * both read back to what was written.
 */
#include <cstdlib>

#include "engine/core/Cipher.h"
#include "engine/core/DateTime.h"
#include "support/Expect.h"

namespace qm::test {

TEST(Cipher, MatchesThePublishedVectorAndPadsWholeBlocks) {
    // FIPS 197, appendix C.3.
    std::string key;
    std::string block;
    for (int i = 0; i < 32; ++i) key += static_cast<char>(i);
    for (int i = 0; i < 16; ++i) block += static_cast<char>(i * 0x11);
    const std::string enciphered = Cipher::Encrypt(block, key);
    // A block that is already full gets a whole block of padding, so 16 bytes become 32.
    ASSERT_EQ(enciphered.size(), 32u);
    EXPECT_EQ(Cipher::ToBase64(enciphered.substr(0, 16)), "jqK3ylFnRb/q/EmQS0lgiQ==");
    EXPECT_EQ(Cipher::Decrypt(Cipher::FromBase64(Cipher::ToBase64(enciphered) + "\n"), key), block);
    EXPECT_THROW(Cipher::FromBase64("not base64!!"), std::runtime_error);
}

TEST(DateTime, ReadsEveryStoredFormAndWritesLocalTime) {
    // In this notation the sign is reversed: -5:30 means ahead of UTC by that much.
    setenv("TZ", "<+0530>-5:30", 1);
    tzset();
    // For the first case, 23:30 at +08:00 is 15:30 UTC and so 21:00 here, and the seventh decimal
    // is cut off. A time without an offset counts as local.
    const std::pair<const char*, const char*> cases[] = {
        {"2026-03-01T23:30:00.1234567+08:00", "2026-03-01T21:00:00.123456+05:30"},
        {"2026-12-31T20:00:00Z", "2027-01-01T01:30:00+05:30"},
        {"2026-06-01T12:00:00.5", "2026-06-01T12:00:00.500000+05:30"},
        {"2026-06-01T00:00:00-03:30", "2026-06-01T09:00:00+05:30"},
        {"0001-01-01T00:00:00", "0001-01-01T00:00:00"},
    };
    for (const auto& [stored, written] : cases) {
        const DateTime time = DateTime::Parse(stored).value();
        EXPECT_EQ(time.ToString(), written);
        EXPECT_EQ(DateTime::Parse(written), time);
    }
    for (const char* wrong : {"", "2026-02-30T00:00:00", "2026-01-01T00:00:00+1"})
        EXPECT_FALSE(DateTime::Parse(wrong)) << wrong;
    // The zone belongs to the whole process, so it is reset for later tests.
    unsetenv("TZ");
    tzset();
}

}  // namespace qm::test
