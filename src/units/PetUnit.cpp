/*
 * Runs a pool of electric lines aimed at entities. PlayElecLine starts the front line and moves it
 * to the back, Update ticks the lines that are playing, and a line stops itself when its lifetime
 * runs out. Whether a line plays is told by its object being active, so hiding that object by
 * other means also ends its ticking.
 */
#include "units/PetUnit.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ecs/EntityManager.h"
#include "engine/ecs/LocalTransform.h"
#include "engine/render/LineRenderer.h"
#include "flow/GameSoundManager.h"
#include "framework/GameTuningConstants.h"
#include "world/DefaultWorld.h"

// --- PetElecLine

engine::EntityManager* PetUnit::PetElecLine::EntityMng() { return DefaultWorld::Manager(); }

engine::GameObject* PetUnit::PetElecLine::GoElecLine() const {
    return LineRender != nullptr ? LineRender->gameObject() : nullptr;
}

void PetUnit::PetElecLine::Play(engine::Entity target) {
    engine::GameObject* line = GoElecLine();
    // A missing part or a target without a transform leaves the line as it was, even one that is
    // still playing.
    if (line == nullptr || TransFrom == nullptr || TransTo == nullptr || !HasTransform(target)) return;
    EntTarget = target;
    // The end point is not moved here; the first Tick puts it on the target.
    Lifetime = GameTuningConstants::PetElecLineLifetime;
    line->SetActive(true);
}

bool PetUnit::PetElecLine::IsPlaying() const {
    const engine::GameObject* line = GoElecLine();
    return line != nullptr && line->activeSelf();
}

void PetUnit::PetElecLine::Tick() {
    if (GoElecLine() == nullptr || TransFrom == nullptr || TransTo == nullptr) return;
    if (Lifetime > 0.0f) {
        Lifetime -= engine::Time::deltaTime();
        // The tick that uses up the time falls through to Stop: with 0.05 seconds left and frames
        // of 0.02, two ticks follow the target and the third stops the line.
        if (Lifetime > 0.0f) {
            // A target that is gone leaves the line where it last pointed until it ends.
            engine::EntityManager* em = EntityMng();
            if (!EntTarget.IsNull() && em != nullptr) {
                // The transform is looked up afresh in each tick, since the entity can be
                // destroyed while the line plays.
                if (const auto* t = em->GetComponentPtr<engine::LocalTransform>(EntTarget)) TransTo->SetPosition(t->Position);
            }
            return;
        }
    }
    Stop();
}

void PetUnit::PetElecLine::Stop() {
    // Pulls the end back to the start, so the next use does not begin at the old target's
    // position.
    if (TransTo != nullptr && TransFrom != nullptr) TransTo->SetPosition(TransFrom->position());
    if (LineRender != nullptr) LineRender->SetPositionCount(0);
    if (engine::GameObject* line = GoElecLine()) line->SetActive(false);
}

// --- PetUnit

engine::EntityManager* PetUnit::GetEntityManager() { return DefaultWorld::Manager(); }

bool PetUnit::HasTransform(engine::Entity target) {
    if (target.IsNull()) return false;
    engine::EntityManager* em = GetEntityManager();
    return em != nullptr && em->GetComponentPtr<engine::LocalTransform>(target) != nullptr;
}

void PetUnit::Awake() {
    for (PetElecLine& line : ElecLineList) {
        // Hidden counts as idle, so this also keeps Update from ticking lines before they are
        // first played.
        if (engine::GameObject* object = line.GoElecLine()) object->SetActive(false);
    }
}

void PetUnit::Update() {
    for (PetElecLine& line : ElecLineList) {
        if (line.IsPlaying()) line.Tick();
    }
}

void PetUnit::OnCloned(const engine::CloneMap& map) {
    GoActiveFx = map.Map(GoActiveFx);
    for (PetElecLine& line : ElecLineList) {
        // Each line's pointers must be remapped, or the clone would move and draw with the objects
        // of its source.
        line.LineRender = map.Map(line.LineRender);
        line.TransFrom = map.Map(line.TransFrom);
        line.TransTo = map.Map(line.TransTo);
    }
}

void PetUnit::SetActiveFx(bool shown) {
    if (GoActiveFx != nullptr) GoActiveFx->SetActive(shown);
}

void PetUnit::PlayElecLine(engine::Entity target) {
    // Tested before the pool is touched, so a lost target neither changes the order nor plays the
    // sound.
    if (ElecLineList.empty() || !HasTransform(target)) return;
    // Works on a copy that shares the scene objects but holds its own target and lifetime, so Play
    // must come before push_back. A pool of A, B, C becomes B, C, A; if A was still playing, it is
    // aimed anew with a full lifetime.
    PetElecLine line = ElecLineList.front();
    line.Play(target);
    ElecLineList.erase(ElecLineList.begin());
    ElecLineList.push_back(line);
    if (GameSoundManager* sound = GameSoundManager::Instance()) sound->PlaySound(SoundType::Pet_Spark);
}
