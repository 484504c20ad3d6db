#pragma once
// The pictures of the sprite bundle. The game ships no art, so each icon is drawn at start-up: a
// coloured disc or frame with a short text, a distinct colour per family (goods, skills, weapons,
// bosses, grades), so every icon can be told apart on screen and in a screenshot.
class SpriteResBundle;

class SpriteResBundleArt {
public:
    static constexpr int IconSize = 96;
    // Fills every list of the bundle in the order its getters expect.
    static void Fill(SpriteResBundle& bundle);
};
