#pragma once
// The migration service on 127.0.0.1 for tests: one path per data section (/migration/<k>), the
// bodies and statuses set by the test, every post recorded. And one whole account as it answers.
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>

#include "playerdata/PlayerDataSection.h"

namespace game_test {

struct MigrationPost {
    std::string path;
    std::string uid;
    std::string uuid;
};

// The migration service on 127.0.0.1: one path per section, answers set by the test.
class FakeMigrationServer {
public:
    FakeMigrationServer() {
        server_.Post(R"(/migration/(\d+))", [this](const httplib::Request& req, httplib::Response& res) {
            const int section = std::stoi(req.matches[1]);
            std::lock_guard<std::mutex> lock(mutex_);
            posts_.push_back({req.path, req.get_param_value("uid"), req.get_param_value("uuid")});
            auto status = statuses_.find(section);
            res.status = status == statuses_.end() ? 200 : status->second;
            res.set_content(bodies_[section], "application/json");
        });
        // One request per connection, so stopping the server does not wait for idle keep-alive reads.
        server_.set_keep_alive_max_count(1);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }
    ~FakeMigrationServer() {
        server_.stop();
        thread_.join();
    }
    int port() const { return port_; }
    void SetBody(PlayerDataSection section, const std::string& body) {
        std::lock_guard<std::mutex> lock(mutex_);
        bodies_[static_cast<int>(section)] = body;
    }
    void SetStatus(PlayerDataSection section, int status) {
        std::lock_guard<std::mutex> lock(mutex_);
        statuses_[static_cast<int>(section)] = status;
    }
    std::vector<MigrationPost> posts() {
        std::lock_guard<std::mutex> lock(mutex_);
        return posts_;
    }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::map<int, std::string> bodies_;
    std::map<int, int> statuses_;
    std::vector<MigrationPost> posts_;
};

inline std::map<PlayerDataSection, std::string> MigrationAccount() {
    return {
    {PlayerDataSection::Validation, R"({"IsValid": true})"},
    {PlayerDataSection::Player,
     R"({"unlockedStage": 2, "selectPlayer": 1, "selectPet": -1, "equipWeapon": 1, "accessDays": 3,
         "lastAttendanceDay": 60})"},
    {PlayerDataSection::Character, R"({"characters": [1]})"},
    {PlayerDataSection::Equipment, R"({"equipments": []})"},
    {PlayerDataSection::Goods, R"({"gold": 1000, "chip": 50, "gem": 30, "freeGem": 20})"},
    {PlayerDataSection::PurchaseList, R"({"purchases": []})"},
    {PlayerDataSection::RecommendList, R"({"packages": []})"},
    {PlayerDataSection::Pet, R"({"pets": [1]})"},
    {PlayerDataSection::Weapon, R"({"weapons": []})"},
    {PlayerDataSection::StageNormal, R"({"stages": []})"},
    {PlayerDataSection::StageHard, R"({"stages": []})"},
    };
}

}  // namespace game_test
