/*
 * Reads the lobby's addresses from JSON, falling back to empty strings instead of failing: Load
 * hands the whole file to Parse, and StringField treats a missing or non-string member as empty.
 */
#include "framework/LobbyLinkSettings.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "framework/ConfigFolder.h"

namespace {

std::string StringField(const nlohmann::json& root, const char* key) {
    auto it = root.find(key);
    return it != root.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

LobbyLinkSettings LobbyLinkSettings::Parse(const std::string& json) {
    // The false turns parse exceptions off, so malformed text comes back as a discarded value.
    const nlohmann::json root = nlohmann::json::parse(json, nullptr, false);
    if (root.is_discarded() || !root.is_object()) return {};
    return {StringField(root, "noticeUrl"), StringField(root, "privacyUrl"), StringField(root, "termsUrl")};
}

LobbyLinkSettings LobbyLinkSettings::Load() {
    std::ifstream in(ConfigFolder::File("lobby.json"), std::ios::binary);
    if (!in) return {};
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str());
}
