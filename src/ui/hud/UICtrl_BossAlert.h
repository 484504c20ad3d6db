#pragma once
// The boss warning banner: the boss's icon on a banner that slides in from the left, stays 1.8 s
// and leaves to the right.
#include <optional>
#include <string_view>

#include "engine/core/Component.h"

namespace engine {
class Image;
}
class OstraTweenPosition;

class UICtrl_BossAlert : public engine::Component {
public:
    static constexpr float StayTime = 1.8f;
    static constexpr float BannerY = -350.0f;
    static constexpr float EnterX = -1600.0f;
    static constexpr float ExitX = 2300.0f;
    // What the animated boss templates carry after the boss number (ours carry nothing).
    static constexpr std::string_view TemplateSuffix = "";

    engine::Image* ImgBossIcon = nullptr;
    OstraTweenPosition* OtwBossAlert = nullptr;

    void Show(int bossEnemyIndex);
    void OnDisable() override;

    // The boss number of a template name "BossUnit_{n}" (plus the suffix); none when it does not parse.
    static std::optional<int> BossNumberOf(std::string_view prefabName);

private:
    void ShowBossIcon(int bossEnemyIndex);
    void Leave();
};
