#pragma once
// The per-entity state of the vertex-animation stand-in. A model's clips are numbered by their
// place in its clip set (AnimationLibrary); an entity names its set in AnimatorClipSet.
#include "engine/anim/AnimationEvent.h"
#include "engine/anim/AnimatorClipSet.h"
#include "engine/anim/AnimatorControl.h"
#include "engine/anim/AnimatorControlState.h"
#include "engine/anim/AnimatorPlayback.h"
