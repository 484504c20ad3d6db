/*
 * Keeps sprite pixels by key, some as views into a read-only mapping of the file and some as owned
 * vectors. Open maps and checks the file, Find hands out spans, Store adds what was missing, and
 * SaveIfChanged writes both kinds back as one new file. Open has to come first, since Store keeps
 * nothing while the path is empty. One mutex covers the entries, the path and the mapping.
 */
#include "engine/ui/SpritePixelCache.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>

namespace engine {

namespace {

// The file: "OSPX", the signature, the entry count, then per entry its key, width, height and
// pixels. Texts are padded to whole words so every entry's pixels lie on a word boundary of the map.
constexpr char kMagic[4] = {'O', 'S', 'P', 'X'};
// A sprite larger than this is not one we generate: a length beyond it says the file is damaged.
constexpr std::uint32_t kMaxSide = 4096;
constexpr std::uint32_t kMaxText = 1 << 16;

// Rounds up to a multiple of four: 5 becomes 8, while 8 stays 8.
std::size_t Padded(std::size_t n) { return (n + 3) & ~std::size_t{3}; }

class Reader {
 public:
  Reader(const unsigned char* bytes, std::size_t size) : bytes_(bytes), size_(size) {}
  bool Skip(std::size_t n) {
    // at_ never passes size_, so this subtraction cannot wrap, whereas at_ + n could for a huge n.
    if (size_ - at_ < n) return false;
    at_ += n;
    return true;
  }
  bool U32(std::uint32_t& v) {
    if (size_ - at_ < 4) return false;
    std::memcpy(&v, bytes_ + at_, 4);
    at_ += 4;
    return true;
  }
  bool Text(std::string& s) {
    std::uint32_t n = 0;
    if (!U32(n) || n > kMaxText || size_ - at_ < Padded(n)) return false;
    s.assign(reinterpret_cast<const char*>(bytes_ + at_), n);
    at_ += Padded(n);
    return true;
  }
  const std::uint32_t* Words(std::size_t count) {
    // Dividing what is left avoids computing count * 4, which could overflow before the
    // comparison.
    if ((size_ - at_) / 4 < count) return nullptr;
    // The cast needs a four-byte boundary: the map starts on a page, and every read before this
    // one moved on by a multiple of four.
    const auto* words = reinterpret_cast<const std::uint32_t*>(bytes_ + at_);
    at_ += count * 4;
    return words;
  }
  bool AtEnd() const { return at_ == size_; }

 private:
  const unsigned char* bytes_;
  std::size_t size_;
  std::size_t at_ = 0;
};

void PutU32(std::string& out, std::uint32_t v) {
  char b[4];
  std::memcpy(b, &v, 4);
  out.append(b, 4);
}

void PutText(std::string& out, const std::string& s) {
  PutU32(out, static_cast<std::uint32_t>(s.size()));
  out += s;
  out.append(Padded(s.size()) - s.size(), '\0');
}

}  // namespace

std::span<const std::uint32_t> SpritePixelCache::Entry::View() const {
  const std::size_t count = static_cast<std::size_t>(Width) * static_cast<std::size_t>(Height);
  return Mapped != nullptr ? std::span<const std::uint32_t>(Mapped, count) : std::span<const std::uint32_t>(Owned);
}

SpritePixelCache& SpritePixelCache::Main() {
  static SpritePixelCache cache;
  return cache;
}

SpritePixelCache::~SpritePixelCache() { Unmap(); }

// Loaded entries point into this memory, so Open and Close clear them before calling it.
void SpritePixelCache::Unmap() {
  if (map_ != nullptr) ::munmap(map_, mapBytes_);
  map_ = nullptr;
  mapBytes_ = 0;
}

bool SpritePixelCache::Open(const std::string& path, const std::string& signature) {
  std::lock_guard lock(mutex_);
  entries_.clear();
  Unmap();
  // Set before the file is tried, so after a failed Open sprites can still be stored and a new
  // file written here.
  path_ = path;
  signature_ = signature;
  changed_ = false;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  // The size check also lets the memcmp below read the magic without running past the map.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size < static_cast<off_t>(sizeof kMagic)) {
    ::close(fd);
    return false;
  }
  mapBytes_ = static_cast<std::size_t>(st.st_size);
  void* map = ::mmap(nullptr, mapBytes_, PROT_READ, MAP_PRIVATE, fd, 0);
  ::close(fd);
  if (map == MAP_FAILED) {
    mapBytes_ = 0;
    return false;
  }
  map_ = map;
  const auto* bytes = static_cast<const unsigned char*>(map_);
  Reader r(bytes, mapBytes_);
  std::string fileSignature;
  std::uint32_t count = 0;
  bool ok = std::memcmp(bytes, kMagic, sizeof kMagic) == 0 && r.Skip(sizeof kMagic) && r.Text(fileSignature) &&
            fileSignature == signature && r.U32(count);
  for (std::uint32_t i = 0; ok && i < count; ++i) {
    std::string key;
    Entry e;
    std::uint32_t w = 0, h = 0;
    ok = r.Text(key) && r.U32(w) && r.U32(h) && w > 0 && h > 0 && w <= kMaxSide && h <= kMaxSide &&
         (e.Mapped = r.Words(static_cast<std::size_t>(w) * h)) != nullptr;
    e.Width = static_cast<int>(w);
    e.Height = static_cast<int>(h);
    if (ok) entries_[key] = std::move(e);
  }
  // Bytes left over count as damage too. The entries go before the map they point into.
  if (!ok || !r.AtEnd()) {
    entries_.clear();
    Unmap();
    return false;
  }
  return !entries_.empty();
}

void SpritePixelCache::Close() {
  std::lock_guard lock(mutex_);
  path_.clear();
  signature_.clear();
  entries_.clear();
  Unmap();
  changed_ = false;
}

// The span is used after the lock is released. It survives later Store calls because map nodes do
// not move and a key already present is not replaced.
std::span<const std::uint32_t> SpritePixelCache::Find(const std::string& key, int width, int height) const {
  std::lock_guard lock(mutex_);
  auto it = entries_.find(key);
  if (it == entries_.end() || it->second.Width != width || it->second.Height != height) return {};
  return it->second.View();
}

void SpritePixelCache::Store(const std::string& key, const Pixels& pixels) {
  std::lock_guard lock(mutex_);
  if (path_.empty()) return;
  if (entries_.count(key) != 0) return;
  entries_[key] = Entry{pixels.Width, pixels.Height, nullptr, pixels.Rgba};
  changed_ = true;
}

bool SpritePixelCache::SaveIfChanged() {
  std::lock_guard lock(mutex_);
  if (path_.empty() || !changed_) return true;
  std::string out(kMagic, sizeof kMagic);
  PutText(out, signature_);
  PutU32(out, static_cast<std::uint32_t>(entries_.size()));
  for (const auto& [key, e] : entries_) {
    PutText(out, key);
    PutU32(out, static_cast<std::uint32_t>(e.Width));
    PutU32(out, static_cast<std::uint32_t>(e.Height));
    const std::span<const std::uint32_t> pixels = e.View();
    out.append(reinterpret_cast<const char*>(pixels.data()), pixels.size_bytes());
  }
  namespace fs = std::filesystem;
  std::error_code ec;
  // The result is not checked here: if the folder could not be made, writing the temporary file
  // fails below.
  fs::create_directories(fs::path(path_).parent_path(), ec);
  // The renamed-over file stays readable through the map until it is unmapped.
  const std::string temp = path_ + ".tmp" + std::to_string(::getpid());
  {
    std::ofstream file(temp, std::ios::binary | std::ios::trunc);
    // Flushing here brings out a late write error, such as a full disk, before the old file is
    // replaced.
    if (!file.write(out.data(), static_cast<std::streamsize>(out.size())) || !file.flush()) {
      fs::remove(temp, ec);
      return false;
    }
  }
  fs::rename(temp, path_, ec);
  if (ec) {
    fs::remove(temp, ec);
    return false;
  }
  // Cleared only after the rename, so a failed save is tried again on the next call.
  changed_ = false;
  return true;
}

std::size_t SpritePixelCache::Size() const {
  std::lock_guard lock(mutex_);
  return entries_.size();
}

}  // namespace engine
