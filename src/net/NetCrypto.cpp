#include "net/NetCrypto.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "engine/core/Log.h"
#include "engine/crypto/Crypto.h"
#include "engine/text/Utf8.h"
#include "framework/CipherKeyProvider.h"
#include "net/CipherConfig.h"

namespace {

constexpr const char* kTag = "NetCrypto";
constexpr std::size_t kKeyBytes = 32;
constexpr std::size_t kIvBytes = 16;

struct CipherState {
    std::optional<std::string> DefaultKey;
    std::vector<std::uint8_t> CipherIv;
    bool Loaded = false;
};

CipherState& State() {
    static CipherState state;
    return state;
}

void LoadConfigurationOnce() {
    CipherState& state = State();
    if (state.Loaded) return;
    const std::optional<CipherSettings> settings = CipherConfig::Load();
    if (settings) state.CipherIv = settings->Iv;
    // The key provider holds the default key once start-up (or this first use) has handed it in.
    std::string key = CipherKeyProvider::GetDefaultKey();
    if (key.empty() && settings) {
        key = settings->Key;
        CipherKeyProvider::SetDefaultKey(key);
    }
    if (!key.empty()) state.DefaultKey = key;
    // Kept for good only with a key and an IV in hand: a use before the settings or the provider's
    // key were there must not leave the cipher without a key for the rest of the run.
    state.Loaded = state.DefaultKey.has_value() && state.CipherIv.size() == kIvBytes;
}


// The key for a call: the given one, else the default; nothing (with an error line) when unusable.
std::optional<engine::Bytes> CallKey(std::string_view key) {
    NetCrypto::EnsureDefaultKey();
    const CipherState& state = State();
    std::string chosen;
    if (!key.empty()) {
        chosen = std::string(key);
    } else if (state.DefaultKey) {
        chosen = *state.DefaultKey;
    } else {
        engine::Log::Error(kTag, "no cipher key is configured");
        return std::nullopt;
    }
    if (chosen.size() != kKeyBytes) {
        engine::Log::Error(kTag, "cipher key must be 32 bytes");
        return std::nullopt;
    }
    if (state.CipherIv.size() != kIvBytes) {
        engine::Log::Error(kTag, "no cipher IV is configured");
        return std::nullopt;
    }
    return engine::Crypto::ToBytes(chosen);
}

}  // namespace

void NetCrypto::EnsureDefaultKey() { LoadConfigurationOnce(); }

void NetCrypto::Configure(const std::string& defaultKey, const std::vector<std::uint8_t>& iv) {
    CipherState& state = State();
    state.Loaded = true;
    state.DefaultKey = defaultKey;
    state.CipherIv = iv;
}

void NetCrypto::ResetConfiguration() { State() = CipherState{}; }

std::optional<std::string> NetCrypto::EncryptString(std::optional<std::string_view> text, bool failOnNull,
                                                    std::string_view key) {
    if (!text) {
        if (failOnNull) engine::Log::Error(kTag, "EncryptString: text is null");
        return std::nullopt;
    }
    auto keyBytes = CallKey(key);
    if (!keyBytes) return std::nullopt;
    auto cipher = engine::Crypto::Aes256CbcEncrypt(engine::Crypto::ToBytes(*text), *keyBytes, State().CipherIv);
    if (!cipher) {
        engine::Log::Error(kTag, "EncryptString: encryption failed");
        return std::nullopt;
    }
    return engine::Crypto::Base64Encode(*cipher);
}

std::optional<std::string> NetCrypto::DecryptString(std::optional<std::string_view> text, bool failOnNull,
                                                    std::string_view key) {
    if (!text) {
        if (failOnNull) engine::Log::Error(kTag, "DecryptString: text is null");
        return std::nullopt;
    }
    auto keyBytes = CallKey(key);
    if (!keyBytes) return std::nullopt;
    auto cipher = engine::Crypto::Base64Decode(*text);
    if (!cipher) {
        engine::Log::Error(kTag, "DecryptString: the text is not Base64");
        return std::nullopt;
    }
    auto plain = engine::Crypto::Aes256CbcDecrypt(*cipher, *keyBytes, State().CipherIv);
    if (!plain) {
        engine::Log::Error(kTag, "DecryptString: the text does not decrypt (wrong key or padding)");
        return std::nullopt;
    }
    if (!engine::Utf8::IsValid(std::string_view(reinterpret_cast<const char*>(plain->data()), plain->size()))) {
        engine::Log::Error(kTag, "DecryptString: the decrypted bytes are not UTF-8 text (wrong key)");
        return std::nullopt;
    }
    return engine::Crypto::ToString(*plain);
}

std::string NetCrypto::Md5Hex(std::string_view text) {
    // ASCII bytes: every character outside ASCII becomes one '?' (two for a character beyond the
    // basic plane, which is two UTF-16 units).
    std::string ascii;
    ascii.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<std::uint8_t>(text[i]);
        if (c < 0x80) {
            ascii.push_back(static_cast<char>(c));
            ++i;
            continue;
        }
        std::size_t length = (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 1;
        ascii.append(length == 4 ? "??" : "?");
        i += length;
    }
    std::string hex = engine::Crypto::Md5Hex(std::string_view(ascii));
    for (char& ch : hex)
        if (ch >= 'a' && ch <= 'f') ch = static_cast<char>(ch - 'a' + 'A');
    return hex;
}

std::uint16_t NetCrypto::Crc16Step(std::uint8_t byte, std::uint16_t crc) {
    crc = static_cast<std::uint16_t>(crc ^ byte);
    for (int bit = 0; bit < 8; ++bit)
        crc = (crc & 1u) ? static_cast<std::uint16_t>((crc >> 1) ^ 0x8408u) : static_cast<std::uint16_t>(crc >> 1);
    return crc;
}

std::uint16_t NetCrypto::Crc16(const std::uint8_t* bytes, std::size_t n) {
    std::uint16_t crc = 0;
    for (std::size_t i = 0; i < n; ++i) crc = Crc16Step(bytes[i], crc);
    return crc;
}

void NetCrypto::SplitNibbles(std::uint8_t* out, const std::uint8_t* data, std::size_t n) {
    const std::uint16_t crc = Crc16(data, n);
    out[0] = static_cast<std::uint8_t>((crc >> 12) & 0xF);
    out[1] = static_cast<std::uint8_t>((crc >> 8) & 0xF);
    out[2] = static_cast<std::uint8_t>((crc >> 4) & 0xF);
    out[3] = static_cast<std::uint8_t>(crc & 0xF);
}

std::string NetCrypto::ChecksumText(std::string_view text, std::size_t n) {
    std::vector<std::uint8_t> bytes(std::max<std::size_t>(n, 4), 0);
    const std::vector<std::uint8_t> utf8 = Utf8Bytes(text);
    // The CRC reads n bytes of the text; a text shorter than n counts as padded with zeros.
    std::vector<std::uint8_t> source(utf8);
    if (source.size() < n) source.resize(n, 0);
    SplitNibbles(bytes.data(), source.data(), n);
    bytes.resize(n);
    return BytesToText(bytes);
}

std::vector<std::uint8_t> NetCrypto::Utf8Bytes(std::string_view text) { return {text.begin(), text.end()}; }

std::string NetCrypto::BytesToText(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

bool NetCrypto::AppendTextToFile(const std::string& path, std::string_view text) {
    std::FILE* file = std::fopen(path.c_str(), "ab");
    if (!file) return false;
    const bool ok = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    return std::fclose(file) == 0 && ok;
}
