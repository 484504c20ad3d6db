#pragma once
// Request record (dynamic-buffer element of its ticket entity). The shotgun's muzzle effect.

struct ReqOnFireShotGunBuffer {
    float MuzzleScale = 0.0f;
};
