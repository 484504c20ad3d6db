#pragma once
// The pixels of generated sprites, kept in a file beside the resources so a start loads them instead
// of drawing every icon again. An entry is found by everything that decides its pixels (the kind of
// sprite, its sizes, colours and text); the file also names the generator and the font it drew with,
// and a file made by another of either is ignored whole, as is one that does not read back cleanly.
// Without a file (tests, a read-only folder) sprites are simply drawn as before.
#include <cstdint>
#include <map>
#include <mutex>
#include <span>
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
  SpritePixelCache() = default;
  SpritePixelCache(const SpritePixelCache&) = delete;
  SpritePixelCache& operator=(const SpritePixelCache&) = delete;
  ~SpritePixelCache();

  // Reads the file if it was made by `signature`; later Save writes there. Returns whether entries
  // were loaded.
  bool Open(const std::string& path, const std::string& signature);
  // Forgets the file and every entry (tests).
  void Close();

  // The pixels kept under `key` if they are `width` x `height`, else empty. Valid until Close or Open.
  std::span<const std::uint32_t> Find(const std::string& key, int width, int height) const;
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
  // Loaded entries point into the mapped file (read once by the kernel, copied once into a texture);
  // stored ones own their pixels.
  struct Entry {
    int Width = 0;
    int Height = 0;
    const std::uint32_t* Mapped = nullptr;
    std::vector<std::uint32_t> Owned;
    std::span<const std::uint32_t> View() const;
  };
  void Unmap();
  std::map<std::string, Entry> entries_;
  void* map_ = nullptr;
  std::size_t mapBytes_ = 0;
  bool changed_ = false;
};

}  // namespace engine
