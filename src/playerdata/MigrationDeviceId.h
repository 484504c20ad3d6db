#pragma once
// The device identifier sent with an account transfer: a random identifier made once per
// installation and kept in the stored settings. It names this installation and nothing else (no
// hardware or system identifier leaves the device).
#include <string>

class MigrationDeviceId {
public:
    static constexpr const char* SettingKey = "ostra79.device_uuid";

    // The stored identifier; made (random, UUID form) and stored on first use.
    static std::string Get();
};
