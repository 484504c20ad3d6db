/*
 * Assembles the string cipher's key and IV from settings files and environment variables and
 * checks them before handing them out. Load picks a file, lets each environment value replace the
 * file's one separately, and returns settings only when both have the right length. ReadFile
 * applies the same length checks to a single file.
 */
#include "net/CipherConfig.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/FileSystem.h"
#include "framework/ConfigFolder.h"

namespace {

constexpr const char* kTag = "CipherConfig";
constexpr std::size_t kKeyLength = 32;
constexpr std::size_t kIvLength = 16;

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

}  // namespace

// Counts bytes, not characters, so a key with non-ASCII UTF-8 text reaches 32 sooner than it
// looks.
bool CipherConfig::IsWellFormedKey(const std::string& key) { return key.size() == kKeyLength; }

// Accepts either letter case: 1F gives 1 * 16 + 15 = 31. An odd length or a foreign character
// gives nothing, while empty text gives an empty list, which the callers here reject by length.
std::optional<std::vector<std::uint8_t>> CipherConfig::ParseHex(const std::string& hex) {
    if (hex.size() % 2 != 0) return std::nullopt;
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        auto nibble = [](char c) -> int {
            if (c >= '0' && c <= '9') return c - '0';
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            if (c >= 'a' && c <= 'f') return c - 'a' + 10;
            return -1;
        };
        const int hi = nibble(hex[i]);
        const int lo = nibble(hex[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        bytes.push_back(static_cast<std::uint8_t>(hi * 16 + lo));
    }
    return bytes;
}

std::optional<CipherSettings> CipherConfig::ReadFile(const std::string& path) {
    if (!engine::FileSystem::Exists(path)) return std::nullopt;
    auto text = engine::FileSystem::ReadAllText(path);
    if (!text) return std::nullopt;
    // With exceptions off, bad JSON comes back as a discarded value, which fails is_object below
    // instead of throwing.
    nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_object() || !json.contains("key") || !json.contains("iv") || !json["key"].is_string() ||
        !json["iv"].is_string()) {
        engine::Log::Error(kTag, "cipher settings file is malformed: " + path);
        return std::nullopt;
    }
    CipherSettings settings;
    settings.Key = json["key"].get<std::string>();
    auto iv = ParseHex(json["iv"].get<std::string>());
    if (!IsWellFormedKey(settings.Key) || !iv || iv->size() != kIvLength) {
        engine::Log::Error(kTag, "cipher settings file holds a key or IV of the wrong length: " + path);
        return std::nullopt;
    }
    settings.Iv = *iv;
    return settings;
}

std::optional<CipherSettings> CipherConfig::Load() {
    std::optional<CipherSettings> fromFile;
    const std::string named = Env("OSTRA79_CIPHER_FILE");
    if (!named.empty()) {
        // When a named file fails, the files in the config folder are not tried in its place.
        fromFile = ReadFile(named);
    } else {
        fromFile = ReadFile(ConfigFolder::File("cipher.local.json"));
        if (!fromFile) fromFile = ReadFile(ConfigFolder::File("cipher.json"));
    }
    CipherSettings settings = fromFile.value_or(CipherSettings{});

    const std::string envKey = Env("OSTRA79_CIPHER_KEY");
    if (!envKey.empty()) settings.Key = envKey;
    const std::string envIv = Env("OSTRA79_CIPHER_IV");
    if (!envIv.empty()) {
        auto iv = ParseHex(envIv);
        // A bad IV in the environment becomes an empty one, so the length check below fails rather
        // than the file's IV being used unnoticed.
        settings.Iv = iv.value_or(std::vector<std::uint8_t>{});
    }
    if (!IsWellFormedKey(settings.Key) || settings.Iv.size() != kIvLength) {
        engine::Log::Error(kTag, "no usable cipher key and IV are configured");
        return std::nullopt;
    }
    return settings;
}
