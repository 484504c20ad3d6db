#pragma once
// Per robot, once a frame: asks for the robot's effect the first time, and follows a new aggro
// radius from a level-up with the robot's scale and its effect's.
#include "engine/ecs/EntityCommandBuffer.h"
#include "engine/ecs/LocalTransform.h"
#include "skills/AggroRobotTag.h"
#include "world/ResourceCompData.h"
#include "world/skills/ActiveSkillComps.h"

struct RobotJob {
    ActiveSkill_AggroRobot SkillData{};
    ResourceCompData ResMng;
    engine::EntityCommandBuffer::ParallelWriter Ecb;

    void Execute(AggroRobotTag& tag, engine::LocalTransform& transform, int sortKey) const;
};
