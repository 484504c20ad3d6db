#include "engine/ui/SpritePixelCache.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace engine {

namespace {

constexpr char kMagic[4] = {'O', 'S', 'P', 'X'};
// A sprite larger than this is not one we generate: a length beyond it says the file is damaged.
constexpr std::uint32_t kMaxSide = 4096;
constexpr std::uint32_t kMaxText = 1 << 16;

class Reader {
 public:
  explicit Reader(const std::string& bytes) : bytes_(bytes) {}
  bool U32(std::uint32_t& v) {
    if (bytes_.size() - at_ < 4) return false;
    std::memcpy(&v, bytes_.data() + at_, 4);
    at_ += 4;
    return true;
  }
  bool Text(std::string& s) {
    std::uint32_t n = 0;
    if (!U32(n) || n > kMaxText || bytes_.size() - at_ < n) return false;
    s.assign(bytes_.data() + at_, n);
    at_ += n;
    return true;
  }
  bool Words(std::vector<std::uint32_t>& out, std::size_t count) {
    if ((bytes_.size() - at_) / 4 < count) return false;
    out.resize(count);
    std::memcpy(out.data(), bytes_.data() + at_, count * 4);
    at_ += count * 4;
    return true;
  }
  bool AtEnd() const { return at_ == bytes_.size(); }

 private:
  const std::string& bytes_;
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
}

bool Parse(const std::string& bytes, const std::string& signature, std::map<std::string, SpritePixelCache::Pixels>& entries) {
  if (bytes.size() < sizeof kMagic || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) return false;
  const std::string body = bytes.substr(sizeof kMagic);
  Reader r(body);
  std::string fileSignature;
  std::uint32_t count = 0;
  if (!r.Text(fileSignature) || fileSignature != signature || !r.U32(count)) return false;
  for (std::uint32_t i = 0; i < count; ++i) {
    std::string key;
    SpritePixelCache::Pixels p;
    std::uint32_t w = 0, h = 0;
    if (!r.Text(key) || !r.U32(w) || !r.U32(h) || w == 0 || h == 0 || w > kMaxSide || h > kMaxSide) return false;
    if (!r.Words(p.Rgba, static_cast<std::size_t>(w) * h)) return false;
    p.Width = static_cast<int>(w);
    p.Height = static_cast<int>(h);
    entries[key] = std::move(p);
  }
  return r.AtEnd();
}

}  // namespace

SpritePixelCache& SpritePixelCache::Main() {
  static SpritePixelCache cache;
  return cache;
}

bool SpritePixelCache::Open(const std::string& path, const std::string& signature) {
  std::lock_guard lock(mutex_);
  path_ = path;
  signature_ = signature;
  entries_.clear();
  changed_ = false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (!Parse(bytes, signature, entries_)) {
    entries_.clear();
    return false;
  }
  return !entries_.empty();
}

bool SpritePixelCache::IsOpen() const {
  std::lock_guard lock(mutex_);
  return !path_.empty();
}

void SpritePixelCache::Close() {
  std::lock_guard lock(mutex_);
  path_.clear();
  signature_.clear();
  entries_.clear();
  changed_ = false;
}

std::optional<SpritePixelCache::Pixels> SpritePixelCache::Find(const std::string& key) const {
  std::lock_guard lock(mutex_);
  auto it = entries_.find(key);
  if (it == entries_.end()) return std::nullopt;
  return it->second;
}

void SpritePixelCache::Store(const std::string& key, const Pixels& pixels) {
  std::lock_guard lock(mutex_);
  if (path_.empty()) return;
  auto [it, added] = entries_.try_emplace(key, pixels);
  changed_ = changed_ || added;
}

bool SpritePixelCache::SaveIfChanged() {
  std::lock_guard lock(mutex_);
  if (path_.empty() || !changed_) return true;
  std::string out(kMagic, sizeof kMagic);
  PutText(out, signature_);
  PutU32(out, static_cast<std::uint32_t>(entries_.size()));
  for (const auto& [key, p] : entries_) {
    PutText(out, key);
    PutU32(out, static_cast<std::uint32_t>(p.Width));
    PutU32(out, static_cast<std::uint32_t>(p.Height));
    out.append(reinterpret_cast<const char*>(p.Rgba.data()), p.Rgba.size() * 4);
  }
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::create_directories(fs::path(path_).parent_path(), ec);
  const std::string temp = path_ + ".tmp" + std::to_string(::getpid());
  {
    std::ofstream file(temp, std::ios::binary | std::ios::trunc);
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
  changed_ = false;
  return true;
}

std::size_t SpritePixelCache::Size() const {
  std::lock_guard lock(mutex_);
  return entries_.size();
}

}  // namespace engine
