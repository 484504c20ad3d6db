#pragma once
// The pet's scene object, on the pet template: it shows the attack effect during attack periods and
// draws the Spark pet's electric lines to its targets from a pool used in turn. It does not move
// itself: it stands under the follow unit that copies the pet entity's placement, and the system
// bridge shows, hides and replaces it and forwards the pet system's requests to it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/ecs/Entity.h"

namespace engine {
class EntityManager;
class GameObject;
class LineRenderer;
class Transform;
}  // namespace engine

class PetUnit : public engine::Component {
public:
    // One pooled electric line: hidden while idle, shown while it plays, its end kept on the target.
    class PetElecLine {
    public:
        engine::LineRenderer* LineRender = nullptr;
        engine::Transform* TransFrom = nullptr;  // on the pet
        engine::Transform* TransTo = nullptr;    // on the target while playing, else on TransFrom
        engine::Entity EntTarget = engine::Entity::Null;
        float Lifetime = 0.0f;  // seconds still to play

        // The default world's entity manager, or null.
        static engine::EntityManager* EntityMng();
        // The line renderer's object, or null.
        engine::GameObject* GoElecLine() const;

        void Play(engine::Entity target);
        bool IsPlaying() const;
        void Tick();
        void Stop();
    };

    int PetIdx = 0;  // 1 to 4
    std::vector<PetElecLine> ElecLineList;
    engine::GameObject* GoActiveFx = nullptr;

    static engine::EntityManager* GetEntityManager();
    // Whether the entity exists and has a transform to aim at.
    static bool HasTransform(engine::Entity target);

    void SetActiveFx(bool shown);
    // Plays the oldest line of the pool toward the target and the Pet_Spark sound.
    void PlayElecLine(engine::Entity target);

    void Awake() override;
    void Update() override;
    void OnCloned(const engine::CloneMap& map) override;
};
