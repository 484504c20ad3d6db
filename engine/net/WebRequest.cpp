/*
 * Runs HTTP requests on one shared curl multi handle, without a thread or lock of its own, so
 * calls belong on one thread. Send passes a request to the pump, which starts a transfer or queues
 * the request as failed. Transfers advance only inside Poll, called by the frame hook or directly.
 * Poll and Abort both end in Finish, which records the result and then runs the callback. The pump
 * shares ownership of requests in flight, because curl holds raw pointers into them.
 */
#include "engine/net/WebRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

// Owns the curl multi handle and the requests in flight (kept alive until they complete).
class WebRequestPump {
public:
    static WebRequestPump& Instance() {
        // Built on first use, so curl's global set-up is done before the first transfer.
        static WebRequestPump pump;
        return pump;
    }

    void Start(const std::shared_ptr<WebRequest>& request);
    void Abort(WebRequest& request);
    void Poll(int waitMs);
    // Includes failed requests that Poll has not reported yet.
    int Active() const { return static_cast<int>(inFlight_.size() + finished_.size()); }
    void Later(const std::shared_ptr<WebRequest>& request) { finished_.push_back(request); }
    static std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user);

private:
    WebRequestPump() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
    }
    void Complete(CURL* easy, CURLcode code);
    static void Cleanup(WebRequest& r);

    CURLM* multi_ = nullptr;
    // Keyed by handle because curl reports completion by handle. The shared pointer keeps a
    // request alive even when its caller drops it.
    std::unordered_map<CURL*, std::shared_ptr<WebRequest>> inFlight_;
    std::vector<std::shared_ptr<WebRequest>> finished_;  // failed before sending; completed at the next poll
};

// Receives the body as it arrives; past the request's limit it keeps nothing more and tells curl
// to stop (a short count ends the transfer with a write error).
std::size_t WebRequestPump::WriteBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& r = *static_cast<WebRequest*>(user);
    const std::size_t bytes = size * count;
    // Subtracting avoids an overflowing sum, and the first test keeps the subtraction from
    // wrapping. With a limit of 100 and 90 bytes held, 20 more are refused because 90 > 80.
    if (bytes > r.maxBodyBytes_ || r.body_.size() > r.maxBodyBytes_ - bytes) {
        r.bodyTooLarge_ = true;
        // Swapping with an empty string gives the memory back, which clear would usually keep.
        std::string().swap(r.body_);
        return 0;
    }
    r.body_.append(data, bytes);
    return bytes;
}

namespace {

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool HasLineBreak(const std::string& s) { return s.find_first_of("\r\n") != std::string::npos; }

std::size_t WriteHeader(char* data, std::size_t size, std::size_t count, void* user) {
    auto* headers = static_cast<std::multimap<std::string, std::string>*>(user);
    std::string line(data, size * count);
    if (line.rfind("HTTP/", 0) == 0) {
        headers->clear();  // a new response (after 100 Continue)
        return size * count;
    }
    std::size_t colon = line.find(':');
    if (colon != std::string::npos) {
        // Stored in lower case so that GetResponseHeader finds a name in whatever case it is asked
        // for.
        std::string name = Lower(line.substr(0, colon));
        std::string value = line.substr(colon + 1);
        value.erase(0, value.find_first_not_of(" \t"));
        // For a blank value nothing is found, and npos + 1 wraps to 0, so the whole string is
        // erased.
        value.erase(value.find_last_not_of(" \t\r\n") + 1);
        headers->emplace(name, value);
    }
    return size * count;
}

}  // namespace

const char* WebResultName(WebResult result) {
    switch (result) {
        case WebResult::InProgress: return "InProgress";
        case WebResult::Success: return "Success";
        case WebResult::HttpError: return "HttpError";
        case WebResult::NetworkError: return "NetworkError";
        case WebResult::Timeout: return "Timeout";
        case WebResult::Aborted: return "Aborted";
    }
    return "?";
}

WebRequest::WebRequest(std::string method, std::string url) : method_(std::move(method)), url_(std::move(url)) {}

WebRequest::~WebRequest() {
    if (headerList_) curl_slist_free_all(static_cast<curl_slist*>(headerList_));
    if (easy_) curl_easy_cleanup(static_cast<CURL*>(easy_));
}

std::shared_ptr<WebRequest> WebRequest::Get(const std::string& url) {
    return std::shared_ptr<WebRequest>(new WebRequest("GET", url));
}

std::shared_ptr<WebRequest> WebRequest::PostForm(const std::string& url, const Fields& fields) {
    auto r = std::shared_ptr<WebRequest>(new WebRequest("POST", url));
    std::string body;
    // Fields a = "1 2" and b = "x&y" become a=1+2&b=x%26y.
    for (const auto& [name, value] : fields) {
        if (!body.empty()) body += '&';
        body += UrlEncode(name) + "=" + UrlEncode(value);
    }
    r->requestBody_ = std::move(body);
    r->headers_.emplace_back("Content-Type", "application/x-www-form-urlencoded");
    return r;
}

std::shared_ptr<WebRequest> WebRequest::Post(const std::string& url, const std::string& body,
                                             const std::string& contentType) {
    auto r = std::shared_ptr<WebRequest>(new WebRequest("POST", url));
    r->requestBody_ = body;
    r->SetHeader("Content-Type", contentType);
    return r;
}

void WebRequest::SetHeader(const std::string& name, const std::string& value) {
    // A line break would end the header early and start another; a colon in the name would move
    // the split between name and value.
    if (name.empty() || HasLineBreak(name) || HasLineBreak(value) || name.find(':') != std::string::npos) {
        Log::Error("WebRequest", "header '" + name + "' refused: names and values may not hold line breaks");
        return;
    }
    // Names compare without case, so setting content-type replaces an existing Content-Type
    // instead of sending both.
    for (auto& h : headers_)
        if (Lower(h.first) == Lower(name)) {
            h.second = value;
            return;
        }
    headers_.emplace_back(name, value);
}

// Negative values become 0, for which Start sets no time-out.
void WebRequest::SetTimeout(float seconds) { timeout_ = std::max(0.0f, seconds); }

void WebRequest::OnComplete(Callback callback) { callback_ = std::move(callback); }

void WebRequest::Send() {
    if (sent_) return;
    sent_ = true;
    InstallFrameHook();
    // shared_from_this needs the request to be owned by a shared_ptr already, as the factory
    // functions arrange.
    WebRequestPump::Instance().Start(shared_from_this());
}

void WebRequest::Abort() {
    if (isDone()) return;
    WebRequestPump::Instance().Abort(*this);
}

std::string WebRequest::GetResponseHeader(const std::string& name) const {
    auto it = responseHeaders_.find(Lower(name));
    return it == responseHeaders_.end() ? std::string() : it->second;
}

void WebRequest::Finish(WebResult result, long code, std::string error) {
    result_ = result;
    responseCode_ = code;
    error_ = std::move(error);
    if (result != WebResult::Success && !error_.empty())
        Log::Warning("WebRequest", method_ + " " + url_ + ": " + WebResultName(result) + ": " + error_);
    if (callback_) {
        // The result fields are set by now, so the callback can read them. Moving it to a local
        // ties the life of what it captured to this call.
        Callback cb = std::move(callback_);
        cb(*this);
    }
}

void WebRequest::Poll(int waitMs) { WebRequestPump::Instance().Poll(waitMs); }
int WebRequest::ActiveCount() { return WebRequestPump::Instance().Active(); }

void WebRequest::InstallFrameHook() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    // Waits 0 ms, so a frame is not held up by the network.
    Engine::Instance().AddAfterRoutinesHook([] { WebRequest::Poll(0); });
}

bool WebRequest::IsLoopbackHost(const std::string& url) {
    // Curl's own parser picks out the host, so user info, a port or a path is not mistaken for it.
    CURLU* u = curl_url();
    bool loopback = false;
    if (curl_url_set(u, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
        char* host = nullptr;
        if (curl_url_get(u, CURLUPART_HOST, &host, 0) == CURLUE_OK && host) {
            std::string h = Lower(host);
            // Curl returns an IPv6 host in its brackets. The prefix test alone would also accept a
            // domain name beginning with 127., which the character check below turns down.
            loopback = h == "localhost" || h == "[::1]" || h.rfind("127.", 0) == 0;
            if (h.rfind("127.", 0) == 0)  // 127.x.y.z, digits and dots only
                loopback = std::all_of(h.begin(), h.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)) || c == '.'; });
            curl_free(host);
        }
    }
    curl_url_cleanup(u);
    return loopback;
}

std::string WebRequest::UrlEncode(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            // One byte becomes two hex digits: 0xC3 gives C from the high half and 3 from the low
            // half. UTF-8 text is encoded byte by byte.
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

void WebRequestPump::Start(const std::shared_ptr<WebRequest>& r) {
    // Without a colon, find returns npos and the whole text is taken as the scheme, which is then
    // refused as unsupported.
    std::string scheme = Lower(r->url_.substr(0, r->url_.find(':')));
    if (scheme != "https" && !(scheme == "http" && WebRequest::IsLoopbackHost(r->url_))) {
        r->error_ = scheme == "http" ? "plain http is only allowed for loopback hosts; use https"
                                     : "unsupported URL '" + r->url_ + "'";
        // Queued rather than finished here, so the callback runs from a later Poll and not inside
        // Send.
        Later(r);
        return;
    }
    CURL* easy = curl_easy_init();
    if (!easy) {
        r->error_ = "cannot create a transfer";
        Later(r);
        return;
    }
    r->easy_ = easy;
    curl_easy_setopt(easy, CURLOPT_URL, r->url_.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect is not followed and ends as HttpError with its 3xx status. The scheme and
    // loopback check above sees only this first URL.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "ostra79/0.1");
    // A time-out too long to count in milliseconds (infinity among them) waits a month at most.
    constexpr float LongestTimeout = 30.0f * 24.0f * 3600.0f;
    if (r->timeout_ > 0.0f) curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(std::min(r->timeout_, LongestTimeout) * 1000.0f));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WebRequestPump::WriteBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, r.get());
    // A declared length past the limit is refused before any of the body arrives.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(r->maxBodyBytes_));
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &WriteHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &r->responseHeaders_);
    // Sized before curl gets its address, since resizing during the transfer could leave curl with
    // a stale pointer. The zeros read as an empty message.
    r->errorBuffer_.assign(CURL_ERROR_SIZE, '\0');
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, r->errorBuffer_.data());
    if (r->method_ == "POST") {
        // The size must come first: COPYPOSTFIELDS copies at once and would otherwise stop at the
        // first zero byte in the body.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r->requestBody_.size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, r->requestBody_.c_str());
    }
    curl_slist* list = nullptr;
    for (const auto& [name, value] : r->headers_) list = curl_slist_append(list, (name + ": " + value).c_str());
    list = curl_slist_append(list, "Expect:");  // no 100-continue round trip
    // Curl does not copy the list, so the request holds it until the transfer is over.
    r->headerList_ = list;
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, list);
    inFlight_[easy] = r;
    curl_multi_add_handle(multi_, easy);
}

// The handle must be out of the multi handle by now. Nulling both pointers keeps the destructor
// from freeing them again.
void WebRequestPump::Cleanup(WebRequest& r) {
    if (r.easy_) curl_easy_cleanup(static_cast<CURL*>(r.easy_));
    r.easy_ = nullptr;
    if (r.headerList_) curl_slist_free_all(static_cast<curl_slist*>(r.headerList_));
    r.headerList_ = nullptr;
}

void WebRequestPump::Abort(WebRequest& r) {
    // Removing the request from the pump's containers may drop the last other owner, and Finish
    // still needs it.
    auto keep = r.shared_from_this();
    if (r.easy_) {
        CURL* easy = static_cast<CURL*>(r.easy_);
        curl_multi_remove_handle(multi_, easy);
        inFlight_.erase(easy);
        Cleanup(r);
    }
    // A request waiting here as failed would otherwise be finished a second time by Poll.
    std::erase_if(finished_, [&](const std::shared_ptr<WebRequest>& f) { return f.get() == &r; });
    r.Finish(WebResult::Aborted, 0, "aborted");
}

void WebRequestPump::Complete(CURL* easy, CURLcode code) {
    auto it = inFlight_.find(easy);
    if (it == inFlight_.end()) return;
    std::shared_ptr<WebRequest> r = it->second;
    inFlight_.erase(it);
    long status = 0;
    // Read before Cleanup, which destroys the handle holding the status.
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    curl_multi_remove_handle(multi_, easy);
    Cleanup(*r);  // the error buffer stays with the request
    // Tested first because a stop from WriteBody arrives as a plain write error and would be
    // reported as such further down.
    if (r->bodyTooLarge_ || code == CURLE_FILESIZE_EXCEEDED) {
        r->body_.clear();
        r->Finish(WebResult::NetworkError, status,
                  "the reply is longer than " + std::to_string(r->maxBodyBytes_) + " bytes");
    } else if (code == CURLE_OK) {
        if (status >= 200 && status < 300)
            r->Finish(WebResult::Success, status, {});
        else
            r->Finish(WebResult::HttpError, status, "HTTP " + std::to_string(status));
    } else if (code == CURLE_OPERATION_TIMEDOUT) {
        r->Finish(WebResult::Timeout, status, "timed out");
    } else {
        std::string detail = r->errorBuffer_.empty() ? std::string() : std::string(r->errorBuffer_.data());
        // Curl may leave the buffer empty; the general text for the code is used then.
        r->Finish(WebResult::NetworkError, status, detail.empty() ? curl_easy_strerror(code) : detail);
    }
}

void WebRequestPump::Poll(int waitMs) {
    if (!finished_.empty()) {
        // Moved out first, because a callback may send another request that fails at once and
        // joins finished_. That one waits for the next Poll.
        auto done = std::move(finished_);
        finished_.clear();
        for (auto& r : done) r->Finish(WebResult::NetworkError, 0, r->error_);
    }
    if (inFlight_.empty()) return;
    // Returns early when a transfer has activity, so waitMs is an upper limit.
    if (waitMs > 0) curl_multi_poll(multi_, nullptr, 0, waitMs, nullptr);
    int running = 0;
    curl_multi_perform(multi_, &running);
    int queued = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi_, &queued)) {
        // Complete removes the handle from the multi handle, which invalidates msg; both fields
        // are read as arguments before that.
        if (msg->msg == CURLMSG_DONE) Complete(msg->easy_handle, msg->data.result);
    }
}

}  // namespace engine
