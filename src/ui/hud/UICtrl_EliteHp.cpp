/*
 * Ties a pooled health bar to one elite entity, follows its world transform and tweens its fill.
 * Bind fills, places and then shows the bar, and hiding it runs OnDisable, which clears the
 * binding so the bar can be given to another elite.
 */
#include "ui/hud/UICtrl_EliteHp.h"

#include "engine/core/GameObject.h"
#include "engine/ecs/EntityManager.h"
#include "engine/ecs/LocalToWorld.h"
#include "ui/hud/HudFillTween.h"
#include "ui/hud/HudScreenAnchor.h"
#include "widgets/graphics/SlicedFilledImage.h"
#include "world/DefaultWorld.h"

void UICtrl_EliteHp::Bind(int entityIndex, int entityVersion) {
    SetHp(1.0f, false);
    EnemyEntity = engine::Entity{entityIndex, entityVersion};
    BoundEntityIndex = EnemyEntity.IsNull() ? -1 : entityIndex;
    // Placed before it is shown, so it does not appear over its previous owner.
    FollowEntity();
    gameObject()->SetActive(!EnemyEntity.IsNull());
}

void UICtrl_EliteHp::HideIfBoundTo(int entityIndex) {
    if (IsBoundTo(entityIndex)) gameObject()->SetActive(false);
}

void UICtrl_EliteHp::SetHp(float ratio, bool animate) {
    if (ImgHp == nullptr) return;
    // A tween left running would go on overwriting the fill set below.
    HudFillTween::Kill(*ImgHp);
    if (animate) {
        HudFillTween::To(*ImgHp, ratio, FillDuration, engine::Ease::OutQuad);
    } else {
        ImgHp->SetFillAmount(ratio);
    }
}

void UICtrl_EliteHp::LateUpdate() {
    if (IsBound()) FollowEntity();
}

void UICtrl_EliteHp::OnDisable() {
    BoundEntityIndex = -1;
    EnemyEntity = engine::Entity::Null;
    if (ImgHp != nullptr) HudFillTween::Kill(*ImgHp);
}

void UICtrl_EliteHp::FollowEntity() {
    engine::EntityManager* manager = DefaultWorld::Manager();
    // The entity can be gone while the bar is still bound; its components may be read only after
    // these checks.
    if (manager == nullptr || EnemyEntity.IsNull() || !manager->Exists(EnemyEntity) ||
        !manager->HasComponent<engine::LocalToWorld>(EnemyEntity)) {
        return;
    }
    const engine::float3 p = manager->GetComponent<engine::LocalToWorld>(EnemyEntity).Position();
    HudScreenAnchor::Place(*transform(), {p.x, Height, p.z});
}
