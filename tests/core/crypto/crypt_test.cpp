/*
 * Checks the text cipher, and the base64 and MD5 helpers beside it, against fixed results and at
 * their edges. Key, vector and cipher text are all passed as base64; the cipher pads the plain
 * text to 32-byte blocks and throws CryptError on input that it can't use. Most tests share one
 * key and vector, so the same text gives the same cipher text each time. The padding test instead
 * alters the vector to steer what a fixed cipher text deciphers to.
 */
#include "core/crypto/crypt.h"

#include <gtest/gtest.h>

#include <string>

#include "core/crypto/base64.h"
#include "core/crypto/md5.h"

namespace core {
namespace {

// Bytes 0..31 and 32..63, the key and vector that a second, independent cipher was checked against.
constexpr const char* KEY = "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8=";
constexpr const char* IV = "ICEiIyQlJicoKSorLC0uLzAxMjM0NTY3ODk6Ozw9Pj8=";

// Each direction is compared with a stored text, because a round trip alone would also pass if
// both directions shared the same mistake.
TEST(Crypt, MatchesTheServersCipherOnKnownTexts) {
    const struct {
        const char* plain;
        const char* cipher;
    } cases[] = {
        {"", "Yj0r1Mo3ltw9Auzy83+2N/09pYUJzrtnq5JlsE21Hn0="},
        {R"({"lot":"GooglePlay_gold_5","transactionID":"t-1","platform":"GooglePlay"})",
         "T8bKR2M+V012GghSTAqRhAwmjkm5j70DEYCqP5nCWrtyDHdKmXwMXHDtDAciVMTa2Wqxw3B4KQVD/"
         "VeKMBfM7fAeO2BqxuXb81npnVKadkLZrZdZVn3L9681qSPTimBw"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plain);
        EXPECT_EQ(Crypt::EncryptPHP(c.plain, KEY, IV), c.cipher);
        EXPECT_EQ(Crypt::DecryptPHP(c.cipher, KEY, IV), c.plain);
    }
}

// Padding adds 1 to 32 bytes. A text of 31 bytes takes one and fills a block, while 32 bytes take
// 32 more and make 64, so the padding can always be told from the text. Base64 turns each started
// group of 3 bytes into 4 characters: 32 bytes give 44, 64 give 88 and 96 give 128.
TEST(Crypt, PadsToWholeBlocksWithAFullBlockWhenTheTextFillsItsLast) {
    const struct {
        std::size_t length, blocks, base64Chars;
    } cases[] = {{0, 1, 44}, {1, 1, 44}, {31, 1, 44}, {32, 2, 88}, {33, 2, 88}, {63, 2, 88}, {64, 3, 128}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        const std::string plain(c.length, 'x');
        const std::string cipher = Crypt::EncryptPHP(plain, KEY, IV);
        EXPECT_EQ(cipher.size(), c.base64Chars);
        EXPECT_EQ(Base64Decode(cipher)->size(), 32 * c.blocks);
        EXPECT_EQ(Crypt::DecryptPHP(cipher, KEY, IV), plain);
    }
}

TEST(Crypt, RoundTripsEveryAsciiCharacterAndIsDeterministic) {
    std::string all;
    // The loop starts at the null character, so the text has to be handled by its length and not
    // up to a terminator.
    for (int c = 0; c < 128; ++c)
        all += static_cast<char>(c);
    const std::string cipher = Crypt::EncryptPHP(all, KEY, IV);
    EXPECT_EQ(Crypt::EncryptPHP(all, KEY, IV), cipher);
    EXPECT_EQ(Crypt::DecryptPHP(cipher, KEY, IV), all);
}

// Characters are counted, not bytes: the first three take 2, 3 and 4 bytes and each gives one
// mark, as does the stray byte at the end.
TEST(Crypt, EnciphersEachCharacterOutsideAsciiAsOneQuestionMark) {
    // Cyrillic (two bytes), a three-byte symbol, a four-byte emoji and a stray continuation byte.
    const std::string plain = "gold \xD0\x97\xE2\x82\xAC\xF0\x9F\x98\x80!\x80";
    // The expected text is written in two pieces since two question marks and an exclamation mark
    // in a row form a trigraph, which some compiler modes turn into a vertical bar.
    EXPECT_EQ(Crypt::DecryptPHP(Crypt::EncryptPHP(plain, KEY, IV), KEY, IV),
              "gold ???"
              "!?");
    // The replacement happens before enciphering, so the original character can't be recovered
    // from the cipher text.
    EXPECT_EQ(Crypt::EncryptPHP("\xD0\x97", KEY, IV), Crypt::EncryptPHP("?", KEY, IV));
}

TEST(Crypt, RejectsKeysAndVectorsThatAreNotThirtyTwoBytesOfBase64) {
    // The 16 and 33 bytes are well-formed base64, so only a check of the decoded length can refuse
    // them.
    const std::string shortKey = Base64Encode(std::vector<std::uint8_t>(16, 1));
    const std::string longKey = Base64Encode(std::vector<std::uint8_t>(33, 1));
    for (const std::string& bad : {std::string("not base64!"), std::string(), shortKey, longKey}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(Crypt::EncryptPHP("x", bad, IV), CryptError);
        EXPECT_THROW(Crypt::EncryptPHP("x", KEY, bad), CryptError);
        EXPECT_THROW(Crypt::DecryptPHP("Yj0r1Mo3ltw9Auzy83+2N/09pYUJzrtnq5JlsE21Hn0=", bad, IV), CryptError);
        EXPECT_THROW(Crypt::DecryptPHP("Yj0r1Mo3ltw9Auzy83+2N/09pYUJzrtnq5JlsE21Hn0=", KEY, bad), CryptError);
    }
}

TEST(Crypt, RejectsCipherTextThatIsNotBase64OrNotWholeBlocks) {
    const std::string cases[] = {
        "",
        "Yj0r1Mo3ltw9Auzy83+2N/09pYUJzrtnq5JlsE21Hn0",   // a character short of base64
        "Yj0r1Mo3ltw9Auzy83+2N/09pYUJzrtnq5JlsE21H*0=",  // outside the alphabet
        Base64Encode(std::vector<std::uint8_t>(31, 0)),  // not a whole block
        Base64Encode(std::vector<std::uint8_t>(48, 0)),
    };
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(Crypt::DecryptPHP(bad, KEY, IV), CryptError);
    }
}

TEST(Crypt, RejectsPaddingThatIsNotOneTo32BytesOfItsOwnLength) {
    // The empty text deciphers to 32 bytes of 32. Flipping bits of the vector flips the same bits of that
    // block, which makes exactly chosen paddings.
    const std::string emptyText = "Yj0r1Mo3ltw9Auzy83+2N/09pYUJzrtnq5JlsE21Hn0=";
    const struct {
        std::size_t at;
        std::uint8_t becomes;
        bool valid;
    } cases[] = {
        {31, 0x00, false},  // zero length
        {31, 0x21, false},  // longer than a block
        {0, 0x21, false},   // one byte of the claimed 32 differs
        {31, 0x01, true},   // one byte of padding: 31 spaces of text
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.at);
        auto iv = *Base64Decode(IV);
        // The deciphered block is XORed with the vector, so a change in the vector passes straight
        // into the text. The byte there is 32, and 32 ^ (32 ^ becomes) leaves becomes: for 0x01
        // the mask is 0x21, and 0x20 ^ 0x21 is 0x01.
        iv[c.at] ^= static_cast<std::uint8_t>(32 ^ c.becomes);
        const std::string tampered = Base64Encode(iv);
        // In the valid case only the last byte is cut off as padding; the other 31 keep the value
        // 32, which is a space in ASCII.
        if (c.valid)
            EXPECT_EQ(Crypt::DecryptPHP(emptyText, KEY, tampered), std::string(31, ' '));
        else
            EXPECT_THROW(Crypt::DecryptPHP(emptyText, KEY, tampered), CryptError);
    }
}

TEST(Crypt, GeneratesFreshThirtyTwoByteKeysAndVectorsThatWork) {
    std::string key, iv, otherKey, otherIv;
    Crypt::GenerateKeyIV(key, iv);
    Crypt::GenerateKeyIV(otherKey, otherIv);
    EXPECT_EQ(key.size(), 44u);
    EXPECT_EQ(Base64Decode(iv)->size(), 32u);
    EXPECT_NE(key, iv);
    EXPECT_NE(key, otherKey);
    EXPECT_EQ(Crypt::DecryptPHP(Crypt::EncryptPHP("{\"a\":1}", key, iv), key, iv), "{\"a\":1}");
}

// The refused texts have missing, surplus or misplaced padding, the URL-safe characters '-' and
// '_', or a line break. An accepted text must also encode back to itself.
TEST(Base64, DecodesOnlyTheStandardPaddedAlphabet) {
    const struct {
        const char* text;
        bool valid;
        std::size_t bytes;
    } cases[] = {{"", true, 0},      {"QQ==", true, 1},    {"QUI=", true, 2},  {"QUJD", true, 3},
                 {"QQ=", false, 0},  {"Q===", false, 0},   {"QQ=A", false, 0}, {"QU-D", false, 0},
                 {"QU_D", false, 0}, {"QUJD\n", false, 0}, {"====", false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto decoded = Base64Decode(c.text);
        // Has to be an ASSERT: a valid case goes on to dereference the result.
        ASSERT_EQ(decoded.has_value(), c.valid);
        if (c.valid) {
            EXPECT_EQ(decoded->size(), c.bytes);
            EXPECT_EQ(Base64Encode(*decoded), c.text);
        }
    }
}

TEST(Md5, GivesLowerCaseHexWithLeadingZeros) {
    EXPECT_EQ(GetHashMd5(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(GetHashMd5("The quick brown fox jumps over the lazy dog"), "9e107d9d372bb6826bd81d3542a419d6");
    // The first byte of this digest is 0x0c, so printing bytes without a leading zero would
    // shorten the text.
    EXPECT_EQ(GetHashMd5("a"), "0cc175b9c0f1b6a831c399e269772661");
}

}  // namespace
}  // namespace core
