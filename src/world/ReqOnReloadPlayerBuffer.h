#pragma once
// Request record (dynamic-buffer element of its ticket entity). Start (IsStartReload) or end of a reload.
#include "tables/TableEnums.h"

struct ReqOnReloadPlayerBuffer {
    bool IsStartReload = false;
    int BulletCapacity = 0;
    float ReloadTime = 0.0f;
    ::WeaponType WeaponType = ::WeaponType::None;
    float FlameScale = 0.0f;
};
