#pragma once
// One health bar of an elite enemy, floating above it (7.6 units up) while bound. The panel holds a
// fixed set; hiding a bar frees it for the next elite.
#include "engine/core/Component.h"
#include "engine/ecs/Entity.h"

class SlicedFilledImage;

class UICtrl_EliteHp : public engine::Component {
public:
    static constexpr float FillDuration = 0.1f;
    static constexpr float Height = 7.6f;

    SlicedFilledImage* ImgHp = nullptr;
    engine::Entity EnemyEntity = engine::Entity::Null;

    // Full bar, bound to the entity and placed over it at once; shown exactly when the entity is
    // not Null (a Null entity leaves the bar hidden and free).
    void Bind(int entityIndex, int entityVersion);
    bool IsBound() const { return BoundEntityIndex != -1; }
    bool IsBoundTo(int entityIndex) const { return BoundEntityIndex == entityIndex; }
    void HideIfBoundTo(int entityIndex);
    void SetHp(float ratio, bool animate);

    void LateUpdate() override;
    // Hidden, by the panel or by HideIfBoundTo: the bar is free again.
    void OnDisable() override;

private:
    // Follows the bound entity while it has a world transform; leaves the bar where it is otherwise.
    void FollowEntity();

    int BoundEntityIndex = -1;
};
