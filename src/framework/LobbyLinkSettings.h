#pragma once
// The addresses the lobby reaches, from the settings file lobby.json: the daily notice endpoint and
// the privacy-policy and terms-of-service pages. A missing or unreadable file gives empty addresses,
// which the lobby leaves alone.
#include <string>

struct LobbyLinkSettings {
    std::string NoticeUrl;
    std::string PrivacyUrl;
    std::string TermsUrl;

    static LobbyLinkSettings Load();
    static LobbyLinkSettings Parse(const std::string& json);
};
