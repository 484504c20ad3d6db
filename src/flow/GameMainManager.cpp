/*
 * Drives start-up as a small state machine polled once a frame. Start begins loading the entity
 * scene into the default world, and Update waits until it is loaded, has failed or has run out of
 * time. Success passes the entity systems to DotsSystemManager and then starts the account check;
 * failure ends in one report to the player. IsSubSceneReady and subSceneFailed_ are the two end
 * states, and either one stops the polling.
 */
#include "flow/GameMainManager.h"

#include <string>
#include <typeinfo>

#include "engine/audio/AudioListener.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ecs/SystemBase.h"
#include "engine/ecs/World.h"
#include "engine/sdk/Sdk.h"
#include "enemies/EnemySpawnSystemBase.h"
#include "flow/DotsSystemManager.h"
#include "flow/EntitySubScene.h"
#include "flow/GameAdsHelper.h"
#include "flow/GameUIManager.h"
#include "playerdata/GameDataManager.h"
#include "playerdata/MigrationManager.h"
#include "world/DefaultWorld.h"
#include "world/PlayerDataManageSystemBase.h"

namespace {

constexpr const char* kTag = "GameMainManager";
constexpr int kTxtErrorFormat = 5000;
constexpr int kTxtOk = 1010;
// The error text's two numbers: what failed (the entity scene) and how (1 no scene, 2 bake failed,
// 3 timed out).
constexpr int kErrorSubScene = 100;

}  // namespace

void GameMainManager::Awake() {
    MonoSingletonDontDestory<GameMainManager>::Awake();
    IsSubSceneReady = false;
    if (GoNetworkVersion != nullptr) GoNetworkVersion->SetActive(false);
    if (GoRemoveNetworkVersion != nullptr) GoRemoveNetworkVersion->SetActive(true);
}

void GameMainManager::Start() {
    if (GameAdsHelper* ads = GameAdsHelper::Instance()) ads->InitAds();
    AttachAudioListener(transform());
    // Without a scene or a world to load it into, nothing loads: the time-out reports it.
    engine::World* world = DefaultWorld::Get();
    if (CurrSubScene != nullptr && world != nullptr) SubSceneEntity = CurrSubScene->LoadAsync(*world);
}

// The hand-over and the account check happen in the first frame that finds the scene loaded, and
// never again; until then nothing else starts. A scene that fails or takes too long is reported
// instead of leaving start-up waiting without end.
void GameMainManager::Update() {
    // Both flags are final here: only Awake lowers the first, and nothing in this class lowers the
    // second.
    if (IsSubSceneReady || subSceneFailed_) return;
    if (CurrSubScene != nullptr && CurrSubScene->IsLoaded()) {
        SubSceneEntity = CurrSubScene->SceneEntity();
        // The systems are handed over before the account check, so whatever the check sets off
        // already finds them in DotsSystemManager.
        if (const engine::World* world = DefaultWorld::Get()) HandOverSystems(*world);
        if (MigrationManager* migration = MigrationManager::Instance()) {
            migration->CheckAccountState();
        } else {
            engine::Log::Error(kTag, "no migration manager: the player data is not loaded");
        }
        // Set even when the migration manager is missing, so that error is logged once and not
        // every frame.
        IsSubSceneReady = true;
        return;
    }
    if (CurrSubScene != nullptr && CurrSubScene->HasFailed()) {
        ReportSubSceneFailure(CurrSubScene->Error().c_str());
        return;
    }
    // Unscaled time keeps the count running while the game's time scale is zero. At 0.02 s a frame
    // the limit of 10 s is reached after about 500 frames.
    subSceneWaited_ += engine::Time::unscaledDeltaTime();
    if (subSceneWaited_ < SubSceneLoadTimeout) return;
    ReportSubSceneFailure(CurrSubScene == nullptr ? "no entity scene is set" : "the entity scene did not load in time");
}

void GameMainManager::ReportSubSceneFailure(const char* reason) {
    // Raised first, so Update does not report the same failure again in the next frame.
    subSceneFailed_ = true;
    engine::Log::Error(kTag, std::string("start-up stopped: ") + reason);
    // The log and the fatal report come before the managers are looked up, so the failure is still
    // reported when there is no UI or text data for the alert.
    engine::Application::ReportFatal(std::string("start-up stopped: ") + reason);
    GameUIManager* ui = GameUIManager::Instance();
    const GameDataManager* data = GameDataManager::Instance();
    if (ui == nullptr || data == nullptr) return;
    // A scene that is set but was never started, because there was no world, counts as 3 unless it
    // reports a failure itself.
    const int how = CurrSubScene == nullptr ? 1 : (CurrSubScene->HasFailed() ? 2 : 3);
    ui->ShowGlobalAlert(data->GetText(kTxtErrorFormat, {kErrorSubScene, how}), kTxtOk, -1,
                        [] { engine::Application::Quit(); }, nullptr);
}

void GameMainManager::HandOverSystems(const engine::World& world) {
    DotsSystemManager* dots = DotsSystemManager::Instance();
    if (dots == nullptr) {
        engine::Log::Error(kTag, "no system manager to hand the entity systems to");
        return;
    }
    for (engine::SystemBase* system : world.Systems()) {
        // typeid matches the exact class only, so a system derived from one of these two is passed
        // over. The match is also what makes the static_cast below valid. A system that is not
        // found leaves its field in DotsSystemManager unchanged.
        if (typeid(*system) == typeid(EnemySpawnSystemBase)) {
            dots->EnemySpawnSystem = static_cast<EnemySpawnSystemBase*>(system);
        } else if (typeid(*system) == typeid(PlayerDataManageSystemBase)) {
            dots->PlayerDataSystem = static_cast<PlayerDataManageSystemBase*>(system);
        }
    }
}

void GameMainManager::Vibrate() {
    const GameDataManager* data = GameDataManager::Instance();
    if (data != nullptr && data->Vibration) engine::Sdk::Vibration().Vibrate(VibrationMilliseconds);
}

void GameMainManager::AttachAudioListener(engine::Transform* target) {
    if (CurrAudioListener == nullptr) return;
    // Null means back to this manager, which is how CleanUpStage takes the listener off the player
    // unit before the unit is switched off.
    CurrAudioListener->transform()->SetParent(target != nullptr ? target : transform(), false);
}
