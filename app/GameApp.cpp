#include "GameApp.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <thread>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/InputScript.h"
#include "engine/core/Log.h"
#include "engine/core/QuotedText.h"
#include "engine/core/Random.h"
#include "engine/core/RunSummary.h"
#include "engine/core/Time.h"
#include "engine/io/FileSystem.h"
#include "engine/render/Window.h"
#include "engine/ui/SpriteFactory.h"
#include "engine/ui/SpritePixelCache.h"
#include "flow/GameEntityWorld.h"
#include "flow/ScenePorts.h"
#include "world/DefaultWorld.h"
#include "engine/ecs/World.h"
#include "framework/EnumCatalog.h"
#include "playerdata/PlayerDataEnumTypes.h"
#include "tables/TableEnumTypes.h"

#if __has_include("flow/GameEntry.h")
#include "flow/GameEntry.h"
#define OSTRA79_HAS_GAME_ENTRY 1
#endif

namespace {

constexpr int kHeadlessDefaultFrames = 600;
constexpr float kDefaultDt = 1.0f / 60.0f;
constexpr float kLongestFrame = 0.25f;  // a stalled frame (debugger, suspend) does not leap the game

int Fail(const std::string& message) {
    std::fprintf(stderr, "ostra79: %s\n", message.c_str());
    return 1;
}

bool PreparePaths(const AppOptions& o, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!o.dataDir.empty()) {
        fs::create_directories(o.dataDir, ec);
        if (ec || !fs::is_directory(o.dataDir)) {
            error = "cannot use data folder " + engine::QuotedText::Quote(o.dataDir, 200) + ": " +
                    (ec ? ec.message() : "not a folder");
            return false;
        }
        engine::Application::SetPersistentDataPath(fs::absolute(o.dataDir).lexically_normal().string());
    }
    if (!o.resourcesDir.empty()) {
        if (!fs::is_directory(o.resourcesDir, ec)) {
            error = "resources folder " + engine::QuotedText::Quote(o.resourcesDir, 200) + " does not exist";
            return false;
        }
        engine::Application::SetResourcesPath(fs::absolute(o.resourcesDir).lexically_normal().string());
    }
    return true;
}

// Generated sprites are drawn once and kept beside the resources; a start then loads their pixels.
void OpenSpriteCache() {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path resources = engine::Application::ResourcesPath();
    if (!fs::is_directory(resources, ec)) return;
    engine::SpritePixelCache::Main().Open((resources / "generated" / "sprite-pixels.bin").string(),
                                          engine::SpriteFactory::CacheSignature());
}

// Read whole through the file system, so a device, a FIFO, a folder or a huge file is refused with a
// message instead of being read without end.
bool LoadInputScript(const std::string& path, engine::InputScript& script, std::string& error) {
    std::string readError;
    std::optional<std::string> text = engine::FileSystem::ReadAllText(path, &readError, engine::InputScript::MaxFileBytes);
    if (!text) {
        error = "input script: " + readError;
        return false;
    }
    return script.Parse(*text, &error);
}

// The entity world as the run left it, for the summary line: runs that replay the same script with
// the same seed and frame times end with the same digest, whatever the worker count.
void PublishWorldHash() {
    engine::World* world = DefaultWorld::Get();
    if (!world) return;
    char digest[17];
    std::snprintf(digest, sizeof digest, "%016llx",
                  static_cast<unsigned long long>(world->GetEntityManager().ComputeHash()));
    engine::RunSummary::Set("worldHash", std::string(digest));
}

// The frame loop until the frame limit, the window's close or a quit request; the frames run.
int RunFrames(const AppOptions& o, engine::InputScript& script, engine::Window& w) {
    engine::Engine& engine = engine::Engine::Instance();
    const int frameLimit = o.frames ? *o.frames : (o.headless ? kHeadlessDefaultFrames : 0);
    const bool fixedDt = o.dt.has_value() || o.headless;
    const float dt = o.dt ? *o.dt : kDefaultDt;

    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    int frames = 0;
    while (frameLimit == 0 || frames < frameLimit) {
        if (!w.PollEvents()) break;
        float frameDt = dt;
        if (!fixedDt) {
            auto now = Clock::now();
            frameDt = std::min(kLongestFrame, std::chrono::duration<float>(now - last).count());
            last = now;
        }
        script.QueueDue(static_cast<double>(engine::Time::unscaledTime()) + frameDt);
        engine.Tick(frameDt);
        ++frames;
        if (engine::Application::IsQuitRequested()) break;
        if (o.headless && !engine::Application::FatalReason().empty()) break;
        if (!o.headless) {
            int fps = engine::Time::targetFrameRate() > 0 ? engine::Time::targetFrameRate() : 60;
            auto next = last + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
            if (fixedDt) next = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
            std::this_thread::sleep_until(next);
        }
    }
    return frames;
}

// The scene's quit notices and its removal. A failure while quitting is reported and the removal
// still happens, so the exit never leaves objects for the static destructors.
bool ShutDownScene() {
    try {
        engine::Engine::Instance().Shutdown();
        return true;
    } catch (const std::exception& e) {
        Fail(std::string("while quitting: ") + e.what());
    } catch (...) {
        Fail("while quitting: an error of unknown kind");
    }
    try {
        engine::Engine::Instance().ResetState();
    } catch (...) {
        Fail("while quitting: the scene could not be cleared");
    }
    return false;
}

}  // namespace

int GameApp::Run(const AppOptions& o) {
    if (o.headless) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    std::string error;
    if (!PreparePaths(o, error)) return Fail(error);
    OpenSpriteCache();

    engine::InputScript script;
    if (!o.inputScript.empty() && !LoadInputScript(o.inputScript, script, error)) return Fail(error);

    if (o.workers) GameEntityWorld::SetRequestedWorkers(*o.workers);
    engine::Random::InitState(o.seed ? *o.seed : std::random_device{}());

    auto window = engine::Window::Create({.Headless = o.headless}, &error);
    if (!window) return Fail(error);
    if (!engine::AudioSystem::Main().Init(o.headless, &error))
        engine::Log::Warning("App", "no sound: " + error);

    engine::Engine& engine = engine::Engine::Instance();
    engine::Window* w = window.get();
    engine.SetPresentHook([w] { w->Present(); });

    // Look-ups of enumerations by full name find the table columns' and the player data's.
    EnumCatalog::Load(TableEnumTypes::All());
    EnumCatalog::Load(PlayerDataEnumTypes::All());
    // The lower layers reach the managers and screens only through these ports.
    ScenePorts::Install();

    int frames = 0;
    std::string failure;
    try {
#ifdef OSTRA79_HAS_GAME_ENTRY
        GameEntry::Start();
#endif
        frames = RunFrames(o, script, *w);
    } catch (const std::exception& e) {
        failure = e.what();
    } catch (...) {
        failure = "stopped by an error of unknown kind";
    }

    // A folder that cannot be written to only means the next start draws the sprites again.
    if (!engine::SpritePixelCache::Main().SaveIfChanged()) engine::Log::Info("App", "sprite pixels were not kept");

    int code = 0;
    if (!failure.empty()) {
        code = Fail(failure);
    } else if (!engine::Application::FatalReason().empty()) {
        code = Fail(engine::Application::FatalReason());
    } else {
        if (o.headless) PublishWorldHash();
        if (!o.screenshot.empty() && !w->Screenshot(o.screenshot, &error)) code = Fail("screenshot: " + error);
    }

    // Whatever ended the run, the scene is taken down here, in order, while the managers, the ports
    // and the window still exist: left to the exit, the scene's objects would be destroyed after the
    // relays and singletons they call.
    if (!ShutDownScene() && code == 0) code = 1;
    ScenePorts::Uninstall();
    engine.SetPresentHook(nullptr);
    engine::AudioSystem::Main().Shutdown();
    window.reset();

    if (o.headless && failure.empty()) {
        std::printf("%s\n", engine::RunSummary::Line(frames).c_str());
        std::fflush(stdout);
    }
    return code;
}
