#pragma once
// AES-256-CBC with PKCS#7 padding, MD5 and Base64 (OpenSSL). Failures are reported, never thrown:
// a wrong key, bad padding or wrong key/IV length gives std::nullopt. Keys and IVs come from
// configuration, never from code.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using Bytes = std::vector<std::uint8_t>;

class Crypto {
public:
    static std::optional<Bytes> Aes256CbcEncrypt(const Bytes& plain, const Bytes& key32, const Bytes& iv16);
    static std::optional<Bytes> Aes256CbcDecrypt(const Bytes& cipher, const Bytes& key32, const Bytes& iv16);

    static std::string Md5Hex(std::string_view data);  // lower-case hex, 32 characters
    static std::string Md5Hex(const Bytes& data);

    static std::string Base64Encode(const Bytes& data);
    static std::string Base64Encode(std::string_view data);
    // Standard alphabet with padding; white space (line breaks included) anywhere is skipped, as
    // common decoders do; anything else malformed gives std::nullopt.
    static std::optional<Bytes> Base64Decode(std::string_view text);

    static Bytes ToBytes(std::string_view text);
    static std::string ToString(const Bytes& bytes);
};

}  // namespace engine
