#pragma once
// The quiet sound bed of a landscape, by its content-kit name: wind everywhere
// (strongest on the open hills and the snow), birds by day, crickets and an owl
// at night, the water at the lake and insects in the jungle.
#include <string_view>

#include "platform/core/game_object.h"

namespace game {

// The "AmbientBed" object with its layers, in the active scene.
platform::GameObject* BuildAmbientBed(std::string_view landscape);

}  // namespace game
