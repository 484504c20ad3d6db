#pragma once
// Named float and colour properties of a drawn object ("_BaseColor", "_Surface"), shared between
// renderers; per-renderer overrides go in a MaterialPropertyBlock. The render queue orders drawing
// among renderers of the same sorting order: lower queues are drawn first (2000 for opaque geometry).
#include <map>
#include <optional>
#include <string>

#include "engine/text/Color.h"

namespace engine {

class Material {
 public:
  explicit Material(std::string name = "") : name_(std::move(name)) {}
  const std::string& name() const { return name_; }
  bool HasProperty(const std::string& p) const { return floats_.count(p) || colors_.count(p); }
  float GetFloat(const std::string& p) const;
  void SetFloat(const std::string& p, float v) { floats_[p] = v; }
  Color GetColor(const std::string& p) const;
  void SetColor(const std::string& p, const Color& c) { colors_[p] = c; }
  int renderQueue() const { return renderQueue_; }
  void SetRenderQueue(int q) { renderQueue_ = q; }

  static constexpr int GeometryQueue = 2000;

 private:
  std::string name_;
  int renderQueue_ = GeometryQueue;
  std::map<std::string, float> floats_;
  std::map<std::string, Color> colors_;
};

class MaterialPropertyBlock {
 public:
  bool isEmpty() const { return floats_.empty() && colors_.empty(); }
  void Clear() { floats_.clear(); colors_.clear(); }
  void SetFloat(const std::string& p, float v) { floats_[p] = v; }
  void SetColor(const std::string& p, const Color& c) { colors_[p] = c; }
  std::optional<float> GetFloat(const std::string& p) const;
  std::optional<Color> GetColor(const std::string& p) const;

 private:
  std::map<std::string, float> floats_;
  std::map<std::string, Color> colors_;
};

}  // namespace engine
