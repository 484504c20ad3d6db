#pragma once
// Keeps an entity out of every query that does not ask for Disabled itself (singletons included),
// so no system sees it, while lookups by entity and commands still reach it. The begin-simulation
// point holds what a playback between two fixed steps created this way until the next frame.
namespace engine {

struct Disabled {};

}  // namespace engine
