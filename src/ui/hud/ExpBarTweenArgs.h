#pragma once
// What one animation of the experience bar captures: the panel it runs on and where it ends.
class UIPanel_InGame;

struct ExpBarTweenArgs {
    UIPanel_InGame* Panel = nullptr;
    int Level = 1;
    bool WithLevelUp = false;
    float ExpRatio = 0.0f;

    float GetFill() const;
    void SetFill(float fill) const;
    // The level text, and with a level-up the carried-over ratio and the skill choice.
    void OnComplete() const;
};
