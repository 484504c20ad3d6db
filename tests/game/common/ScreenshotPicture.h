#pragma once
// A screenshot read back for its pixels (RGBA, bottom-left origin as the UI places things).
#include <SDL.h>
#include <SDL_image.h>

#include <string>

namespace game_test {

struct ScreenshotPicture {
    SDL_Surface* surface = nullptr;
    explicit ScreenshotPicture(const std::string& path) {
        SDL_Surface* loaded = IMG_Load(path.c_str());
        if (loaded) surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
    }
    ~ScreenshotPicture() { SDL_FreeSurface(surface); }
    SDL_Color At(int x, int y) const {  // bottom-left origin
        const int row = surface->h - 1 - y;
        const auto* p = static_cast<const Uint8*>(surface->pixels) + row * surface->pitch + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }
};

}  // namespace game_test
