/*
 * Checks how EnumKeyedRecord reads float arrays, long numbers and split texts, and which of these
 * reads remember their first result. Each test builds a fresh row, reads a cell, overwrites it and
 * reads again: cached readers keep the old value, while the others follow the cell.
 */
#include <gtest/gtest.h>

#include "framework/EnumKeyedRecord.h"

namespace {

// The enumerator values are the cell indices, so they must match the SetCell calls below.
enum class RateKey { Rates = 0, Big = 1, Words = 2 };

class RateRow : public EnumKeyedRecord<RateKey> {
public:
    RateRow() {
        CreateCells(3);
        // Spaces around a part are ignored and exponents are read: "-1e1" gives -10.
        SetCell(0, " 0.25, x ,-1e1");
        SetCell(1, "-9000000000");
        SetCell(2, ",a,");
    }
};

TEST(EnumKeyedFloatArray, CachedFloatArrayKeepsItsFirstParseWhileTheFreshReadFollowsTheCell) {
    RateRow row;
    // This first read fills the cache, so the length stays 3 after the cell is overwritten below.
    EXPECT_EQ(row.GetFloatArrayLength(RateKey::Rates), 3);
    EXPECT_FLOAT_EQ(row.GetFloatArrayItem(RateKey::Rates, 0), 0.25f);
    EXPECT_EQ(row.GetFloatArrayItem(RateKey::Rates, 1), 0.0f);  // "x" does not parse
    EXPECT_FLOAT_EQ(row.GetFloatArrayItem(RateKey::Rates, 2), -10.0f);
    EXPECT_EQ(row.GetFloatArrayItem(RateKey::Rates, 3), 0.0f);   // past the end
    EXPECT_EQ(row.GetFloatArrayItem(RateKey::Rates, -1), 0.0f);

    row.SetCell(0, "7");
    EXPECT_EQ(row.GetFloatArray(RateKey::Rates), (std::vector<float>{7.0f}));
    EXPECT_EQ(row.GetFloatArray(0), (std::vector<float>{7.0f}));
    EXPECT_EQ(row.GetFloatArrayLength(RateKey::Rates), 3);  // the cached array stays
    // Access by key and by index shares one stored array.
    EXPECT_EQ(&row.GetCachedFloatArray(RateKey::Rates), &row.GetCachedFloatArray(0));
}

TEST(EnumKeyedFloatArray, LongAndSplitReadsByIndexBypassTheCaches) {
    RateRow row;
    EXPECT_EQ(RateRow::KeyToIndex(RateKey::Words), 2);
    EXPECT_EQ(row.GetLong(RateKey::Big), -9000000000LL);
    row.SetCell(1, "42");
    EXPECT_EQ(row.GetLong(RateKey::Big), -9000000000LL);
    EXPECT_EQ(row.ParseLong(1), 42);
    // A fraction is not cut down to 4; the whole text fails to parse and reads as 0.
    row.SetCell(1, "4.2");
    EXPECT_EQ(row.ParseLong(1), 0);
    EXPECT_EQ(row.ParseLong(9), 0);
    // Every comma splits, so empty parts at either end stay.
    EXPECT_EQ(row.SplitCell(2), (std::vector<std::string>{"", "a", ""}));
    EXPECT_TRUE(row.SplitCell(9).empty());
    // Parts that do not parse keep their place as 0, so the array is as long as the split.
    EXPECT_EQ(row.GetCachedIntArray(2), (std::vector<int>{0, 0, 0}));
}

}  // namespace
