#pragma once
// The menus' larger pictures, painted in the game's look: the six level maps
// (each animal's country with the trail its eight levels follow), the frame
// laid over the animal showcase, the game's logo and the loading bar. Pictures
// are made once per name, size and look, and kept.
#include <string>
#include <vector>

#include "platform/gui/gui.h"

namespace game {

// The country a level map shows.
enum class MapTheme { Meadow, Spring, Hills, Forest, Peaks, Lake };

// A map `w` x `h` pixels of `theme`, with a trail through `stops` (pixels of
// the map, in order): the places the level buttons will sit on. Given a `path`
// (points along a trail the screen draws over the map itself), the map shows
// only the worn ground under that path, and keeps its trees off it.
platform::TexturePtr MakeLevelMap(const std::string& name, MapTheme theme, int w, int h,
                                  const std::vector<platform::Vector2>& stops,
                                  const std::vector<platform::Vector2>& path = {});
// One dot of a trail drawn over a map: `fill` with a dark rim.
platform::TexturePtr MakeTrailDot(const std::string& name, int size, platform::Color fill);
// A full-screen frame with a clear middle: a darkened rim, a band at the top
// and one at the bottom for the buttons.
platform::TexturePtr MakeShowcaseFrame(const std::string& name, int w, int h);
// The game's name on a brass-edged plaque with a rifle scope's ring.
platform::TexturePtr MakeLogo(const std::string& name, int w, int h);
// A cash plaque (the panel behind the amount) and the coin beside it, sized
// for the level screens' cash corner.
platform::TexturePtr MakeCashPlaque(const std::string& name, int w, int h);
platform::TexturePtr MakeCoinBadge(const std::string& name, int w, int h);
// A flat, even shade (laid over the screen behind a question).
platform::TexturePtr MakeShade(const std::string& name, platform::Color color);
// A flat rounded bar (track or fill of a loading bar).
platform::TexturePtr MakeBar(const std::string& name, int w, int h, platform::Color color);

// Drops every cached menu picture (ClearUiArtCache calls it).
void ClearMenuArtCache();

}  // namespace game
