#pragma once
// Where the string cipher's default key and initialisation vector come from. Neither is ever logged.
//
// Each value is taken from the first of:
//   1. the environment: OSTRA79_CIPHER_KEY (32 characters), OSTRA79_CIPHER_IV (32 hex digits);
//   2. the file named by OSTRA79_CIPHER_FILE;
//   3. cipher.local.json (kept out of the repository), then cipher.json (test values), in the
//      config folder: OSTRA79_CONFIG_DIR, else <resources>/config, else ./data/config.
// The files hold {"key": "<32 characters>", "iv": "<32 hex digits>"}.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct CipherSettings {
    std::string Key;                // UTF-8 bytes form the 256-bit key
    std::vector<std::uint8_t> Iv;   // 16 bytes
};

class CipherConfig {
public:
    // Nothing when no complete, well-formed key and IV were found (the reason is logged).
    static std::optional<CipherSettings> Load();
    // Reads one settings file; nothing when it is missing or malformed.
    static std::optional<CipherSettings> ReadFile(const std::string& path);
    static std::optional<std::vector<std::uint8_t>> ParseHex(const std::string& hex);
    static bool IsWellFormedKey(const std::string& key);
};
