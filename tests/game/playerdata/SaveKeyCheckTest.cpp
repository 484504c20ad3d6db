// The start-up refuses save keys that would make values share or lose their place: a key used twice,
// a per-item key without {0}, and the stage record's key without {1}.
#include "GameDataTestFixture.h"

#include <stdexcept>

namespace playerdata_test {
namespace {

class SaveKeyCheckTest : public GameDataTest {
protected:
    // Starts from fresh fixture tables on each call, so the key of an earlier case does not carry
    // over. The rows are copied into an empty table with one key exchanged, and that table then
    // replaces the original.
    void WriteWithKey(SaveKeyType type, const std::string& key) {
        Ostra79::TableSet set = MakeFixtureTables();
        Ostra79::TableSet changed;
        for (Ostra79::TableSaveKey row : set.Get<Ostra79::TableSaveKey>()) {
            if (row.SAVE_KEY_INDEX == static_cast<int>(type)) row.KEY = key;
            changed.Get<Ostra79::TableSaveKey>().Add(row.SAVE_KEY_INDEX, row);
        }
        set.Get<Ostra79::TableSaveKey>() = changed.Get<Ostra79::TableSaveKey>();
        WriteTables(set);
    }
    // Creates the manager and returns the text of its std::runtime_error; an empty string means
    // the start-up went through. An exception of another type is not caught here and fails the
    // test.
    std::string StartUpError() {
        try {
            Create();
        } catch (const std::runtime_error& e) {
            return e.what();
        }
        return {};
    }
};

TEST_F(SaveKeyCheckTest, SharedAndPatternKeysWithoutTheirPlacesStopTheStartUp) {
    struct Case {
        SaveKeyType type;
        const char* key;
        const char* problem;
    };
    const Case cases[] = {{SaveKeyType::GEM, "GOLD", "shares its key 'GOLD'"},
                          {SaveKeyType::FMT_EQLIST, "FMT_EQLIST", "is a pattern key without {0}"},
                          {SaveKeyType::FMT_STAGE_RECORD, "FMT_STAGE_RECORD_{0}", "is a pattern key without {1}"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        WriteWithKey(c.type, c.key);
        const std::string error = StartUpError();
        EXPECT_NE(error.find(c.problem), std::string::npos) << error;
        // The message must also carry the number of the key type, so that the faulty table row can
        // be found.
        EXPECT_NE(error.find(std::to_string(static_cast<int>(c.type))), std::string::npos) << error;
    }
    // With the unchanged tables the start succeeds, which ties the refusals above to the exchanged
    // keys.
    WriteTables(MakeFixtureTables());
    EXPECT_EQ(StartUpError(), "");
}

}  // namespace
}  // namespace playerdata_test
