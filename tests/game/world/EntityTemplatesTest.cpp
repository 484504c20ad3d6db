// The baked entity templates as the combat systems meet them: who pairs with whom in the trigger
// step, the enemies' crowd agents and animators, and the trigger shapes of the settings file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/AnimatorComponents.h"
#include "engine/core/Log.h"
#include "engine/crowd/AgentBody.h"
#include "engine/crowd/AgentCollider.h"
#include "engine/crowd/AgentLocomotion.h"
#include "engine/crowd/AgentShape.h"
#include "engine/crowd/CrowdSteeringSystem.h"
#include "engine/ecs/LocalTransform.h"
#include "engine/physics/PhysicsTriggerSystem.h"
#include "world/EnemyAnimEventId.h"
#include "world/EnemyClipId.h"
#include "world/EnemyUnitCompData.h"
#include "world/ResEnemyEntityBuffer.h"
#include "world/StandInShapeCompData.h"
#include "WorldTestFixture.h"

namespace world_test {
namespace {

// The helpers read resource_ and the templates it names, so each test calls LoadScene before it
// uses them; only the settings file may be changed earlier.
class EntityTemplatesTest : public WorldTest {
protected:
    // Instantiates a copy of the template and overwrites only Position, so rotation, scale and
    // every other baked component stay as the template has them.
    engine::Entity Place(engine::Entity templateEntity, engine::float3 position) {
        const engine::Entity e = Em().Instantiate(templateEntity);
        Em().GetComponentRW<engine::LocalTransform>(e).Position = position;
        return e;
    }
    // Scans the enemy buffer of the resource entity and returns the first template whose prefab
    // name matches. A name that is not in the buffer gives the null entity.
    engine::Entity EnemyTemplate(const std::string& name) {
        for (const ResEnemyEntityBuffer& t : Em().GetBuffer<ResEnemyEntityBuffer>(resource_)) {
            if (t.PrefabName == std::string_view(name)) return t.EntPrefab;
        }
        return engine::Entity::Null;
    }
    // Goes from the entity to its clip set index and then to the library of the world's
    // AnimationSystem, which must already exist here because its pointer is dereferenced directly.
    // The result is null when the set has no such clip, and the tests use that to tell the models
    // apart.
    const engine::AnimationClip* Clip(engine::Entity e, EnemyClipId clip) {
        const int set = Em().GetComponent<engine::AnimatorClipSet>(e).Index;
        return world_.GetExistingSystem<engine::AnimationSystem>()->Library().Find(set, static_cast<int>(clip));
    }
};

// Player and item, player and gem, and player and collector all stand 0.3 apart. The item does
// meet the player, so the two pairs that must not meet are not explained by a larger distance.
TEST_F(EntityTemplatesTest, ThePlayerTouchesDroppedItemsAndCollectorsPullItemsAndGems) {
    auto& physics = engine::PhysicsTriggerSystem::Install(world_);
    LoadScene();
    const ResourceCompData r = Res();
    const engine::Entity player = Place(r.EntResDotsPlayer, {0, 0, 0});
    const engine::Entity item = Place(r.EntResHitbox_DropItem, {0.3f, 0, 0});
    const engine::Entity gem = Place(r.EntResHitbox_Item_Exp, {-0.3f, 0, 0});
    const engine::Entity collector = Place(r.EntResHitbox_Item_Collector, {0, 0, 0.3f});
    Frame();
    // Looks for the pair in either order, because which of the two is reported as EntityA says
    // nothing about who touched whom.
    auto met = [&](engine::Entity a, engine::Entity b) {
        const auto& events = physics.TriggerEvents();
        return std::any_of(events.begin(), events.end(), [&](const engine::TriggerEvent& e) {
            return (e.EntityA == a && e.EntityB == b) || (e.EntityA == b && e.EntityB == a);
        });
    };
    EXPECT_TRUE(met(player, item));  // picked up by touch
    EXPECT_TRUE(met(collector, item));
    EXPECT_TRUE(met(collector, gem));
    EXPECT_FALSE(met(player, gem));  // gems come only through the collectors
    EXPECT_FALSE(met(player, collector));
}

// Checks the baked components first and then runs the crowd and the animator on the same two
// entities, so the later steps rely on the start positions 0 and 0.5 on x.
TEST_F(EntityTemplatesTest, EnemiesAreStoppedCrowdAgentsWithAnimatorsOverTheirModelsClips) {
    LoadScene();
    const engine::Entity chef = Place(EnemyTemplate("Chef"), {0, 0, 0});
    const engine::Entity boss = Place(EnemyTemplate("BossUnit_3"), {0.5f, 0, 0});
    // The query below requires EnemyUnitCompData, so it is added to both placed enemies by hand.
    for (engine::Entity e : {chef, boss}) Em().AddComponent(e, EnemyUnitCompData{});
    // What the enemy state and animation jobs walk over.
    auto query = Em().Query<engine::LocalTransform, EnemyUnitCompData, engine::AgentShape, engine::AgentBody,
                            engine::AgentLocomotion, engine::AgentCollider, engine::AnimatorClipSet,
                            engine::AnimatorControl, engine::AnimatorControlState, engine::AnimatorPlayback>();
    // An enemy lacking any one of the ten listed components would drop out of the query and lower
    // the count to 1 or 0.
    EXPECT_EQ(query.CalculateEntityCount(), 2);
    EXPECT_TRUE(Em().GetComponent<engine::AgentBody>(chef).IsStopped);
    EXPECT_EQ(Em().GetComponent<engine::AgentShape>(chef).Height, 2.0f);
    EXPECT_EQ(Em().GetComponent<engine::AnimatorControl>(chef).ClipIndex, static_cast<int>(EnemyClipId::idle));

    struct Expect {
        EnemyClipId clip;
        bool loops;
    } clips[] = {{EnemyClipId::idle, true}, {EnemyClipId::run, true}, {EnemyClipId::die, false},
                 {EnemyClipId::attack, false}, {EnemyClipId::rush, true}, {EnemyClipId::spawn, false}};
    for (const Expect& c : clips) {
        // The boss has all six clips. The chef must lack rush and spawn, so a lookup that returns
        // null is the expected result for those two.
        const bool bossOnly = c.clip == EnemyClipId::rush || c.clip == EnemyClipId::spawn;
        EXPECT_EQ(Clip(chef, c.clip) != nullptr, !bossOnly) << static_cast<int>(c.clip);
        // Stops the test on a missing clip, because the next line dereferences it.
        ASSERT_NE(Clip(boss, c.clip), nullptr) << static_cast<int>(c.clip);
        EXPECT_EQ(Clip(boss, c.clip)->Loop, c.loops) << static_cast<int>(c.clip);
    }
    const auto& events = Clip(chef, EnemyClipId::attack)->Events;
    // The size has to be certain before the first element is read.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].EventId, static_cast<int>(EnemyAnimEventId::attack_Throw));

    // The crowd keeps the overlapping pair apart without walking them anywhere; the chef's attack
    // reaches its throw.
    engine::CrowdSteeringSystem::Install(world_);
    auto& control = Em().GetComponentRW<engine::AnimatorControl>(chef);
    control.ClipIndex = static_cast<int>(EnemyClipId::attack);
    // The clip index selects the attack and the Start request goes with it; both are set before
    // the frames run.
    Em().GetComponentRW<engine::AnimatorControlState>(chef).Request = engine::AnimatorRequest::Start;
    for (int i = 0; i < 64; ++i) Frame();
    const engine::float3 a = Em().GetComponent<engine::LocalTransform>(chef).Position;
    const engine::float3 b = Em().GetComponent<engine::LocalTransform>(boss).Position;
    // The two start 0.5 apart and have to end about 1 apart; 0.999 leaves a little room for what
    // the separation has not yet closed.
    EXPECT_GE(engine::Math::Distance(a, b), 0.999f);
    // The x values start at 0 and 0.5. Equal and opposite pushes keep their sum, for example -0.25
    // and 0.75 are 1 apart and still add up to 0.5. An agent walking along x on its own would
    // shift the sum.
    EXPECT_NEAR(a.x + b.x, 0.5f, 1e-4f);  // pushed apart symmetrically, not steered
    int throws = 0;
    for (const engine::AnimationEvent& e : All<engine::AnimationEvent>()) {
        if (e.Source == chef && e.EventId == static_cast<int>(EnemyAnimEventId::attack_Throw)) ++throws;
    }
    EXPECT_EQ(throws, 1);  // the attack does not loop
}

// The file has to be edited before LoadScene, since the shapes are taken from it while the
// templates are baked.
TEST_F(EntityTemplatesTest, TriggerShapesComeFromTheSettingsFile) {
    const std::filesystem::path file = dir_ / "resources" / "config" / EntityTemplateShapes::FileName;
    std::ifstream in(file);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string from = R"("Hitbox_SwordSlash": { "shape": "box", "halfExtents": [1.0, 0.5, 0.5])";
    const size_t at = text.find(from);
    // Without this stop, replace would be called with npos and throw std::out_of_range.
    ASSERT_NE(at, std::string::npos);
    text.replace(at, from.size(), R"("Hitbox_SwordSlash": { "shape": "box", "halfExtents": [2.5, 0.5, 0.75])");
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before LoadScene reads it.
    std::ofstream(file) << text;
    LoadScene();
    const auto slash = Em().GetComponent<engine::PhysicsCollider>(Res().EntResHitbox_SwordSlash_Test);
    EXPECT_EQ(slash.Shape, engine::ColliderShape::Box);
    EXPECT_EQ(slash.HalfExtents, engine::float3(2.5f, 0.5f, 0.75f));
    // The replaced text ends after halfExtents, so the centre that follows it in the entry is
    // unchanged.
    EXPECT_EQ(slash.Center, engine::float3(0.0f, 0.0f, 0.5f));
    EXPECT_EQ(Em().GetComponent<StandInShapeCompData>(Res().EntResHitbox_SwordSlash_Test).Size, engine::float2(5.0f, 1.5f));
    EXPECT_EQ(Em().GetComponent<engine::PhysicsCollider>(Res().EntResHitbox_Capsule).Radius, 0.5f);
}

// The first half feeds broken texts straight to Parse; the second removes the file and goes
// through Load, to see that the failure is logged and leaves no singleton behind.
TEST_F(EntityTemplatesTest, ABadSettingsFileIsReportedAndBakesNothing) {
    std::ifstream in(TemplateShapesSource());
    const std::string good((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Works on a fresh copy of the good text and replaces the first match only. If the settings
    // file no longer contains the searched text, the failed expectation prints it, and the
    // unedited text is returned.
    auto edited = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        const size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? text : text.replace(at, from.size(), to);
    };
    // The whole entry with its trailing comma, so that cutting it out or adding another entry
    // behind it still leaves valid JSON and only the intended error remains.
    const std::string slash = R"("Hitbox_SwordSlash": { "shape": "box", "halfExtents": [1.0, 0.5, 0.5], "center": [0.0, 0.0, 0.5] },)";
    // The reason is a piece of text the error message must contain. 1e400 does not fit a double,
    // so it has to fail as JSON and not as a bad extent. The misspelled agentHieght is the unknown
    // field itself and must stay misspelled.
    struct Case {
        const char* name;
        std::string text;
        const char* reason;
    } cases[] = {
        {"missing template", edited(slash, ""), "Hitbox_SwordSlash"},
        {"unknown template", edited(slash, slash + R"( "Hitbox_Sword": { "shape": "sphere", "radius": 0.5 },)"), "Hitbox_Sword"},
        {"zero extent", edited("[1.0, 0.5, 0.5]", "[1.0, 0.0, 0.5]"), "halfExtents"},
        {"number beyond range", edited("[1.0, 0.5, 0.5]", "[1e400, 0.5, 0.5]"), "JSON"},
        {"negative radius", edited(R"("DotsPlayer": { "shape": "sphere", "radius": 0.5 })",
                                   R"("DotsPlayer": { "shape": "sphere", "radius": -1 })"), "radius"},
        {"unknown shape", edited(R"("Hitbox_Aggro": { "shape": "sphere")", R"("Hitbox_Aggro": { "shape": "cone")"), "shape"},
        {"unknown field", edited(R"("radius": 0.5, "agentHeight")", R"("radius": 0.5, "agentHieght")"), "agentHieght"},
        {"not JSON", "{", "JSON"},
    };
    for (const Case& c : cases) {
        // Declared inside the loop so that a message from an earlier case cannot satisfy this one.
        std::string error;
        EXPECT_FALSE(EntityTemplateShapes::Parse(c.text, ResourceEntityScene::ShapeNames(), error)) << c.name;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    }

    std::filesystem::remove(dir_ / "resources" / "config" / EntityTemplateShapes::FileName);
    std::string logged;
    // The callback writes to a local string, so it must be unsubscribed before the test returns.
    // The check on Load in between is an EXPECT, which does not return early when it fails.
    const int sub = engine::Log::Subscribe([&](const engine::LogMessage& m) {
        if (m.tag == "ResourceEntityScene") logged = m.text;
    });
    EXPECT_TRUE(ResourceEntityScene::Load(world_).IsNull());
    engine::Log::Unsubscribe(sub);
    EXPECT_NE(logged.find(EntityTemplateShapes::FileName), std::string::npos) << logged;
    EXPECT_FALSE(Em().HasSingleton<ResourceCompData>());
}

}  // namespace
}  // namespace world_test
