/*
 * Gives every service test the same known starting point and removes its traces afterwards. SetUp
 * resets the engine, points storage at a folder of the test's own, fixes the clock and starts
 * collecting log messages; TearDown undoes this in an order that lets go of callbacks and files
 * before the folder is deleted. In between, tests move time with SetNow, run frames with Frames,
 * build components with Place and search the collected log. A derived fixture that overrides SetUp
 * or TearDown must call the one here.
 */
#pragma once
// A clean platform for each service test: the engine's scene and time reset, stored settings in a
// private folder, the clocks fixed, and every SDK back to its desktop form (tests install fakes).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/sdk/Sdk.h"
#include "game/common/GameTestSupport.h"

namespace services_test {

class ServicesFixture : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = game_test::MakeCaseFolder("ostra79_services_");
        std::filesystem::create_directories(dir_);
        engine::Engine::Instance().ResetState();
        engine::Application::Reset();
        engine::Application::SetPersistentDataPath((dir_ / "data").string());
        engine::PlayerPrefs::SetStorePath((dir_ / "prefs.db").string());
        // Comes after the store path is set, so that it clears the test's private store and not
        // the one used before.
        engine::PlayerPrefs::DeleteAll();
        engine::Sdk::Reset();
        SetNow(engine::DateTime(2026, 3, 10, 12, 0, 0));
        logId_ = engine::Log::Subscribe([this](const engine::LogMessage& m) { logged_.push_back(m); });
    }
    void TearDown() override {
        // The callback holds this fixture's address, so it must be gone before the fixture is
        // destroyed.
        engine::Log::Unsubscribe(logId_);
        engine::Engine::Instance().ResetState();
        engine::Sdk::Reset();
        // The store lies inside dir_, so it is closed before that folder is removed.
        engine::PlayerPrefs::Close();
        engine::Clock::Reset();
        engine::Application::Reset();
        std::filesystem::remove_all(dir_);
    }

    static void SetNow(engine::DateTime local) { engine::Clock::SetFixed(local); }
    // The default step is a power of two, which a float holds exactly, so many frames add up
    // without rounding drift.
    static void Frames(int n, float dt = 1.0f / 64.0f) {
        for (int i = 0; i < n; ++i) engine::Engine::Instance().Tick(dt);
    }
    // The level must match exactly: a text logged as a warning is not found when asking for an
    // error.
    bool LoggedContaining(const std::string& part, engine::LogLevel level) const {
        for (const engine::LogMessage& m : logged_) {
            if (m.level == level && m.text.find(part) != std::string::npos) return true;
        }
        return false;
    }
    // Looks at every level and at the tags as well, which suits checks that something was not
    // logged anywhere.
    bool AnyLogContains(const std::string& part) const {
        for (const engine::LogMessage& m : logged_) {
            if (m.text.find(part) != std::string::npos || m.tag.find(part) != std::string::npos) return true;
        }
        return false;
    }

    // An object whose components wait for Awake until `build` has set their fields.
    template <class T, class Build>
    static T* Place(const std::string& name, Build build) {
        engine::Scene::BeginConstruction();
        T* component = engine::Scene::CreateGameObject(name)->AddComponent<T>();
        build(*component);
        engine::Scene::EndConstruction();
        return component;
    }

    std::filesystem::path dir_;
    std::vector<engine::LogMessage> logged_;
    int logId_ = 0;
};

}  // namespace services_test
