#pragma once
// Renders what one camera sees of the world into a texture, off screen with a software renderer,
// independent of the window (snapshots of a scene for the UI). The reference screen is stretched
// onto the texture's size.
namespace engine {

class Camera;
class Texture2D;

class CameraCapture {
 public:
  // False when no off-screen target could be made; the texture is then left as it was.
  static bool Render(const Camera& camera, Texture2D& target);
};

}  // namespace engine
