/*
 * Assembles a character's object tree in code and registers a builder for each character under its
 * path. Build creates the root with agent and collider, then the model with its animator, and only
 * then the PlayerUnit, whose weapon list and effect bundle it fills with the child objects made
 * afterwards. PlayerUnit depends on sizes and offsets chosen here, above all for the range ring
 * and the muzzle points.
 */
#include "units/PlayerUnitTemplate.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/NavMeshAgent.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SphereCollider.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ShapeRenderer.h"
#include "units/MaterialTintState.h"
#include "units/PlayerUnit.h"

namespace {

// Body colours of the characters, in character order.
constexpr engine::Color CharacterColors[PlayerUnitTemplate::CharacterCount] = {
    {0.95f, 0.80f, 0.30f, 1.0f}, {0.35f, 0.70f, 0.95f, 1.0f}, {0.90f, 0.40f, 0.40f, 1.0f}, {0.45f, 0.85f, 0.45f, 1.0f},
    {0.75f, 0.50f, 0.90f, 1.0f}, {0.95f, 0.60f, 0.25f, 1.0f}, {0.30f, 0.85f, 0.80f, 1.0f}, {0.85f, 0.85f, 0.85f, 1.0f},
    {0.95f, 0.45f, 0.70f, 1.0f}, {0.55f, 0.55f, 0.95f, 1.0f}, {0.70f, 0.75f, 0.35f, 1.0f}, {0.50f, 0.35f, 0.25f, 1.0f},
};
constexpr engine::Color WeaponColor{0.25f, 0.25f, 0.28f, 1.0f};
constexpr engine::Color RangeColor{1.0f, 1.0f, 1.0f, 0.25f};

// The property names come from MaterialTintState, which PlayerUnit builds from each of these
// materials when it collects renderers. Each call makes a new material, so no two parts share one.
std::shared_ptr<engine::Material> OpaqueMaterial(const std::string& name, const engine::Color& color) {
    auto material = std::make_shared<engine::Material>(name);
    material->SetFloat(MaterialTintState::SurfaceProperty, 0.0f);
    material->SetColor(MaterialTintState::BaseColorProperty, color);
    return material;
}

// Play on awake is off, because the effects wait for PlayerUnit and its bundle to start them. A
// looping effect runs until it is stopped.
engine::ParticleSystem* Effect(const std::string& name, engine::Transform* parent, float duration, bool loop) {
    engine::GameObject* go = engine::Scene::CreateGameObject(name, parent);
    auto* fx = go->AddComponent<engine::ParticleSystem>();
    fx->SetPlayOnAwake(false);
    fx->SetDuration(duration);
    fx->SetLoop(loop);
    return fx;
}

}  // namespace

std::string PlayerUnitTemplate::PathOf(int playerIdx) {
    return "Prefabs/Players/OnInGame/PlayerUnit_" + std::to_string(playerIdx);
}

engine::GameObject* PlayerUnitTemplate::Build(int playerIdx) {
    // Index 3 takes colour 2, while 0 or 13 falls back to colour 0. Only the look falls back: the
    // object's name and PlayerIdx keep the number given.
    const int look = playerIdx >= 1 && playerIdx <= CharacterCount ? playerIdx - 1 : 0;
    engine::GameObject* root = engine::Scene::CreateGameObject("PlayerUnit_" + std::to_string(playerIdx));
    root->SetTag("Player");
    engine::Transform* t = root->transform();
    auto* agent = root->AddComponent<engine::NavMeshAgent>();
    agent->SetHeight(BodyHeight);
    agent->SetRadius(BodyRadius);
    auto* collider = root->AddComponent<engine::SphereCollider>();
    collider->SetRadius(BodyRadius);
    // Raised by its own radius, the sphere rests on the unit's origin and spans heights 0 to 1.
    collider->SetCenter({0.0f, BodyRadius, 0.0f});

    engine::GameObject* model = engine::Scene::CreateGameObject("Model", t);
    model->AddComponent<engine::Animator>();
    auto* body = model->AddComponent<engine::ShapeRenderer>();
    body->SetShape(engine::ShapeKind::Circle);
    body->SetSize({2.0f * BodyRadius, 2.0f * BodyRadius});
    body->SetSharedMaterial(OpaqueMaterial("PlayerBody", CharacterColors[look]));

    auto* unit = root->AddComponent<PlayerUnit>();
    unit->PlayerIdx = playerIdx;
    // Relies on the weapon types being numbered without gaps from Pistol to DragonGun; a type
    // outside that range gets no model.
    for (int w = static_cast<int>(WeaponType::Pistol); w <= static_cast<int>(WeaponType::DragonGun); ++w) {
        engine::GameObject* weapon = engine::Scene::CreateGameObject("Weapon_" + std::to_string(w), model->transform());
        auto* shape = weapon->AddComponent<engine::ShapeRenderer>();
        shape->SetShape(engine::ShapeKind::Box);
        shape->SetSize({0.2f, 0.8f});
        shape->SetSharedMaterial(OpaqueMaterial("Weapon", WeaponColor));
        weapon->transform()->SetLocalPosition({0.3f, 0.0f, 0.4f});
        engine::GameObject* muzzle = engine::Scene::CreateGameObject("Muzzle", weapon->transform());
        // Takes back the weapon's own offset, so the muzzle is placed from the unit's origin: x is
        // 0.3 - 0.3 = 0, y is 1.1 and z is 0.4 + 0.6 - 0.4 = 0.6. Moving the weapon means changing
        // the numbers here too.
        muzzle->transform()->SetLocalPosition({-0.3f, MuzzleHeight, MuzzleForward - 0.4f});
        // All models start hidden; ShowWeaponModel switches on the equipped one at the reset.
        weapon->SetActive(false);
        unit->EquipedWeapons.push_back({static_cast<WeaponType>(w), weapon, muzzle->transform()});
    }

    // The ring is drawn in its own colour, without a material, so blinks and tints leave it alone.
    engine::GameObject* ring = engine::Scene::CreateGameObject("AtkRange", t);
    auto* ringShape = ring->AddComponent<engine::ShapeRenderer>();
    ringShape->SetShape(engine::ShapeKind::Ring);
    // One unit across, so that the scale set by SetAtkRangeFx, twice the range, is the ring's real
    // diameter.
    ringShape->SetSize({1.0f, 1.0f});
    ringShape->SetColor(RangeColor);
    PlayerParticleBundle& fx = unit->FxBundle;
    fx.TransAtkRange = ring->transform();
    fx.FxHit = Effect("FxHit", t, 0.3f, false);
    fx.Fx_Frozen = Effect("Fx_Frozen", t, 1.0f, true);
    fx.Fx_Burning = Effect("Fx_Burning", t, 1.0f, true);
    fx.Fx_ShotGun_Muzzle = Effect("Fx_ShotGun_Muzzle", model->transform(), 0.2f, false);
    fx.Fx_FlameThrower = Effect("Fx_FlameThrower", model->transform(), 1.0f, true);
    fx.Fx_Heal = Effect("Fx_Heal", t, 0.6f, false);
    fx.Fx_PassiveHeal = Effect("Fx_PassiveHeal", t, 0.6f, false);
    return root;
}

void PlayerUnitTemplate::RegisterAll() {
    for (int i = 1; i <= CharacterCount; ++i) {
        // The index is captured by value, because the builder can be called after the loop
        // variable is gone.
        engine::Resources::RegisterPrefab(PathOf(i), [i] { return Build(i); });
    }
}
