#pragma once
// Request record (dynamic-buffer element of its ticket entity). The enemy count that picks the camera's field of view.

struct ReqCamZoomBuffer {
    int EnemyCnt = 0;
};
