// Equip a piece, merge three into one of the next grade, buy and select another character and a pet
// through the screens of the real executable, quit, start it again on the same data folder and find
// all of it in the lobby's equipment and character tabs.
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
#include "playerdata/GameDataManager.h"

namespace {

namespace fs = std::filesystem;

constexpr int kHeadLeather = 1001001;
constexpr int kArmorLeather = 2001001;
constexpr int kGradeA = 3;

class Sandbox {
public:
    Sandbox() {
        std::string pattern = (fs::temp_directory_path() / "ostra79-collection-XXXXXX").string();
        dir_ = mkdtemp(pattern.data()) ? pattern : std::string();
        fs::create_directories(Path("data"));
    }
    ~Sandbox() {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    std::string Path(const std::string& name) const { return dir_ + "/" + name; }

    // A player with three head pieces and one armour piece of grade A and gems for one character
    // and one pet, written through the player data into the folder the executable reads.
    void SeedSave() const {
        engine::Engine::Instance().ResetState();
        engine::Application::Reset();
        engine::Application::SetResourcesPath(std::string(OSTRA_BINARY_DIR) + "/resources");
        engine::Application::SetPersistentDataPath(Path("data"));
        GameDataManager::SetSaveFilePath(Path("data") + "/SaveFile.db");
        auto* data = engine::Scene::CreateGameObject("GameDataManager")->AddComponent<GameDataManager>();
        data->LoadAllSavedData();
        ASSERT_NE(data->GetEquipmentRow(kHeadLeather), nullptr) << "the game's table file is missing";
        for (int i = 0; i < 3; ++i) ASSERT_NE(data->AddEquipment(kHeadLeather, kGradeA), nullptr);
        ASSERT_NE(data->AddEquipment(kArmorLeather, kGradeA), nullptr);
        data->SetGem(1500);
        engine::Engine::Instance().ResetState();
        GameDataManager::SetSaveFilePath("");
        engine::Application::Reset();
    }

    nlohmann::json RunScript(const std::string& script, int frames, std::string* err) const {
        std::ofstream(Path("script.txt"), std::ios::trunc) << script;
        const std::string outPath = Path("out.txt");
        const std::string errPath = Path("err.txt");
        const std::vector<std::string> args = {"--headless", "--frames", std::to_string(frames), "--dt", "0.125", "--seed", "5",
                                               "--data-dir", Path("data"), "--input", Path("script.txt")};
        pid_t pid = fork();
        if (pid == 0) {
            if (!freopen(outPath.c_str(), "w", stdout) || !freopen(errPath.c_str(), "w", stderr)) _exit(126);
            setenv("XDG_DATA_HOME", Path("xdg").c_str(), 1);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            std::vector<std::string> copy = args;
            std::string exe = OSTRA79_EXECUTABLE;
            std::vector<char*> argv{exe.data()};
            for (auto& a : copy) argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(exe.c_str(), argv.data());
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

// Tab buttons in bar order: shop 0, weapons 1, battle 2, characters 3, equipment 4. While no piece
// is worn, the grid's squares are the first squares on screen; in craft mode the chosen target and
// its preview come before the grid.
const char* kFirstRun =
    "2.0 press UIPanel_Lobby.OnClickLobbyMode#4\n"
    "2.5 press UIListItem_EquipSlot.OnClickSlot#0\n"
    "3.0 press UIPopup_EInfo.OnClickEquip\n"
    "3.5 press UISubPanel_Equipment.OnClickCraftMode\n"
    "4.0 press UIListItem_EquipSlot.OnClickSlot#0\n"
    "4.5 press UIListItem_EquipSlot.OnClickSlot#2\n"
    "5.0 press UIListItem_EquipSlot.OnClickSlot#3\n"
    "5.5 press UISubPanel_Equipment.OnClickCraft\n"
    "10.0 press UIPopup_EGradeUpSucc.OnClickClose\n"
    "10.5 press UISubPanel_Equipment.OnClickEquipMode\n"
    "11.0 press UIPanel_Lobby.OnClickLobbyMode#3\n"
    "11.5 press UIListItem_PlayerSlot.OnClickSlot#1\n"
    "12.0 press UISubPanel_Character.OnClickUnlockBtn\n"
    "12.5 press UIPopup_Alert.OnClickYes\n"
    "13.0 press UISubPanel_Character.OnClickPetListTab\n"
    "13.5 press UIListItem_PetSlot.OnClickSlot#1\n"
    "14.0 press UISubPanel_Character.OnClickUnlockBtn\n"
    "14.5 press UIPopup_Alert.OnClickYes\n"
    "15.0 press UIPanel_Lobby.OnClickLobbyMode#4\n"
    "15.5 press UIPanel_Lobby.OnClickLobbyMode#2\n";

// After the restart only looking: the equipment tab, the character list, the pet list.
const char* kSecondRun =
    "2.0 press UIPanel_Lobby.OnClickLobbyMode#4\n"
    "3.0 press UIPanel_Lobby.OnClickLobbyMode#3\n"
    "4.0 press UISubPanel_Character.OnClickPetListTab\n";

TEST(CollectionRestart, EquipCraftCharacterAndPetSurviveARestart) {
    Sandbox box;
    box.SeedSave();
    if (HasFatalFailure()) return;
    std::string err;
    const nlohmann::json first = box.RunScript(kFirstRun, 128, &err);
    ASSERT_TRUE(first.is_object()) << err;
    EXPECT_EQ(first["missedPresses"], 0) << first.dump() << "\n" << err;
    EXPECT_EQ(first["equipWorn"], nlohmann::json::array({"Head:S:Lv1"})) << first.dump();
    EXPECT_EQ(first["characterInUse"], nlohmann::json::array({2})) << first.dump();
    EXPECT_EQ(first["petInUse"], nlohmann::json::array({2})) << first.dump();

    const nlohmann::json second = box.RunScript(kSecondRun, 48, &err);
    ASSERT_TRUE(second.is_object()) << err;
    EXPECT_EQ(second["missedPresses"], 0) << second.dump() << "\n" << err;
    EXPECT_EQ(second["ui"], "Lobby");
    // The merged head piece is worn at grade S with its level, the two materials are gone.
    EXPECT_EQ(second["equipWorn"], nlohmann::json::array({"Head:S:Lv1"})) << second.dump();
    // The power of character 2 with that piece, as the first run showed it after the choice.
    EXPECT_EQ(second["combatPower"], first["combatPower"]) << first.dump() << " " << second.dump();
    EXPECT_EQ(second["characterInUse"], nlohmann::json::array({2})) << second.dump();
    EXPECT_EQ(second["petInUse"], nlohmann::json::array({2})) << second.dump();
    EXPECT_EQ(second["lobby"], "Character");
}

}  // namespace
