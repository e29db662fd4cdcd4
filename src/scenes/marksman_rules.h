#pragma once
// The marksman's judgement as plain numbers: where to aim so a bullet of a
// given speed meets a moving target, how far a human turns in one frame, when
// a head is steady enough to be worth the shot, and which animal a mission's
// text asks for. No engine calls, so tests drive them with tables.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace game::marksman {

// A good player's limits.
inline constexpr float kReactionSeconds = 0.3f;      // from a newly chosen target to the first turn
inline constexpr float kTurnDegreesPerSecond = 180;  // the fastest a thumb swings the view
inline constexpr float kDefaultAimErrorDegrees = 0.05f;

// Where a bullet leaving `muzzle` at `speed` (units a second, straight: the
// bullet flies without gravity) meets a target at `target` moving at
// `velocity`, if it can. `latency` is the time from now to the bullet's first
// step (the shot leaves on the next frame and is pushed on the one after);
// `reach` is how far ahead of itself the bullet strikes, so the flight ends
// that much short of the target. Empty when the bullet cannot catch it.
struct Intercept {
  platform::Vector3 point{0, 0, 0};
  float flightSeconds = 0;
};
std::optional<Intercept> Lead(platform::Vector3 muzzle, platform::Vector3 target, platform::Vector3 velocity,
                              float speed, float latency, float reach);

// The turn of one frame toward an angle `error` degrees off: all of it, but no
// more than the turn rate allows in `frameSeconds`.
float TurnStep(float error, float frameSeconds, float degreesPerSecond = kTurnDegreesPerSecond);

// A moving point's course: the straight line at constant speed that best fits
// its samples (time, position), where that line is at `now`, and how far the
// samples stray from it at most. A head carried along with its body strays
// little; one that bobs, sways or dips to graze strays by that much. Aiming at
// the course rather than at the last sample keeps a bob out of the lead.
struct TimedPoint {
  double time;
  platform::Vector3 at;
};
struct Course {
  platform::Vector3 at{0, 0, 0};
  platform::Vector3 velocity{0, 0, 0};
  float wobble = 0;
};
// With fewer than three samples: the last one, standing still.
Course FitCourse(const std::vector<TimedPoint>& samples, double now);

// A head is worth aiming at when the lead can follow it (it strays from its
// course by less than half its size) and it is large enough on screen that
// the aim error keeps the shot on it.
bool HeadIsWorthIt(float headRadius, float headWobble, float distance, float aimErrorDegrees);

// The angle (degrees) that a sphere of `radius` at `distance` spans from its
// centre to its edge.
float AngularRadius(float radius, float distance);

// The animal a mission's text names, lowercased and singular, for matching
// against creature names: "Hunt Two Stag's by sniper gun." gives "stag",
// "Hunt Four Eagle's by Sniper Gun." "eagle", "Hunt Two Wolf's" "wolf".
// Empty when the text names none.
std::string SpeciesInHint(std::string_view hint);
// Whether a creature's object name is one of that species ("Stag3", "wolfnight1").
bool NameIsSpecies(std::string_view name, std::string_view species);

// Whether to look through the scope: far targets are aimed at zoomed, near
// charging threats with the wide view.
bool WantsScope(float distance, bool threat);
inline constexpr float kScopeFrom = 35;        // units
inline constexpr float kThreatWideUnder = 20;  // units

}  // namespace game::marksman
