#include "flow/NetClientPortInstaller.h"

#include <memory>

#include "flow/CNetworkManager.h"
#include "flow/GameUIManager.h"
#include "flow/NetRecordFileStore.h"
#include "net/CDataNetPlayerLogin.h"
#include "net/NetClientPort.h"
#include "playerdata/GameDataManager.h"

void NetClientPortInstaller::Install() {
    NetClientPort::Slots slots;
    slots.UserId = []() -> std::int64_t {
        const GameDataManager* data = GameDataManager::Instance();
        return data != nullptr ? data->Uid : -1;
    };
    slots.LoginCommand = []() -> const CDataNetPlayerLogin* {
        const GameDataManager* data = GameDataManager::Instance();
        return data != nullptr ? data->DataNetPlayerLogin.get() : nullptr;
    };
    slots.MakeRecordFile = [](bool bEncData, bool bFileIO) -> std::unique_ptr<NetRecordFile> {
        return std::make_unique<NetRecordFileStore>(bEncData, bFileIO);
    };
    slots.GetText = [](int textIndex) {
        const GameDataManager* data = GameDataManager::Instance();
        return data != nullptr ? data->GetText(textIndex) : std::string();
    };
    slots.ShowToast = [](const std::string& text, float seconds) {
        if (GameUIManager::HasInstance()) GameUIManager::Instance()->ShowToast(text, seconds);
    };
    slots.OnRequestFailed = [] {
        if (!CNetworkManager::HasInstance()) return;
        CNetworkManager* manager = CNetworkManager::Instance();
        manager->m_emCurrentClientCode = NetClientCode::Base_Retry;
        manager->m_emCurrentResCode = NetErrorCode::ERROR_DEFAULT_NETWORK_FAIL;
    };
    NetClientPort::Install(std::move(slots));
}
