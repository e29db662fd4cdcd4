#pragma once
// The quiet sounds of the places (wind is in the main kit): bird calls for the
// day, crickets and an owl for the night, insects for the jungle; and the
// sounds that tell the hunter what is happening to him or his shot: the
// heartbeat of a badly hurt hunter and the report rolling off the far hills.
#include <string>
#include <vector>

#include "content/sound_synth.h"

namespace game {

// A songbird's phrase; three birds ("BirdCall1" ... "BirdCall3").
SoundData BirdCall(int bird);
// A field of crickets, a seamless loop.
SoundData Crickets();
// Two soft hoots of an owl.
SoundData OwlHoot();
// The jungle's insects: a cicada drone and buzzing, a seamless loop.
SoundData JungleInsects();
// A slow, heavy heartbeat, one beat a loop.
SoundData Heartbeat();
// The report of a shot carried across the landscape: it rolls from hill to
// hill for a few seconds after the crack, low and soft.
SoundData ShotRoll();

// The names the game asks for.
const std::vector<std::string>& BirdCallNames();

}  // namespace game
