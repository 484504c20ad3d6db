/*
 * Checks AES-256-CBC, MD5 and Base64 against known values, round trips and malformed input. The
 * AES calls and the Base64 decoder return an optional value: tests of success compare it directly
 * with the expected bytes, so an empty result fails them, while tests of bad input require it to
 * be empty.
 */
#include "engine/crypto/Crypto.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

Bytes Repeat(std::uint8_t v, std::size_t n) { return Bytes(n, v); }

// Reads two digits per byte. Testing i + 1 against the size drops an odd last digit and lets empty
// input give no bytes.
Bytes FromHex(std::string_view hex) {
    Bytes out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return out;
}

TEST(Crypto, AesKnownVectorAndRoundTrip) {
    // NIST SP 800-38A F.2.5, first block, followed by the PKCS#7 padding block.
    Bytes key = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    Bytes iv = FromHex("000102030405060708090a0b0c0d0e0f");
    Bytes plain = FromHex("6bc1bee22e409f96e93d7e117393172a");
    auto cipher = Crypto::Aes256CbcEncrypt(plain, key, iv);
    ASSERT_TRUE(cipher);
    // The plaintext fills one block exactly, so padding adds a whole second block. Only the first
    // is compared with the published vector.
    ASSERT_EQ(cipher->size(), 32u);
    EXPECT_EQ(Bytes(cipher->begin(), cipher->begin() + 16), FromHex("f58c4c04d6e5f1ba779eabfb5f7bfbd6"));
    EXPECT_EQ(Crypto::Aes256CbcDecrypt(*cipher, key, iv), plain);

    for (std::size_t n : {0u, 1u, 15u, 16u, 17u, 1000u}) {
        Bytes p = Repeat(static_cast<std::uint8_t>(n), n);
        auto c = Crypto::Aes256CbcEncrypt(p, key, iv);
        ASSERT_TRUE(c);
        // Padding adds 1 to 16 bytes, never none: 0 and 15 bytes give 16, 16 and 17 give 32, and
        // 1000 gives 1008.
        EXPECT_EQ(c->size(), (n / 16 + 1) * 16);
        EXPECT_EQ(Crypto::Aes256CbcDecrypt(*c, key, iv), p) << n;
    }
}

TEST(Crypto, AesFailuresAreReported) {
    Bytes key = Repeat(1, 32), iv = Repeat(2, 16);
    auto c = Crypto::Aes256CbcEncrypt(Crypto::ToBytes("secret payload"), key, iv);
    ASSERT_TRUE(c);
    EXPECT_FALSE(Crypto::Aes256CbcEncrypt({1, 2}, Repeat(1, 16), iv));  // key too short
    EXPECT_FALSE(Crypto::Aes256CbcEncrypt({1, 2}, key, Repeat(0, 8)));  // IV too short
    EXPECT_FALSE(Crypto::Aes256CbcDecrypt(Bytes(c->begin(), c->end() - 1), key, iv));  // truncated
    // Even an empty plaintext encrypts to one block, so empty ciphertext cannot be valid.
    EXPECT_FALSE(Crypto::Aes256CbcDecrypt({}, key, iv));
    // A wrong key almost always breaks the padding; over many keys, none may decode to the original.
    int undetected = 0;
    for (int k = 0; k < 64; ++k) {
        // The key bytes run from 100 to 163 and never equal the real key's 1. A wrong key may by
        // chance leave valid padding, so a decoded value is accepted as long as it is not the
        // original.
        auto d = Crypto::Aes256CbcDecrypt(*c, Repeat(static_cast<std::uint8_t>(100 + k), 32), iv);
        if (d && *d == Crypto::ToBytes("secret payload")) ++undetected;
    }
    EXPECT_EQ(undetected, 0);
}

TEST(Crypto, Md5) {
    EXPECT_EQ(Crypto::Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Crypto::Md5Hex("The quick brown fox jumps over the lazy dog"), "9e107d9d372bb6826bd81d3542a419d6");
}

TEST(Crypto, Base64) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (auto [plain, encoded] : cases) {
        EXPECT_EQ(Crypto::Base64Encode(std::string_view(plain)), encoded);
        EXPECT_EQ(Crypto::Base64Decode(encoded), Crypto::ToBytes(plain));
    }
    Bytes all;
    for (int i = 0; i < 256; ++i) all.push_back(static_cast<std::uint8_t>(i));
    EXPECT_EQ(Crypto::Base64Decode(Crypto::Base64Encode(all)), all);
    // These cover missing or misplaced padding, characters outside the alphabet, including the URL
    // variant's, and "Zh==", whose unused low bits are not zero; the accepted spelling of that
    // byte is "Zg==".
    for (const char* bad : {"Zg=", "Zg", "Z===", "Zm9v!A==", "Zh==", "=Zg=", "Zm9=Zm9v", "Zm9\x01", "Zm9v-_=="})
        EXPECT_FALSE(Crypto::Base64Decode(bad)) << bad;
    // White space carries no data: wrapped lines, a closing line break, spaces between groups.
    for (const char* spaced : {"Zm9v\nYmFy", "Zm9vYmFy\r\n", " Zm9v YmFy ", "Zm\t9v\r\nYm\fFy\v", "\nZm9vYmFy\n\n"})
        EXPECT_EQ(Crypto::Base64Decode(spaced), Crypto::ToBytes("foobar")) << testing::PrintToString(spaced);
    EXPECT_EQ(Crypto::Base64Decode("Zm9vYg\n=="), Crypto::ToBytes("foob"));
    // White space alone decodes to a present but empty value, which differs from a failure.
    EXPECT_EQ(Crypto::Base64Decode(" \r\n"), Bytes{});
}

}  // namespace
}  // namespace engine
