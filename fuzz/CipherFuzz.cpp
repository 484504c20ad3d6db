// The string cipher and the digests beside it: any text decrypts or is refused, what decrypts
// encrypts and decrypts back to itself, Base64 that decodes encodes to a text that decodes the same,
// and the checksum stays within its arrays for any length.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "engine/crypto/Crypto.h"
#include "net/CipherConfig.h"
#include "net/NetCrypto.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    static const bool configured = [] {
        NetCrypto::Configure("0123456789abcdefghijklmnopqrstuv", *CipherConfig::ParseHex("a1b2c3d4e5f60718293a4b5c6d7e8f90"));
        return true;
    }();
    (void)configured;
    const std::size_t pick = fuzz::Pick(data, size, 3);
    const std::string text(fuzz::Text(data, size));
    if (pick == 0) {
        if (std::optional<std::string> plain = NetCrypto::DecryptString(text)) {
            std::optional<std::string> again = NetCrypto::EncryptString(*plain);
            if (!again || NetCrypto::DecryptString(*again) != plain) fuzz::Finding("a decrypted text does not round-trip");
        }
    } else if (pick == 1) {
        if (std::optional<engine::Bytes> bytes = engine::Crypto::Base64Decode(text)) {
            if (engine::Crypto::Base64Decode(engine::Crypto::Base64Encode(*bytes)) != bytes)
                fuzz::Finding("decoded Base64 does not round-trip");
        }
        (void)NetCrypto::Md5Hex(text);
    } else {
        const std::size_t n = size == 0 ? 0 : data[0] % 64;
        (void)NetCrypto::ChecksumText(text, n);
        (void)NetCrypto::Crc16(data, size);
    }
    return 0;
}
