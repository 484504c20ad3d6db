/*
 * Turns login types into short codes and back, and reads local time from the engine clock; both
 * mappings must change together for a code to survive the round trip.
 */
#include "framework/GameTuningConstants.h"

#include "engine/core/Clock.h"

LoginType GameTuningConstants::LoginTypeFromCode(std::string_view code) {
    if (code == "U") return LoginType::Guest;
    if (code == "G") return LoginType::GooglePlay;
    if (code == "C") return LoginType::GameCenter;
    if (code == "IDPW") return LoginType::IDPW;
    return LoginType::None;
}

std::string GameTuningConstants::LoginTypeToCode(LoginType type) {
    switch (type) {
        case LoginType::Guest:
            return "U";
        case LoginType::GooglePlay:
            return "G";
        case LoginType::GameCenter:
            return "C";
        case LoginType::IDPW:
            return "IDPW";
        case LoginType::None:
            break;
    }
    // None ends here, and LoginTypeFromCode turns the empty text back into None.
    return {};
}

engine::DateTime GameTuningConstants::GetNow() {
    return engine::Clock::LocalNow();
}
