#pragma once
// The lobby frame: the currency counters and the tabs.
#include "engine/core/Component.h"

class UISubPanel_Battle;

class UIPanel_Lobby : public engine::Component {
public:
    // The battle tab; absent until the lobby builds it.
    UISubPanel_Battle* PnBattle = nullptr;

    void SetGold(int value, bool animated);
    void SetGem(int value, bool animated);
    void SetChip(int value, bool animated);

    // What the counters show and how they got there (counted or set at once).
    struct Counter {
        int Value = 0;
        bool Animated = false;
        int Updates = 0;
    };
    const Counter& GoldCounter() const { return gold_; }
    const Counter& GemCounter() const { return gem_; }
    const Counter& ChipCounter() const { return chip_; }

private:
    static void Show(Counter& counter, int value, bool animated);
    Counter gold_;
    Counter gem_;
    Counter chip_;
};
