#pragma once
// Request record (dynamic-buffer element of its ticket entity). A pick-up: the amount gained and the stage total after it.
#include "tables/TableEnums.h"

struct ReqOnGainDropItemBuffer {
    ::GoodsType GoodsType = ::GoodsType::None;
    int GainCnt = 0;
    int TotalCnt = 0;
};
