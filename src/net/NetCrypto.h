#pragma once
// The one string cipher of the game and a few digests. AES-256-CBC with PKCS#7 padding over the
// text's UTF-8 bytes, Base64 (standard alphabet, padded) outside. The IV is fixed by configuration,
// so equal texts encrypt equally. Keys never reach the log.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class NetCrypto {
public:
    // Installs the default key when none is set yet: the key provider's, else the configured one
    // (CipherConfig), which is then handed to the provider. The IV always comes from CipherConfig.
    static void EnsureDefaultKey();

    // Null in, null out; failOnNull only adds an error line for a null text. An empty key selects the
    // default key. Any failure (no key, a key that is not 32 bytes) gives nothing, with an error line.
    static std::optional<std::string> EncryptString(std::optional<std::string_view> text, bool failOnNull = false,
                                                    std::string_view key = {});
    // Nothing, with an error line, when the text is not Base64, the padding is wrong, the key does
    // not fit or the result is not UTF-8 text.
    static std::optional<std::string> DecryptString(std::optional<std::string_view> text, bool failOnNull = false,
                                                    std::string_view key = {});

    // MD5 of the text's ASCII bytes (other characters count as '?'), 32 upper-case hex digits.
    static std::string Md5Hex(std::string_view text);

    // CRC-16/KERMIT: polynomial 0x1021 reflected (0x8408), initial 0, no final XOR.
    static std::uint16_t Crc16(const std::uint8_t* bytes, std::size_t n);
    static std::uint16_t Crc16Step(std::uint8_t byte, std::uint16_t crc);
    // The four 4-bit groups of Crc16(data, n) into out[0..3], most significant first.
    static void SplitNibbles(std::uint8_t* out, const std::uint8_t* data, std::size_t n);
    static std::string ChecksumText(std::string_view text, std::size_t n);

    static std::vector<std::uint8_t> Utf8Bytes(std::string_view text);
    static std::string BytesToText(const std::vector<std::uint8_t>& bytes);
    static bool AppendTextToFile(const std::string& path, std::string_view text);

    // Replaces the configured key and IV (start-up with settings from elsewhere, tests).
    static void Configure(const std::string& defaultKey, const std::vector<std::uint8_t>& iv);
    // Forgets key and IV; the next use reads the configuration again.
    static void ResetConfiguration();
};
