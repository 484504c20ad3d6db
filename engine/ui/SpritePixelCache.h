#pragma once
// The pixels of generated sprites, kept in a file beside the resources so a start loads them instead
// of drawing every icon again. An entry is found by everything that decides its pixels (the kind of
// sprite, its sizes, colours and text); the file also names the generator and the font it drew with,
// and a file made by another of either is ignored whole, as is one that does not read back cleanly.
// Without a file (tests, a read-only folder) sprites are simply drawn as before.
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class SpritePixelCache {
 public:
  struct Pixels {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint32_t> Rgba;
  };

  static SpritePixelCache& Main();

  // Reads the file if it was made by `signature`; later Save writes there. Returns whether entries
  // were loaded.
  bool Open(const std::string& path, const std::string& signature);
  bool IsOpen() const;
  // Forgets the file and every entry (tests).
  void Close();

  std::optional<Pixels> Find(const std::string& key) const;
  // Kept only while a file is open.
  void Store(const std::string& key, const Pixels& pixels);

  // Writes the file when entries were added since it was read: to a temporary name first, then
  // renamed, so a concurrent start reads either the old file or the whole new one.
  bool SaveIfChanged();

  std::size_t Size() const;

 private:
  mutable std::mutex mutex_;
  std::string path_;
  std::string signature_;
  std::map<std::string, Pixels> entries_;
  bool changed_ = false;
};

}  // namespace engine
