#pragma once
// Request record (dynamic-buffer element of its ticket entity). One dropped item, thrown to a random point near Pos when IsThrow is set.
#include "engine/math/Math.h"
#include "tables/TableEnums.h"

struct ReqDropItemSpawningBuffer {
    ::GoodsType GoodsType = ::GoodsType::None;
    int Count = 0;
    engine::float3 Pos{0.0f};
    bool IsThrow = false;
};
