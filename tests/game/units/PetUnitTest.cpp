// The pet object of the game's templates headless: the attack effect, the pooled electric lines that
// rotate, follow their targets for 0.4 s of scaled time and stay where they were when the target goes.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ecs/LocalTransform.h"
#include "engine/render/LineRenderer.h"
#include "flow/GameSoundManager.h"
#include "game/world/WorldTestFixture.h"
#include "scene/GameScene.h"
#include "units/PetUnit.h"

namespace {

// A binary fraction, so frame times add up without rounding: 25 frames are 0.390625 s and 26 are
// 0.40625 s, on either side of a line's 0.4 s.
constexpr float Dt = 1.0f / 64.0f;

class PetUnitTest : public world_test::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // Registration comes before the load, which looks the pet up by its path.
        GameScene::RegisterPetTemplates();
        engine::GameObject* go =
            engine::Scene::Instantiate(engine::Resources::Load("Prefabs/Pets/OnInGame/PetUnit_2"));
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use pet_
        // without checking it; TearDown still runs.
        ASSERT_NE(go, nullptr);
        pet_ = go->GetComponent<PetUnit>();
        ASSERT_NE(pet_, nullptr);
        Tick();
    }
    void TearDown() override {
        // The time scale outlives a test's scene, so the test that pauses the game must not leave
        // 0 behind for the next one.
        engine::Time::SetTimeScale(1.0f);
        WorldTest::TearDown();
    }

    static void Tick() { engine::Engine::Instance().Tick(Dt); }
    engine::Entity Target(const engine::float3& pos) {
        const engine::Entity e = Em().CreateEntity();
        Em().AddComponent(e, engine::LocalTransform::FromPosition(pos));
        return e;
    }
    static bool Shown(const PetUnit::PetElecLine& line) { return line.GoElecLine()->activeSelf(); }

    PetUnit* pet_ = nullptr;
};

TEST_F(PetUnitTest, TemplateStartsWithItsLinesAndEffectHidden) {
    EXPECT_EQ(pet_->PetIdx, 2);
    ASSERT_EQ(pet_->ElecLineList.size(), static_cast<size_t>(GameScene::PetElecLineCount));
    for (const auto& line : pet_->ElecLineList) EXPECT_FALSE(Shown(line));
    ASSERT_NE(pet_->GoActiveFx, nullptr);
    EXPECT_FALSE(pet_->GoActiveFx->activeSelf());
    pet_->SetActiveFx(true);
    EXPECT_TRUE(pet_->GoActiveFx->activeSelf());
    pet_->SetActiveFx(false);
    EXPECT_FALSE(pet_->GoActiveFx->activeSelf());
}

// PlayElecLine takes the line at the front of the list and moves it to the back. From [first,
// second] the shots at a, b and c give [second, first], [first, second] and [second, first], so
// first ends at index 1 with c and second at index 0 with b.
TEST_F(PetUnitTest, PoolRotatesSoAThirdShotReusesTheFirstLine) {
    // The renderers identify the lines, because the list entries change places with each shot.
    engine::LineRenderer* first = pet_->ElecLineList[0].LineRender;
    engine::LineRenderer* second = pet_->ElecLineList[1].LineRender;
    const engine::Entity a = Target({1.0f, 0.0f, 0.0f});
    const engine::Entity b = Target({2.0f, 0.0f, 0.0f});
    const engine::Entity c = Target({3.0f, 0.0f, 0.0f});
    pet_->PlayElecLine(a);
    EXPECT_TRUE(GameSoundManager::Instance()->GetAudioSource(SoundType::Pet_Spark)->isPlaying());
    Tick();
    pet_->PlayElecLine(b);
    Tick();
    pet_->PlayElecLine(c);
    Tick();
    // The oldest line jumped to the newest target; the order is again first-played last.
    EXPECT_EQ(pet_->ElecLineList[1].LineRender, first);
    EXPECT_EQ(pet_->ElecLineList[1].EntTarget, c);
    EXPECT_EQ(pet_->ElecLineList[0].LineRender, second);
    EXPECT_EQ(pet_->ElecLineList[0].EntTarget, b);
    EXPECT_EQ(pet_->ElecLineList[1].TransTo->position(), engine::float3(3.0f, 0.0f, 0.0f));
    for (const auto& line : pet_->ElecLineList) EXPECT_TRUE(Shown(line));
}

TEST_F(PetUnitTest, LineFollowsItsTargetForItsLifeOfScaledTimeThenStops) {
    const engine::Entity target = Target({4.0f, 0.0f, 0.0f});
    pet_->PlayElecLine(target);
    // The line just played is the last in the list, and the reference keeps meaning it since no
    // further shot reorders the list.
    PetUnit::PetElecLine& line = pet_->ElecLineList.back();
    Tick();
    EXPECT_EQ(line.TransTo->position(), engine::float3(4.0f, 0.0f, 0.0f));
    // Paused: the line does not age.
    engine::Time::SetTimeScale(0.0f);
    // A full second of unscaled frames, more than twice the line's life, so ageing by unscaled
    // time would hide it here.
    for (int i = 0; i < 64; ++i) Tick();
    EXPECT_TRUE(Shown(line));
    engine::Time::SetTimeScale(1.0f);
    // The target goes: the line stays where it last pointed.
    Em().DestroyEntity(target);
    Tick();
    EXPECT_TRUE(Shown(line));
    EXPECT_EQ(line.TransTo->position(), engine::float3(4.0f, 0.0f, 0.0f));
    // The frame before the pause, the one after the target went and these 24 make 26 frames,
    // 0.40625 s; at 25 the line would still show.
    for (int i = 0; i < 24; ++i) Tick();  // 0.4 s in all
    EXPECT_FALSE(Shown(line));
    EXPECT_EQ(line.TransTo->position(), line.TransFrom->position());
    EXPECT_EQ(line.LineRender->positionCount(), 0);
}

TEST_F(PetUnitTest, NoLineAndNoSoundForATargetWithoutATransform) {
    const engine::Entity bare = Em().CreateEntity();
    // An entity that exists but has no transform, the null entity, and a handle this test never
    // created.
    for (engine::Entity target : {bare, engine::Entity::Null, engine::Entity{999, 3}}) {
        pet_->PlayElecLine(target);
    }
    for (const auto& line : pet_->ElecLineList) {
        EXPECT_FALSE(Shown(line));
        EXPECT_TRUE(line.EntTarget.IsNull());
    }
    EXPECT_FALSE(GameSoundManager::Instance()->GetAudioSource(SoundType::Pet_Spark)->isPlaying());
}

}  // namespace
