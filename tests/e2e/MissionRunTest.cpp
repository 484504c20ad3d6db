// The real executable: a player one kill short of the day's kill mission plays one stage, returns to
// the lobby, opens the missions popup and claims what the stage completed; a restart on the same save
// finds the reward and the claim kept.
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "flow/ScenePorts.h"
#include "playerdata/GameDataManager.h"
#include "playerdata/MissionProgressBook.h"
#include "tables/TableEnums.h"

namespace {

namespace fs = std::filesystem;

class MissionSandbox {
public:
    MissionSandbox() {
        std::string pattern = (fs::temp_directory_path() / "ostra79-missions-XXXXXX").string();
        dir_ = mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~MissionSandbox() {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    std::string Path(const std::string& name) const { return dir_ + "/" + name; }

    // The summary line of a scripted run on this sandbox's save, or null when the run failed.
    nlohmann::json RunScript(const std::string& script, int frames, std::string* err) const {
        std::ofstream(Path("script.txt"), std::ios::trunc) << script;
        const std::string outPath = Path("out.txt");
        const std::string errPath = Path("err.txt");
        pid_t pid = fork();
        if (pid == 0) {
            if (!freopen(outPath.c_str(), "w", stdout) || !freopen(errPath.c_str(), "w", stderr)) _exit(126);
            setenv("XDG_DATA_HOME", Path("xdg").c_str(), 1);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            std::vector<std::string> args{OSTRA79_EXECUTABLE, "--headless", "--frames", std::to_string(frames), "--dt", "0.125",
                                          "--seed", "5", "--data-dir", Path("data"), "--input", Path("script.txt")};
            std::vector<char*> argv;
            for (auto& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        *err = Read(errPath);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return nullptr;
        return nlohmann::json::parse(Read(outPath), nullptr, false);
    }

private:
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    std::string dir_;
};

// Opens the save in this process as the game does at start-up and runs `change` on its player data,
// whose changes the data saves as it makes them.
template <class Change>
void WithSavedData(const std::string& dataDir, Change change) {
    engine::Engine::Instance().ResetState();
    engine::Application::Reset();
    engine::Application::SetResourcesPath(std::string(OSTRA_BINARY_DIR) + "/resources");
    engine::Application::SetPersistentDataPath(dataDir);
    GameDataManager::SetSaveFilePath(dataDir + "/SaveFile.db");
    ScenePorts::Install();
    {
        auto* data = engine::Scene::CreateGameObject("GameDataManager")->AddComponent<GameDataManager>();
        data->LoadAllSavedData();
        change(*data);
    }
    engine::Engine::Instance().ResetState();
    ScenePorts::Uninstall();
    GameDataManager::SetSaveFilePath("");
    engine::Application::Reset();
}

constexpr int kKillGoal = 300;      // the day's kill mission of the data set
constexpr int kKillReward = 1000;   // its gold
constexpr int kLoginReward = 500;   // the day's login mission, complete once the lobby opens

// A first start up to the lobby, then the day's kill mission one kill short of its goal.
bool OneKillShort(const MissionSandbox& box, std::string* err) {
    if (!box.RunScript("", 16, err).is_object()) return false;
    bool seeded = false;
    WithSavedData(box.Path("data"), [&seeded](GameDataManager& data) {
        MissionRecord* kills = data.MissionBook ? data.MissionBook->FindMission(MissionPeriodType::Daily, MissionType::KillZombie) : nullptr;
        if (kills == nullptr) return;
        data.MissionBook->AddProgress(MissionType::KillZombie, kKillGoal - 1 - kills->Progress);
        seeded = kills->Progress == kKillGoal - 1;
    });
    return seeded;
}

MissionState SavedKillMission(const MissionSandbox& box) {
    MissionState state = MissionState::None;
    WithSavedData(box.Path("data"), [&state](GameDataManager& data) {
        if (!data.MissionBook) return;
        if (MissionRecord* kills = data.MissionBook->FindMission(MissionPeriodType::Daily, MissionType::KillZombie)) state = kills->State;
    });
    return state;
}

// The stage from the battle tab and, once it is over and its result revealed, the way back to the
// lobby's battle tab. The result's button is pressed at several times, since how long the stage
// lasts is the stage's own affair (the player's death, or its last period at 330 s): the presses
// before the result and after the return find no button and change nothing.
std::string StageAndBack() {
    std::string script = "3.0 press GameUIManager.OnClickGameStart\n";
    for (int t : {30, 60, 120, 200, 280, 350, 380}) script += std::to_string(t) + ".0 press UIPanel_Result.OnClickLobby\n";
    return script;
}
// The missions popup, one tap on a claim button, and every reward popup closed.
const std::string kClaim =
    "400.0 press UISubPanel_Battle.OnClickMission\n"
    "401.0 press UIListItem_Mission.OnClickClaim\n"
    "402.0 press UIPopup_RewardComplete.OnClickClose\n"
    "403.0 press UIPopup_RewardComplete.OnClickClose\n"
    "404.0 press UIPopup_RewardComplete.OnClickClose\n"
    "405.0 press UIPopup_RewardComplete.OnClickClose\n";
constexpr int kFrames = 3264;  // 408 s

TEST(MissionRun, AStageThenTheMissionClaimIsKeptAfterARestart) {
    std::string err;
    // The same run without the claim tells what the stage itself paid.
    MissionSandbox unclaimed;
    ASSERT_TRUE(OneKillShort(unclaimed, &err)) << err;
    const nlohmann::json before = unclaimed.RunScript(StageAndBack(), kFrames, &err);
    ASSERT_TRUE(before.is_object()) << err;
    ASSERT_EQ(before["ui"], "Lobby") << before.dump();
    ASSERT_GE(before["kills"].get<int>(), 1) << "the stage completes the kill mission";
    EXPECT_EQ(SavedKillMission(unclaimed), MissionState::Complete);

    MissionSandbox box;
    ASSERT_TRUE(OneKillShort(box, &err)) << err;
    const nlohmann::json claimed = box.RunScript(StageAndBack() + kClaim, kFrames, &err);
    ASSERT_TRUE(claimed.is_object()) << err;
    EXPECT_EQ(claimed["ui"], "Lobby") << claimed.dump();
    EXPECT_GT(claimed["stageTime"].get<float>(), 0.0f) << "the stage was played";
    EXPECT_EQ(err.find("[error]"), std::string::npos) << err;
    // The kill mission the stage completed and the day's login mission were claimed.
    const int gained = claimed["gold"].get<int>() - before["gold"].get<int>();
    EXPECT_GE(gained, kKillReward + kLoginReward) << before.dump() << " " << claimed.dump();
    EXPECT_EQ(SavedKillMission(box), MissionState::Rewarded);

    // A restart on the same save: the gold is there, and the claimed missions cannot pay again.
    const nlohmann::json restarted =
        box.RunScript("3.0 press UISubPanel_Battle.OnClickMission\n4.0 press UIListItem_Mission.OnClickClaim\n", 64, &err);
    ASSERT_TRUE(restarted.is_object()) << err;
    EXPECT_EQ(restarted["ui"], "Lobby");
    EXPECT_EQ(restarted["gold"], claimed["gold"]) << restarted.dump();
}

}  // namespace
