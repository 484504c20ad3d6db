#pragma once
// The game's window: an SDL2 window with an accelerated renderer, or, headless, SDL's dummy video
// driver with a software renderer drawing into a surface, so that tests and `--screenshot` work
// without a display.
//
// Everything is drawn in the UI's reference resolution (engine/ui/UIConfig.h: 1080 x 1920, portrait);
// a window of another size shows it scaled, and pointer positions reach engine::Input already in
// reference pixels, so input scripts, the event system and the canvas all share one coordinate space.
//
// Creating a window also installs the engine hooks of the UI event system (input step) and of the
// main tween manager (after the scene's Update), once per process.
//
// Headless, Present only notes that a frame is due and the drawing happens when a screenshot is
// taken, so long headless runs pay nothing for pictures nobody looks at; the picture is the same,
// since it is drawn from the scene as the last frame left it.
//
// Typical use by the executable:
//   std::string error;
//   auto window = engine::Window::Create({.Headless = headless}, &error);
//   if (!window) { fprintf(stderr, "%s\n", error.c_str()); return 1; }
//   while (window->PollEvents()) { engine.Tick(dt); window->Present(); }
//   window->Screenshot("last.png", &error);
#include <memory>
#include <string>

namespace engine {

class SceneRenderer;

struct WindowOptions {
  int Width = 540;  // window size in screen pixels; ignored headless (the surface is reference size)
  int Height = 960;
  bool Headless = false;
  std::string Title = "ostra79";
};

class Window {
 public:
  // Opens the window (or the headless surface). Returns null and fills `error` with SDL's reason
  // when no window can be made.
  static std::unique_ptr<Window> Create(const WindowOptions& options, std::string* error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Pumps pending SDL events into engine::Input (pointer down/move/up with ids, the back key from
  // Escape or AC_Back) and into the application's pause and focus: minimising the window or the
  // system's background notice pauses, restoring it or the foreground notice resumes (each change
  // sent once), and the window's focus is sent as it is lost and gained. Returns false once the
  // user asked to quit.
  bool PollEvents();
  // Draws the current scene: the world stand-ins through the main camera, then every canvas.
  void Present();
  // Draws now even when headless (tests and benchmarks of the renderer).
  void DrawNow();
  // Writes the last presented frame as PNG, replacing a plain file atomically. Returns false and fills
  // `error` on failure: also when the path names a device, FIFO, folder or link, which are left alone.
  bool Screenshot(const std::string& path, std::string* error);

  bool IsHeadless() const;
  SceneRenderer& GetRenderer();

 private:
  struct State;
  explicit Window(std::unique_ptr<State> state);
  std::unique_ptr<State> state_;
};

}  // namespace engine
