/*
 * Draws a fixed set of sprites with the pixel cache closed and checks that the same pixels come
 * back through its file, or are drawn again when the file is refused. SetUp draws the reference
 * set, WriteCache makes the file, and the tests then reopen it whole, changed or not at all. The
 * cache is one shared instance, so SetUp and TearDown both close it and a test cannot inherit
 * another's entries. The order is Open, then MakeAll to load or fill entries, then SaveIfChanged,
 * then Close.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/SpriteFactory.h"
#include "engine/ui/SpritePixelCache.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Every kind of generated sprite, at the sizes the game uses and at the clamped edges.
std::vector<std::function<std::shared_ptr<Sprite>()>> Makers() {
  const Color ink{1, 1, 1, 1};
  const Color red{0.9f, 0.2f, 0.2f, 1};
  const Color gold{0.95f, 0.8f, 0.15f, 0.8f};
  return {
      [=] { return SpriteFactory::Frame(48, 6, red, gold, "tile"); },
      [=] { return SpriteFactory::Frame(2, 9, red, gold, "tiny frame"); },
      [=] { return SpriteFactory::Frame(64, 10, Colors::Clear, gold, "ring"); },
      [=] { return SpriteFactory::Disc(32, gold, "disc"); },
      [=] { return SpriteFactory::Disc(1, red, "tiny disc"); },
      [=] { return SpriteFactory::Glyph("AT", 96, ink, red, "icon"); },
      [=] { return SpriteFactory::Glyph("FIRE WING", 256, ink, gold, "alert"); },
      [=] { return SpriteFactory::Glyph("X", 4, ink, Colors::Clear, "clear glyph"); },
      [=] { return SpriteFactory::Glyph("!", 56, red, Colors::Clear, "clear mark"); },
      [=] { return SpriteFactory::Glyph("\xC3\xA9", 48, ink, red, "accented"); },
  };
}

// Pixels are listed in the order of Makers(), so index i stands for the same sprite in every
// result and whole results can be compared with ==.
std::vector<std::vector<std::uint32_t>> MakeAll() {
  std::vector<std::vector<std::uint32_t>> out;
  for (const auto& make : Makers()) out.push_back(make()->texture()->pixels());
  return out;
}

class SpritePixelCacheTest : public testing::Test {
 protected:
  void SetUp() override {
    // The test's name keeps the directories of different tests apart; remove_all then clears what
    // an interrupted run may have left, which would otherwise turn a first start into a load.
    dir_ = fs::temp_directory_path() / ("sprite-cache-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    path_ = (dir_ / "generated" / "sprite-pixels.bin").string();
    // Has to come before MakeAll: with the cache closed, the reference pixels are drawn and cannot
    // come from a file.
    SpritePixelCache::Main().Close();
    drawn_ = MakeAll();
  }
  void TearDown() override {
    SpritePixelCache::Main().Close();
    fs::remove_all(dir_);
  }
  // A first start: nothing to load, every sprite drawn and kept.
  void WriteCache() {
    SpritePixelCache& cache = SpritePixelCache::Main();
    // Open reports false because there is no file yet, but the path and signature still take
    // effect: the save below writes to this path, creating the directories above it, which the
    // fixture does not make.
    EXPECT_FALSE(cache.Open(path_, SpriteFactory::CacheSignature()));
    EXPECT_EQ(MakeAll(), drawn_);
    ASSERT_TRUE(cache.SaveIfChanged());
    ASSERT_TRUE(fs::exists(path_));
    cache.Close();
  }
  fs::path dir_;
  std::string path_;
  std::vector<std::vector<std::uint32_t>> drawn_;
};

TEST_F(SpritePixelCacheTest, LoadedPixelsAreTheDrawnOnesAndNothingIsDrawnAgain) {
  WriteCache();
  SpritePixelCache& cache = SpritePixelCache::Main();
  ASSERT_TRUE(cache.Open(path_, SpriteFactory::CacheSignature()));
  // Taken before MakeAll, so that an entry added by a miss shows up as a larger count. Ten makers
  // give nine entries here.
  const std::size_t loaded = cache.Size();
  // The accented glyph is drawn each time (another face may draw it), the rest are kept.
  EXPECT_EQ(loaded, Makers().size() - 1);
  EXPECT_EQ(MakeAll(), drawn_);
  // Every sprite was found: a miss would have added an entry, and the file is not rewritten.
  EXPECT_EQ(cache.Size(), loaded);
  const auto written = fs::last_write_time(path_);
  EXPECT_TRUE(cache.SaveIfChanged());
  EXPECT_EQ(fs::last_write_time(path_), written);
  cache.Close();

  // The pixels come from the file: one changed there shows in its sprite.
  {
    // Both in and out are needed: a binary stream opened with out alone would empty the file, and
    // the four bytes below must replace old ones.
    std::fstream file(path_, std::ios::binary | std::ios::in | std::ios::out);
    // The last four bytes are one 32-bit pixel of one stored sprite, so the file keeps its length
    // and still loads, and exactly one sprite differs.
    file.seekp(-4, std::ios::end);
    file.write("\x01\x02\x03\x04", 4);
  }
  ASSERT_TRUE(cache.Open(path_, SpriteFactory::CacheSignature()));
  const auto loadedPixels = MakeAll();
  int differing = 0;
  for (std::size_t i = 0; i < drawn_.size(); ++i) differing += loadedPixels[i] != drawn_[i] ? 1 : 0;
  EXPECT_EQ(differing, 1);
}

TEST_F(SpritePixelCacheTest, AFileThatDoesNotReadBackOrComesFromAnotherGeneratorIsIgnored) {
  WriteCache();
  std::string bytes;
  {
    std::ifstream in(path_, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // Keeps the cuts and the write to byte 4 below within the string.
  ASSERT_GT(bytes.size(), 64u);
  struct Case {
    const char* what;
    std::string bytes;
    std::string signature;
  };
  std::string lengthBroken = bytes;
  lengthBroken[4] = '\x7f';  // the signature's length
  const Case cases[] = {
      {"truncated", bytes.substr(0, bytes.size() - 3), SpriteFactory::CacheSignature()},
      {"cut in the header", bytes.substr(0, 6), SpriteFactory::CacheSignature()},
      {"trailing bytes", bytes + "x", SpriteFactory::CacheSignature()},
      {"damaged length", lengthBroken, SpriteFactory::CacheSignature()},
      {"another signature", bytes, SpriteFactory::CacheSignature() + " other font"},
      {"empty", "", SpriteFactory::CacheSignature()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    {
      std::ofstream out(path_, std::ios::binary | std::ios::trunc);
      out << c.bytes;
    }
    SpritePixelCache& cache = SpritePixelCache::Main();
    // The signature opened with is also the one saved below, so even the case with another
    // signature loads its own rewritten file afterwards.
    EXPECT_FALSE(cache.Open(path_, c.signature));
    EXPECT_EQ(cache.Size(), 0u);
    EXPECT_EQ(MakeAll(), drawn_);
    // Drawn again and kept afresh: the next start loads them.
    ASSERT_TRUE(cache.SaveIfChanged());
    // Opened without a Close in between: Open must read the file just saved.
    EXPECT_TRUE(cache.Open(path_, c.signature));
    EXPECT_EQ(MakeAll(), drawn_);
    cache.Close();
  }
}

TEST_F(SpritePixelCacheTest, WithoutAFileNothingIsKept) {
  SpritePixelCache& cache = SpritePixelCache::Main();
  EXPECT_EQ(MakeAll(), drawn_);
  EXPECT_EQ(cache.Size(), 0u);
  // True here means that nothing failed, not that a file was written: the directory does not even
  // exist afterwards.
  EXPECT_TRUE(cache.SaveIfChanged());
  EXPECT_FALSE(fs::exists(dir_));
}

}  // namespace
}  // namespace engine
