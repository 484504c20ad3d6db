#pragma once
// One gained-goods counter of the in-game panel (gold, gems or chips of the run): its object and the
// number text on it. A plain record; the panel holds three.
namespace engine {
class GameObject;
}
class OstraTweenNumberText;

class UIGainItems {
public:
    static constexpr float CountDuration = 1.5f;

    engine::GameObject* GoGain = nullptr;
    OstraTweenNumberText* OtwGainCnt = nullptr;

    // Shown only for a count above 0, which it then shows at once.
    void SetCount(int count);
    // Shown only for a new total above 0, counted up from the old one in 1.5 s.
    void TweenCount(int from, int to);
};
