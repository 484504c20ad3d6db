// The active skills as a player sees them: the game's own scene on the game's tables, a stage started
// from the battle tab with all eight active skills at their last level, drawn headless by the
// software renderer. The pictures go to build/<preset>/screenshots/; the test checks that each
// skill's effect is running when its picture is taken and that it changes what is drawn.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/RunSummary.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/Window.h"
#include "engine/tween/TweenManager.h"
#include "enemies/EnemySpawnSystemBase.h"
#include "flow/DotsSystemManager.h"
#include "flow/GameUIManager.h"
#include "flow/ResourceManager.h"
#include "flow/ScenePorts.h"
#include "HeadlessGameScene.h"
#include "game/common/GameTestSupport.h"
#include "playerdata/GameDataManager.h"
#include "scene/GameScene.h"
#include "world/DefaultWorld.h"
#include "world/PlayerDataManageSystemBase.h"

namespace {

using T = ResEntityType;

class SkillScreenshotsTest : public HeadlessGameScene {
protected:
    SkillScreenshotsTest() : HeadlessGameScene("ostra79_skill_shots_") {}

    // The picture's pixels that differ from the one before, on a coarse grid of the world's part.
    static int Changed(SDL_Surface* a, SDL_Surface* b) {
        int n = 0;
        for (int y = 300; y < 1600; y += 6) {
            for (int x = 0; x < a->w; x += 6) {
                const auto* pa = static_cast<const Uint8*>(a->pixels) + y * a->pitch + x * 4;
                const auto* pb = static_cast<const Uint8*>(b->pixels) + y * b->pitch + x * 4;
                n += pa[0] != pb[0] || pa[1] != pb[1] || pa[2] != pb[2];
            }
        }
        return n;
    }
    // The picture just written, as RGBA pixels the caller frees.
    SDL_Surface* Shoot(const std::string& name) {
        const std::string path = HeadlessGameScene::Shoot(name);
        SDL_Surface* loaded = IMG_Load(path.c_str());
        SDL_Surface* out = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
        SDL_FreeSurface(loaded);
        return out;
    }
};

TEST_F(SkillScreenshotsTest, EveryActiveSkillAtItsLastLevelShowsAroundThePlayer) {
    GameUIManager::Instance()->OnClickGameStart();
    ASSERT_TRUE(RunUntil([] { return DotsSystemManager::IsSystemEnabled(DotsSystemManager::Instance()->EnemySpawnSystem); }, 5.0f));
    Seconds(3.0f);  // the first enemies come near
    ResourceManager* res = ResourceManager::Instance();
    ASSERT_NE(res, nullptr);
    SDL_Surface* before = Shoot("skills_before.png");
    ASSERT_NE(before, nullptr);

    PlayerDataManageSystemBase* bridge = DotsSystemManager::Instance()->PlayerDataSystem;
    for (int kind = 1; kind <= 8; ++kind) bridge->AcquireActiveSkill(100000 + kind * 1000 + 5);
    // The storm's strikes last 0.4 s from the cast in the first frame after the pick.
    Seconds(0.2f);
    EXPECT_GT(res->UsedCount(T::AS_Blade), 0);
    EXPECT_GT(res->UsedCount(T::AS_ElectricTrap), 0);
    EXPECT_GT(res->UsedCount(T::AS_AggroRobot), 0);
    EXPECT_GT(res->UsedCount(T::AS_RocketBullet), 0);
    EXPECT_GT(res->UsedCount(T::AS_LightningStorm), 0);
    SDL_Surface* cast = Shoot("skills_cast.png");
    ASSERT_NE(cast, nullptr);
    EXPECT_GT(Changed(before, cast), 200);

    // Blades circling, traps on the ground, the rocket's burst and rain over the field.
    Seconds(1.6f);
    EXPECT_GT(res->UsedCount(T::AS_Blade), 0);
    EXPECT_GT(res->UsedCount(T::AS_ElectricTrap), 0);
    EXPECT_GT(res->UsedCount(T::AS_RocketRain), 0);
    SDL_Surface* rain = Shoot("skills_rain.png");
    ASSERT_NE(rain, nullptr);
    EXPECT_GT(Changed(before, rain), 200);
    SDL_FreeSurface(before);
    SDL_FreeSurface(cast);
    SDL_FreeSurface(rain);
}

}  // namespace
