#pragma once
// The character shown in the lobby: it stays at its parent's origin and on the ground, whatever its
// animation does to it.
#include "engine/core/Component.h"

class LobbyPlayerUnit : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
};
