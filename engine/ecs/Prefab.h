#pragma once
// Marks a template entity: queries never see it; Instantiate copies it without this tag.
namespace engine {

struct Prefab {};

}  // namespace engine
