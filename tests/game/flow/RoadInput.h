#pragma once
// A player's input for the road tests of the game's own scene: a press of a button by its handler
// name, and the back key as the window reports it (an SDL key event through the window's event
// pump); each is followed by the frames it takes.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/render/Window.h"
#include "engine/ui/EventSystem.h"

namespace road_input {

inline void Frames(int frames, float dt) {
    for (int i = 0; i < frames; ++i) engine::Engine::Instance().Tick(dt);
}

inline void Press(const std::string& handler, float dt, int frames = 1) {
    engine::EventSystem::Main().Press(handler);
    Frames(frames, dt);
}

inline void BackKey(engine::Window& window, float dt, int frames = 1) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_ESCAPE;
    e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    window.PollEvents();
    Frames(frames, dt);
}

// A language chosen in the settings popup: its button, the question's yes and the resume. The
// current language's button takes no press, so the buttons after it count one less.
inline void ChooseLanguage(int current, int wanted, float dt) {
    const int button = wanted > current ? wanted - 1 : wanted;
    Press("GameUIManager.OnClickPause", dt);
    Press("UIPopup_Pause.OnClickActivateLanguagePopup", dt);
    Press("UIPopup_Pause.OnClickLanguage#" + std::to_string(button), dt);
    Press("UIPopup_Alert.OnClickYes", dt);
    Press("UIPopup_Pause.OnClickResume", dt);
}

inline int MissedPresses() { return engine::EventSystem::Main().MissedPresses(); }

}  // namespace road_input
