#pragma once
// The root of a UI tree. Screen-space canvases cover the reference screen: the canvas object's
// rectangle is the screen divided by the scale factor, and its world space is screen pixels.
// Canvases draw in sorting order (then creation order); within a canvas children draw after their
// parents and later siblings over earlier ones.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Camera;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Component {
 public:
  Canvas() = default;
  Canvas(const Canvas&) = default;

  float scaleFactor() const { return scaleFactor_; }
  void SetScaleFactor(float scale);
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  RenderMode renderMode() const { return renderMode_; }
  void SetRenderMode(RenderMode mode) { renderMode_ = mode; }
  // The camera of a ScreenSpaceCamera canvas (screen <-> canvas conversions go through it).
  Camera* worldCamera() const { return worldCamera_; }
  void SetWorldCamera(Camera* camera) { worldCamera_ = camera; }
  float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
  bool isRootCanvas() const;
  Canvas* rootCanvas() const;

  // A new root object with a rectangle and a canvas over the screen.
  static Canvas* Create(const std::string& name, int sortingOrder = 0);

  // Lays the canvas rectangle over the screen (on Awake and whenever canvases are listed); the
  // canvas object needs a RectTransform.
  void FitToScreen();
  void Awake() override { FitToScreen(); }
  void OnCloned(const CloneMap& map) override;

  // Every enabled root canvas in the scene, in draw order.
  static std::vector<Canvas*> RootCanvasesInDrawOrder();

 private:
  float scaleFactor_ = 1.0f;
  int sortingOrder_ = 0;
  RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
  Camera* worldCamera_ = nullptr;
  float referencePixelsPerUnit_ = 100.0f;
};

}  // namespace engine
