/*
 * Sends commands to the game server and decides what happens to each answer. Send and
 * SendViaDomain only choose the address; SendTo posts the command and OnCommandResult ends it or
 * passes it to Retry, which calls SendTo again with the same address. The number of attempts lives
 * in the command itself, so commands in flight at the same time do not disturb each other's count.
 * The coroutines take their arguments by value because they must outlive each suspension.
 */
#include "flow/CNetworkManager.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <utility>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "flow/GameMainManager.h"
#include "flow/GameUIManager.h"
#include "net/CWWW.h"
#include "net/NetServerConfig.h"
#include "playerdata/GameDataManager.h"

namespace {

constexpr const char* kTag = "CNetworkManager";

std::string Lower(std::string text) {
    // The cast to unsigned char is needed because std::tolower is undefined for negative char
    // values.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The length and digit checks come first so that std::stoi cannot throw: at most it sees 99999.
// "0" and "65536" are refused, while "00080" passes as 80.
bool IsPortNumber(const std::string& port) {
    if (port.empty() || port.size() > 5 || !std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    const int value = std::stoi(port);
    return value >= 1 && value <= 65535;
}

// Gives an empty string while there is no GameDataManager, so an alert can still be shown without
// its text.
std::string Text(int textId, std::initializer_list<engine::FormatArg> args = {}) {
    GameDataManager* data = GameDataManager::Instance();
    return data != nullptr ? data->GetText(textId, args) : std::string();
}

// Null while there is no UI, so callers check the result before using it.
GameUIManager* UIManager() { return GameUIManager::HasInstance() ? GameUIManager::Instance() : nullptr; }

}  // namespace

void CNetworkManager::Awake() {
    MonoSingletonDontDestory<CNetworkManager>::Awake();
    const std::optional<NetServerConfig> config = NetServerConfig::Load();
    // Without a config the address fields and the host list keep the values they had.
    if (!config) return;
    m_strUrlLocal = config->UrlLocal;
    m_strUrlDev = config->UrlDev;
    m_strUrlReview = config->UrlReview;
    m_strUrlProduct = config->UrlProduct;
    m_strScheme = config->Scheme;
    m_strHost = config->Host;
    m_strPort = config->Port;
    m_strDomainUrl = config->DomainLookup;
    m_AllowedGameHosts = config->AllowedGameHosts;
}

std::string CNetworkManager::GetGameUrl(const std::string& value) const {
    return m_strScheme + "://" + m_strHost + ":" + m_strPort + "/main?param=" + engine::WebRequest::UrlEncode(value);
}

std::string CNetworkManager::GetDomainUrl(const std::string& value) const {
    return m_strDomainUrl + "/main?param=" + engine::WebRequest::UrlEncode(value);
}

// The chosen URL is a format string that takes the encoded value as its argument. Dev also serves
// any environment without a case of its own.
std::string CNetworkManager::GetEnvUrl(const std::string& value) const {
    const std::string* url = &m_strUrlDev;
    switch (TestConnServer) {
        case ServerEnvType::Local: url = &m_strUrlLocal; break;
        case ServerEnvType::Review: url = &m_strUrlReview; break;
        case ServerEnvType::Product: url = &m_strUrlProduct; break;
        default: break;
    }
    return engine::Format::String(*url, engine::WebRequest::UrlEncode(value));
}

// Runs every check before the first assignment, so a refused address leaves the previous scheme,
// host and port in place together. An empty list of allowed hosts refuses everything.
bool CNetworkManager::SetServerAddress(const std::string& scheme, const std::string& host, const std::string& port) {
    const std::string lowerHost = Lower(host);
    const bool allowed = std::any_of(m_AllowedGameHosts.begin(), m_AllowedGameHosts.end(),
                                     [&](const std::string& h) { return Lower(h) == lowerHost; });
    if (!allowed) {
        engine::Log::Warning(kTag, "a server address was refused: its host is not among the allowed game hosts");
        return false;
    }
    const std::string lowerScheme = Lower(scheme);
    // Plain http passes only for a loopback host, and that host must still be on the allowed list
    // checked above.
    const bool loopback = engine::WebRequest::IsLoopbackHost("http://" + host + "/");
    if (lowerScheme != "https" && !(lowerScheme == "http" && loopback)) {
        engine::Log::Warning(kTag, "a server address was refused: the game server is reached over https only");
        return false;
    }
    if (!IsPortNumber(port)) {
        engine::Log::Warning(kTag, "a server address was refused: its port is not a number from 1 to 65535");
        return false;
    }
    m_strScheme = lowerScheme;
    m_strHost = host;
    m_strPort = port;
    return true;
}

// A fresh send starts again at 0, so a command object that is sent a second time gets its full
// number of retries.
void CNetworkManager::CountRetry(NetCommand& command, bool bRetry) const {
    command.m_nRetryCount = bRetry ? command.m_nRetryCount + 1 : 0;
}

void CNetworkManager::CountError(bool flag) { m_nErrorCount = flag ? m_nErrorCount + 1 : 0; }

engine::Routine CNetworkManager::Send(std::shared_ptr<NetCommand> command, bool bRetry) {
    // The name is read before the command is moved away below. A null command gives an empty name
    // here and is reported by SendTo.
    const std::string name = command ? command->GetRequest()->CommandName.value_or(std::string()) : std::string();
    co_await SendTo(std::move(command), bRetry, GetGameUrl(name));
}

engine::Routine CNetworkManager::SendViaDomain(std::shared_ptr<NetCommand> command, bool bRetry) {
    const std::string name = command ? command->GetRequest()->CommandName.value_or(std::string()) : std::string();
    co_await SendTo(std::move(command), bRetry, GetDomainUrl(name));
}

engine::Routine CNetworkManager::SendTo(std::shared_ptr<NetCommand> command, bool bRetry, std::string address) {
    if (!command) {
        engine::Log::Error(kTag, "Send without a command");
        co_return;
    }
    if (GameUIManager* ui = UIManager()) ui->ShowNetLoadingPanel(true);
    CountRetry(*command, bRetry);
    std::string postText = command->Serialize();
    if (m_scrWWW == nullptr) {
        engine::Log::Error(kTag, "no transport is set; " + address + " was not sent");
        // Ends at once instead of going through Retry, since another attempt would find no
        // transport either.
        command->End(NetRequestState::Fail);
    } else {
        // Keeps the address with the callback so that a retry goes back to the same place, whether
        // it came from Send or SendViaDomain.
        NetCommandRoutine onResult = [this, address](std::optional<std::string> text, NetRequestState state,
                                                     std::shared_ptr<NetCommand> cmd) {
            return OnCommandResult(std::move(text), state, std::move(cmd), address);
        };
        co_await m_scrWWW->PostCommand(address, std::move(postText), std::move(onResult), command, true);
    }
    // While the transport is still busy with another command the panel stays up.
    if (GameUIManager* ui = UIManager(); ui != nullptr && (m_scrWWW == nullptr || !m_scrWWW->IsBusy()))
        ui->ShowNetLoadingPanel(false);
}

// A parsed answer ends the command with Success. A rejected one ends it with Fail, unless
// HandleError asks for a retry. Everything else reaches Retry at the bottom: a failed transfer, or
// text that did not parse and left no response object.
engine::Routine CNetworkManager::OnCommandResult(std::optional<std::string> text, NetRequestState state,
                                                 std::shared_ptr<NetCommand> command, std::string address) {
    if (state == NetRequestState::Success) {
        if (command->ParseLoadedData(text.value_or(std::string()), false)) {
            command->End(NetRequestState::Success);
            co_return;
        }
        if (NetResponseBase* response = command->GetResponse()) {
            bool bRetry = false;
            if (!response->HandleError(bRetry)) {
                // Capturing bRetry by reference works because this coroutine, and the local with
                // it, stays alive until the awaited call is finished.
                co_await HandleErrorResult(command, [&bRetry](bool answer) { bRetry = answer; });
            }
            if (!bRetry) {
                command->End(NetRequestState::Fail);
                co_return;
            }
        }
    }
    co_await Retry(std::move(command), std::move(address));
}

engine::Routine CNetworkManager::HandleErrorResult(std::shared_ptr<NetCommand> command, std::function<void(bool)> answer) {
    const NetResponseBase* response = command->GetResponse();
    const int code = response != nullptr ? response->ResultCode : 0;
    const std::string message = response != nullptr ? response->Message : std::string();
    m_emCurrentResCode = static_cast<NetErrorCode>(code);
    // The answer is no for every code, so an error that reaches this method ends the command with
    // Fail in OnCommandResult. The alerts below only inform the player and offer the restart.
    if (answer) answer(false);
    if (UIManager() != nullptr) {
        if (code == static_cast<int>(NetErrorCode::ERROR_MAINTENANCE)) {
            ShowErrorAlert(MaintenanceTextId, message);
        } else if (code == static_cast<int>(NetErrorCode::ERROR_INVALID_TOKEN)) {
            ShowErrorAlert(InvalidTokenTextId, message);
        }
    }
    co_await engine::NextFrame{};
}

// The caller must have checked that the UI exists, as HandleErrorResult does; the pointer is used
// here without a test.
void CNetworkManager::ShowErrorAlert(int textId, const std::string& message) {
    UIManager()->ShowGlobalAlert(Text(textId, {message}), ConfirmTextId, -1, [] {
        if (GameMainManager::HasInstance()) GameMainManager::Instance()->RestartFromTitle();
    }, nullptr);
}

// Retries by itself until the count reaches the maximum, then asks the player. With a maximum of
// 3, a first send at count 0 is followed by retries at 1, 2 and 3, and the next failure shows the
// alert.
engine::Routine CNetworkManager::Retry(std::shared_ptr<NetCommand> command, std::string address) {
    if (command->m_nRetryCount < m_nMaxRetryCount) {
        co_await SendTo(std::move(command), true, std::move(address));
        co_await engine::NextFrame{};
        co_return;
    }
    GameUIManager* ui = UIManager();
    if (ui == nullptr) {
        engine::Log::Error(kTag, "a request failed and no retry can be offered without the UI; it ends with Fail");
        command->End(NetRequestState::Fail);
        co_return;
    }
    // The command is not ended while the alert is open; the lambda's shared pointer keeps it alive
    // until the button is pressed.
    ui->ShowGlobalAlert(Text(RetryMessageTextId), RetryButtonTextId, -1, [this, command, address] {
        // SendTo raises this to 1 straight away, so with a maximum of 3 the button buys three more
        // attempts. StartRoutine is needed because a plain callback cannot await.
        command->m_nRetryCount = 0;
        StartRoutine(SendTo(command, true, address));
    }, nullptr);
}
