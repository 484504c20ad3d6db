#pragma once
// The game's one scene, built by code: the entity world and its entity scene, the player data and the
// account step, the server client, the sound, system-bridge, UI, stage, map and main managers, each with what stands
// under it in the scene. One place per part: the map in MapScene, the stage's boss arena and the
// system bridge's follow units here, the screens in their own builders.
namespace engine {
class Transform;
}
class DotsSystemManager;
class GameMainManager;
class GameStageManager;

class GameScene {
public:
    static constexpr float BossAreaSize = 30.0f;
    static constexpr int PetCount = 4;
    static constexpr int PetElecLineCount = 2;
    // The camera shake of the Supernova: how far (world units) and how long (seconds).
    static constexpr float CamShakeStrength = 0.6f;
    static constexpr float CamShakeSeconds = 0.6f;

    // The whole scene; the main manager starts the game at the next frame.
    static void Build();

    // The stage manager with its (hidden) boss arena.
    static GameStageManager* BuildStage(engine::Transform* parent = nullptr);
    // The system bridge with a follow unit per kind, an effect per follow-effect kind, the
    // supernova and revival effects and the pet's parent.
    static DotsSystemManager* BuildSystemBridge(engine::Transform* parent = nullptr);
    // The main manager with its audio listener and version markers; the entity scene is set later.
    static GameMainManager* BuildMain(engine::Transform* parent = nullptr);
    // The server client: the network manager with its transport, the manager of the account
    // commands and the sign-in manager. No server is asked at start-up.
    static void BuildServerClient();
    // The world camera with its manager (and, given the system bridge, the bridge's camera shake on
    // it), the UI canvas with the UI manager and the screens.
    static void BuildScreens(DotsSystemManager* dots = nullptr);
    // The pet units 1 to 4 under their load paths.
    static void RegisterPetTemplates();
};
