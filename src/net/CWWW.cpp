/*
 * Runs form posts, plain GETs and image and bundle downloads as coroutines over
 * engine::WebRequest. Text requests go from PostText or Get through one of two waits, then
 * FinishText, which ends the request and awaits the caller's routine; images share WaitImage, and
 * a bundle is handled in one routine. nWWWingCount is raised by the entry step and lowered by the
 * finishing step, so a new path must do both exactly once. ins_bOnline, the encryption switch and
 * the two pass flags are members shared by requests that run at the same time.
 */
#include "net/CWWW.h"

#include <cctype>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/FileSystem.h"
#include "engine/net/WebRequest.h"
#include "engine/render/ImageDecoder.h"
#include "engine/ui/Texture2D.h"
#include "framework/CUtil.h"
#include "framework/WellRandom.h"
#include "net/NetClientPort.h"
#include "net/NetCrypto.h"

namespace {

constexpr const char* kTag = "CWWW";
// Length of the hex text of an MD5 digest: 16 bytes at two digits each.
constexpr std::size_t kDigestLength = 32;
// What a failed image load leaves: a placeholder of this size without a name.
constexpr int kPlaceholderSize = 8;

// Releasing a request that has not finished stops its transfer, so a timed-out or abandoned
// request does not keep a connection open in the background.
void Release(std::shared_ptr<engine::WebRequest>& request) {
    if (request && !request->isDone()) request->Abort();
    request.reset();
}

// A routine ended early (its host destroyed) releases its request too.
struct RequestHold {
    std::shared_ptr<engine::WebRequest> request;
    // Once the pointer is moved out or reset on the normal path, the destructor finds null and
    // does nothing.
    ~RequestHold() { Release(request); }
};

bool IsUpperHex(const std::string& text) {
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c)) && !(c >= 'A' && c <= 'F')) return false;
    }
    return true;
}

// A name with two dots in a row anywhere, such as a..b, is refused too, and so is a NUL, because
// C-string file calls would cut the name there.
bool IsPlainFileName(const std::string& name) {
    return !name.empty() && name.find_first_of("/\\") == std::string::npos && name.find("..") == std::string::npos &&
           name.find('\0') == std::string::npos;
}

// Older copies of an image are the files named after it plus a digest: the name, then 32
// upper-case hex digits, nothing else.
void DeleteOlderCopies(const std::string& folder, const std::string& fileName) {
    for (const std::string& name : engine::FileSystem::ListFiles(folder)) {
        // For the name hero, 4 + 32 = 36 characters are required, so a copy of hero2, with 37, is
        // left alone.
        if (name.size() != fileName.size() + kDigestLength || name.compare(0, fileName.size(), fileName) != 0) continue;
        if (!IsUpperHex(name.substr(fileName.size()))) continue;
        std::string error;
        if (!engine::FileSystem::Delete(engine::FileSystem::Combine(folder, name), &error))
            engine::Log::Error(kTag, "cannot delete an older image copy: " + error);
    }
}

}  // namespace

CWWW::CWWW() {
    Headers = {{"Content-Type", "application/x-www-form-urlencoded"},
               {"Pragma", "no-cache"},
               {"Expires", "-1"},
               {"Cache-Control", "no-store,no-cache,must-revalidate"}};
}

engine::Routine CWWW::PostCommand(std::string address, std::string postText, NetCommandRoutine routine,
                                  std::shared_ptr<NetCommand> command, bool log) {
    (void)log;
    // An empty routine must give an empty text routine, since FinishText tests it before the call;
    // a wrapper around nothing would pass that test. The captured shared pointer keeps the command
    // alive until the reply is delivered.
    NetTextRoutine textRoutine;
    if (routine) {
        textRoutine = [routine, command](std::optional<std::string> text, NetRequestState state) {
            return routine(std::move(text), state, command);
        };
    }
    co_await PostText(std::move(address), std::move(postText), std::move(textRoutine));
}

engine::Routine CWWW::Post(std::string address, std::string postText, NetTextRoutine routine, bool log) {
    (void)log;
    co_await PostText(std::move(address), std::move(postText), std::move(routine));
}

engine::Routine CWWW::PostText(std::string address, std::string postText, NetTextRoutine routine) {
    // Must be read before postText is moved from. Empty text is still posted, and encrypted if the
    // switch is on, but its reply is not decrypted.
    const bool isPost = !postText.empty();
    std::string field = std::move(postText);
    if (ins_bEncWWW) {
        std::optional<std::string> encrypted = NetCrypto::EncryptString(field);
        if (!encrypted) {
            engine::Log::Error(kTag, "the parameter for " + address + " cannot be encrypted; nothing was sent");
            // Balances the decrement in FinishText, which also reports the failure to the routine;
            // without it the count would fall below the real number in flight.
            ++nWWWingCount;
            co_await FinishText(nullptr, NetRequestState::Fail, std::nullopt, std::move(routine));
            co_return;
        }
        field = std::move(*encrypted);
    }
    ++nWWWingCount;
    if (!ins_bUsingWWW) {
        co_await WaitEngineResponse(MakePost(address, field, EngineTimeOut()), isPost, std::move(routine));
    } else {
        co_await WaitLegacyResponse(MakePost(address, field, 0.0f), isPost, std::move(routine));
    }
}

engine::Routine CWWW::Get(std::string address, NetTextRoutine routine) {
    ++nWWWingCount;
    auto request = engine::WebRequest::Get(address + CacheBusterPrefix + std::to_string(WellRandom::NextUInt()));
    for (const auto& [name, value] : Headers) request->SetHeader(name, value);
    request->SetTimeout(0.0f);
    co_await WaitLegacyResponse(std::move(request), false, std::move(routine));
}

CWWW::RequestPtr CWWW::MakePost(const std::string& address, const std::string& field, float timeOut) const {
    auto request = engine::WebRequest::PostForm(address, {{FormFieldName, field}});
    for (const auto& [name, value] : Headers) request->SetHeader(name, value);
    request->SetTimeout(timeOut);
    return request;
}

// Whole seconds of ins_fMaxTimeOut; 0 (none) when it is not positive. A positive time-out below one
// second waits one second rather than never ending.
float CWWW::EngineTimeOut() const {
    // The negated test also catches NaN. A limit of 12.7 becomes 12, while 0.4 truncates to 0 and
    // is raised to 1.
    if (!(ins_fMaxTimeOut > 0.0f)) return 0.0f;
    return std::max(1.0f, std::trunc(ins_fMaxTimeOut));
}

NetRequestState CWWW::ReadReply(const engine::WebRequest& request, bool isPost, std::optional<std::string>& text) {
    if (request.result() != engine::WebResult::Success) {
        ins_bOnline = false;
        engine::Log::Error(kTag, request.url() + ": " + request.error() + " (time-out " +
                                     std::to_string(ins_fMaxTimeOut) + " s)");
        return NetRequestState::Fail;
    }
    text = request.text();
    // The switch is read again here, not remembered from the send, so it has to keep its value
    // while a post is in flight.
    if (isPost && ins_bEncWWW) {
        text = NetCrypto::DecryptString(request.text());
        if (!text) engine::Log::Error(kTag, "the reply from " + request.url() + " does not decrypt");
    }
    // A reply that does not decrypt counts as offline too, though the transfer succeeded.
    ins_bOnline = text.has_value();
    return text ? NetRequestState::Success : NetRequestState::Fail;
}

engine::Routine CWWW::WaitEngineResponse(RequestPtr request, bool isPost, NetTextRoutine routine) {
    RequestHold hold{request};
    request->Send();
    // A named awaiter: GCC 12 can destroy a temporary inside a co_await expression twice, which
    // would release the request's shared count twice.
    const engine::WaitFor untilDone(request);
    co_await untilDone;
    std::optional<std::string> text;
    const NetRequestState state = ReadReply(*request, isPost, text);
    co_await FinishText(std::move(hold.request), state, std::move(text), std::move(routine));
}

engine::Routine CWWW::WaitLegacyResponse(RequestPtr request, bool isPost, NetTextRoutine routine) {
    RequestHold hold{request};
    request->Send();
    NetRequestState state = NetRequestState::Ing;
    // The lambda writes to a local by reference, which holds because this frame stays alive while
    // it awaits the watch. The state remains Ing when the request finished in time.
    co_await WatchTimeOut(request, ins_fMaxTimeOut, [&state](NetRequestState s) { state = s; });
    std::optional<std::string> text;
    // After a time-out there is no finished reply to read, and WatchTimeOut has already cleared
    // ins_bOnline.
    if (state != NetRequestState::TimeOut) state = ReadReply(*request, isPost, text);
    co_await FinishText(std::move(hold.request), state, std::move(text), std::move(routine));
}

engine::Routine CWWW::FinishText(RequestPtr request, NetRequestState state, std::optional<std::string> text,
                                 NetTextRoutine routine) {
    Release(request);
    // Lowered first so that a routine that starts the next request or asks IsBusy does not count
    // this one.
    --nWWWingCount;
    // ins_bPassCallBack is one-shot: whichever text or bundle request ends next uses it up, even
    // one without a routine. A text request skipped this way does not report its failure to
    // NetClientPort either.
    if (!routine || ins_bPassCallBack) {
        ins_bPassCallBack = false;
        co_return;
    }
    if (state != NetRequestState::Success) NetClientPort::OnRequestFailed();
    co_await routine(std::move(text), state);
}

engine::Routine CWWW::WatchTimeOut(RequestPtr request, float limit, NetEndCallback onTimeOut) {
    // Decided once, so changing ins_bPassTimeOut during a wait has no effect on that wait. A
    // negative limit waits without end; 0 does not.
    const bool watching = !(limit < 0.0f) && !ins_bPassTimeOut;
    float elapsed = 0.0f;
    while (!request->isDone()) {
        if (watching) {
            elapsed += engine::Time::unscaledDeltaTime();
            // The comparison is strict: with a limit of 12 and frames of 0.5 s, 24 frames add up
            // to exactly 12 and pass, and the 25th, at 12.5, times out.
            if (elapsed > limit) {
                if (onTimeOut) onTimeOut(NetRequestState::TimeOut);
                ins_bOnline = false;
                co_return;
            }
        }
        co_await engine::NextFrame{};
    }
}

engine::Routine CWWW::DownloadImage(int index, std::string address, NetImageCallback callback, NetImageRoutine routine) {
    ++nWWWingCount;
    auto request = engine::WebRequest::Get(address);
    request->SetTimeout(0.0f);
    request->Send();
    co_await WaitImage(index, std::move(request), std::nullopt, std::nullopt, std::move(callback), std::move(routine));
}

engine::Routine CWWW::DownloadImageToFile(int index, std::string address, std::string folder, std::string fileName,
                                          NetImageCallback callback, NetImageRoutine routine) {
    ++nWWWingCount;
    if (folder.empty() || !IsPlainFileName(fileName)) {
        engine::Log::Error(kTag, "an image file needs a folder and a plain file name: '" + fileName + "'");
        co_await WaitImage(index, nullptr, std::nullopt, std::nullopt, std::move(callback), std::move(routine));
        co_return;
    }
    // The digest ties the file to its address, so a changed address misses the old file and leads
    // to a new download.
    const std::string path = engine::FileSystem::Combine(folder, fileName + NetCrypto::Md5Hex(address));
    if (engine::FileSystem::Exists(path)) {
        std::string error;
        std::optional<std::vector<std::uint8_t>> bytes = engine::FileSystem::ReadAllBytes(path, &error);
        if (!bytes) engine::Log::Error(kTag, "cannot read the image file " + path + ": " + error);
        // A file that cannot be read becomes empty bytes rather than none, so WaitImage still
        // takes the decode branch, where a broken file is deleted.
        std::optional<std::string> cached = bytes ? std::optional<std::string>(std::string(bytes->begin(), bytes->end()))
                                                  : std::optional<std::string>(std::string());
        co_await WaitImage(index, nullptr, std::move(cached), path, std::move(callback), std::move(routine));
        co_return;
    }
    // Reached only when no file exists for this address, so the copies it deletes were made for
    // other addresses.
    DeleteOlderCopies(folder, fileName);
    auto request = engine::WebRequest::Get(address);
    request->SetTimeout(0.0f);
    request->Send();
    co_await WaitImage(index, std::move(request), std::nullopt, path, std::move(callback), std::move(routine));
}

// The image comes from the request, or from the cached file's bytes when given; with neither (a
// refused file name) it fails.
engine::Routine CWWW::WaitImage(int index, RequestPtr request, std::optional<std::string> cachedBytes,
                                std::optional<std::string> filePath, NetImageCallback callback,
                                NetImageRoutine routine) {
    RequestHold hold{request};
    // Fail stands unless bytes arrive: a time-out, a transfer error and a refused name all end
    // with it and a null texture.
    NetRequestState state = NetRequestState::Fail;
    std::optional<std::string> bytes = std::move(cachedBytes);
    if (request) {
        bool timedOut = false;
        co_await WatchTimeOut(request, ins_fMaxTimeOut, [&timedOut](NetRequestState) { timedOut = true; });
        if (!timedOut && request->result() == engine::WebResult::Success) bytes = request->text();
    }
    std::shared_ptr<engine::Texture2D> texture;
    if (bytes) {
        texture = engine::ImageDecoder::Decode(*bytes);
        if (!texture) texture = std::make_shared<engine::Texture2D>(kPlaceholderSize, kPlaceholderSize);
        if (!CUtil::IsEmptyTexture(texture.get())) {
            state = NetRequestState::Success;
            // Bytes read from the cache find their own file here and are not written back.
            if (filePath && !engine::FileSystem::Exists(*filePath)) {
                std::string error;
                if (!engine::FileSystem::WriteAllBytes(*filePath, std::vector<std::uint8_t>(bytes->begin(), bytes->end()), &error))
                    engine::Log::Error(kTag, "cannot write the image file " + *filePath + ": " + error);
            }
        } else {
            state = NetRequestState::FailLoadImg;
            // Removing the broken file lets the next call download the image again instead of
            // reading the same bad bytes.
            if (filePath && engine::FileSystem::Exists(*filePath)) {
                std::string error;
                if (!engine::FileSystem::Delete(*filePath, &error))
                    engine::Log::Error(kTag, "cannot delete the broken image file " + *filePath + ": " + error);
            }
        }
    }
    Release(hold.request);
    --nWWWingCount;
    // The routine is awaited to its end before the plain callback runs, and ins_bPassCallBack is
    // not consulted for images.
    if (routine) co_await routine(index, texture, state);
    if (callback) callback(index, texture, state);
}

engine::Routine CWWW::DownloadBundle(std::string address, float timeOut, NetBundleRoutine routine) {
    ++nWWWingCount;
    auto request = engine::WebRequest::Get(address);
    request->SetTimeout(0.0f);
    RequestHold hold{request};
    request->Send();
    NetRequestState state = NetRequestState::Ing;
    // The limit is the caller's, not ins_fMaxTimeOut.
    co_await WatchTimeOut(request, timeOut, [&state](NetRequestState s) { state = s; });
    std::optional<std::string> bundle;
    if (state != NetRequestState::TimeOut) {
        ins_bOnline = request->result() == engine::WebResult::Success;
        state = ins_bOnline ? NetRequestState::Success : NetRequestState::Fail;
        if (ins_bOnline) bundle = request->text();
    }
    --nWWWingCount;
    if (ins_bPassCallBack) {
        ins_bPassCallBack = false;
    } else if (routine) {
        co_await routine(std::move(bundle), state);
    }
}
