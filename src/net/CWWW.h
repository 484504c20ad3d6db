#pragma once
// The one HTTP runner of the server client: posts a form with one field ("param") holding the
// text, encrypted when ins_bEncWWW is set, waits for the reply within a time-out, decrypts it,
// counts the requests in flight and hands the text (or an image or a bundle) to a result routine.
// Commands reach it through the network manager's send routines.
//
// Every operation is a routine to start on a host or to await from another routine; the result
// routine is awaited by the request. Requests in flight rise when a request starts and fall when
// its wait ends, before its result routine runs. The engine path times out on the request itself
// (an error, so Fail); the legacy path (ins_bUsingWWW) and the downloads watch the unscaled frame
// time and end with TimeOut. A reply that does not decrypt, and a parameter that cannot be
// encrypted, end with Fail.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "net/NetCallbacks.h"
#include "net/NetClientCode.h"
#include "net/NetErrorCode.h"
#include "net/NetRequestState.h"

namespace engine {
class WebRequest;
}

class CWWW : public engine::Component {
public:
    using NetRequestState = ::NetRequestState;
    using NetErrorCode = ::NetErrorCode;
    using NetClientCode = ::NetClientCode;

    static inline const std::string FormFieldName = "param";

    bool ins_bEncWWW = false;
    bool ins_bOnline = true;
    float ins_fMaxTimeOut = 12.0f;
    bool ins_bUsingWWW = false;
    bool ins_bPassTimeOut = false;
    bool ins_bPassCallBack = false;
    int nWWWingCount = 0;
    std::vector<std::pair<std::string, std::string>> Headers;
    std::string CacheBusterPrefix = "?hex=";

    CWWW();

    // The log flag has no effect.
    engine::Routine PostCommand(std::string address, std::string postText, NetCommandRoutine routine,
                                std::shared_ptr<NetCommand> command, bool log);
    engine::Routine Post(std::string address, std::string postText, NetTextRoutine routine, bool log);
    // A GET of the address with a random number after CacheBusterPrefix; its reply is never decrypted.
    engine::Routine Get(std::string address, NetTextRoutine routine);

    engine::Routine DownloadImage(int index, std::string address, NetImageCallback callback, NetImageRoutine routine);
    // Keeps the image as <folder>/<fileName><MD5 of the address> and reads it from there while it
    // exists; older copies of the same name are removed. A missing folder or name, or a name with
    // a path separator or "..", fails without touching any file.
    engine::Routine DownloadImageToFile(int index, std::string address, std::string folder, std::string fileName,
                                        NetImageCallback callback, NetImageRoutine routine);
    engine::Routine DownloadBundle(std::string address, float timeOut, NetBundleRoutine routine);

    bool IsBusy() const { return nWWWingCount > 0; }

private:
    using RequestPtr = std::shared_ptr<engine::WebRequest>;

    engine::Routine PostText(std::string address, std::string postText, NetTextRoutine routine);
    engine::Routine WaitEngineResponse(RequestPtr request, bool isPost, NetTextRoutine routine);
    engine::Routine WaitLegacyResponse(RequestPtr request, bool isPost, NetTextRoutine routine);
    engine::Routine FinishText(RequestPtr request, NetRequestState state, std::optional<std::string> text,
                               NetTextRoutine routine);
    engine::Routine WatchTimeOut(RequestPtr request, float limit, NetEndCallback onTimeOut);
    engine::Routine WaitImage(int index, RequestPtr request, std::optional<std::string> cachedBytes,
                              std::optional<std::string> filePath, NetImageCallback callback, NetImageRoutine routine);

    RequestPtr MakePost(const std::string& address, const std::string& field, float timeOut) const;
    // How a finished request ended and its reply text, decrypted when it was an encrypted post: a
    // failed request or a reply that does not decrypt is Fail, with no text. Sets ins_bOnline.
    NetRequestState ReadReply(const engine::WebRequest& request, bool isPost, std::optional<std::string>& text);
    float EngineTimeOut() const;
};
