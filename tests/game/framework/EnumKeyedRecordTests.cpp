/*
 * Checks the typed readers of EnumKeyedRecord on a five-cell row: the caching of first reads, zero
 * for text that does not parse, array and text access, and disposal. Tests that overwrite a cell
 * before its first cached read see the new text; those that overwrite it afterwards see the old
 * value.
 */
#include <gtest/gtest.h>

#include "framework/EnumKeyedRecord.h"

namespace {

enum class RowKey { Id = 0, Rate = 1, Values = 2, Big = 3, Name = 4 };

class Row : public EnumKeyedRecord<RowKey> {
public:
    Row() {
        // The cells must exist first, since SetCell on a record without cells is ignored.
        CreateCells(5);
        SetCell(0, 12);
        SetCell(1, "1.5");
        SetCell(2, "1,x,3");
        SetCell(3, "9000000000");
        SetCell(4, "a,b");
    }
};

TEST(EnumKeyedRecord, CachedReadersKeepTheFirstValue) {
    Row row;
    EXPECT_EQ(row.GetInt(RowKey::Id), 12);
    row.SetCell(0, 13);
    EXPECT_EQ(row.GetInt(RowKey::Id), 12);
    EXPECT_EQ(row.ParseInt(0), 13);
    EXPECT_FLOAT_EQ(row.GetFloat(RowKey::Rate), 1.5f);
    EXPECT_EQ(row.GetLong(RowKey::Big), 9000000000LL);
    EXPECT_EQ(row.GetInt(RowKey::Big), 0);  // out of the int range: does not parse
}

TEST(EnumKeyedRecord, UnparsableCellsReadAsZero) {
    Row row;
    // Set before the first GetFloat, so the cache takes this text and not "1.5".
    row.SetCell(1, "abc");
    EXPECT_EQ(row.GetFloat(RowKey::Rate), 0.0f);
    row.SetCell(3, "1,5");  // no digit-group separators in float cells
    EXPECT_EQ(row.ParseFloat(3), 0.0f);
    EXPECT_EQ(row.GetIntArray(RowKey::Values), (std::vector<int>{1, 0, 3}));
    row.SetCell(2, "");
    // An empty text still splits into one empty part, hence a single 0. This reader also follows
    // the changed cell.
    EXPECT_EQ(row.GetIntArray(RowKey::Values), (std::vector<int>{0}));
    EXPECT_EQ(row.ParseInt(99), 0);  // outside the row
}

TEST(EnumKeyedRecord, CachedArraysAndTexts) {
    Row row;
    EXPECT_EQ(row.GetIntArrayLength(RowKey::Values), 3);
    EXPECT_EQ(row.GetIntArrayItem(RowKey::Values, 2), 3);
    EXPECT_EQ(row.GetIntArrayItem(RowKey::Values, 7), 0);
    EXPECT_EQ(&row.GetCachedIntArray(2), &row.GetCachedIntArray(2));
    row.SetCell(1, "0.5,2e1");
    EXPECT_EQ(row.GetCachedFloatArray(RowKey::Rate), (std::vector<float>{0.5f, 20.0f}));
    EXPECT_EQ(row.GetTextArray(RowKey::Name), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(row.GetText(RowKey::Name), "a,b");
}

TEST(EnumKeyedRecord, DisposeReleasesOnceAndEmptyCellsAreAbsent) {
    Row row;
    // Fills a cache, so that Dispose runs on a record already in use.
    row.GetInt(RowKey::Id);
    row.Dispose();
    EXPECT_TRUE(row.IsDisposed());
    row.Dispose();  // harmless
    EXPECT_FALSE(row.GetText(RowKey::Id).has_value());
    EnumKeyedRecord<RowKey> blank;
    blank.SetCell(0, "ignored");  // no cells yet
    EXPECT_FALSE(blank.GetText(0).has_value());
    blank.CreateCells(2);
    // Newly created cells hold no text until they are set.
    EXPECT_FALSE(blank.GetText(1).has_value());
    // An absent cell gives no parts at all, unlike a cell set to an empty text.
    EXPECT_TRUE(blank.GetTextArray(RowKey::Rate).empty());
}

}  // namespace
