#pragma once
// The cache key of a painted picture: its kind, its name and every value it is
// painted from. Screens give the same name to different pictures ("Back" is the
// campaign map's round arrow and the gun shop's "BACK" bar); keyed by name
// alone, whichever screen came first would lend its picture, stretched, to all
// the others.
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace game::art_key {

inline std::ostream& operator<<(std::ostream& out, const platform::Rect& r) {
  return out << r.x << ',' << r.y << ',' << r.width << ',' << r.height;
}
inline std::ostream& operator<<(std::ostream& out, const platform::Color& c) {
  return out << c.r << ',' << c.g << ',' << c.b << ',' << c.a;
}
inline std::ostream& operator<<(std::ostream& out, const std::vector<platform::Vector2>& points) {
  for (const platform::Vector2& p : points) out << p.x << ',' << p.y << ';';
  return out;
}

template <class... Parts>
std::string ArtKey(std::string_view kind, std::string_view name, const Parts&... parts) {
  std::ostringstream key;
  key.precision(9);
  key << kind << '|' << name;
  ((key << '|' << parts), ...);
  return key.str();
}

}  // namespace game::art_key
