/*
 * Get returns the stored identifier, or makes a random one from sixteen bytes, stores it and
 * returns it.
 */
#include "playerdata/MigrationDeviceId.h"

#include <cstdint>
#include <cstdio>
#include <random>

#include "engine/io/PlayerPrefs.h"

namespace {

std::string NewIdentifier() {
    std::random_device source;
    std::uint8_t bytes[16];
    for (auto& b : bytes) b = static_cast<std::uint8_t>(source() & 0xFF);
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // variant 1
    // Thirty-two hex digits, four hyphens and the closing null make 37.
    char text[37];
    std::snprintf(text, sizeof text, "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x", bytes[0],
                  bytes[1], bytes[2], bytes[3], bytes[4], bytes[5], bytes[6], bytes[7], bytes[8], bytes[9], bytes[10],
                  bytes[11], bytes[12], bytes[13], bytes[14], bytes[15]);
    return text;
}

}  // namespace

std::string MigrationDeviceId::Get() {
    std::string id = engine::PlayerPrefs::GetString(SettingKey, "");
    if (!id.empty()) return id;
    id = NewIdentifier();
    engine::PlayerPrefs::SetString(SettingKey, id);
    // Written out at once, so that a later start finds this identifier instead of making another.
    engine::PlayerPrefs::Save();
    return id;
}
