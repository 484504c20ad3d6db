#pragma once
// The in-game panel as it stands in the scene: every object, control and binding of the HUD, laid
// out in the 1080 x 1920 reference space, with its level-up choice. Built inactive; the UI manager
// shows it in the InGame state.
namespace engine {
class Transform;
}
class UIPanel_InGame;
class UICtrl_DamageFloating;

class InGamePanelScene {
public:
    static constexpr int DamageNumberCount = 24;
    static constexpr int EliteBarCount = 5;

    static UIPanel_InGame* Build(engine::Transform* canvas);
    // One more number in the panel's ring (the built ring has DamageNumberCount).
    static UICtrl_DamageFloating* AddDamageNumber(UIPanel_InGame& panel);
};
