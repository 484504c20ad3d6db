#pragma once

namespace engine {

// Agents with this tag keep apart from each other; removing it lets an agent (a dying one, say)
// be passed through.
struct AgentCollider {};

}  // namespace engine
