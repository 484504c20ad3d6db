// Start-up on the entity world's workers, in the scene as GameScene builds it on the game's tables:
// the tables and the sounds' tones the game starts with are those made on the calling thread alone,
// on one worker and on several.
#include <gtest/gtest.h>

#include "HeadlessGameScene.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ecs/World.h"
#include "flow/GameEntityWorld.h"
#include "flow/GameSoundManager.h"
#include "tables/TableFile.h"
#include "tables/TableRowJson.h"

namespace {

// Builds the scene once per worker count, then loads the table file and makes the tones a second
// time on the test's own thread as the reference. Table rows are turned into JSON text and
// compared as one string per table. Each sound source's clip is compared by name and samples with
// a fresh tone for the same id.
template <class T>
std::string Rows(const Ostra79::DataTable<T>& table) {
    nlohmann::json rows = nlohmann::json::array();
    for (const T& row : table) rows.push_back(Ostra79::RowToJson(row));
    return rows.dump();
}

class StartupOnWorkersTest : public HeadlessGameScene, public ::testing::WithParamInterface<int> {
protected:
    StartupOnWorkersTest() : HeadlessGameScene("StartupOnWorkers", false) {}
    // The count is requested before the scene is built, since start-up already runs its work on
    // the world's workers.
    void BeforeBuild() override { GameEntityWorld::SetRequestedWorkers(GetParam()); }
    void TearDown() override {
        HeadlessGameScene::TearDown();
        // The request is static and would carry over into later tests, so it goes back to 0 once
        // the scene is down.
        GameEntityWorld::SetRequestedWorkers(0);
    }
};

TEST_P(StartupOnWorkersTest, TablesAndTonesAreThoseOfTheCallingThreadAlone) {
    // Without this check a world with another worker count could pass the comparisons below and
    // prove nothing about the count asked for.
    ASSERT_EQ(DefaultWorld::Get()->GetEntityManager().WorkerCount(), GetParam());

    Ostra79::TableSet alone;
    std::string error;
    ASSERT_TRUE(Ostra79::TableFile::Load(Ostra79::TableFile::DefaultPath(), alone, error)) << error;
    const GameDataManager& data = *GameDataManager::Instance();
    // Rows keep their table order in the text, so a swapped, missing or extra row fails as well as
    // a changed value.
    EXPECT_EQ(Rows(data.TablePlayer), Rows(alone.Get<Ostra79::TablePlayer>()));
    EXPECT_EQ(Rows(data.TableEnemy), Rows(alone.Get<Ostra79::TableEnemy>()));
    EXPECT_EQ(Rows(data.TableEquipment), Rows(alone.Get<Ostra79::TableEquipment>()));
    EXPECT_EQ(Rows(data.TableWeapon), Rows(alone.Get<Ostra79::TableWeapon>()));
    EXPECT_EQ(Rows(data.TableSpawnPeriod), Rows(alone.Get<Ostra79::TableSpawnPeriod>()));
    EXPECT_EQ(Rows(data.TableTxt_EN), Rows(alone.Get<Ostra79::TableTxt_EN>()));
    EXPECT_EQ(Rows(data.TableTxt_HI), Rows(alone.Get<Ostra79::TableTxt_HI>()));
    EXPECT_EQ(Ostra79::RowToJson(data.ConfigRow), Ostra79::RowToJson(alone.ConfigRow()));

    const GameSoundManager& sound = *GameSoundManager::Instance();
    // Stops the test on a size mismatch, because the loop indexes the list by sound id.
    ASSERT_EQ(sound.AudioSources.size(), static_cast<std::size_t>(SoundTypeCount));
    for (int id = 0; id < SoundTypeCount; ++id) {
        SCOPED_TRACE(id);
        const std::shared_ptr<engine::AudioClip>& clip = sound.AudioSources[static_cast<std::size_t>(id)]->clip();
        // The Empty sound has a source like the others but must hold no clip.
        if (static_cast<SoundType>(id) == SoundType::Empty) {
            EXPECT_EQ(clip, nullptr);
            continue;
        }
        ASSERT_NE(clip, nullptr);
        const auto tone = engine::AudioClip::Tone(id, id < GameSoundManager::MusicChannelCount);
        EXPECT_EQ(clip->name(), tone->name());
        EXPECT_EQ(clip->samples(), tone->samples());
    }
}

INSTANTIATE_TEST_SUITE_P(Workers, StartupOnWorkersTest, ::testing::Values(1, 8));

}  // namespace
