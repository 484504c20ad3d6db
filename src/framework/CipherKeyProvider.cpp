#include "framework/CipherKeyProvider.h"

#include <utility>

namespace {

std::string& ConfiguredKey() {
    static std::string key;
    return key;
}

}  // namespace

const std::string& CipherKeyProvider::GetDefaultKey() {
    return ConfiguredKey();
}

void CipherKeyProvider::SetDefaultKey(std::string key) {
    ConfiguredKey() = std::move(key);
}
