#pragma once
// The authoring object of the entity scene: which template objects become which template entities
// of the resource singleton. Unset entries bake to Null.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "world/EntityTemplateAuthoring.h"

class ResourceAuthoring : public engine::Component {
public:
    using TemplateRef = std::shared_ptr<const EntityTemplateAuthoring>;

    bool IsDrawHitbox = false;
    TemplateRef GoResHitbox_Capsule_Test_Ally;
    TemplateRef GoResHitbox_Capsule_Test_Enemy;
    TemplateRef GoResHitbox_ShotGun_Test;
    TemplateRef GoResHitbox_FlameThrower_Test;
    TemplateRef GoResHitbox_SwordSlash_Test;
    TemplateRef GoResHitbox_SpearNear_Test;
    TemplateRef GoResDotsPhysics;
    TemplateRef GoResDotsPlayer;
    TemplateRef GoResHitbox_Capsule;
    TemplateRef GoResHitbox_ShotGun;
    TemplateRef GoResHitbox_FlameThrower;
    TemplateRef GoResHitbox_SwordSlash;
    TemplateRef GoResHitbox_SpearNear;
    TemplateRef GoResHitbox_Item_Collector;
    TemplateRef GoResHitbox_Item_Collector_Pet;
    TemplateRef GoResHitbox_Item_Exp;
    TemplateRef GoResHitbox_Aggro;
    TemplateRef GoResHitbox_Dropbox;
    TemplateRef GoResHitbox_DropItem;
    std::vector<TemplateRef> GoResEnemyList;
};
