#pragma once
// What limited the last frame, as the frame-statistics overlay names it.
enum class BottleneckType { None = 0, Indeterminate = 1, PresentLimited = 2, CPU = 3, GPU = 4, Balanced = 5 };
