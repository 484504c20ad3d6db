/*
 * Creates the scene's objects in code, adds their components and hands each manager the references
 * it works with. Build runs the steps inside one BeginConstruction and EndConstruction pair, and
 * the order matters where one step needs another's result. The system bridge is made before the
 * screens because the camera shake is stored in it, and the entity scene is kept aside until the
 * main manager exists to receive it. Pets are not built here but registered as factories that run
 * when their path is loaded. Small helpers give objects plain coloured shapes, and effects start
 * out hidden.
 */
#include "scene/GameScene.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "flow/CNetworkManager.h"
#include "flow/DotsSystemManager.h"
#include "flow/EntitySubScene.h"
#include "flow/GameAdsHelper.h"
#include "flow/GameCameraManager.h"
#include "flow/GameEntityWorld.h"
#include "flow/GameMainManager.h"
#include "flow/GameSoundManager.h"
#include "flow/GameStageManager.h"
#include "flow/GameUIManager.h"
#include "flow/GlobalPopupsScene.h"
#include "flow/ParticleResArt.h"
#include "flow/ResourceManager.h"
#include "flow/RunSummaryReporter.h"
#include "net/CDataManager.h"
#include "net/CWWW.h"
#include "net/GameLoginManager.h"
#include "playerdata/GameDataManager.h"
#include "playerdata/MigrationManager.h"
#include "scene/MapScene.h"
#include "scene/MigrationPanelScene.h"
#include "scene/ServiceScreens.h"
#include "ui/hud/HudScreens.h"
#include "ui/lobby/LobbyScreens.h"
#include "units/PetElecLineBolt.h"
#include "units/PetUnit.h"
#include "units/PlayerUnitTemplate.h"
#include "widgets/tween/OstraTweenShakePosition.h"
#include "world/FollowParticleType.h"
#include "world/FollowUnitType.h"

namespace {

engine::GameObject* Object(const std::string& name, engine::Transform* parent = nullptr) {
    return engine::Scene::CreateGameObject(name, parent);
}

engine::ShapeRenderer* Shape(engine::GameObject* object, engine::ShapeKind kind, float size, const engine::Color& colour) {
    auto* shape = object->AddComponent<engine::ShapeRenderer>();
    shape->SetShape(kind);
    shape->SetSize({size, size});
    shape->SetColor(colour);
    return shape;
}

// The object is left inactive, so its ring does not show until something switches it on. The
// returned component belongs to that object.
engine::ParticleSystem* Effect(const std::string& name, engine::Transform* parent, float size, const engine::Color& colour,
                               bool loop) {
    engine::GameObject* object = Object(name, parent);
    Shape(object, engine::ShapeKind::Ring, size, colour);
    auto* particles = object->AddComponent<engine::ParticleSystem>();
    particles->SetLoop(loop);
    object->SetActive(false);
    return particles;
}

// Factory for one pet, numbered from 1. It returns the root with its attack effect and electric
// lines already linked into the PetUnit.
engine::GameObject* BuildPet(int petIdx) {
    static constexpr engine::Color colours[GameScene::PetCount] = {
        {0.95f, 0.95f, 0.85f, 1.0f}, {0.45f, 0.75f, 1.0f, 1.0f}, {1.0f, 0.5f, 0.2f, 1.0f}, {0.7f, 0.45f, 1.0f, 1.0f}};
    engine::GameObject* root = Object(engine::Format::String("PetUnit_{0}", petIdx));
    auto* pet = root->AddComponent<PetUnit>();
    pet->PetIdx = petIdx;
    // Maps the pet number to a colour index: 1 gives (1 - 1 + 4) % 4 = 0 and 4 gives 3. Adding
    // PetCount keeps the index from going negative when the number is 0, which gives 3.
    Shape(root, engine::ShapeKind::Circle, 0.9f, colours[(petIdx - 1 + GameScene::PetCount) % GameScene::PetCount]);
    engine::GameObject* fx = Object("AttackFx", root->transform());
    Shape(fx, engine::ShapeKind::Ring, 1.6f, {1.0f, 1.0f, 0.6f, 1.0f});
    fx->SetActive(false);
    pet->GoActiveFx = fx;
    // Enough lines for the Spark's shots that can overlap within a line's life.
    for (int i = 0; i < GameScene::PetElecLineCount; ++i) {
        engine::GameObject* line = Object(engine::Format::String("ElecLine_{0}", i), root->transform());
        auto* render = line->AddComponent<engine::LineRenderer>();
        render->SetWidth(0.15f);
        render->SetColor({1.0f, 1.0f, 0.4f, 1.0f});
        PetUnit::PetElecLine entry;
        entry.LineRender = render;
        // The list entry and the bolt below get the same two transforms, so an end moved through
        // the pet's list is also moved for the bolt that draws the line.
        entry.TransFrom = Object("From", line->transform())->transform();
        entry.TransTo = Object("To", line->transform())->transform();
        auto* bolt = line->AddComponent<PetElecLineBolt>();
        bolt->Line = render;
        bolt->From = entry.TransFrom;
        bolt->To = entry.TransTo;
        // The entry is copied into the list, so all its fields must be set before this; a later
        // change to the local would not reach the pet.
        pet->ElecLineList.push_back(entry);
    }
    return root;
}

// The ice drone hovers ("idle") and cheers once its air gun stops ("happy").
engine::Animator* BuildIceDroneAnimator(engine::GameObject& drone) {
    auto* animator = drone.AddComponent<engine::Animator>();
    // The controller that holds "idle" is set before Play asks for that clip by name.
    animator->SetRuntimeAnimatorController(std::make_shared<engine::AnimatorController>(
        "IceDrone", std::vector<engine::AnimatorController::Clip>{{"idle", 1.0f}, {"happy", 1.0f}}));
    animator->Play("idle");
    return animator;
}

}  // namespace

void GameScene::RegisterPetTemplates() {
    for (int i = 1; i <= PetCount; ++i) {
        // The number is captured by value because the factory runs after the loop has ended; a
        // reference to i would dangle. Each path thus keeps its own pet number.
        engine::Resources::RegisterPrefab(engine::Format::String(DotsSystemManager::PetUnitPathFormat, i), [i] { return BuildPet(i); });
    }
}

GameStageManager* GameScene::BuildStage(engine::Transform* parent) {
    engine::GameObject* root = Object("GameStageManager", parent);
    auto* stage = root->AddComponent<GameStageManager>();
    engine::GameObject* area = Object("BossArea", root->transform());
    // The ring below has size 1, so this scale alone sets the arena's width: 1 x 30 = 30 units.
    // The height scale stays 1.
    area->transform()->SetLocalScale({BossAreaSize, 1.0f, BossAreaSize});
    auto* ring = Shape(area, engine::ShapeKind::Ring, 1.0f, {0.9f, 0.15f, 0.15f, 1.0f});
    (void)ring;
    area->SetActive(false);
    // The manager holds the transform directly, so it can reach the arena while it is hidden.
    stage->TransBossArea = area->transform();
    return stage;
}

// Works in two passes: first it makes the follow units and fills FollowUnitList, then it makes the
// effects and looks up in that list the unit each one hangs on. An effect attached this way moves
// with its unit.
DotsSystemManager* GameScene::BuildSystemBridge(engine::Transform* parent) {
    engine::GameObject* root = Object("DotsSystemManager", parent);
    auto* dots = root->AddComponent<DotsSystemManager>();
    struct UnitLook {
        FollowUnitType type;
        const char* name;
        float size;
        engine::Color colour;
    };
    // The last three rows have alpha 0: they are carriers that move other things along and are not
    // meant to be seen. A new kind of follow unit needs a row here, or effects that ask for it end
    // up on the bridge's root.
    static const UnitLook units[] = {
        {FollowUnitType::BulletDrone, "BulletDrone", 0.8f, {0.8f, 0.8f, 0.9f, 1.0f}},
        {FollowUnitType::MagneticShield, "MagneticShield", 3.0f, {0.4f, 0.7f, 1.0f, 1.0f}},
        {FollowUnitType::IceDrone, "IceDrone", 0.8f, {0.6f, 0.9f, 1.0f, 1.0f}},
        {FollowUnitType::RedDragon, "RedDragon", 2.0f, {0.95f, 0.2f, 0.1f, 1.0f}},
        {FollowUnitType::Pet, "PetFollow", 0.1f, {1.0f, 1.0f, 1.0f, 0.0f}},
        {FollowUnitType::PetElecLine, "PetElecLine", 0.1f, {1.0f, 1.0f, 0.4f, 0.0f}},
        {FollowUnitType::RevivalFx, "RevivalFollow", 0.1f, {1.0f, 1.0f, 1.0f, 0.0f}},
    };
    // Both are filled by the loop and used after it without a null check, so the table must keep
    // its Pet and RevivalFx rows.
    engine::GameObject* pets = nullptr;
    engine::GameObject* revival = nullptr;
    for (const UnitLook& look : units) {
        engine::GameObject* object = Object(look.name, root->transform());
        Shape(object, engine::ShapeKind::Circle, look.size, look.colour);
        if (look.type == FollowUnitType::IceDrone) dots->IceDroneAnimator = BuildIceDroneAnimator(*object);
        auto unit = std::make_shared<FollowUnitOnMono>();
        unit->UnitType = look.type;
        unit->TransUnit = object->transform();
        // One transform serves for both place and turn, so a rotation applied to the unit also
        // turns the effects under it.
        unit->TransUnitRot = object->transform();
        dots->FollowUnitList.push_back(unit);
        if (look.type == FollowUnitType::Pet) pets = object;
        if (look.type == FollowUnitType::RevivalFx) revival = object;
    }
    dots->TransPetUnitParent = pets->transform();
    // The revival effect hangs on its own follow unit and moves with it, while the Supernova sits
    // directly under the bridge and follows no unit.
    dots->FxRevival = Effect("Fx_Revival", revival->transform(), 4.0f, {1.0f, 0.95f, 0.5f, 1.0f}, false);
    dots->FxSupernova = Effect("Fx_Supernova", root->transform(), 12.0f, {0.8f, 0.5f, 1.0f, 1.0f}, false);
    struct FxLook {
        FollowParticleType type;
        const char* name;
        engine::Transform* on;
        float size;
        bool loop;
    };
    // Gives the transform of the first unit of a kind, or the bridge's root if there is none. It
    // must not be called before the loop above has filled the list.
    auto unitOf = [&](FollowUnitType type) {
        for (const auto& unit : dots->FollowUnitList) {
            if (unit->UnitType == type) return unit->TransUnit;
        }
        return root->transform();
    };
    // Unlike the unit table this one is not static: it holds transforms created in this call, and
    // a second call would otherwise attach its effects to the first bridge's units.
    const FxLook effects[] = {
        {FollowParticleType::BulletDrone_Activation, "Fx_BulletDrone_Activation", unitOf(FollowUnitType::BulletDrone), 1.5f, false},
        {FollowParticleType::BulletDrone_Muzzle_L, "Fx_BulletDrone_Muzzle_L", unitOf(FollowUnitType::BulletDrone), 0.4f, false},
        {FollowParticleType::BulletDrone_Muzzle_R, "Fx_BulletDrone_Muzzle_R", unitOf(FollowUnitType::BulletDrone), 0.4f, false},
        {FollowParticleType::MagneticShield, "Fx_MagneticShield", unitOf(FollowUnitType::MagneticShield), 3.2f, true},
        {FollowParticleType::IceDrone_AirGun, "Fx_IceDrone_AirGun", unitOf(FollowUnitType::IceDrone), 2.0f, true},
        {FollowParticleType::RedDragon, "Fx_RedDragon", unitOf(FollowUnitType::RedDragon), 2.4f, true},
        {FollowParticleType::SuperMagnetic, "Fx_SuperMagnetic", unitOf(FollowUnitType::Pet), 6.0f, true},
        {FollowParticleType::PetActivation, "Fx_PetActivation", unitOf(FollowUnitType::Pet), 1.4f, false},
    };
    for (const FxLook& fx : effects) {
        // Each effect is stored together with its kind, which is the key to find it by. All share
        // one pale colour; only size, parent and looping differ.
        dots->FollowUnitFxList.push_back({fx.type, Effect(fx.name, fx.on, fx.size, {1.0f, 1.0f, 1.0f, 0.8f}, fx.loop)});
    }
    // Done along with the bridge, since the load paths are made from its PetUnitPathFormat.
    RegisterPetTemplates();
    return dots;
}

GameMainManager* GameScene::BuildMain(engine::Transform* parent) {
    engine::GameObject* root = Object("GameMainManager", parent);
    auto* main = root->AddComponent<GameMainManager>();
    engine::GameObject* listener = Object("AudioListener", root->transform());
    main->CurrAudioListener = listener->AddComponent<engine::AudioListener>();
    // The two markers are bare objects with no component or shape added here; the manager only
    // gets hold of them.
    main->GoNetworkVersion = Object("NetworkVersion", root->transform());
    main->GoRemoveNetworkVersion = Object("RemoveNetworkVersion", root->transform());
    return main;
}

void GameScene::BuildServerClient() {
    engine::GameObject* network = Object("CNetworkManager");
    auto* manager = network->AddComponent<CNetworkManager>();
    // The transport sits on the same object as the network manager, so the two live and die
    // together.
    manager->m_scrWWW = network->AddComponent<CWWW>();
    Object("CDataManager")->AddComponent<CDataManager>();
    Object("GameLoginManager")->AddComponent<GameLoginManager>();
}

// The camera comes first because the UI manager is given its manager before any screen is built. A
// null bridge is allowed and leaves the camera without a shake.
void GameScene::BuildScreens(DotsSystemManager* dots) {
    engine::GameObject* camera = Object("Main Camera");
    camera->SetTag("MainCamera");
    auto* view = camera->AddComponent<engine::Camera>();
    view->SetFieldOfView(GameCameraManager::NearFieldOfView);
    camera->transform()->SetPosition({4.0f, 20.0f, -4.6f});
    // Must follow SetPosition, since the direction is worked out from where the camera stands.
    // From {4, 20, -4.6} it looks steeply down at the origin.
    camera->transform()->LookAt({0.0f, 0.0f, 0.0f});
    auto* cameraManager = camera->AddComponent<GameCameraManager>();
    cameraManager->CurrCamera = view;
    if (dots != nullptr) {
        // The Supernova's shake, around where the camera stands when it begins; the follow takes the
        // camera on again once it is over.
        auto* shake = camera->AddComponent<OstraTweenShakePosition>();
        // The start position set below is a world position, so the shake has to work in world
        // space as well.
        shake->IsLocal = false;
        shake->Strength = CamShakeStrength;
        shake->Duration = CamShakeSeconds;
        shake->Vibrato = 20;
        // The callback holds a plain pointer to the shake, so it may only be called while the
        // camera exists. It reads the position at each call, because the camera will have moved
        // since the scene was built.
        dots->DctCamShake = [shake] {
            shake->StartPosition = shake->transform()->position();
            shake->Play();
        };
    }

    engine::Canvas* canvas = engine::Canvas::Create("UICanvas");
    auto* ui = canvas->gameObject()->AddComponent<GameUIManager>();
    // Set before the builders run, as they all receive this UI manager.
    ui->CamMng = cameraManager;
    HudScreens::Build(*ui, canvas->transform());
    LobbyScreens::Build(*ui, canvas->transform());
    // Last, so the alerts, the toast and the curtain lie over every panel.
    GlobalPopupsScene::Build(*ui);
}

// Call once to set up the scene. Every step up to EndConstruction belongs to the same bracket, so
// an early return added here would leave construction open.
void GameScene::Build() {
    PlayerUnitTemplate::RegisterAll();
    engine::Scene::BeginConstruction();
    engine::GameObject* entities = Object("EntityWorld");
    entities->AddComponent<GameEntityWorld>();
    // Kept in a local because the main manager that needs it is only made near the end.
    auto* subScene = entities->AddComponent<EntitySubScene>();

    Object("GameDataManager")->AddComponent<GameDataManager>();
    MigrationPanelScene::Build(*Object("MigrationManager")->AddComponent<MigrationManager>());
    BuildServerClient();
    Object("GameAdsHelper")->AddComponent<GameAdsHelper>();
    ServiceScreens::Build();
    Object("GameSoundManager")->AddComponent<GameSoundManager>();
    // The result is passed on to BuildScreens, so this cannot be moved below it.
    DotsSystemManager* dots = BuildSystemBridge();
    // The particle templates and pools go in before the manager wakes, so its first frame finds them.
    ParticleResArt::Fill(*Object("ResourceManager")->AddComponent<ResourceManager>());
    BuildScreens(dots);
    BuildStage();
    // Opens and closes a construction pair of its own inside this one, so the pairs have to nest.
    MapScene::Build();
    GameMainManager* main = BuildMain();
    // Linked before EndConstruction, so the main manager already has its entity scene when
    // construction closes.
    main->CurrSubScene = subScene;
    Object("RunSummary")->AddComponent<RunSummaryReporter>();
    engine::Scene::EndConstruction();
}
