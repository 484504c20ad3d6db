#pragma once
// The world test fixture with the game's scene side installed instead of the recording one, so the
// dispatcher and the transform sync reach the real managers, screens and scene objects.
#include "flow/ScenePorts.h"
#include "game/world/WorldTestFixture.h"

namespace flow_test {

// The game's scene side for one scope of a test.
struct InstalledScenePorts {
    InstalledScenePorts() { ScenePorts::Install(); }
    ~InstalledScenePorts() { ScenePorts::Uninstall(); }
    InstalledScenePorts(const InstalledScenePorts&) = delete;
    InstalledScenePorts& operator=(const InstalledScenePorts&) = delete;
};

class FlowWorldTest : public world_test::WorldTest {
protected:
    void SetUp() override {
        world_test::WorldTest::SetUp();
        ScenePorts::Install();
    }
    void TearDown() override {
        ScenePorts::Uninstall();
        world_test::WorldTest::TearDown();
    }
};

}  // namespace flow_test
