#pragma once
// Request record (dynamic-buffer element of its ticket entity). Plays the attack animation of the player object once; Flag is not read.

struct ReqPlayShotAnimBuffer {
    bool Flag = false;
};
