#pragma once
// Request record (dynamic-buffer element of its ticket entity). The new kill count.

struct ReqOnChangeKillCntBuffer {
    int KillCnt = 0;
};
