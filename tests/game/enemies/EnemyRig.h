#pragma once
// One enemy's components as the state job sees them, kept in the test, with the bench's entity
// standing for it, and a step that runs the state job on them as its update would.
#include <vector>

#include "enemies/EnemyStateJob.h"
#include "EnemyJobBench.h"
#include "world/EnemyClipId.h"

namespace enemy_test {

struct EnemyRig {
    engine::LocalTransform T = engine::LocalTransform::FromPosition(engine::float3(0.0f));
    EnemyUnitCompData E;
    engine::AgentShape Shape{0.5f, 2.0f};
    engine::AgentBody Body = ZeroedValue<engine::AgentBody>();
    engine::AgentLocomotion Loco{0.0f, 0.0f};
    engine::AnimatorPlayback Play = ZeroedValue<engine::AnimatorPlayback>();
    engine::AnimatorControl Clip;

    void Playing(EnemyClipId clip, bool stopped) {
        Clip.ClipIndex = static_cast<int>(clip);
        Play.Stopped = stopped;
    }
};

class EnemyStateJobTest : public ::testing::Test {
protected:
    // An enemy of the bench at the position, already past its first update unless told otherwise.
    EnemyRig Enemy(EnemyAttackType attack, EnemyGrade grade, const engine::float3& at,
                   EnemyState state = EnemyState::Chase) {
        EnemyRig r;
        r.E = MakeRecord(attack, grade);
        r.E.Position = at;
        r.E.State = state;
        r.E.Height = state == EnemyState::None ? 0.0f : 2.0f;
        r.T.Position = at;
        r.Body.IsStopped = true;
        Bench.MakeEnemy(r.E);
        return r;
    }

    EnemyStateJob Job(float dt, const std::vector<int>& events) {
        EnemyStateJob job;
        job.ResMng = Bench.Res;
        job.DeltaTime = dt;
        job.PlayerData = Player;
        job.ThrowEnemyEntityIdxList = events.data();
        job.ThrowEnemyEntityIdxCount = static_cast<int>(events.size());
        job.TmpKillCnt = &Bench.Kills;
        job.Ecb = Bench.Writer();
        return job;
    }

    void Step(EnemyRig& r, float dt = 0.125f, const std::vector<int>& events = {}) {
        Job(dt, events).Execute(r.T, r.E, r.Shape, r.Body, r.Loco, r.Play, r.Clip, 0);
    }
    // Steps until the state changes (at most n steps); returns the steps taken.
    int StepUntilLeaves(EnemyRig& r, EnemyState state, int n, float dt = 0.125f) {
        for (int i = 1; i <= n; ++i) {
            Step(r, dt);
            if (r.E.State != state) return i;
        }
        return -1;
    }

    EnemyJobBench Bench;
    PlayerCompData Player = MakePlayer();
};

}  // namespace enemy_test
