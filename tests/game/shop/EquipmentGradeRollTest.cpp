// The weighted equipment-grade draw: its shares over many seeded draws, its edges, the refusal of a
// short weight list and the pairing of weights with their grades.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "playerdata/OwnedEquipRecord.h"
#include "tables/TableEquipment.h"
#include "ui/shop/EquipmentGradeRoll.h"

namespace {

using Roll = EquipmentGradeRoll;

// Over 100,000 seeded draws each grade's share lies within 1 % of its weight's share, for the lists
// of the three equipment chests and one whose weights do not sum to 1.
TEST(EquipmentGradeRollTest, SharesOverManySeededDrawsFollowTheWeights) {
    // The last list sums to 12, so grade 1 is expected at 5/12, about 0.417, and grade 5 with its
    // zero weight not at all.
    const char* lists[] = {"0.7/0.25/0.05/0/0/0", "0.5/0.32/0.14/0.035/0.005/0", "0.3/0.35/0.23/0.09/0.025/0.005", "5/3/1/1/0/2"};
    constexpr int kDraws = 100000;
    for (const char* list : lists) {
        // Seeding again for each list makes its result repeatable and independent of the lists
        // before it.
        engine::Random::InitState(31);
        const std::vector<float> weights = *Roll::ParseWeights(list);
        const float total = Roll::Total(weights);
        // Seven places for six grades: index 0 collects draws that fell on no grade, and grades 1
        // to 6 use their own number.
        std::array<int, 7> counts{};
        for (int i = 0; i < kDraws; ++i) ++counts[static_cast<std::size_t>(Roll::RollGrade(weights, &Roll::EngineDraw))];
        EXPECT_EQ(counts[0], 0) << list << ": every draw falls on a grade";
        for (int grade = 1; grade <= 6; ++grade) {
            const double share = static_cast<double>(counts[static_cast<std::size_t>(grade)]) / kDraws;
            // Grades start at 1 and the weights at index 0, hence the shift by one; dividing by
            // the total lets lists with any sum be compared.
            const double expected = weights[static_cast<std::size_t>(grade - 1)] / total;
            // At 100,000 draws the standard deviation of a share is at most about 0.0016, so 0.01
            // leaves wide room for chance.
            EXPECT_NEAR(share, expected, 0.01) << list << " grade " << grade;
        }
    }
}

TEST(EquipmentGradeRollTest, ADrawFallsOnTheFirstRunningSumAboveIt) {
    const std::vector<float> weights = *Roll::ParseWeights("0.5/0.3/0.15/0.05/0/0");
    // The running sums are 0.5, 0.8, 0.95 and 1. A draw equal to a sum goes on to the next grade,
    // so 0.5 gives grade 2 and 0.8 grade 3; a draw of 1 lies above no grade's range and gives 0.
    const struct {
        float Draw;
        int Grade;
    } cases[] = {{0.0f, 1}, {0.49f, 1}, {0.5f, 2}, {0.79f, 2}, {0.8f, 3}, {0.94f, 3}, {0.951f, 4}, {0.999f, 4}, {1.0f, 0}};
    for (const auto& c : cases) EXPECT_EQ(Roll::GradeForDraw(weights, c.Draw), c.Grade) << c.Draw;
}

// The engine draw is over [0, total): the total itself, which falls past the last grade, never comes.
TEST(EquipmentGradeRollTest, TheEngineDrawStaysBelowTheTotal) {
    engine::Random::InitState(7);
    // Totals of different sizes, down to a very small one, because scaling a float draw could
    // round it up to the total itself.
    for (float total : {1.0f, 0.3f, 2.0f, 1e-6f}) {
        for (int i = 0; i < 20000; ++i) {
            const float d = Roll::EngineDraw(total);
            ASSERT_GE(d, 0.0f);
            ASSERT_LT(d, total);
        }
    }
}

// A negative weight is no chance: it neither counts in the total nor lowers the grades after it.
TEST(EquipmentGradeRollTest, NegativeWeightsAreIgnored) {
    const std::vector<float> weights = *Roll::ParseWeights("-1/2/0/0/0/0");
    EXPECT_FLOAT_EQ(Roll::Total(weights), 2.0f);
    EXPECT_EQ(Roll::GradeForDraw(weights, 0.0f), 2);
    // If the -1 were added, the running sums would be -1 and 1, and a draw of 1.5 would miss grade
    // 2; ignored, it leaves grade 2 the whole range from 0 to 2.
    EXPECT_EQ(Roll::GradeForDraw(weights, 1.5f), 2);
    EXPECT_EQ(Roll::GradeForDraw(weights, 2.0f), 0);
}

// Stands in for the granting of equipment: it notes each table id with its grade and returns a
// matching record. The callback points back to this object, which therefore has to outlive the
// roll.
struct Recorder {
    std::vector<std::pair<int, int>> Granted;
    Roll::Grant Grant() {
        return [this](int tableId, int grade) {
            Granted.emplace_back(tableId, grade);
            auto record = std::make_shared<OwnedEquipRecord>();
            record->TableId = tableId;
            record->Grade = grade;
            return record;
        };
    }
};

// The pointers lead into the caller's storage, so that vector must neither grow nor go away while
// the rows are in use.
std::vector<const Ostra79::TableEquipment*> Rows(std::vector<Ostra79::TableEquipment>& storage) {
    std::vector<const Ostra79::TableEquipment*> rows;
    for (const auto& row : storage) rows.push_back(&row);
    return rows;
}

TEST(EquipmentGradeRollTest, AShortListIsRefusedWithItsLineAndGrantsNothing) {
    std::vector<Ostra79::TableEquipment> storage(2);
    storage[0].EQ_INDEX = 1001001;
    storage[1].EQ_INDEX = 2001001;
    std::vector<std::string> lines;
    // Only error messages are collected. The callback refers to the local vector, so it has to be
    // unsubscribed before the test ends.
    const int id = engine::Log::Subscribe([&lines](const engine::LogMessage& e) {
        if (e.level == engine::LogLevel::Error) lines.push_back(e.text);
    });
    for (const char* list : {"1/1/1/1/1", "", "a/b/c/d/e/f"}) {
        Recorder recorder;
        // A draw of 0 would land on the first grade with a positive weight, so an empty result can
        // only come from the refusal.
        const auto result = Roll::RollEquipmentGrade(Rows(storage), list, "bad chances 2002", [](float) { return 0.0f; }, recorder.Grant());
        EXPECT_FALSE(result.has_value()) << list;
        EXPECT_TRUE(recorder.Granted.empty()) << list;
    }
    engine::Log::Unsubscribe(id);
    // One error for each refused list, carrying the text that the caller passed in.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "bad chances 2002");
}

TEST(EquipmentGradeRollTest, EveryRowHasItsOwnDrawAndAllZeroWeightsGiveNothing) {
    std::vector<Ostra79::TableEquipment> storage(3);
    for (int i = 0; i < 3; ++i) storage[static_cast<std::size_t>(i)].EQ_INDEX = 1001001 + i * 1000;
    // Against the running sums 0.5, 0.8, 0.95 and 1, these draws give grades 1, 2 and 4.
    std::vector<float> draws = {0.1f, 0.6f, 0.97f};
    std::size_t next = 0;
    Recorder recorder;
    // Each call takes the next prepared value, so the three rows must use exactly three draws, in
    // row order.
    const auto result = Roll::RollEquipmentGrade(Rows(storage), "0.5/0.3/0.15/0.05/0/0", "unused",
                                                 [&](float) { return draws[next++]; }, recorder.Grant());
    ASSERT_TRUE(result.has_value());
    ASSERT_EQ(result->size(), 3u);
    EXPECT_EQ(recorder.Granted, (std::vector<std::pair<int, int>>{{1001001, 1}, {1002001, 2}, {1003001, 4}}));

    Recorder none;
    // Six zeros are a valid list, unlike the refused ones: the result has a value but is empty,
    // since no draw can fall on a grade.
    const auto zero = Roll::RollEquipmentGrade(Rows(storage), "0/0/0/0/0/0", "unused", [](float) { return 0.0f; }, none.Grant());
    ASSERT_TRUE(zero.has_value());
    EXPECT_TRUE(zero->empty());
    EXPECT_TRUE(none.Granted.empty());
}

}  // namespace
