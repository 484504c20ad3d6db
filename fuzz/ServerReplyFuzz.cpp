// Every reply the client reads from a server, whatever its bytes: each command's reply record
// (the text the server client hands it after decryption), the migration's validation and account
// sections (written into the save through the player data), the update check's build numbers and
// the daily notice. None may crash, hang or leak; a refusal is a failed reply, never an escape.
// The first byte picks the reply type; the rest is the reply.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "PlayerDataFuzz.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/io/IoError.h"
#include "engine/io/SaveFile.h"
#include "net/CDataNetAccountCheck.h"
#include "net/CDataNetAccountDelete.h"
#include "net/CDataNetAccountDeleteCancel.h"
#include "net/CDataNetAchieveMission.h"
#include "net/CDataNetAttendanceReceive.h"
#include "net/CDataNetBuyCharacter.h"
#include "net/CDataNetBuyGold.h"
#include "net/CDataNetBuyPet.h"
#include "net/CDataNetBuyWeapon.h"
#include "net/CDataNetChannelIdRegister.h"
#include "net/CDataNetCheckShield.h"
#include "net/CDataNetClientVersion.h"
#include "net/CDataNetDomainGet.h"
#include "net/CDataNetEquipWeapon.h"
#include "net/CDataNetEquipmentEquip.h"
#include "net/CDataNetEquipmentGradeUp.h"
#include "net/CDataNetEquipmentLevelUp.h"
#include "net/CDataNetFreeProductReceive.h"
#include "net/CDataNetGachaChip.h"
#include "net/CDataNetGachaEquipment.h"
#include "net/CDataNetMailListGet.h"
#include "net/CDataNetMailReceive.h"
#include "net/CDataNetMissionPointReward.h"
#include "net/CDataNetMissionReward.h"
#include "net/CDataNetPlayerLogin.h"
#include "net/CDataNetRecommendPackage.h"
#include "net/CDataNetRefreshMissionList.h"
#include "net/CDataNetResetCode.h"
#include "net/CDataNetSelectCharacter.h"
#include "net/CDataNetSelectPet.h"
#include "net/CDataNetSocialBindState.h"
#include "net/CDataNetSocialTokenCheck.h"
#include "net/CDataNetStageResult.h"
#include "net/CDataNetStageReward.h"
#include "net/CDataNetWeaponGradeUp.h"
#include "net/CDataNetWeaponLevelUp.h"
#include "playerdata/GameDataManager.h"
#include "playerdata/MigrationManager.h"
#include "playerdata/PlayerDataSection.h"
#include "services/OstraVersionHandler.h"

namespace {

template <class Command>
std::shared_ptr<NetCommand> Make() {
    return std::make_shared<Command>(false, false);
}

using Factory = std::shared_ptr<NetCommand> (*)();
constexpr Factory kCommands[] = {
    Make<CDataNetAccountCheck>,
    Make<CDataNetAccountDelete>,
    Make<CDataNetAccountDeleteCancel>,
    Make<CDataNetAchieveMission>,
    Make<CDataNetAttendanceReceive>,
    Make<CDataNetBuyCharacter>,
    Make<CDataNetBuyGold>,
    Make<CDataNetBuyPet>,
    Make<CDataNetBuyWeapon>,
    Make<CDataNetChannelIdRegister>,
    Make<CDataNetCheckShield>,
    Make<CDataNetClientVersion>,
    Make<CDataNetDomainGet>,
    Make<CDataNetEquipWeapon>,
    Make<CDataNetEquipmentEquip>,
    Make<CDataNetEquipmentGradeUp>,
    Make<CDataNetEquipmentLevelUp>,
    Make<CDataNetFreeProductReceive>,
    Make<CDataNetGachaChip>,
    Make<CDataNetGachaEquipment>,
    Make<CDataNetMailListGet>,
    Make<CDataNetMailReceive>,
    Make<CDataNetMissionPointReward>,
    Make<CDataNetMissionReward>,
    Make<CDataNetPlayerLogin>,
    Make<CDataNetRecommendPackage>,
    Make<CDataNetRefreshMissionList>,
    Make<CDataNetResetCode>,
    Make<CDataNetSelectCharacter>,
    Make<CDataNetSelectPet>,
    Make<CDataNetSocialBindState>,
    Make<CDataNetSocialTokenCheck>,
    Make<CDataNetStageResult>,
    Make<CDataNetStageReward>,
    Make<CDataNetWeaponGradeUp>,
    Make<CDataNetWeaponLevelUp>,
};
constexpr std::size_t kCommandCount = sizeof(kCommands) / sizeof(kCommands[0]);

// An account's sections as the migration gathers them, one line each in section order (an empty
// line: that section did not answer), written into a fresh save through the player data.
void ApplyAccount(std::string_view text) {
    std::map<PlayerDataSection, std::string> replies;
    for (int section = 0; section < PlayerDataSectionCount && !text.empty(); ++section) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        if (end > 0) replies[static_cast<PlayerDataSection>(section)] = std::string(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    engine::SaveFile::DeleteFile(fuzz::WorkFolder() + "/SaveFile.db");
    engine::GameObject* object = engine::Scene::CreateGameObject("GameDataManager");
    try {
        auto* data = object->AddComponent<GameDataManager>();
        data->LoadAllSavedData();
        (void)data->ApplyServerPlayerData(&replies);
    } catch (const engine::IoError&) {
        // A section the save refuses fails the migration; it is reported, not a fault.
    }
    engine::Scene::DestroyImmediate(object);
}

void ReadNotice(const std::string& text) {
    GameDataManager data;
    data.NoticeStr = text;
    for (int language = 0; language < 8; ++language) (void)data.GetNoticeStr(language);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    fuzz::QuietLog();
    fuzz::PreparePlayerData(fuzz::WorkFolder() + "/SaveFile.db");
    const std::size_t pick = fuzz::Pick(bytes, size, kCommandCount + 4);
    const std::string text(fuzz::Text(bytes, size));
    if (pick < kCommandCount) {
        std::shared_ptr<NetCommand> command = kCommands[pick]();
        (void)command->ParseLoadedData(text, false);
        (void)command->GetResponse();
    } else if (pick == kCommandCount) {
        (void)MigrationManager::IsValidationAccepted(text);
    } else if (pick == kCommandCount + 1) {
        (void)OstraVersionHandler::ReadBuildNumber(text, OstraVersionHandler::LatestMember);
        (void)OstraVersionHandler::ReadBuildNumber(text, OstraVersionHandler::MinimumMember);
    } else if (pick == kCommandCount + 2) {
        ReadNotice(text);
    } else {
        ApplyAccount(text);
    }
    return 0;
}
