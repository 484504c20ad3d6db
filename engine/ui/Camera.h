#pragma once
// A camera: the world camera (perspective, field of view) that the renderer draws the world through,
// or a UI camera (orthographic). Looks along its transform's +Z with +Y up; screen points are
// reference pixels from the bottom-left (UIConfig), with z the distance along the view direction.
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/text/Color.h"

namespace engine {

class Camera : public Component {
 public:
  float fieldOfView() const { return fieldOfView_; }  // vertical, degrees
  void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
  bool orthographic() const { return orthographic_; }
  void SetOrthographic(bool v) { orthographic_ = v; }
  float orthographicSize() const { return orthographicSize_; }  // half the view height, world units
  void SetOrthographicSize(float v) { orthographicSize_ = v; }
  float nearClipPlane() const { return near_; }
  float farClipPlane() const { return far_; }
  void SetClipPlanes(float nearPlane, float farPlane) { near_ = nearPlane; far_ = farPlane; }
  int depth() const { return depth_; }
  void SetDepth(int d) { depth_ = d; }
  Color backgroundColor() const { return background_; }
  void SetBackgroundColor(const Color& c) { background_ = c; }
  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;

  glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
  // Screen x, y with z the distance in front of the camera.
  glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
  // Origin and direction of the ray through a screen point.
  void ScreenPointToRay(glm::vec2 screen, glm::vec3& origin, glm::vec3& direction) const;

  // Makes this an orthographic UI camera over the reference screen: screen points come back from
  // ScreenToWorldPoint as canvas points (x, y in reference pixels), `distance` in front of the camera
  // lying on the canvas plane z = 0.
  void SetupAsUICamera(float distance = 100.0f);

  // The enabled camera on an active object tagged "MainCamera" (lowest depth first), else null.
  static Camera* main();

 private:
  float fieldOfView_ = 60.0f;
  bool orthographic_ = false;
  float orthographicSize_ = 5.0f;
  float near_ = 0.3f;
  float far_ = 1000.0f;
  int depth_ = 0;
  Color background_ = Color(0.19f, 0.3f, 0.47f, 1.0f);
};

}  // namespace engine
