#pragma once
// A game server for the server client's tests, on 127.0.0.1 and an ephemeral port. It speaks the
// protocol as the client sees it: a POST to /main?param=<command name> whose form field "param"
// holds the request's JSON (encrypted with the test key and IV when Encrypted is set), answered by
// a reply with the common members (CommandName, ResultCode, ResponseValue, Message, _bEncData) and
// the command's own reply members. It can be told to answer late, with a result code, with an HTTP
// error status, with garbage, with text that does not decrypt, or not at all. GET requests serve
// the files put in with SetFile.
#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/crypto/Crypto.h"

namespace game_test {

// The test values of data/config/cipher.json.
inline const std::string kTestCipherKey = "0123456789abcdefghijklmnopqrstuv";
inline const std::string kTestCipherIvHex = "a1b2c3d4e5f60718293a4b5c6d7e8f90";

inline engine::Bytes TestCipherIv() {
    engine::Bytes iv;
    for (std::size_t i = 0; i < kTestCipherIvHex.size(); i += 2)
        iv.push_back(static_cast<std::uint8_t>(std::stoi(kTestCipherIvHex.substr(i, 2), nullptr, 16)));
    return iv;
}

// The cipher of the protocol, done independently of the client's own code.
inline std::string TestEncrypt(const std::string& plain) {
    auto cipher = engine::Crypto::Aes256CbcEncrypt(engine::Crypto::ToBytes(plain), engine::Crypto::ToBytes(kTestCipherKey),
                                                   TestCipherIv());
    return cipher ? engine::Crypto::Base64Encode(*cipher) : std::string();
}

inline std::optional<std::string> TestDecrypt(const std::string& text) {
    auto cipher = engine::Crypto::Base64Decode(text);
    if (!cipher) return std::nullopt;
    auto plain = engine::Crypto::Aes256CbcDecrypt(*cipher, engine::Crypto::ToBytes(kTestCipherKey), TestCipherIv());
    if (!plain) return std::nullopt;
    return engine::Crypto::ToString(*plain);
}

class TestGameServer {
public:
    enum class Mode {
        Answer,         // the command's reply at once
        Late,           // the reply after `value` milliseconds
        ResultCode,     // the reply with ResultCode `value`
        HttpStatus,     // HTTP status `value` with a reply body
        Garbage,        // the text of SetGarbage (encrypted when Encrypted), not a reply
        Undecryptable,  // a body that is no cipher text of the test key
        Silent,         // no answer until the server is released or destroyed
    };

    struct Received {
        std::string command;  // the query value "param"
        std::string param;    // the form field as it came
        nlohmann::json request;  // the request's JSON (decrypted when Encrypted); null when it did not read
        std::map<std::string, std::string> headers;
    };

    // On an ephemeral port, or on the given one (a port that refused connections until now).
    explicit TestGameServer(int port = 0) {
        server_.Post("/main", [this](const httplib::Request& req, httplib::Response& res) { OnPost(req, res); });
        server_.Get(R"(/.*)", [this](const httplib::Request& req, httplib::Response& res) { OnGet(req, res); });
        server_.set_keep_alive_max_count(1);
        server_.set_read_timeout(0, 200000);
        if (port == 0) {
            port_ = server_.bind_to_any_port("127.0.0.1");
        } else if (server_.bind_to_port("127.0.0.1", port)) {
            port_ = port;
        }
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        for (int i = 0; i < 2000 && !server_.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~TestGameServer() {
        Release();
        server_.stop();
        thread_.join();
    }
    TestGameServer(const TestGameServer&) = delete;
    TestGameServer& operator=(const TestGameServer&) = delete;

    int port() const { return port_; }
    std::string Base() const { return "http://127.0.0.1:" + std::to_string(port_); }
    std::string Url(const std::string& command) const { return Base() + "/main?param=" + command; }

    void SetEncrypted(bool encrypted) {
        std::lock_guard<std::mutex> lock(mutex_);
        encrypted_ = encrypted;
    }
    // With `times` > 0 the mode holds for that many requests, then the server answers again.
    void SetMode(Mode mode, int value = 0, int times = 0) {
        std::lock_guard<std::mutex> lock(mutex_);
        mode_ = mode;
        value_ = value;
        modeTimes_ = times;
    }
    void SetGarbage(const std::string& text) {
        std::lock_guard<std::mutex> lock(mutex_);
        garbage_ = text;
    }
    void SetMessage(const std::string& message) {
        std::lock_guard<std::mutex> lock(mutex_);
        message_ = message;
    }
    // Members merged into every reply to that command (over the defaults of DefaultReply).
    void SetReplyMembers(const std::string& command, const nlohmann::json& members) {
        std::lock_guard<std::mutex> lock(mutex_);
        replyMembers_[command] = members;
    }
    void SetFile(const std::string& path, const std::string& bytes, int status = 200) {
        std::lock_guard<std::mutex> lock(mutex_);
        files_[path] = {bytes, status};
    }
    // Lets every silent request go (with an empty answer).
    void Release() {
        std::lock_guard<std::mutex> lock(mutex_);
        released_ = true;
        wake_.notify_all();
    }

    std::vector<Received> Requests() {
        std::lock_guard<std::mutex> lock(mutex_);
        return received_;
    }
    std::vector<std::string> GetPaths() {
        std::lock_guard<std::mutex> lock(mutex_);
        return getPaths_;
    }
    int InFlight() {
        std::lock_guard<std::mutex> lock(mutex_);
        return inFlight_;
    }

    // The reply members of each command beyond the common ones, as the Parts give them.
    static nlohmann::json DefaultReply(const std::string& command) {
        using nlohmann::json;
        const json goods = {{"_bEncData", false}, {"Amount1", 100}, {"Amount2", 5}, {"Amount3", 0}, {"Amount4", 2},
                            {"ItemList", json::array({{{"UniqIdx", 11}, {"TableIdx", 1001001}, {"Grade", 2}}})}};
        const json mail = json::array({{{"UniqIdx", 7}, {"MailText1", "Welcome"}, {"MailText2", "Gift"},
                                        {"MailGains", goods}, {"RemainSeconds", 90000}}});
        if (command == "ReqAccountCheck")
            return {{"Channel", "guest"}, {"Uid", 4242000000123LL}, {"ChannelId", "ch-77"}, {"AccountText", "acc"}};
        if (command == "ReqSocialBindState") return {{"bBound", true}};
        if (command == "ReqSocialTokenCheck") return {{"bValid", true}};
        if (command == "ReqDomainGet") return {{"Scheme", "https"}, {"Host", "game.ostra79.example"}, {"Port", "8443"}};
        if (command == "ReqCheckShield") return {{"bShieldFlag", true}, {"ShieldValue", 7}};
        if (command == "ReqMailListGet") return {{"MailList", mail}};
        if (command == "ReqPlayerLogin") {
            return {{"Uid", 4242000000123LL},
                    {"AuthKey", "auth-7f3a"},
                    {"bLoginFlag", true},
                    {"NameList", json::array({{{"IdValue", 1}, {"Text", "Ann"}}})},
                    {"AttendanceValue1", 3},
                    {"AttendanceValue2", 1},
                    {"TimedValueList", json::array({{{"RefreshValue", 2}, {"TimeText", "2026-03-10"}, {"RefreshRate", 0.5}}})},
                    {"MissionList", json::array({{{"TableIdx", 101}, {"Progress", 4}, {"MissionValue", 9}, {"bMissionFlag", true}}})},
                    {"MissionFlagList", json::array({{{"TableIdx", 101}, {"bMissionFlag", false}}})},
                    {"Amount1", 1000},
                    {"Amount2", 30},
                    {"Amount3", 50},
                    {"Amount4", 20},
                    {"SelectedCharacter", 2},
                    {"SelectedPet", 1},
                    {"IntList1", json::array({1, 2})},
                    {"IntList2", json::array()},
                    {"EquipList", json::array({{{"UniqIdx", 5}, {"TableIdx", 1001001}, {"bEquipped", true}, {"Grade", 2}}})},
                    {"LoginValue2", 8},
                    {"StageList1", json::array({{{"StageIdx", 1}, {"bStageFlagA", true}, {"StageTime", 240}}})},
                    {"StageList2", json::array()},
                    {"WeaponList", json::array({{{"WeaponIdx", 101001}, {"WeaponValue", 3}, {"Grade", 1}}})},
                    {"EquippedWeapon", 1},
                    {"ProductList", json::array({{{"ProductIdx", 10}, {"ProductText", "daily"}}})},
                    {"MailList", mail},
                    {"RecommendPackageList",
                     json::array({{{"ProductIdx", 5001}, {"StoreKey", "pack.starter"}, {"CashGem", 300}, {"FreeGem", 50},
                                   {"Gold", 10000}, {"Chip", 20}, {"PackWeaponIdx", 3}}})},
                    {"PackageList", json::array({{{"PackageId", "pack.starter"}, {"PackageValue1", 500},
                                                  {"PackageValue2", 5}, {"PackageValue3", 10}}})},
                    {"ProductCountList", json::array({{{"ProductIdx", 10}, {"Count", 2}}})}};
        }
        return json::object();
    }

private:
    void OnPost(const httplib::Request& req, httplib::Response& res) {
        Received received;
        received.command = req.has_param("param") ? req.get_param_value("param", 0) : std::string();
        httplib::Params body;
        httplib::detail::parse_query_text(req.body, body);
        auto field = body.find("param");
        received.param = field == body.end() ? std::string() : field->second;
        for (const auto& [name, value] : req.headers) received.headers[name] = value;

        std::unique_lock<std::mutex> lock(mutex_);
        const bool encrypted = encrypted_;
        const Mode mode = mode_;
        const int value = value_;
        if (modeTimes_ > 0 && --modeTimes_ == 0) mode_ = Mode::Answer;
        std::optional<std::string> plain = encrypted ? TestDecrypt(received.param) : std::optional<std::string>(received.param);
        received.request = plain ? nlohmann::json::parse(*plain, nullptr, false) : nlohmann::json();
        if (received.request.is_discarded()) received.request = nlohmann::json();
        received_.push_back(received);
        ++inFlight_;

        nlohmann::json reply = {{"_bEncData", false}, {"CommandName", received.command}, {"ResultCode", 1000},
                                {"ResponseValue", 0}, {"Message", message_}};
        reply.update(DefaultReply(received.command));
        auto extra = replyMembers_.find(received.command);
        if (extra != replyMembers_.end()) reply.update(extra->second);
        if (mode == Mode::ResultCode) reply["ResultCode"] = value;
        std::string text = reply.dump();
        if (mode == Mode::Garbage) text = garbage_;
        if (encrypted) text = TestEncrypt(text);
        if (mode == Mode::Undecryptable) text = encrypted ? "bm90IGEgY2lwaGVyIHRleHQ=" : "not base64 at all";
        if (mode == Mode::HttpStatus) res.status = value;

        if (mode == Mode::Late) {
            lock.unlock();
            std::this_thread::sleep_for(std::chrono::milliseconds(value));
            lock.lock();
        } else if (mode == Mode::Silent) {
            wake_.wait_for(lock, std::chrono::seconds(60), [this] { return released_; });
            text.clear();
        }
        --inFlight_;
        res.set_content(text, "text/plain");
    }

    void OnGet(const httplib::Request& req, httplib::Response& res) {
        std::lock_guard<std::mutex> lock(mutex_);
        getPaths_.push_back(req.target);
        auto file = files_.find(req.path);
        if (file == files_.end()) {
            res.status = 404;
            return;
        }
        res.status = file->second.second;
        res.set_content(file->second.first, "application/octet-stream");
    }

    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool released_ = false;
    bool encrypted_ = false;
    Mode mode_ = Mode::Answer;
    int value_ = 0;
    int modeTimes_ = 0;
    std::string garbage_ = "<html>not a reply</html>";
    std::string message_;
    std::map<std::string, nlohmann::json> replyMembers_;
    std::map<std::string, std::pair<std::string, int>> files_;
    std::vector<Received> received_;
    std::vector<std::string> getPaths_;
    int inFlight_ = 0;
};

// A port on 127.0.0.1 where nothing listens: connections are refused.
inline int ClosedLoopbackPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t length = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &length);
    ::close(fd);
    return ntohs(addr.sin_port);
}

}  // namespace game_test
