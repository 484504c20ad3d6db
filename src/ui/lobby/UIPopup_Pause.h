#pragma once
// The settings screen in the lobby and the pause screen in a stage: the music, effect, vibration and
// 60 fps switches, the language list (each change confirmed in the chosen language), the privacy and
// terms pages, and in a stage the stage name and giving it up. While it is open the time scale is 0.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "ui/lobby/PauseMenuType.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace engine
class OstraToggle;

class UIPopup_Pause : public engine::Component {
public:
    // One row of the popup; active while its object exists and is itself visible.
    struct MenuItem {
        PauseMenuType MenuType = PauseMenuType::None;
        engine::GameObject* GoMenu = nullptr;
        bool IsActive() const;
    };

    static constexpr int SettingsTitleTextIndex = 1094;
    static constexpr int PausedTitleTextIndex = 1095;
    static constexpr int Fps60QuestionTextIndex = 1123;
    static constexpr int GiveUpQuestionTextIndex = 1020;
    static constexpr int CopiedTextIndex = 1138;
    static constexpr int StageLabelTextIndex = 40039;
    static constexpr float BgBaseHeight = 172.0f;
    static constexpr float BgRowHeight = 116.0f;
    static constexpr int LanguageCount = 8;

    engine::RectTransform* RectBg = nullptr;
    engine::RectTransform* RectLangPopup = nullptr;
    engine::Text* TxtStage = nullptr;
    engine::Text* TxtCurLang = nullptr;
    engine::Text* TxtUID = nullptr;
    engine::Text* TxtConnPlayGames = nullptr;
    engine::Text* TxtConnGameCenter = nullptr;
    std::vector<MenuItem> MenuList;
    engine::Text* TxtTitle = nullptr;
    OstraToggle* ToggleBgm = nullptr;
    OstraToggle* ToggleSfx = nullptr;
    OstraToggle* ToggleVibration = nullptr;
    OstraToggle* Toggle60fps = nullptr;
    std::shared_ptr<engine::Sprite> SelectLangBtnImg;
    std::shared_ptr<engine::Sprite> NormalLangBtnImg;
    std::vector<engine::RectTransform*> LangBtnList;
    // The two pages (settings); opened in the system browser.
    std::string PrivacyUrl;
    std::string TermsUrl;

    void OnEnable() override;
    void OnDisable() override;

    bool IsOpen() const;
    void Refresh();
    void HighlightLanguageButton(int language);
    void SetMenuActive(PauseMenuType type, bool active);

    void OnClickResume();
    void OnClickActivateLanguagePopup(bool active);
    void OnClickLanguage(int language);
    void OnClickPrivacy();
    void OnClickTermsOfService();
    void OnClickGiveUp();
    void OnClickCopyToClipBoard();
    void OnClickMigrate();
    void OnClickAccount() {}
    void OnClickDeleteAccount() {}

    // The language-change confirmation's texts (message, yes, no) in that language.
    struct LanguageQuestion {
        int Message;
        int Yes;
        int No;
    };
    static LanguageQuestion LanguageQuestionOf(int language);
    // The text of the language's own name.
    static int LanguageNameTextIndex(int language);

private:
    void LanguageChoice(int language);
    void OnToggle60fps();
    void RefreshToggles();
    void RefreshStageRow();
    void ResizeBackground();
};
