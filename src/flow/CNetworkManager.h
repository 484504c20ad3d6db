#pragma once
// The way a command reaches the game server: knows the server addresses, posts the command through
// its transport (m_scrWWW), turns the outcome into the command's completion, shows the generic
// error alerts and offers a retry.
//
//   manager->StartRoutine(manager->Send(command, false));
//
// A command that fails in transport (time-out, no connection, a reply that does not decrypt or
// does not read) ends only once a later attempt is answered: the retry alert has no cancel
// button. Every retry goes to the address of the command's first send. Without a UI manager to
// ask, such a command ends with Fail instead of waiting for an alert nobody sees.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "framework/MonoSingletonDontDestory.h"
#include "net/NetClientCode.h"
#include "net/NetCommand.h"
#include "net/NetErrorCode.h"
#include "net/ServerEnvType.h"

class CWWW;

class CNetworkManager : public MonoSingletonDontDestory<CNetworkManager> {
public:
    static constexpr int MaintenanceTextId = 5010;
    static constexpr int InvalidTokenTextId = 5009;
    static constexpr int ConfirmTextId = 1010;
    static constexpr int RetryMessageTextId = 5013;
    static constexpr int RetryButtonTextId = 5014;

    NetClientCode m_emCurrentClientCode = NetClientCode::Base_Retry;
    NetErrorCode m_emCurrentResCode = NetErrorCode::ERROR_DEFAULT_NETWORK_FAIL;
    static inline bool M_bMakeOfflineData = false;
    static inline int M_nMakeOffUserId = -1;
    CWWW* m_scrWWW = nullptr;
    int m_nErrorCount = 0;
    int m_nMaxRetryCount = 0;
    ServerEnvType TestConnServer = ServerEnvType::Dev;
    // From the server settings (NetServerConfig) on creation.
    std::string m_strUrlLocal;
    std::string m_strUrlDev;
    std::string m_strUrlReview;
    std::string m_strUrlProduct;
    std::string m_strScheme = "https";
    std::string m_strHost;
    std::string m_strPort = "443";
    std::string m_strDomainUrl;                  // scheme and host of the domain-lookup server
    std::vector<std::string> m_AllowedGameHosts;  // where SetServerAddress may switch to

    void Awake() override;

    std::string GetGameUrl(const std::string& value) const;
    std::string GetDomainUrl(const std::string& value) const;
    std::string GetEnvUrl(const std::string& value) const;
    // Stores the game server's address, as a domain-lookup reply gives it, when the host is one of
    // m_AllowedGameHosts, the scheme https (http only for a loopback host) and the port a number
    // from 1 to 65535; otherwise keeps the old address, logs why and returns false.
    bool SetServerAddress(const std::string& scheme, const std::string& host, const std::string& port);
    bool CanConnect() const { return true; }

    engine::Routine Send(std::shared_ptr<NetCommand> command, bool bRetry);
    engine::Routine SendViaDomain(std::shared_ptr<NetCommand> command, bool bRetry);

    void CountRetry(NetCommand& command, bool bRetry) const;
    void CountError(bool flag);

private:
    engine::Routine SendTo(std::shared_ptr<NetCommand> command, bool bRetry, std::string address);
    engine::Routine OnCommandResult(std::optional<std::string> text, NetRequestState state,
                                    std::shared_ptr<NetCommand> command, std::string address);
    engine::Routine HandleErrorResult(std::shared_ptr<NetCommand> command, std::function<void(bool)> answer);
    engine::Routine Retry(std::shared_ptr<NetCommand> command, std::string address);
    void ShowErrorAlert(int textId, const std::string& message);
};
