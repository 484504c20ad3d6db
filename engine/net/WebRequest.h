#pragma once
// HTTP requests over libcurl's multi interface, advanced from the frame loop (after routines) with
// no thread of ours. Completion arrives as a callback and/or by awaiting the request in a routine:
//   auto req = engine::WebRequest::PostForm(url, {{"uid", id}, {"data", payload}});
//   req->SetHeader("Authorization", token);
//   req->SetTimeout(10.0f);
//   req->Send();
//   co_await engine::WaitFor(req);
//   if (req->result() == engine::WebResult::Success) Use(req->text());
// A reply body longer than the request's limit (DefaultMaxBodyBytes unless set) ends the transfer
// with NetworkError and no text, so a broken or hostile server cannot fill the memory.
// TLS peer and host verification are always on. Plain http is allowed only for loopback hosts
// (127.0.0.1, ::1, localhost); other http URLs fail with NetworkError before anything is sent.
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/AsyncOperation.h"

namespace engine {

enum class WebResult { InProgress, Success, HttpError, NetworkError, Timeout, Aborted };

const char* WebResultName(WebResult result);

class WebRequest : public AsyncOperation, public std::enable_shared_from_this<WebRequest> {
public:
    using Fields = std::vector<std::pair<std::string, std::string>>;
    using Callback = std::function<void(WebRequest&)>;

    static std::shared_ptr<WebRequest> Get(const std::string& url);
    // application/x-www-form-urlencoded body of the fields, in order.
    static std::shared_ptr<WebRequest> PostForm(const std::string& url, const Fields& fields);
    // A raw body with its content type.
    static std::shared_ptr<WebRequest> Post(const std::string& url, const std::string& body,
                                            const std::string& contentType);

    ~WebRequest() override;

    void SetHeader(const std::string& name, const std::string& value);
    void SetTimeout(float seconds);  // whole request; 0 = none (default 30 s)
    static constexpr std::size_t DefaultMaxBodyBytes = 4u << 20;
    void SetMaxBodyBytes(std::size_t bytes) { maxBodyBytes_ = bytes; }
    std::size_t maxBodyBytes() const { return maxBodyBytes_; }
    void OnComplete(Callback callback);
    // Starts the transfer; it advances in Poll(). Sending twice is ignored.
    void Send();
    void Abort();

    bool isDone() const override { return result_ != WebResult::InProgress; }
    WebResult result() const { return result_; }
    long responseCode() const { return responseCode_; }
    const std::string& text() const { return body_; }
    const std::string& error() const { return error_; }
    const std::string& url() const { return url_; }
    std::string GetResponseHeader(const std::string& name) const;  // case-insensitive; "" if absent
    bool verifiesPeer() const { return true; }

    // Advances every transfer and completes finished ones (callbacks run here). The frame loop calls
    // this once a frame; tests may wait up to waitMs for activity first.
    static void Poll(int waitMs = 0);
    static int ActiveCount();
    // Registers Poll with the frame loop (done on the first Send).
    static void InstallFrameHook();

    static bool IsLoopbackHost(const std::string& url);
    static std::string UrlEncode(const std::string& text);

private:
    friend class WebRequestPump;
    WebRequest(std::string method, std::string url);
    void Finish(WebResult result, long code, std::string error);

    std::string method_;
    std::string url_;
    std::string requestBody_;
    std::vector<std::pair<std::string, std::string>> headers_;
    float timeout_ = 30.0f;
    std::size_t maxBodyBytes_ = DefaultMaxBodyBytes;
    bool bodyTooLarge_ = false;
    Callback callback_;
    bool sent_ = false;
    WebResult result_ = WebResult::InProgress;
    long responseCode_ = 0;
    std::string body_;
    std::string error_;
    std::multimap<std::string, std::string> responseHeaders_;  // names lower-cased
    void* easy_ = nullptr;
    void* headerList_ = nullptr;
    std::vector<char> errorBuffer_;
};

}  // namespace engine
