#pragma once
// Smooth value noise for landscapes, bark and colour variation. Pure functions of
// a seed and a position, so the same hills come back on every run.
#include <cstdint>

namespace game {

// Gradient noise in about [-1, 1], smooth in x and y.
float Noise2(std::uint32_t seed, float x, float y);
// Sum of `octaves` layers, each at twice the frequency and `gain` times the
// amplitude of the last; normalised back into about [-1, 1].
float Fbm2(std::uint32_t seed, float x, float y, int octaves, float gain = 0.5f);
// Sharp crests instead of round tops: for mountain ridges.
float Ridged2(std::uint32_t seed, float x, float y, int octaves);
// A repeatable number in [0, 1) for a lattice point (for scattering).
float Hash2(std::uint32_t seed, int x, int y);

}  // namespace game
