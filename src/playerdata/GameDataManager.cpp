#include "playerdata/GameDataManager.h"

#include <set>
#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "playerdata/PlayerSaveStore.h"
#include "framework/PortSlot.h"
#include "net/CDataNetPlayerLogin.h"
#include "playerdata/PlayerDataScenePort.h"
#include "playerdata/SavedValueReader.h"

namespace {

constexpr int kTxtSaveFailed = 5100;
constexpr int kTxtSaveFailedFull = 5101;
constexpr int kTxtSaveFailedReadOnly = 5102;
constexpr int kTxtSaveFailedLocked = 5103;
constexpr int kTxtSaveFailedOther = 5104;

std::string& SaveFilePathSetting() {
    static std::string path;
    return path;
}

LanguageType LanguageOfDevice(engine::SystemLanguage language) {
    switch (language) {
        case engine::SystemLanguage::Arabic: return LanguageType::AR;
        case engine::SystemLanguage::Japanese: return LanguageType::JP;
        case engine::SystemLanguage::Korean: return LanguageType::KR;
        case engine::SystemLanguage::Thai: return LanguageType::TH;
        case engine::SystemLanguage::Turkish: return LanguageType::TR;
        case engine::SystemLanguage::Vietnamese: return LanguageType::VI;
        case engine::SystemLanguage::Hindi: return LanguageType::HI;
        default: return LanguageType::EN;
    }
}

}  // namespace

GameDataManager::GameDataManager() = default;
GameDataManager::~GameDataManager() = default;

// Creation order: the tables (which also give the save keys), the user id, the language (saved, or
// the device's, saved at once), the migration flag. Nothing else is read until the load step.
void GameDataManager::Awake() {
    MonoSingletonDontDestory<GameDataManager>::Awake();
    LoadAllTableData();
    CheckSaveKeys();
    save_ = MakeSaveStore();
    CheckSavedValues();

    Uid = SavedValueReader::Read<std::int64_t>(Save(), GetSaveKey(SaveKeyType::UID), -1);
    const std::string languageKey = GetSaveKey(SaveKeyType::LANGUAGE);
    if (Save().KeyExists(languageKey)) {
        Language = SavedValueReader::Read<std::int32_t>(Save(), languageKey, Language);
    } else {
        SetLanguage(static_cast<int>(LanguageOfDevice(engine::Application::systemLanguage())));
    }
    HasMigrationOnRemoveServer = SavedValueReader::Read<bool>(Save(), GetSaveKey(SaveKeyType::HASMIGRATIONONREMOVESERVER), false);
}

PlayerSaveStore& GameDataManager::Save() {
    if (!save_) save_ = MakeSaveStore();
    return *save_;
}

std::unique_ptr<PlayerSaveStore> GameDataManager::MakeSaveStore() {
    return std::make_unique<PlayerSaveStore>(
        DefaultSaveFilePath(), [this](const engine::IoError& e, bool first) { ReportSaveFailure(e, first); });
}

// The player is told why the game could not be saved and that nothing is lost while it runs: the
// store keeps the changes and writes them with the next save. Told once until a save succeeds
// again; a failure before the screens exist is told by the first failing save after them.
void GameDataManager::ReportSaveFailure(const engine::IoError& error, bool firstSinceGoodWrite) {
    if (firstSinceGoodWrite) saveProblemTold_ = false;
    if (saveProblemTold_) return;
    int reason = kTxtSaveFailedOther;
    if (error.kind() == engine::IoError::Kind::Locked) {
        reason = kTxtSaveFailedLocked;
    } else if (error.cause() == engine::IoError::Cause::DiskFull) {
        reason = kTxtSaveFailedFull;
    } else if (error.cause() == engine::IoError::Cause::ReadOnly) {
        reason = kTxtSaveFailedReadOnly;
    }
    saveProblemTold_ = PortSlot<PlayerDataScenePort>::Get().ShowSaveProblem(GetText(kTxtSaveFailed, {GetText(reason)}));
}

std::string GameDataManager::DefaultSaveFilePath() {
    if (!SaveFilePathSetting().empty()) return SaveFilePathSetting();
    return engine::Application::PersistentDataPath() + "/SaveFile.db";
}

void GameDataManager::SetSaveFilePath(const std::string& path) { SaveFilePathSetting() = path; }

engine::DateTime GameDataManager::Now() { return engine::Clock::LocalNow(); }

// Every saved value needs its own key: a missing or blank key row would make values share one key
// and overwrite each other, so the data build is refused at start-up instead.
void GameDataManager::CheckSaveKeys() const {
    std::set<std::string> seen;
    for (int v = 2; v < SaveKeyTypeCount; ++v) {
        const auto type = static_cast<SaveKeyType>(v);
        if (type == SaveKeyType::CHTYPE || type == SaveKeyType::CHID) continue;
        const Ostra79::TableSaveKey* row = GetSaveKeyRow(v);
        std::string problem;
        if (row == nullptr || row->KEY.empty()) {
            problem = "has no key";
        } else if (!seen.insert(row->KEY).second) {
            problem = "shares its key '" + row->KEY + "' with another value";
        } else if (type >= SaveKeyType::FMT_MISSION && type <= SaveKeyType::FMT_RECOMMPACK &&
                   row->KEY.find("{0}") == std::string::npos) {
            problem = "is a pattern key without {0}";
        } else if (type == SaveKeyType::FMT_STAGE_RECORD && row->KEY.find("{1}") == std::string::npos) {
            problem = "is a pattern key without {1}";
        }
        if (!problem.empty()) throw std::runtime_error("save key " + std::to_string(v) + " " + problem + " in TableSaveKey");
    }
}
