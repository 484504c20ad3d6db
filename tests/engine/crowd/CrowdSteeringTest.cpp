/*
 * Runs the crowd steering system in small worlds and checks where agents end up after a known
 * number of frames. Each test installs the system, creates agents through one helper, calls Update
 * with a frame time and a step count, and reads the transforms back. Walking and separation are
 * tested apart: agents meant only to be pushed get speed zero and their own position as
 * destination. The last tests run the same seeded crowd under different conditions and demand
 * identical results, with no tolerance.
 */
#include "engine/crowd/CrowdSteeringSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/crowd/AgentBody.h"
#include "engine/crowd/AgentCollider.h"
#include "engine/crowd/AgentLocomotion.h"
#include "engine/crowd/AgentShape.h"
#include "engine/ecs/LocalTransform.h"
#include "engine/math/MathRandom.h"

using namespace engine;

namespace {
// Builds an agent that is not stopped and has zero velocity. The radius of 0.5 means two agents
// just touch when their centres are 1 apart, which is the distance the separation tests expect.
// Without the collider component an agent still steers but neither pushes nor is pushed.
Entity Agent(EntityManager& em, float3 pos, float3 dest, float speed, bool collider = true) {
    const Entity e = em.CreateEntity();
    em.AddComponent(e, LocalTransform::FromPosition(pos));
    em.AddComponent(e, AgentBody{dest, false, float3(0.0f)});
    em.AddComponent(e, AgentShape{0.5f, 2.0f});
    em.AddComponent(e, AgentLocomotion{speed, 0.0f});
    if (collider) em.AddComponent<AgentCollider>(e);
    return e;
}
}  // namespace

TEST(CrowdSteering, WalksTowardTheDestinationFacingTheMotionAndArrivesExactly) {
    World world;
    CrowdSteeringSystem::Install(world);
    EntityManager& em = world.GetEntityManager();
    const Entity a = Agent(em, {0, 1, 0}, {3, 0, 4}, 2.0f);
    // The destination is 5 away on the ground plane, as a 3-4-5 triangle, and half a second at
    // speed 2 covers 1 unit. That gives the direction (0.6, 0.8) and the same numbers as position.
    // The height difference of 1 must not enter the length, or both values would come out smaller.
    world.Update(0.5f, 1);
    LocalTransform t = em.GetComponent<LocalTransform>(a);
    EXPECT_NEAR(t.Position.x, 0.6f, 1e-5f);
    EXPECT_NEAR(t.Position.z, 0.8f, 1e-5f);
    EXPECT_EQ(t.Position.y, 1.0f);  // height kept
    const float3 f = t.Forward();
    EXPECT_NEAR(f.x, 0.6f, 1e-5f);
    EXPECT_NEAR(f.z, 0.8f, 1e-5f);
    // Four units remain and these ten frames could cover ten, so the agent arrives early and the
    // rest of the frames check that it stays put with its velocity back at exactly zero.
    for (int i = 0; i < 10; ++i) world.Update(0.5f, 1);
    t = em.GetComponent<LocalTransform>(a);
    EXPECT_NEAR(t.Position.x, 3.0f, 1e-5f);
    EXPECT_NEAR(t.Position.z, 4.0f, 1e-5f);  // no overshoot
    EXPECT_EQ(em.GetComponent<AgentBody>(a).Velocity, float3(0.0f));
}

TEST(CrowdSteering, StoppedAgentsAndPausedFramesDoNotWalk) {
    World world;
    CrowdSteeringSystem::Install(world);
    EntityManager& em = world.GetEntityManager();
    const Entity a = Agent(em, {0, 0, 0}, {10, 0, 0}, 1.0f);
    em.GetComponentRW<AgentBody>(a).IsStopped = true;
    world.Update(1.0f, 1);
    EXPECT_EQ(em.GetComponent<LocalTransform>(a).Position, float3(0.0f));
    em.GetComponentRW<AgentBody>(a).IsStopped = false;
    // A paused frame is one with no elapsed time and no steps. The agent is free to walk by now,
    // so only the pause can hold it at the origin.
    world.Update(0.0f, 0);
    EXPECT_EQ(em.GetComponent<LocalTransform>(a).Position, float3(0.0f));
    em.GetComponentRW<AgentLocomotion>(a).Speed = 4.0f;
    // A quarter second at the new speed of 4 covers exactly 1 unit, which also shows that a
    // changed speed applies from the next frame.
    world.Update(0.25f, 1);
    EXPECT_NEAR(em.GetComponent<LocalTransform>(a).Position.x, 1.0f, 1e-6f);
}

TEST(CrowdSteering, SeparationKeepsCollidersApartButNotThoseWithoutCollider) {
    World world;
    CrowdSteeringSystem::Install(world);
    EntityManager& em = world.GetEntityManager();
    const Entity a = Agent(em, {0, 0, 0}, {0, 0, 0}, 0.0f);
    const Entity b = Agent(em, {0.4f, 0, 0}, {0.4f, 0, 0}, 0.0f);
    const Entity same1 = Agent(em, {20, 0, 0}, {20, 0, 0}, 0.0f);
    // Two agents on the very same spot have no direction between their centres to be pushed along.
    // They must part all the same, and in a fixed way: the one created first ends at the smaller
    // x.
    const Entity same2 = Agent(em, {20, 0, 0}, {20, 0, 0}, 0.0f);
    const Entity ghost = Agent(em, {40, 0, 0}, {40, 0, 0}, 0.0f, false);
    // Only this one of the two has a collider. The gap staying at 0.2 shows that one collider in a
    // pair is not enough for a push.
    const Entity ghost2 = Agent(em, {40.2f, 0, 0}, {40.2f, 0, 0}, 0.0f);
    em.GetComponentRW<AgentBody>(a).IsStopped = true;  // stopped agents are still kept apart
    for (int i = 0; i < 20; ++i) world.Update(1.0f / 60.0f, 1);
    auto gap = [&](Entity x, Entity y) {
        return Math::Distance(em.GetComponent<LocalTransform>(x).Position, em.GetComponent<LocalTransform>(y).Position);
    };
    // The full distance is 1, two radii; the small allowance covers rounding and pushes that close
    // the gap over several frames.
    EXPECT_GE(gap(a, b), 0.999f);
    EXPECT_GE(gap(same1, same2), 0.999f);
    EXPECT_LT(em.GetComponent<LocalTransform>(same1).Position.x, em.GetComponent<LocalTransform>(same2).Position.x);
    EXPECT_NEAR(gap(ghost, ghost2), 0.2f, 1e-6f);
}

// Cells are twice an agent's width: these two share all four cells each touches, and one frame
// parts them by exactly their overlap, each taking half, however many cells they share.
TEST(CrowdSteering, APairThatSharesSeveralCellsIsPushedApartOnce) {
    World world;
    CrowdSteeringSystem::Install(world);
    EntityManager& em = world.GetEntityManager();
    const Entity a = Agent(em, {-0.25f, 0, -0.25f}, {-0.25f, 0, -0.25f}, 0.0f);
    const Entity b = Agent(em, {0.25f, 0, -0.25f}, {0.25f, 0, -0.25f}, 0.0f);
    // The centres are 0.5 apart and should be 1 apart, so the overlap is 0.5 and each agent moves
    // 0.25 outward, from -0.25 to -0.5 and from 0.25 to 0.5. If the push were repeated for each of
    // the four shared cells, they would end much farther apart.
    world.Update(1.0f / 60.0f, 1);
    EXPECT_FLOAT_EQ(em.GetComponent<LocalTransform>(a).Position.x, -0.5f);
    EXPECT_FLOAT_EQ(em.GetComponent<LocalTransform>(b).Position.x, 0.5f);
    // The agents differ only in x, so the push has no z part.
    EXPECT_FLOAT_EQ(em.GetComponent<LocalTransform>(a).Position.z, -0.25f);
}

TEST(CrowdSteering, PausedFramesDoNotSeparateOverlappingAgents) {
    World world;
    CrowdSteeringSystem::Install(world);
    EntityManager& em = world.GetEntityManager();
    const Entity a = Agent(em, {0, 0, 0}, {0, 0, 0}, 0.0f);
    const Entity b = Agent(em, {0.4f, 0, 0}, {0.4f, 0, 0}, 0.0f);
    for (int i = 0; i < 5; ++i) world.Update(0.0f, 0);
    EXPECT_EQ(em.GetComponent<LocalTransform>(a).Position, float3(0.0f));
    EXPECT_EQ(em.GetComponent<LocalTransform>(b).Position, float3(0.4f, 0.0f, 0.0f));
    world.Update(1.0f / 60.0f, 1);  // time runs again: they part
    EXPECT_GT(Math::Distance(em.GetComponent<LocalTransform>(a).Position, em.GetComponent<LocalTransform>(b).Position), 0.4f);
}

TEST(CrowdSteering, SameResultOnAnyWorkerCount) {
    auto run = [](int workers) {
        World world;
        world.SetWorkerCount(workers);
        CrowdSteeringSystem::Install(world);
        EntityManager& em = world.GetEntityManager();
        // The fixed seed gives each run the same crowd, leaving the worker count as the only
        // difference. With 1500 agents heading for a small middle area, many of them overlap, so
        // the pushes are exercised as well as the walking.
        MathRandom r(5u);
        for (int i = 0; i < 1500; ++i) {
            Agent(em, {r.NextFloat(-20, 20), 0, r.NextFloat(-20, 20)}, {r.NextFloat(-5, 5), 0, r.NextFloat(-5, 5)},
                  1.0f + r.NextFloat() * 3.0f);
        }
        for (int i = 0; i < 30; ++i) world.Update(1.0f / 30.0f, 1);
        return em.ComputeHash();
    };
    // The single-worker run serves as the reference. Comparing hashes allows no tolerance, so
    // results that depended on the order in which workers finish or add up pushes would show here.
    const uint64_t one = run(1);
    EXPECT_EQ(run(2), one);
    EXPECT_EQ(run(8), one);
}

// A crowd whose agents are all colliders steers and takes its positions in one pass; one with a
// collider that is no agent (a far, lone post) takes two. Both move the agents alike.
TEST(CrowdSteering, OnePassOrTwoTheAgentsEndAlike) {
    auto run = [](bool post) {
        World world;
        CrowdSteeringSystem::Install(world);
        EntityManager& em = world.GetEntityManager();
        MathRandom r(9u);
        // The handles are kept so that positions are read back in creation order and the post,
        // which is not in the list, stays out of the comparison.
        std::vector<Entity> agents;
        for (int i = 0; i < 400; ++i) {
            agents.push_back(Agent(em, {r.NextFloat(-8, 8), 0, r.NextFloat(-8, 8)}, {r.NextFloat(-2, 2), 0, r.NextFloat(-2, 2)},
                                   1.0f + r.NextFloat() * 2.0f));
        }
        // The post has a shape and a collider but no body or locomotion, which is what makes it a
        // collider that is no agent. At 500 on both axes it is far from a crowd that starts within
        // 8 of the origin, so it cannot push anyone.
        if (post) {
            const Entity e = em.CreateEntity();
            em.AddComponent(e, LocalTransform::FromPosition({500, 0, 500}));
            em.AddComponent(e, AgentShape{0.5f, 2.0f});
            em.AddComponent<AgentCollider>(e);
        }
        for (int i = 0; i < 20; ++i) world.Update(1.0f / 30.0f, 1);
        std::vector<float3> at;
        for (Entity a : agents) at.push_back(em.GetComponent<LocalTransform>(a).Position);
        return at;
    };
    EXPECT_EQ(run(true), run(false));
}
