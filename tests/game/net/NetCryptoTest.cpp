/*
 * Checks the NetCrypto cipher, MD5 and CRC-16 functions against known answers, and checks where
 * the cipher's default key and IV come from. NetCryptoTest configures the cipher directly and
 * collects error log lines, while CipherSourceTest leaves it unconfigured so that the first
 * encryption loads the settings file, the environment and the key provider. Cipher configuration,
 * provider key and environment variables belong to the whole process, so both fixtures put them in
 * a known state before a test and reset them after it. The digest and parser tests need no
 * configuration and use no fixture.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "framework/CipherKeyProvider.h"
#include "net/CipherConfig.h"
#include "net/NetCrypto.h"

namespace {

// The test values of data/config/cipher.json; the expected texts below come from
//   printf %s "<text>" | openssl enc -aes-256-cbc -K <hex of key> -iv <iv> -base64 -A
const std::string kKey = "0123456789abcdefghijklmnopqrstuv";
// 32 hex digits give the 16 bytes of one AES block. SetUp dereferences the parsed result
// unchecked, so this text must stay valid hex.
const std::string kIvHex = "a1b2c3d4e5f60718293a4b5c6d7e8f90";

class NetCryptoTest : public ::testing::Test {
protected:
    void SetUp() override {
        NetCrypto::Configure(kKey, *CipherConfig::ParseHex(kIvHex));
        // The callback writes into this fixture, so TearDown has to unsubscribe it before the
        // object is destroyed.
        logId_ = engine::Log::Subscribe([this](const engine::LogMessage& m) {
            if (m.level == engine::LogLevel::Error) errors_.push_back(m.text);
        });
    }
    void TearDown() override {
        engine::Log::Unsubscribe(logId_);
        NetCrypto::ResetConfiguration();
    }
    std::vector<std::string> errors_;
    int logId_ = 0;
};

// Fixed texts can be expected because key and IV are the same for each call, so equal input gives
// equal cipher text.
TEST_F(NetCryptoTest, MatchesOpensslKnownAnswers) {
    struct Case {
        std::string plain;
        std::string cipher;
    };
    const std::vector<Case> cases = {
        {"", "RBCxl6HcRxHLTqzeFG91OA=="},
        {"hello", "mjIfNL9AEDXPr2RBi72Ldg=="},
        {"Player data: 1000 gold", "OvIrvoTiSldzgWu8lNf4+ROIsR7GEyYoRg4qNGZEZXk="},
        {"한글 テキスト ✓", "1f6KJ+sqXQbZbinG2AuIH275UuwmHRDje2rpus7XYsA="},
        {"0123456789abcdef", "Sqppfxn1jjb4ZF0NFG96uQVIyDmFtCiLujgpn8WdZrY="},  // a full block pads a whole block
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plain);
        EXPECT_EQ(NetCrypto::EncryptString(c.plain), c.cipher);
        EXPECT_EQ(NetCrypto::DecryptString(c.cipher), c.plain);
        // The same text with an explicit key equal to the default gives the same cipher text.
        EXPECT_EQ(NetCrypto::EncryptString(c.plain, false, kKey), c.cipher);
    }
    // Even empty text is padded to one 16-byte block, and base64 turns 16 bytes into 24
    // characters.
    EXPECT_EQ(NetCrypto::EncryptString("").value().size(), 24u);
    EXPECT_TRUE(errors_.empty());
}

TEST_F(NetCryptoTest, ExplicitKeyIsUsedAndNullPassesThrough) {
    const std::string other = "zyxwvutsrqponmlkjihgfedcba987654";
    const auto withOther = NetCrypto::EncryptString("hello", false, other);
    ASSERT_TRUE(withOther);
    EXPECT_NE(*withOther, "mjIfNL9AEDXPr2RBi72Ldg==");
    EXPECT_EQ(NetCrypto::DecryptString(*withOther, false, other), "hello");
    // A missing text stays missing in both directions, unlike an empty text, which encrypts to a
    // padding block.
    EXPECT_EQ(NetCrypto::EncryptString(std::nullopt), std::nullopt);
    EXPECT_EQ(NetCrypto::DecryptString(std::nullopt), std::nullopt);
}

// Each failing decryption returns no value and logs exactly one error. The inputs are fixed, so
// results repeat; another wrong key could by chance leave padding that reads, and would then not
// suit this table.
TEST_F(NetCryptoTest, BadInputFailsCleanlyWithAnErrorLine) {
    const std::string goodCipher = "OvIrvoTiSldzgWu8lNf4+ROIsR7GEyYoRg4qNGZEZXk=";
    struct Case {
        std::string name;
        std::string text;
        std::string key;
    };
    const std::vector<Case> cases = {
        {"not base64", "this is not base64!", ""},
        {"base64 of a partial block", "aGVsbG8=", ""},
        // The last block altered: the padding no longer reads.
        {"bad padding", "OvIrvoTiSldzgWu8lNf4+ROIsR7GEyYoRg4qNGZEZXo=", ""},
        {"wrong key", goodCipher, "zyxwvutsrqponmlkjihgfedcba987654"},
        {"key of the wrong length", goodCipher, "short"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, otherwise the count of one would include the lines of earlier
        // cases.
        errors_.clear();
        EXPECT_EQ(NetCrypto::DecryptString(c.text, false, c.key), std::nullopt);
        EXPECT_EQ(errors_.size(), 1u);
        for (const std::string& e : errors_) EXPECT_EQ(e.find(kKey), std::string::npos) << "key leaked into the log";
    }
    EXPECT_EQ(NetCrypto::EncryptString("x", false, "short"), std::nullopt);
}

TEST_F(NetCryptoTest, WithoutConfigurationNothingIsEncrypted) {
    // Replaces the configuration made in SetUp. Both directions must then return no value rather
    // than hand the text through unchanged.
    NetCrypto::Configure("", {});
    EXPECT_EQ(NetCrypto::EncryptString("hello"), std::nullopt);
    EXPECT_EQ(NetCrypto::DecryptString("mjIfNL9AEDXPr2RBi72Ldg=="), std::nullopt);
}

// The digest is taken over characters, not UTF-8 bytes: the two bytes C3 A9 are one character and
// so count as a single '?', not two.
TEST(NetCryptoDigest, Md5HexIsUpperCaseAscii) {
    EXPECT_EQ(NetCrypto::Md5Hex(""), "D41D8CD98F00B204E9800998ECF8427E");
    EXPECT_EQ(NetCrypto::Md5Hex("hello"), "5D41402ABC4B2A76B9719D911017C592");
    // Characters outside ASCII count as '?': "é" hashes like "?".
    EXPECT_EQ(NetCrypto::Md5Hex("\xC3\xA9"), NetCrypto::Md5Hex("?"));
}

TEST(NetCryptoDigest, Crc16IsKermit) {
    const std::string check = "123456789";
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(check.data());
    EXPECT_EQ(NetCrypto::Crc16(bytes, check.size()), 0x2189);
    EXPECT_EQ(NetCrypto::Crc16(bytes, 0), 0);
    std::uint8_t nibbles[4] = {};
    // The checksum is split with the high nibble first: 0x2189 becomes 2, 1, 8, 9.
    NetCrypto::SplitNibbles(nibbles, bytes, check.size());
    EXPECT_EQ(std::vector<std::uint8_t>(nibbles, nibbles + 4), (std::vector<std::uint8_t>{0x2, 0x1, 0x8, 0x9}));
    // The nibbles are stored as raw values, not digits, and zeros fill the text to nine
    // characters. The explicit length is needed because a plain literal would end at its first
    // zero.
    EXPECT_EQ(NetCrypto::ChecksumText(check, 9), std::string("\x02\x01\x08\x09\0\0\0\0\0", 9));
}

// The default key and IV as start-up finds them: the settings file, the environment over it, and
// the key provider.
class CipherSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Drops the configuration a previous test left, so that the next encryption has to load it
        // again.
        NetCrypto::ResetConfiguration();
        CipherKeyProvider::SetDefaultKey("");
        ::setenv("OSTRA79_CIPHER_FILE", (std::string(OSTRA_SOURCE_DIR) + "/data/config/cipher.json").c_str(), 1);
        ::unsetenv("OSTRA79_CIPHER_KEY");
        ::unsetenv("OSTRA79_CIPHER_IV");
    }
    void TearDown() override {
        ::unsetenv("OSTRA79_CIPHER_FILE");
        ::unsetenv("OSTRA79_CIPHER_KEY");
        ::unsetenv("OSTRA79_CIPHER_IV");
        CipherKeyProvider::SetDefaultKey("");
        NetCrypto::ResetConfiguration();
    }
};

TEST_F(CipherSourceTest, SettingsFileFeedsTheKeyProvider) {
    // This call must come first: it triggers the load that hands the file's key to the provider,
    // which SetUp had emptied.
    EXPECT_EQ(NetCrypto::EncryptString("hello"), "mjIfNL9AEDXPr2RBi72Ldg==");
    EXPECT_EQ(CipherKeyProvider::GetDefaultKey(), kKey);
}

TEST_F(CipherSourceTest, KeyProviderAndEnvironmentTakePrecedence) {
    const std::string other = "zyxwvutsrqponmlkjihgfedcba987654";
    // Set before the first encryption, the provider's key wins over the one in the settings file.
    CipherKeyProvider::SetDefaultKey(other);
    EXPECT_EQ(NetCrypto::EncryptString("hello"), NetCrypto::EncryptString("hello", false, other));
    EXPECT_NE(NetCrypto::EncryptString("hello"), "mjIfNL9AEDXPr2RBi72Ldg==");

    // The reset forces a new load under the changed environment. With the provider emptied the key
    // comes from the file again, so just the IV differs.
    NetCrypto::ResetConfiguration();
    CipherKeyProvider::SetDefaultKey("");
    ::setenv("OSTRA79_CIPHER_IV", "000102030405060708090a0b0c0d0e0f", 1);
    const auto withEnvIv = NetCrypto::EncryptString("hello");
    ASSERT_TRUE(withEnvIv);
    EXPECT_NE(*withEnvIv, "mjIfNL9AEDXPr2RBi72Ldg==");
    EXPECT_EQ(NetCrypto::DecryptString(*withEnvIv), "hello");

    NetCrypto::ResetConfiguration();
    ::setenv("OSTRA79_CIPHER_IV", "not hex", 1);  // a malformed setting gives no cipher at all
    EXPECT_EQ(NetCrypto::EncryptString("hello"), std::nullopt);
}

// A first use before the settings can be found (their folder not known yet) must not keep the
// cipher without a key for the rest of the run.
TEST_F(CipherSourceTest, KeySuppliedAfterAFailedFirstLoadIsUsed) {
    // Copied into a string at once, since the setenv below may invalidate the pointer getenv
    // returned. SetUp has set the variable, so it is not null.
    const std::string settings = ::getenv("OSTRA79_CIPHER_FILE");
    ::setenv("OSTRA79_CIPHER_FILE", (settings + ".absent").c_str(), 1);
    EXPECT_EQ(NetCrypto::EncryptString("hello"), std::nullopt);

    const std::string other = "zyxwvutsrqponmlkjihgfedcba987654";
    CipherKeyProvider::SetDefaultKey(other);
    ::setenv("OSTRA79_CIPHER_FILE", settings.c_str(), 1);
    // The key now comes from the provider and the IV from the file that can be found again, with
    // no reset in between.
    const auto encrypted = NetCrypto::EncryptString("hello");
    ASSERT_TRUE(encrypted);
    EXPECT_EQ(encrypted, NetCrypto::EncryptString("hello", false, other));
    EXPECT_EQ(NetCrypto::DecryptString(*encrypted), "hello");
}

TEST(CipherConfigTest, ReadsTheCommittedTestValues) {
    const auto settings = CipherConfig::ReadFile(std::string(OSTRA_SOURCE_DIR) + "/data/config/cipher.json");
    ASSERT_TRUE(settings);
    // Ties the committed file to the constants above: changing one without the other fails here.
    EXPECT_EQ(settings->Key, kKey);
    EXPECT_EQ(settings->Iv, *CipherConfig::ParseHex(kIvHex));
    // An odd number of digits is refused, and so are characters that are not hex digits.
    EXPECT_FALSE(CipherConfig::ParseHex("abc"));
    EXPECT_FALSE(CipherConfig::ParseHex("zz"));
}

}  // namespace
