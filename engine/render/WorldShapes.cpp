/*
 * Keeps a process-wide list of shape sources and asks each for its shapes on Collect.
 */
#include "engine/render/WorldShapes.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

struct Registry {
  int nextId = 1;
  std::vector<std::pair<int, WorldShapes::Source>> sources;
};

Registry& R() {
  static Registry registry;
  return registry;
}

}  // namespace

int WorldShapes::AddSource(Source source) {
  // Ids are not reused, even after ClearSources, so an old id cannot remove a newer source.
  const int id = R().nextId++;
  R().sources.emplace_back(id, std::move(source));
  return id;
}

void WorldShapes::RemoveSource(int id) {
  auto& s = R().sources;
  s.erase(std::remove_if(s.begin(), s.end(), [id](const auto& e) { return e.first == id; }), s.end());
}

void WorldShapes::ClearSources() { R().sources.clear(); }

void WorldShapes::Collect(std::vector<WorldShape>& out) {
  // A source removed during this pass is still called once more from the copy.
  const auto sources = R().sources;  // a source may add or remove sources
  for (const auto& [id, source] : sources)
    if (source) source(out);
}

}  // namespace engine
