// Web requests against a loopback cpp-httplib server (plain and TLS) on an ephemeral port.
#include <httplib.h>

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <limits>
#include <mutex>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/net/WebRequest.h"

namespace engine {
namespace {

// Runs a server on a thread for the test's lifetime.
template <class Server>
class Running {
public:
    // Keeps only a reference, so the server must be declared before this object. Whatever the
    // handlers capture must be declared earlier too: locals die in reverse order, and the
    // destructor here joins the thread before any of them goes.
    explicit Running(Server& server) : server_(server) {
        // One request per connection, so stopping never waits out an idle keep-alive.
        server_.set_keep_alive_max_count(1);
        // 0 s plus 200000 us: a connection that sends nothing holds a worker for 0.2 s at most,
        // which keeps stopping quick.
        server_.set_read_timeout(0, 200000);
        // Binding happens here and not on the thread, so the port is known as soon as the
        // constructor returns and no fixed port can clash with another process.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // Waits up to about 2 s for the accept loop to start, so that a test which ends at once
        // does not call stop() on a server that is not running yet.
        for (int i = 0; i < 2000 && !server_.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~Running() {
        // listen_after_bind returns only once the server is stopped, so joining first would block
        // forever.
        server_.stop();
        thread_.join();
    }
    int port() const { return port_; }

private:
    Server& server_;
    int port_ = 0;
    std::thread thread_;
};

// Polls until the request completes (bounded, so a fault fails instead of hanging).
void WaitDone(const std::shared_ptr<WebRequest>& r) {
    // Requests advance only while something polls, so the waiting loop has to drive them itself.
    // It gives up silently after 1000 rounds; the caller's check of the result is what fails then.
    for (int i = 0; i < 1000 && !r->isDone(); ++i) WebRequest::Poll(20);
}

class WebRequestTest : public ::testing::Test {
protected:
    void SetUp() override { Log::SetEchoLevel(LogLevel::Error); }
    // Puts back the fixed level Warning, not whatever level was set before the test.
    void TearDown() override { Log::SetEchoLevel(LogLevel::Warning); }
};

TEST_F(WebRequestTest, FormPostDeliversFieldsAndHeaders) {
    httplib::Server server;
    std::mutex m;
    std::multimap<std::string, std::string> fields;
    std::string token, contentType;
    server.Post("/api/login", [&](const httplib::Request& req, httplib::Response& res) {
        // Handlers run on a server thread while the test reads these variables on its own, hence
        // the lock on both sides.
        std::lock_guard<std::mutex> lock(m);
        fields = req.params;
        token = req.get_header_value("X-Auth-Token");
        contentType = req.get_header_value("Content-Type");
        res.set_header("X-Reply", "yes");
        res.set_content(R"({"IsValid":true})", "application/json");
    });
    Running run(server);
    std::string url = "http://127.0.0.1:" + std::to_string(run.port()) + "/api/login";

    // The data value holds the characters that form encoding must escape: a raw & would split it
    // into another field, and a raw + would be decoded as a space.
    auto r = WebRequest::PostForm(url, {{"uid", "1001"}, {"data", "a=b&c d/é+%"}, {"empty", ""}});
    r->SetHeader("X-Auth-Token", "t0k3n");
    int callbacks = 0;
    // The callback runs from the polling in WaitDone, on this thread, so the plain int counter
    // needs no lock.
    r->OnComplete([&](WebRequest& done) {
        ++callbacks;
        EXPECT_EQ(done.result(), WebResult::Success);
    });
    r->Send();
    WaitDone(r);
    ASSERT_EQ(r->result(), WebResult::Success) << r->error();
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(r->responseCode(), 200);
    EXPECT_EQ(r->text(), R"({"IsValid":true})");
    // The server sent X-Reply; the lower-case lookup shows that header names match without regard
    // to case.
    EXPECT_EQ(r->GetResponseHeader("x-reply"), "yes");
    std::lock_guard<std::mutex> lock(m);
    EXPECT_EQ(token, "t0k3n");
    EXPECT_EQ(contentType, "application/x-www-form-urlencoded");
    // An assertion that stops the test, because the next line dereferences the iterator that find
    // returns.
    ASSERT_EQ(fields.count("uid"), 1u);
    EXPECT_EQ(fields.find("uid")->second, "1001");
    EXPECT_EQ(fields.find("data")->second, "a=b&c d/é+%");
    EXPECT_EQ(fields.find("empty")->second, "");
}

TEST_F(WebRequestTest, HttpErrorAndNetworkError) {
    httplib::Server server;
    server.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
        res.status = 404;
        res.set_content("nope", "text/plain");
    });
    // Taken from the server in the block below. Leaving the block stops that server, so the second
    // request goes to a port where nothing listens and the connection itself fails.
    int closedPort;
    {
        Running run(server);
        auto r = WebRequest::Get("http://127.0.0.1:" + std::to_string(run.port()) + "/missing");
        r->Send();
        WaitDone(r);
        // An error status is still a full answer: the code and the body stay readable, unlike a
        // network error, where the error text explains what went wrong.
        EXPECT_EQ(r->result(), WebResult::HttpError);
        EXPECT_EQ(r->responseCode(), 404);
        EXPECT_EQ(r->text(), "nope");
        closedPort = run.port();
    }
    auto r = WebRequest::Get("http://127.0.0.1:" + std::to_string(closedPort) + "/");
    r->Send();
    WaitDone(r);
    EXPECT_EQ(r->result(), WebResult::NetworkError);
    EXPECT_FALSE(r->error().empty());
}

TEST_F(WebRequestTest, TimeOutIsReportedAsTimeOut) {
    httplib::Server server;
    std::mutex m;
    std::condition_variable cv;
    bool release = false;
    server.Get("/slow", [&](const httplib::Request&, httplib::Response& res) {
        std::unique_lock<std::mutex> lock(m);
        // Holds the reply well past the client's 0.3 s. The 5 s cap lets the handler end even if
        // the test leaves before setting release.
        cv.wait_for(lock, std::chrono::seconds(5), [&] { return release; });
        res.set_content("late", "text/plain");
    });
    Running run(server);
    auto r = WebRequest::Get("http://127.0.0.1:" + std::to_string(run.port()) + "/slow");
    r->SetTimeout(0.3f);
    r->Send();
    WaitDone(r);
    EXPECT_EQ(r->result(), WebResult::Timeout);
    {
        // Frees the handler before run is destroyed; otherwise joining the server would sit out
        // the rest of its 5 s wait. The flag changes under the lock so that the wake-up cannot
        // slip in between the handler's test and its sleep.
        std::lock_guard<std::mutex> lock(m);
        release = true;
    }
    cv.notify_all();
}

TEST_F(WebRequestTest, AnEndlessTimeOutStillLetsTheRequestFinish) {
    httplib::Server server;
    server.Get("/ok", [](const httplib::Request&, httplib::Response& res) { res.set_content("fine", "text/plain"); });
    Running run(server);
    auto r = WebRequest::Get("http://127.0.0.1:" + std::to_string(run.port()) + "/ok");
    // Infinity has no integer value, so a timeout held as whole milliseconds needs a case of its
    // own for it.
    r->SetTimeout(std::numeric_limits<float>::infinity());
    r->Send();
    WaitDone(r);
    EXPECT_EQ(r->result(), WebResult::Success) << r->error();
    EXPECT_EQ(r->text(), "fine");
}

TEST_F(WebRequestTest, PlainHttpOnlyForLoopback) {
    EXPECT_TRUE(WebRequest::IsLoopbackHost("http://127.0.0.1:8080/x"));
    EXPECT_TRUE(WebRequest::IsLoopbackHost("http://localhost/x"));
    EXPECT_TRUE(WebRequest::IsLoopbackHost("http://[::1]:9/x"));
    // Begins with the loopback address but names another host, so comparing a prefix is not
    // enough; the whole host part has to match.
    EXPECT_FALSE(WebRequest::IsLoopbackHost("http://127.0.0.1.example.com/x"));
    EXPECT_FALSE(WebRequest::IsLoopbackHost("http://example.com/x"));
    EXPECT_FALSE(WebRequest::IsLoopbackHost("http://user@10.0.0.1/"));

    // The .invalid domain is reserved and never resolves. The check for "loopback" in the error
    // shows that the request was refused by the rule and not by a failed name lookup.
    auto r = WebRequest::Get("http://example.invalid/api");
    bool called = false;
    r->OnComplete([&](WebRequest&) { called = true; });
    r->Send();
    EXPECT_FALSE(called);  // completion always comes from the poll, never inside Send
    // One poll without waiting is enough, since the refusal needs no network traffic.
    WebRequest::Poll(0);
    EXPECT_TRUE(called);
    EXPECT_EQ(r->result(), WebResult::NetworkError);
    EXPECT_NE(r->error().find("loopback"), std::string::npos);

    // Only web schemes may pass; a file URL has to end as an error and not read from the disk.
    auto f = WebRequest::Get("file:///etc/passwd");
    f->Send();
    WebRequest::Poll(0);
    EXPECT_EQ(f->result(), WebResult::NetworkError);
}

TEST_F(WebRequestTest, HeaderWithLineBreakIsRefused) {
    httplib::Server server;
    std::string injected;
    server.Get("/h", [&](const httplib::Request& req, httplib::Response& res) {
        injected = req.get_header_value("X-Evil");
        res.set_content("ok", "text/plain");
    });
    Running run(server);
    auto r = WebRequest::Get("http://127.0.0.1:" + std::to_string(run.port()) + "/h");
    // Written out raw, this value would end the X-Name line and start a second header, X-Evil. The
    // request itself still has to succeed, which also proves that the handler ran and had the
    // chance to see it.
    r->SetHeader("X-Name", "v\r\nX-Evil: 1");
    r->Send();
    WaitDone(r);
    EXPECT_EQ(r->result(), WebResult::Success);
    EXPECT_EQ(injected, "");
}

// A self-signed certificate for 127.0.0.1, made in memory.
struct SelfSigned {
    // Both objects are owned here and freed in the destructor. The certificate takes its own
    // reference to the key, so each is released once on its own.
    EVP_PKEY* key = nullptr;
    X509* cert = nullptr;
    SelfSigned() {
        key = EVP_RSA_gen(2048);
        cert = X509_new();
        ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
        // Valid from now for 3600 seconds, so the dates are not what makes the client refuse it.
        X509_gmtime_adj(X509_getm_notBefore(cert), 0);
        X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
        X509_set_pubkey(cert, key);
        X509_NAME* name = X509_get_subject_name(cert);
        // The -1 after the text tells OpenSSL to measure the string itself. The name is the
        // address the test connects to.
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                                   -1, 0);
        // Issuer equal to subject is what makes it self-signed: no authority that the client knows
        // stands behind it.
        X509_set_issuer_name(cert, name);
        // Signing comes last because the signature covers all the fields set above; changing one
        // afterwards would invalidate it.
        X509_sign(cert, key, EVP_sha256());
    }
    ~SelfSigned() {
        X509_free(cert);
        EVP_PKEY_free(key);
    }
};

TEST_F(WebRequestTest, TlsVerificationIsOnByDefault) {
    // Declared before the server that uses its certificate and key, so it outlives the server.
    SelfSigned identity;
    httplib::SSLServer server(identity.cert, identity.key);
    ASSERT_TRUE(server.is_valid());
    // Raised on a server thread and read by the test, hence atomic.
    std::atomic<int> served{0};
    server.Get("/secure", [&](const httplib::Request&, httplib::Response& res) {
        ++served;
        res.set_content("secret", "text/plain");
    });
    Running run(server);
    auto r = WebRequest::Get("https://127.0.0.1:" + std::to_string(run.port()) + "/secure");
    // Nothing was configured on the request, so this reads the default.
    EXPECT_TRUE(r->verifiesPeer());
    r->Send();
    WaitDone(r);
    EXPECT_EQ(r->result(), WebResult::NetworkError);
    EXPECT_NE(r->error().find("certificate"), std::string::npos) << r->error();
    EXPECT_EQ(r->text(), "");
    // The client gives up during the handshake, before it sends any HTTP, so the handler must
    // never have run.
    EXPECT_EQ(served.load(), 0);
}

TEST_F(WebRequestTest, RoutineAwaitsRequestPolledByFrameLoop) {
    httplib::Server server;
    server.Get("/ping", [](const httplib::Request&, httplib::Response& res) { res.set_content("pong", "text/plain"); });
    Running run(server);
    // The engine is a single shared instance. It is reset before and after, so that objects and
    // routines do not leak between tests.
    Engine::Instance().ResetState();
    auto* host = Scene::CreateGameObject("net")->AddComponent<Component>();
    std::string got;
    // A coroutine outlives the call that starts it. The url is taken by value so that it lives in
    // the coroutine's own frame, and the lambda captures nothing, because captures would stay in
    // the lambda object. The out pointer leads to got, which lasts for the whole test.
    auto fetch = [](std::string url, std::string* out) -> Routine {
        auto r = WebRequest::Get(url);
        r->Send();
        // Suspends the routine until the request is done. The test never polls, so the ticks below
        // have to drive the network as well as the routine.
        co_await WaitFor(r);
        *out = r->result() == WebResult::Success ? r->text() : "failed: " + r->error();
    };
    host->StartRoutine(fetch("http://127.0.0.1:" + std::to_string(run.port()) + "/ping", &got));
    // Ends as soon as the routine writes a result. A failure writes text too, so the loop stops
    // early and the comparison shows the reason; otherwise it runs for at least 4 s.
    for (int i = 0; i < 2000 && got.empty(); ++i) {
        Engine::Instance().Tick(1.0f / 64.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(got, "pong");
    Engine::Instance().ResetState();
}

TEST_F(WebRequestTest, AbortCompletesOnce) {
    httplib::Server server;
    std::mutex m;
    std::condition_variable cv;
    bool release = false;
    server.Get("/hang", [&](const httplib::Request&, httplib::Response& res) {
        std::unique_lock<std::mutex> lock(m);
        cv.wait_for(lock, std::chrono::seconds(5), [&] { return release; });
        res.set_content("x", "text/plain");
    });
    Running run(server);
    auto r = WebRequest::Get("http://127.0.0.1:" + std::to_string(run.port()) + "/hang");
    int calls = 0;
    r->OnComplete([&](WebRequest&) { ++calls; });
    r->Send();
    // Gives the request a chance to get under way, so that the abort meets a transfer in progress.
    WebRequest::Poll(10);
    r->Abort();
    // Completion is delivered by polling, so the callback is counted only after this second round.
    WebRequest::Poll(10);
    EXPECT_EQ(r->result(), WebResult::Aborted);
    EXPECT_EQ(calls, 1);
    // An aborted request must also leave the set of active ones, not merely report its result.
    EXPECT_EQ(WebRequest::ActiveCount(), 0);
    {
        // As in the timeout test, the waiting handler is let go before the server is joined.
        std::lock_guard<std::mutex> lock(m);
        release = true;
    }
    cv.notify_all();
}

// A reply is bounded whatever the server does: one past the limit ends the request with an error
// and keeps none of it, whether its length is declared, streamed without end, or the server falls
// silent or hangs up part-way.
TEST_F(WebRequestTest, RepliesPastTheLimitOrCutShortEndWithAnError) {
    // A constexpr local may be used by value inside the lambdas below without being captured.
    constexpr std::size_t Limit = 1000;
    httplib::Server server;
    std::atomic<std::size_t> endlessSent{0};
    server.Get("/exact", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(std::string(Limit, 'a'), "text/plain");
    });
    server.Get("/over", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(std::string(Limit + 1, 'a'), "text/plain");
    });
    // Chunked, so no length warns of it: 64 KiB blocks until the client hangs up (8 MiB at most).
    server.Get("/endless", [&](const httplib::Request&, httplib::Response& res) {
        res.set_chunked_content_provider("text/plain", [&](std::size_t, httplib::DataSink& sink) {
            const std::string block(64 << 10, 'e');
            for (int i = 0; i < 128; ++i) {
                // write returns false once the client is gone. Returning false in turn ends the
                // reply, so the loop stops long before its 128 blocks if the client hangs up at
                // the limit.
                if (!sink.write(block.data(), block.size())) return false;
                // Counted after a successful write, so the total covers only blocks that the
                // connection accepted.
                endlessSent += block.size();
            }
            sink.done();
            return true;
        });
    });
    // Promises 2 * Limit bytes, sends a quarter of them and closes the connection.
    server.Get("/cut", [](const httplib::Request&, httplib::Response& res) {
        // Declares 2000 bytes but sends 500. That is below the limit, so the early close is what
        // has to cause the error.
        res.set_content_provider(2 * Limit, "text/plain", [](std::size_t, std::size_t, httplib::DataSink& sink) {
            const std::string part(Limit / 2, 'c');
            sink.write(part.data(), part.size());
            return false;
        });
    });
    // A byte every 50 ms, for longer than the request waits.
    server.Get("/drip", [](const httplib::Request&, httplib::Response& res) {
        res.set_chunked_content_provider("text/plain", [](std::size_t, httplib::DataSink& sink) {
            // 40 bytes at 50 ms apart take about 2 s, against a timeout of 0.5 s. Data keeps
            // arriving all the time, so the timeout has to bound the whole request and not just
            // the silence between bytes.
            for (int i = 0; i < 40; ++i) {
                if (!sink.write("d", 1)) return false;
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
            sink.done();
            return true;
        });
    });
    Running run(server);
    const std::string base = "http://127.0.0.1:" + std::to_string(run.port());
    struct Case {
        const char* path;
        WebResult result;
        // A fragment to look for in the message, not the full text.
        const char* error;
    };
    const Case cases[] = {
        {"/exact", WebResult::Success, ""},
        {"/over", WebResult::NetworkError, "longer than 1000 bytes"},
        {"/endless", WebResult::NetworkError, "longer than 1000 bytes"},
        {"/cut", WebResult::NetworkError, ""},
        {"/drip", WebResult::Timeout, "timed out"},
    };
    for (const Case& c : cases) {
        auto r = WebRequest::Get(base + c.path);
        r->SetMaxBodyBytes(Limit);
        r->SetTimeout(0.5f);
        r->Send();
        WaitDone(r);
        // WaitDone can give up without a result, so completion is asserted before the result is
        // judged.
        ASSERT_TRUE(r->isDone()) << c.path;
        EXPECT_EQ(r->result(), c.result) << c.path << ": " << r->error();
        EXPECT_NE(r->error().find(c.error), std::string::npos) << c.path << ": " << r->error();
        if (c.result == WebResult::Success) {
            EXPECT_EQ(r->text(), std::string(Limit, 'a'));
        } else {
            // A reply that is cut short or times out may leave the part already received, but
            // never more than the limit.
            EXPECT_LE(r->text().size(), Limit) << c.path;
        }
        // Replies over the limit must keep nothing at all, not the first 1000 bytes.
        if (c.result == WebResult::NetworkError && c.error[0] != '\0') {
            EXPECT_TRUE(r->text().empty()) << c.path;
        }
    }
    // The full stream is 128 * 64 KiB = 8 MiB. A smaller total proves that the client hung up
    // part-way and did not read everything before discarding it.
    EXPECT_LT(endlessSent.load(), std::size_t{8} << 20) << "the endless reply was read to its end";
}

// Without a limit of its own a request keeps a few megabytes at most.
TEST_F(WebRequestTest, TheDefaultLimitRefusesAHugeReply) {
    httplib::Server server;
    server.Get("/huge", [](const httplib::Request&, httplib::Response& res) {
        // One byte over the default, while the other handler sends exactly the default: the limit
        // itself is still allowed.
        res.set_content(std::string(WebRequest::DefaultMaxBodyBytes + 1, 'h'), "text/plain");
    });
    server.Get("/big", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(std::string(WebRequest::DefaultMaxBodyBytes, 'b'), "text/plain");
    });
    Running run(server);
    const std::string base = "http://127.0.0.1:" + std::to_string(run.port());
    auto huge = WebRequest::Get(base + "/huge");
    auto big = WebRequest::Get(base + "/big");
    huge->Send();
    big->Send();
    // Polling is shared by all requests, so waiting for the first also moves the second along.
    WaitDone(huge);
    WaitDone(big);
    EXPECT_EQ(huge->result(), WebResult::NetworkError) << huge->error();
    EXPECT_TRUE(huge->text().empty());
    EXPECT_EQ(big->result(), WebResult::Success) << big->error();
    EXPECT_EQ(big->text().size(), WebRequest::DefaultMaxBodyBytes);
    // Caps the default at 16 MiB, so raising it beyond that fails here.
    EXPECT_LE(WebRequest::DefaultMaxBodyBytes, std::size_t{16} << 20);
}

}  // namespace
}  // namespace engine
