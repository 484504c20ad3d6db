#pragma once
// The default key of the string cipher (32 lowercase letters and digits whose UTF-8 bytes form a
// 256-bit key). It is configuration, never part of the code: start-up hands the configured key in;
// until then the key is empty. The key is never logged.
#include <string>

class CipherKeyProvider {
public:
    static const std::string& GetDefaultKey();
    static void SetDefaultKey(std::string key);
};
