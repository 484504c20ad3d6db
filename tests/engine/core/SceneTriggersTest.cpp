// Trigger entry between scene colliders in the engine's fixed step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/BoxCollider.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneTriggers.h"
#include "engine/core/SphereCollider.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace {

using namespace engine;

// Notes every object that enters its object.
class EntryLog : public Component {
public:
    // Gate and Ball point this at the fixture's vector right after adding the component. The
    // callback dereferences it unchecked, so it has to be set before the first step that could
    // report an entry.
    std::vector<std::string>* log = nullptr;
    void OnTriggerEnter(GameObject* other) override { log->push_back(name() + "<" + other->name()); }
};

// The engine is a single instance shared by all tests, so its state is reset on both sides of each
// one. The log needs no clearing because gtest builds a new fixture object per test.
class SceneTriggersTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Instance().ResetState(); }
    void TearDown() override { Engine::Instance().ResetState(); }

    // The object is never moved, so with these sizes the box is expected to span x -1 to 1, y -5
    // to 5 and z -10 to 10. The positions in the tests are chosen against those faces.
    GameObject* Gate(bool trigger) {
        GameObject* gate = Scene::CreateGameObject(trigger ? "Gate" : "Wall");
        auto* box = gate->AddComponent<BoxCollider>();
        box->SetSize({2.0f, 10.0f, 20.0f});
        box->SetIsTrigger(trigger);
        gate->AddComponent<EntryLog>()->log = &log;
        return gate;
    }
    GameObject* Ball(const glm::vec3& at) {
        GameObject* ball = Scene::CreateGameObject("Ball");
        ball->transform()->SetPosition(at);
        ball->AddComponent<SphereCollider>()->SetRadius(0.5f);
        ball->AddComponent<EntryLog>()->log = &log;
        return ball;
    }
    // One frame of exactly one fixed step.
    static void Step() { Engine::Instance().Tick(Time::fixedDeltaTime()); }

    std::vector<std::string> log;
};

TEST_F(SceneTriggersTest, EnteringReportsBothSidesOnceAndStayingReportsNothing) {
    Gate(true);
    GameObject* ball = Ball({5.0f, 0.0f, 0.0f});
    Step();
    EXPECT_TRUE(log.empty());
    ball->transform()->SetPosition({1.4f, 0.0f, 0.0f});  // the sphere reaches the box's face at x = 1
    Step();
    // Each entry reads receiver, then the object that entered it. The comparison also fixes the
    // order: the gate, created first, is told first.
    EXPECT_EQ(log, (std::vector<std::string>{"Gate<Ball", "Ball<Gate"}));
    ball->transform()->SetPosition({0.0f, 0.0f, 3.0f});
    Step();
    EXPECT_EQ(log.size(), 2u);
    ball->transform()->SetPosition({-5.0f, 0.0f, 3.0f});
    // This step has to run while the ball is outside. Without it the two moves would look like one
    // stay and the log would remain at 2.
    Step();
    ball->transform()->SetPosition({0.0f, 0.0f, 3.0f});
    Step();
    EXPECT_EQ(log.size(), 4u);  // left and came back: a new entry
}

TEST_F(SceneTriggersTest, OnlyTriggersReportAndOnlyWhileEnabledAndActive) {
    GameObject* wall = Gate(false);
    GameObject* ball = Ball({0.0f, 0.0f, 0.0f});
    Step();
    EXPECT_TRUE(log.empty());  // two ordinary colliders meet without reports
    Scene::DestroyImmediate(wall);
    GameObject* gate = Gate(true);
    gate->SetActive(false);
    Step();
    EXPECT_TRUE(log.empty());
    gate->SetActive(true);
    Step();
    EXPECT_EQ(log.size(), 2u);
    ball->GetComponent<SphereCollider>()->SetEnabled(false);
    ball->transform()->SetPosition({0.0f, 0.0f, 30.0f});
    // The pair ends during this step, with the sphere disabled and away, so enabling it back
    // inside the gate counts as a new entry and takes the log from 2 to 4.
    Step();
    ball->transform()->SetPosition({0.0f, 0.0f, 0.0f});
    ball->GetComponent<SphereCollider>()->SetEnabled(true);
    Step();
    EXPECT_EQ(log.size(), 4u);
    // Corners: the sphere's box meets the gate's, the sphere itself does not.
    ball->transform()->SetPosition({1.4f, 0.0f, 10.4f});
    log.clear();
    Step();
    ball->transform()->SetPosition({0.0f, 0.0f, 0.0f});
    Step();
    // At the corner the centre is 0.4 past the box on x and on z, about 0.57 from the edge and
    // beyond the 0.5 radius. These two reports therefore prove the corner step ended the contact;
    // had it counted as touching, coming back would be a stay and the log would be empty.
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(SceneTriggersTest, PausedGameRunsNoTriggerStep) {
    Gate(true);
    GameObject* ball = Ball({5.0f, 0.0f, 0.0f});
    Step();
    Time::SetTimeScale(0.0f);
    ball->transform()->SetPosition({0.0f, 0.0f, 0.0f});
    Step();
    EXPECT_TRUE(log.empty());
    Time::SetTimeScale(1.0f);
    // The move made during the pause is noticed only now, by the first step after time runs again.
    Step();
    EXPECT_EQ(log.size(), 2u);
}

}  // namespace
