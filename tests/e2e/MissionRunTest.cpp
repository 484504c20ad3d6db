// The real executable: a first start plays one stage, returns to the lobby, opens the missions popup
// and claims what is complete; a restart on the same save finds the reward and the claim kept.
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
    const nlohmann::json before = unclaimed.RunScript(StageAndBack(), kFrames, &err);
    ASSERT_TRUE(before.is_object()) << err;
    ASSERT_EQ(before["ui"], "Lobby") << before.dump();

    MissionSandbox box;
    const nlohmann::json claimed = box.RunScript(StageAndBack() + kClaim, kFrames, &err);
    ASSERT_TRUE(claimed.is_object()) << err;
    EXPECT_EQ(claimed["ui"], "Lobby") << claimed.dump();
    EXPECT_GT(claimed["stageTime"].get<float>(), 0.0f) << "the stage was played";
    EXPECT_EQ(err.find("[error]"), std::string::npos) << err;
    // At least the day's login mission (500 gold) was complete when the stage was over.
    const int gained = claimed["gold"].get<int>() - before["gold"].get<int>();
    EXPECT_GE(gained, 500) << before.dump() << " " << claimed.dump();

    // A restart on the same save: the gold is there, and the claimed missions cannot pay again.
    const nlohmann::json restarted =
        box.RunScript("3.0 press UISubPanel_Battle.OnClickMission\n4.0 press UIListItem_Mission.OnClickClaim\n", 64, &err);
    ASSERT_TRUE(restarted.is_object()) << err;
    EXPECT_EQ(restarted["ui"], "Lobby");
    EXPECT_EQ(restarted["gold"], claimed["gold"]) << restarted.dump();
}

}  // namespace
