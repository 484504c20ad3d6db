/*
 * Opens the SDL drawing target, turns SDL events into engine input and pause or focus changes, and
 * draws and saves frames. Create collects the SDL objects in a State, which the Window then owns
 * and whose destructor tears them down. Present draws at once in a window but only sets
 * framePending when headless. Screenshot settles such a pending frame first, then reads the pixels
 * back, encodes them in memory and hands the bytes to the file system.
 */
#include "engine/render/Window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>

#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/io/FileSystem.h"
#include "engine/render/SceneRenderer.h"
#include "engine/text/TextRasterizer.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIConfig.h"

namespace engine {

struct Window::State {
  bool headless = false;
  SDL_Window* window = nullptr;
  SDL_Surface* surface = nullptr;  // headless target
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<SceneRenderer> scene;
  bool mouseDown = false;
  bool framePending = false;  // headless: a frame was presented but not drawn yet
  // The game counts as paused while the window is minimised or the system has sent it to the
  // background; either ends only by its own opposite event.
  bool minimized = false;
  bool inBackground = false;

  // Sends a change only when the combined state differs from the application's. If the window is
  // minimised and then sent to the background, restoring it alone does not resume the game, as
  // inBackground is still set.
  void UpdatePause() {
    const bool paused = minimized || inBackground;
    if (paused != Application::isPaused()) Application::SendPause(paused);
  }
  void OnWindowEvent(const SDL_WindowEvent& w) {
    switch (w.event) {
      case SDL_WINDOWEVENT_MINIMIZED: minimized = true; break;
      // A minimised window comes back restored or maximised.
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED: minimized = false; break;
      case SDL_WINDOWEVENT_FOCUS_LOST:
        // Focus leaves both pause flags alone, so these cases return without reaching UpdatePause.
        if (Application::isFocused()) Application::SendFocus(false);
        return;
      case SDL_WINDOWEVENT_FOCUS_GAINED:
        if (!Application::isFocused()) Application::SendFocus(true);
        return;
      default: return;
    }
    UpdatePause();
  }
  void SetInBackground(bool background) {
    inBackground = background;
    UpdatePause();
  }

  // The order matters: the scene renderer holds textures that belong to the SDL renderer, and the
  // SDL renderer draws into the surface or window, so each goes before what it depends on. The
  // video subsystem goes last.
  ~State() {
    scene.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }
};

namespace {

// PNG bytes of a surface, made in memory so that the file can be written in one checked step.
bool EncodePng(SDL_Surface* surface, std::string& png) {
  // A write-only stream whose target is the caller's string; data1 only borrows it, so the string
  // must outlive the stream.
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) return false;
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->hidden.unknown.data1 = &png;
  rw->size = [](SDL_RWops*) -> Sint64 { return -1; };
  // Works only as a "tell": offset 0 from the current position or the end gives the bytes written
  // so far, and other requests fail with -1.
  rw->seek = [](SDL_RWops* ctx, Sint64 offset, int whence) -> Sint64 {
    const auto* out = static_cast<const std::string*>(ctx->hidden.unknown.data1);
    return offset == 0 && whence != RW_SEEK_SET ? static_cast<Sint64>(out->size()) : -1;
  };
  rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  rw->write = [](SDL_RWops* ctx, const void* data, size_t size, size_t count) -> size_t {
    // SDL passes an item size and an item count, so the byte length is their product, while the
    // return value counts items.
    static_cast<std::string*>(ctx->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
  };
  rw->close = [](SDL_RWops* ctx) -> int {
    SDL_FreeRW(ctx);
    return 0;
  };
  // The final 1 makes SDL_image close the stream, which runs the close callback above and frees
  // rw.
  return IMG_SavePNG_RW(surface, rw, 1) == 0;
}

constexpr float kRefW = static_cast<float>(UIConfig::ReferenceWidth);
constexpr float kRefH = static_cast<float>(UIConfig::ReferenceHeight);

// SDL's pointer positions (top-left origin, logical pixels) into screen points (bottom-left origin).
glm::vec2 ToScreen(float x, float y) { return {x, kRefH - y}; }

}  // namespace

std::unique_ptr<Window> Window::Create(const WindowOptions& options, std::string* error) {
  // State owns what is created below, so a later early return also releases the SDL objects made
  // so far.
  auto state = std::make_unique<State>();
  state->headless = options.Headless;
  // The driver is chosen while video starts, so this hint has to be set before SDL_InitSubSystem.
  if (options.Headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  // Stops SDL from making mouse events out of touches; otherwise one finger would arrive both as
  // pointer 0 and under its own id.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    if (error)
      *error = std::string("cannot start SDL video") + (options.Headless ? "" : " (is a display available? use --headless otherwise)") +
               ": " + SDL_GetError();
    return nullptr;
  }
  if (options.Headless) {
    state->surface = SDL_CreateRGBSurfaceWithFormat(0, UIConfig::ReferenceWidth, UIConfig::ReferenceHeight, 32, SDL_PIXELFORMAT_RGBA8888);
    if (!state->surface) {
      if (error) *error = std::string("cannot create the headless frame surface: ") + SDL_GetError();
      return nullptr;
    }
    state->renderer = SDL_CreateSoftwareRenderer(state->surface);
  } else {
    state->window = SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     options.Width > 0 ? options.Width : 540, options.Height > 0 ? options.Height : 960,
                                     SDL_WINDOW_RESIZABLE);
    if (!state->window) {
      if (error) *error = std::string("cannot open the window (is a display available? use --headless otherwise): ") + SDL_GetError();
      return nullptr;
    }
    state->renderer = SDL_CreateRenderer(state->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Falls back to software drawing when no accelerated renderer can be made; this one does not
    // ask for vsync.
    if (!state->renderer) state->renderer = SDL_CreateRenderer(state->window, -1, SDL_RENDERER_SOFTWARE);
    // SDL also converts mouse event positions to this logical size, so PollEvents can use them
    // without scaling.
    if (state->renderer) SDL_RenderSetLogicalSize(state->renderer, UIConfig::ReferenceWidth, UIConfig::ReferenceHeight);
    Application::SetClipboardBackend(
        [] {
          char* text = SDL_GetClipboardText();
          // SDL may return null here, which becomes an empty string; text it does return must be
          // released with SDL_free.
          std::string out = text ? text : "";
          SDL_free(text);
          return out;
        },
        [](const std::string& text) { SDL_SetClipboardText(text.c_str()); });
  }
  // Shared check for the headless and the windowed branch.
  if (!state->renderer) {
    if (error) *error = std::string("cannot create a renderer: ") + SDL_GetError();
    return nullptr;
  }
  state->scene = std::make_unique<SceneRenderer>(state->renderer);
  EventSystem::Install();
  TweenManager::Install();
  std::string fontError;
  // A font failure is only logged: the window still opens and draws everything but texts.
  if (!TextRasterizer::Main().Init(&fontError)) Log::Error("Text", "texts cannot be drawn: " + fontError);
  // The constructor is private, so std::make_unique could not call it.
  return std::unique_ptr<Window>(new Window(std::move(state)));
}

Window::Window(std::unique_ptr<State> state) : state_(std::move(state)) {}

Window::~Window() {
  // Runs before state_ is destroyed, so the clipboard callbacks are gone by the time SDL video
  // shuts down. A headless window installed none and leaves the backend alone.
  if (state_ && !state_->headless) Application::SetClipboardBackend(nullptr, nullptr);
}

bool Window::IsHeadless() const { return state_->headless; }
SceneRenderer& Window::GetRenderer() { return *state_->scene; }

bool Window::PollEvents() {
  // A quit event only clears this flag; the loop still drains the rest of the queue.
  bool keepRunning = true;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT: keepRunning = false; break;
      case SDL_WINDOWEVENT: state_->OnWindowEvent(e.window); break;
      // Both the "will" and the "did" notice set the same flag, so the second changes nothing in
      // State.
      case SDL_APP_WILLENTERBACKGROUND:
      case SDL_APP_DIDENTERBACKGROUND: state_->SetInBackground(true); break;
      case SDL_APP_WILLENTERFOREGROUND:
      case SDL_APP_DIDENTERFOREGROUND: state_->SetInBackground(false); break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        state_->mouseDown = true;
        Input::QueuePointerDown(0, ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
        break;
      case SDL_MOUSEMOTION:
        // Motion counts only while the left button is held, so hovering queues no pointer moves.
        if (e.motion.which == SDL_TOUCH_MOUSEID || !state_->mouseDown) break;
        Input::QueuePointerMove(0, ToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
        break;
      case SDL_MOUSEBUTTONUP:
        // A release without a press seen here is dropped, so pointer 0 gets no up without a down.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !state_->mouseDown) break;
        state_->mouseDown = false;
        Input::QueuePointerUp(0, ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        // Fingers get ids from 1 so they never clash with the mouse's 0.
        const int id = static_cast<int>(e.tfinger.fingerId % 1000) + 1;
        // SDL gives finger positions as fractions of the window: (0.5, 0.25) becomes (540, 480) in
        // reference pixels, then (540, 1440) once y is flipped.
        const glm::vec2 p = ToScreen(e.tfinger.x * kRefW, e.tfinger.y * kRefH);
        if (e.type == SDL_FINGERDOWN) Input::QueuePointerDown(id, p);
        else if (e.type == SDL_FINGERMOTION) Input::QueuePointerMove(id, p);
        else Input::QueuePointerUp(id, p);
        break;
      }
      case SDL_TEXTINPUT: EventSystem::Main().SubmitText(e.text.text); break;
      case SDL_KEYDOWN:
        // Editing keys are sent before the repeat check, so holding Backspace keeps deleting,
        // while Input gets a key only on its first press. Return goes to both.
        if (e.key.keysym.sym == SDLK_BACKSPACE) EventSystem::Main().SubmitEditKey(EditKey::Backspace);
        if (e.key.keysym.sym == SDLK_RETURN) EventSystem::Main().SubmitEditKey(EditKey::Enter);
        if (e.key.repeat) break;
        if (e.key.keysym.sym == SDLK_ESCAPE) Input::QueueKey(Key::Escape);
        else if (e.key.keysym.scancode == SDL_SCANCODE_AC_BACK) Input::QueueKey(Key::Back);
        else if (e.key.keysym.sym == SDLK_SPACE) Input::QueueKey(Key::Space);
        else if (e.key.keysym.sym == SDLK_RETURN) Input::QueueKey(Key::Enter);
        else Input::QueueKey(Key::Other);
        break;
      default: break;
    }
  }
  // Stops for the user's quit event as well as for a quit requested through Application.
  return keepRunning && !Application::IsQuitRequested();
}

void Window::Present() {
  if (state_->headless) {
    state_->framePending = true;
    return;
  }
  DrawNow();
}

void Window::DrawNow() {
  state_->scene->DrawFrame();
  SDL_RenderPresent(state_->renderer);
  state_->framePending = false;
}

bool Window::Screenshot(const std::string& path, std::string* error) {
  // Only a headless Present leaves a frame pending; DrawNow clears the flag, so a second
  // screenshot of the same frame does not draw again.
  if (state_->framePending) DrawNow();
  int w = UIConfig::ReferenceWidth;
  int h = UIConfig::ReferenceHeight;
  if (!state_->headless) SDL_GetRendererOutputSize(state_->renderer, &w, &h);
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!shot) {
    if (error) *error = SDL_GetError();
    return false;
  }
  // From here ok carries the result along: a failed step skips the later ones, yet the surface is
  // still freed.
  bool ok = SDL_RenderReadPixels(state_->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0;
  if (!ok && error) *error = std::string("cannot read the frame: ") + SDL_GetError();
  std::string png;
  if (ok && !EncodePng(shot, png)) {
    ok = false;
    if (error) *error = std::string("cannot encode the frame: ") + IMG_GetError();
  }
  // The PNG bytes are already in the string, so the pixels can go before the file is written.
  SDL_FreeSurface(shot);
  // Written whole or not at all, and only as a plain file: never into a device or through a link.
  return ok && FileSystem::ReplaceAtomically(path, png, error);
}

}  // namespace engine
