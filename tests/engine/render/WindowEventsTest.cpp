// What the window tells the scene through its event pump: minimising and the system's background
// notice pause, each change once; focus follows the window's focus.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Window.h"

namespace engine {
namespace {

// Records each callback as a word in arrival order, so a test can compare what was heard and in
// which order at once.
class Listener : public Component {
 public:
  std::vector<std::string> heard;
  void OnApplicationPause(bool paused) override { heard.push_back(paused ? "pause" : "resume"); }
  void OnApplicationFocus(bool focused) override { heard.push_back(focused ? "focus" : "blur"); }
};

class WindowEventsTest : public ::testing::Test {
 protected:
  // One frame runs after the listener is added and before any event is pushed. The listener
  // pointer is borrowed from its game object; the fixture owns only the window.
  void SetUp() override {
    Engine::Instance().ResetState();
    Application::Reset();
    std::string error;
    window_ = Window::Create({.Headless = true}, &error);
    ASSERT_TRUE(window_) << error;
    listener_ = Scene::CreateGameObject("Listener")->AddComponent<Listener>();
    Engine::Instance().Tick(1.0f / 64.0f);
  }
  void TearDown() override {
    window_.reset();
    Engine::Instance().ResetState();
    Application::Reset();
  }
  // SDL_PushEvent returns 1 only when the event was queued; 0 means a filter dropped it. The
  // application events pass no window id, so theirs stays SDL_WINDOWEVENT_NONE. A failed ASSERT
  // here leaves only this helper, and the test goes on.
  void Push(Uint32 type, SDL_WindowEventID id = SDL_WINDOWEVENT_NONE) {
    SDL_Event event{};
    event.type = type;
    event.window.event = static_cast<Uint8>(id);
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
  }
  // Drains the SDL queue through the window, then swaps the list out, so each call returns only
  // what was heard since the one before.
  std::vector<std::string> Pumped() {
    window_->PollEvents();
    std::vector<std::string> heard;
    heard.swap(listener_->heard);
    return heard;
  }

  std::unique_ptr<Window> window_;
  Listener* listener_ = nullptr;
};

using Heard = std::vector<std::string>;

TEST_F(WindowEventsTest, MinimiseAndRestorePauseAndResumeOnce) {
  Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST);
  Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED);
  // The second minimise and the second focus loss change no state, so four events give two words.
  Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED);
  Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST);
  EXPECT_EQ(Pumped(), (Heard{"blur", "pause"}));
  EXPECT_TRUE(Application::isPaused());
  EXPECT_FALSE(Application::isFocused());
  // A minimised window may come back maximised; a restore of a window never minimised says nothing.
  Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_MAXIMIZED);
  Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_GAINED);
  Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED);
  EXPECT_EQ(Pumped(), (Heard{"resume", "focus"}));
  EXPECT_FALSE(Application::isPaused());
}

// Either cause keeps the game paused until both have ended.
TEST_F(WindowEventsTest, TheBackgroundNoticeAndTheMinimiseEachHoldThePause) {
  Push(SDL_APP_WILLENTERBACKGROUND);
  Push(SDL_APP_DIDENTERBACKGROUND);
  Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED);
  // Three events report two causes, yet the game was already paused after the first, so one word
  // is heard.
  EXPECT_EQ(Pumped(), (Heard{"pause"}));
  Push(SDL_APP_WILLENTERFOREGROUND);
  Push(SDL_APP_DIDENTERFOREGROUND);
  // The foreground notice ends one cause only; the minimise still holds, so nobody is told and the
  // pause stays.
  EXPECT_EQ(Pumped(), Heard{});
  EXPECT_TRUE(Application::isPaused());
  Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED);
  EXPECT_EQ(Pumped(), (Heard{"resume"}));
}

}  // namespace
}  // namespace engine
