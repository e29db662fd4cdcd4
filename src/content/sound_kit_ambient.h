#pragma once
// The quiet sounds of the places (wind is in the main kit): songbirds for the
// day, crickets and owls for the night, insects and callers for the jungle;
// and the sounds that tell the hunter what is happening to him or his shot:
// the heartbeat of a badly hurt hunter and the report rolling off the far
// hills. Every caller comes in several variants (pitch, length, notes), so a
// bed that picks among them at random does not repeat itself audibly.
#include <string>
#include <vector>

#include "content/sound_synth.h"

namespace game {

// A songbird's phrase: `kind` 0 finch, 1 thrush, 2 warbler, 3 dove; `variant` 1 to 4.
SoundData BirdCall(int kind, int variant);
// A field of crickets, a seamless loop of about nine seconds.
SoundData Crickets();
// One cricket close by: a run of chirps; variants 1 to 3.
SoundData CricketChirps(int variant);
// An owl: 1 a short hoot and a long wavering one, 2 the four-note call, 3 one low hoot.
SoundData OwlHoot(int variant);
// The jungle's insects: a cicada drone and buzzing, a seamless loop of nine seconds.
SoundData JungleInsects();
// A jungle caller: 1 a whooping bird, 2 a parrot's squawks, 3 a frog's croaks, 4 a tree frog's knocking.
SoundData JungleCall(int variant);
// A slow, heavy heartbeat, one beat a loop.
SoundData Heartbeat();
// The report of a shot carried across the landscape: it rolls from hill to
// hill for a few seconds after the crack, low and soft.
SoundData ShotRoll();

// The names the game asks for, each list every variant of its callers.
const std::vector<std::string>& BirdCallNames();    // "Finch1" ... "Dove4"
const std::vector<std::string>& CricketNames();     // "Cricket1" ... "Cricket3"
const std::vector<std::string>& OwlNames();         // "OwlHoot1" ... "OwlHoot3"
const std::vector<std::string>& JungleCallNames();  // "JungleCall1" ... "JungleCall4"

}  // namespace game
