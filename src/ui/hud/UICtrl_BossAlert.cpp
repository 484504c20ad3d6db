/*
 * Runs the boss banner through one position tween that is used twice: Show slides it in, and the
 * end of that slide calls Leave, which loads the same tween with the wait and the way out. Each
 * phase therefore writes its own delay, start and end before playing. The icon comes from a number
 * parsed out of the enemy row's prefab name.
 */
#include "ui/hud/UICtrl_BossAlert.h"

#include <string>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "flow/ResourceManager.h"
#include "playerdata/GameDataManager.h"
#include "widgets/tween/OstraTweenPosition.h"

namespace {

void RemoveAll(std::string& text, std::string_view part) {
    // An empty part is found at position 0 every time and erasing it removes nothing, so the loop
    // would never end.
    if (part.empty()) return;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part)) text.erase(at, part.size());
}

}  // namespace

// Whatever is left after the removals must be a number: "BossUnit_3" leaves "3" and gives 3.
std::optional<int> UICtrl_BossAlert::BossNumberOf(std::string_view prefabName) {
    std::string rest(prefabName);
    RemoveAll(rest, "BossUnit_");
    RemoveAll(rest, TemplateSuffix);
    return engine::Format::ParseInt(rest);
}

void UICtrl_BossAlert::Show(int bossEnemyIndex) {
    if (ImgBossIcon != nullptr) ShowBossIcon(bossEnemyIndex);
    if (OtwBossAlert == nullptr) return;
    // Leave sets this delay to StayTime, so a second Show would wait 1.8 s before sliding in
    // without the reset.
    OtwBossAlert->Delay = 0.0f;
    OtwBossAlert->StartPosition = {EnterX, BannerY, 0.0f};
    OtwBossAlert->EndPosition = {0.0f, BannerY, 0.0f};
    OtwBossAlert->Init(true);
    OtwBossAlert->gameObject()->SetActive(true);
    OtwBossAlert->Play([this] { Leave(); });
}

void UICtrl_BossAlert::ShowBossIcon(int bossEnemyIndex) {
    const GameDataManager* data = GameDataManager::Instance();
    const Ostra79::TableEnemy* row = data != nullptr ? data->GetEnemyRow(bossEnemyIndex) : nullptr;
    const std::string prefab = row != nullptr ? std::string(row->PREFAB_NAME) : std::string();
    const std::optional<int> number = BossNumberOf(prefab);
    // Without a number the icon stays as it was, and Show still plays the banner.
    if (!number) {
        engine::Log::Error("UICtrl_BossAlert",
                           "Can't found boss Prefab Index, Check EnemyTables PrefabName! enemyIndex : " +
                               std::to_string(row != nullptr ? row->ENEMY_INDEX : bossEnemyIndex));
        return;
    }
    ResourceManager* resources = ResourceManager::Instance();
    std::shared_ptr<engine::Sprite> sprite = resources != nullptr ? resources->ResSpriteBundle.GetBossIcon(*number) : nullptr;
    if (sprite) ImgBossIcon->SetSprite(sprite);
    ImgBossIcon->gameObject()->SetActive(sprite != nullptr);
}

void UICtrl_BossAlert::Leave() {
    if (OtwBossAlert == nullptr) return;
    OtwBossAlert->Delay = StayTime;
    // The end must be copied to the start before it is overwritten; the banner then rests at x 0
    // for the delay and runs on to 2300.
    OtwBossAlert->StartPosition = OtwBossAlert->EndPosition;
    OtwBossAlert->EndPosition = {ExitX, BannerY, 0.0f};
    OstraTweenPosition* banner = OtwBossAlert;
    OtwBossAlert->Play([banner] { banner->gameObject()->SetActive(false); });
}

void UICtrl_BossAlert::OnDisable() {
    if (OtwBossAlert == nullptr) return;
    OtwBossAlert->Stop();
    OtwBossAlert->gameObject()->SetActive(false);
}
