#pragma once
// Request record (dynamic-buffer element of its ticket entity). A hit on the player (or a heal) with its effects.

struct ReqOnDamagePlayerBuffer {
    float Damage = 0.0f;
    float HpRatio = 0.0f;
    bool WithDeath = false;
    bool WithHitEff = false;
    bool IsRunBlink = false;
    bool IsPassiveHeal = false;
    bool IsPetRevival = false;
    float PetReviveInvicTime = 0.0f;
};
