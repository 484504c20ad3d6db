/*
 * Destroying a woken component passes its fields through a FieldReleaser, which empties
 * collections and resets pointers, enums and structs but leaves plain numbers and flags alone. A
 * class hands over its own fields in ReleaseFields and then calls its base, so the chain runs from
 * the most derived class up to BaseMonoBehaviour. A component destroyed before it woke skips this
 * and keeps its values.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <queue>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "framework/BaseMonoBehaviour.h"

namespace {

// The cleared state is the zero value, so the fixture field starts at 3 to make the reset visible.
enum class PoolKind { None = 0, Particles = 3 };

struct Bounds {
    float x = 0.0f;
    float y = 0.0f;
};

// Carries one field for each kind of release. Title, Slots and Kind, among others, start with
// contents, so a skipped release would show.
class HoldsEverything : public BaseMonoBehaviour {
public:
    std::shared_ptr<std::vector<int>> SharedList;
    std::array<int, 3> Slots{4, 5, 6};
    std::shared_ptr<std::queue<int>> SharedQueue;
    std::shared_ptr<std::vector<int>> MissingList;
    std::map<std::string, int> ByName{{"a", 1}};
    std::set<int> Seen{1, 2};
    std::string Title = "title";
    PoolKind Kind = PoolKind::Particles;
    Bounds Area{1.0f, 2.0f};
    engine::GameObject* Target = nullptr;
    int Count = 9;
    float Rate = 0.5f;
    bool Ready = true;

protected:
    void ReleaseFields(FieldReleaser& release) override {
        release(SharedList, Slots, SharedQueue, MissingList, ByName, Seen, Title, Kind, Area, Target, Count, Rate,
                Ready);
        BaseMonoBehaviour::ReleaseFields(release);
    }
};

class Derived : public HoldsEverything {
public:
    std::vector<int> Extra{1};

protected:
    void ReleaseFields(FieldReleaser& release) override {
        release(Extra);
        // Without this call the inherited fields would keep their contents after destruction.
        HoldsEverything::ReleaseFields(release);
    }
};

class BaseMonoBehaviourTest : public ::testing::Test {
protected:
    // The scene is shared by the whole process, so it is cleared on both sides of a test.
    void SetUp() override { engine::Scene::Clear(); }
    void TearDown() override { engine::Scene::Clear(); }
};

TEST_F(BaseMonoBehaviourTest, DestructionEmptiesCollectionsAndClearsFields) {
    engine::GameObject* object = engine::GameObject::Create("Holder");
    auto* holder = object->AddComponent<Derived>();
    // The test keeps its own reference to the list and the queue, so it can look at them after the
    // component has let go.
    auto sharedList = std::make_shared<std::vector<int>>(std::vector<int>{1, 2, 3});
    auto sharedQueue = std::make_shared<std::queue<int>>();
    sharedQueue->push(8);
    holder->SharedList = sharedList;
    holder->SharedQueue = sharedQueue;
    holder->Target = object;

    engine::Scene::DestroyImmediate(object);

    // Another holder of the list sees it empty; the queue is only dropped from the field.
    EXPECT_TRUE(sharedList->empty());
    EXPECT_EQ(holder->SharedList, nullptr);
    EXPECT_EQ(sharedQueue->size(), 1u);
    EXPECT_EQ(holder->SharedQueue, nullptr);
    EXPECT_EQ(holder->MissingList, nullptr);
    EXPECT_EQ(holder->Slots, (std::array<int, 3>{0, 0, 0}));
    EXPECT_TRUE(holder->ByName.empty());
    EXPECT_TRUE(holder->Seen.empty());
    EXPECT_TRUE(holder->Extra.empty());
    EXPECT_TRUE(holder->Title.empty());
    EXPECT_EQ(holder->Kind, PoolKind::None);
    EXPECT_EQ(holder->Area.x, 0.0f);
    EXPECT_EQ(holder->Area.y, 0.0f);
    EXPECT_EQ(holder->Target, nullptr);
    // Plain numbers and flags keep their values.
    EXPECT_EQ(holder->Count, 9);
    EXPECT_EQ(holder->Rate, 0.5f);
    EXPECT_TRUE(holder->Ready);
}

TEST_F(BaseMonoBehaviourTest, AComponentThatNeverWokeIsNotReleased) {
    // Inside a construction scope the new component does not wake, and it is destroyed before the
    // scope ends.
    engine::Scene::BeginConstruction();
    engine::GameObject* object = engine::GameObject::Create("Holder");
    auto* holder = object->AddComponent<HoldsEverything>();
    engine::Scene::DestroyImmediate(object);
    engine::Scene::EndConstruction();
    EXPECT_EQ(holder->Title, "title");
}

}  // namespace
