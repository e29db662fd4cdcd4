#pragma once
// Animation as the game sees it: clip players (Animation) that game code plays
// and cross-fades by clip name, and animators whose parameters it sets by name.
// Both advance once per frame in scaled time; creature rigs read their clip
// weights and times to pose the parts.
#include "platform/anim/animation.h"
#include "platform/anim/animation_module.h"
#include "platform/anim/animator.h"
