/*
 * Keeps a robot's scale and its effect at twice the aggro radius. The entity's index keys the
 * effect, so a later scale request names the same one that was asked for at the start.
 */
#include "skills/RobotJob.h"

#include "skills/ActiveSkillFrame.h"

void RobotJob::Execute(AggroRobotTag& tag, engine::LocalTransform& transform, int sortKey) const {
    CommandRecorder out(Ecb, sortKey);
    const int key = tag.RobotEntity.Index;
    if (!tag.IsEffectCreated) {
        const float scale = 2.0f * tag.CurrAggroRadius;
        ActiveSkillFrame::RequestParticleSpawn(
            out, ResMng, ActiveSkillFrame::Particle(ResEntityType::AS_AggroRobot, engine::Entity::Null, transform.Position, scale, key));
        tag.IsEffectCreated = true;
    }
    // An exact comparison works because the stored radius is a plain copy of the skill's, so a
    // change is acted on once. Going from radius 4 to 5 sets the scale to 10.
    if (tag.CurrAggroRadius != SkillData.AggroRadius) {
        tag.CurrAggroRadius = SkillData.AggroRadius;
        const float scale = 2.0f * SkillData.AggroRadius;
        transform.Scale = scale;
        ActiveSkillFrame::RequestParticleScale(out, ResMng, key, ResEntityType::AS_AggroRobot, scale);
    }
}
