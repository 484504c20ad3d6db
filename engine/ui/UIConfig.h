#pragma once
// The UI's reference resolution and screen coordinates.
//
// The game is laid out for a portrait phone of 1080 x 1920 reference pixels. Screen points (pointer
// positions, input scripts, world-to-screen results) are reference pixels with the origin at the
// bottom-left corner and y growing upwards; the window scales its picture to whatever size it has and
// converts SDL's top-left pointer positions into this space. A canvas's world space equals screen
// space at scale factor 1.
namespace engine {

struct UIConfig {
  static constexpr int ReferenceWidth = 1080;
  static constexpr int ReferenceHeight = 1920;
  static constexpr float ReferencePixelsPerUnit = 100.0f;
  // Pixels a pointer must travel after going down before it counts as a drag.
  static constexpr float DragThreshold = 10.0f;
};

}  // namespace engine
