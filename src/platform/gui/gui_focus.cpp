#include "platform/gui/gui_focus.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/gui/screen_picture.h"
#include "platform/input/input.h"

namespace platform {
namespace {

Vector2 Centre(const Rect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }

// The same button from one pass to the next: its identity, and a place no more
// than a pixel or two away (a screen may draw several in one style).
bool SamePlace(const Rect& a, const Rect& b) {
  const Vector2 d = Centre(a) - Centre(b);
  return std::abs(d.x) <= 2 && std::abs(d.y) <= 2;
}

int StickStep(float v) { return v >= GUIFocus::kStickThreshold ? 1 : v <= -GUIFocus::kStickThreshold ? -1 : 0; }

// How far the ring sits outside the target and how thick it is, in pixels.
constexpr float kRingGap = 4, kRingWidth = 4;
const Color kRingColor{1.0f, 0.84f, 0.30f, 1.0f};

TexturePtr RingTexture() {
  static TexturePtr t = [] {
    auto tex = std::make_shared<Texture>("gui.focus", 1, 1);
    tex->SetPixel(0, 0, Color::white());
    return tex;
  }();
  return t;
}

// The first target that `pick` accepts, one marked `first` before any other;
// -1 when it accepts none.
template <class Pick>
int FirstOf(const std::vector<FocusTarget>& targets, Pick pick) {
  int plain = -1;
  for (std::size_t i = 0; i < targets.size(); ++i) {
    if (!pick(targets[i])) continue;
    if (targets[i].first) return static_cast<int>(i);
    if (plain < 0) plain = static_cast<int>(i);
  }
  return plain;
}

}  // namespace

FocusInput GUIFocus::ReadInput(float realDeltaTime) {
  FocusInput in;
  using GB = GamepadButton;
  if (Input::GetKeyDown(KeyCode::LeftArrow) || Input::GetGamepadButtonDown(GB::DPadLeft)) in.dx = -1;
  if (Input::GetKeyDown(KeyCode::RightArrow) || Input::GetGamepadButtonDown(GB::DPadRight)) in.dx = 1;
  if (Input::GetKeyDown(KeyCode::UpArrow) || Input::GetGamepadButtonDown(GB::DPadUp)) in.dy = -1;
  if (Input::GetKeyDown(KeyCode::DownArrow) || Input::GetGamepadButtonDown(GB::DPadDown)) in.dy = 1;
  // The stick steps on leaving the centre, then repeats while held out.
  const int sx = StickStep(Input::GetGamepadAxis(GamepadAxis::LeftX));
  const int sy = StickStep(Input::GetGamepadAxis(GamepadAxis::LeftY));
  if (sx == 0 && sy == 0) {
    stickHeld_ = 0;
  } else if (sx != stickX_ || sy != stickY_) {
    stickHeld_ = 0;
    if (in.dx == 0 && in.dy == 0) in.dx = sx, in.dy = sy;
  } else {
    stickHeld_ += realDeltaTime;
    if (stickHeld_ >= kStickRepeat) {
      stickHeld_ -= kStickRepeat;
      if (in.dx == 0 && in.dy == 0) in.dx = sx, in.dy = sy;
    }
  }
  stickX_ = sx;
  stickY_ = sy;
  in.submit = Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter) ||
              Input::GetGamepadButtonDown(GB::A);
  in.back = Input::GetKeyDown(KeyCode::Escape) || Input::GetGamepadButtonDown(GB::B);
  bool touched = false;
  for (const Touch& t : Input::touches()) touched |= t.phase == TouchPhase::Began;
  // The pointer counts as used when it moved: its place changed (or it first
  // appeared), or it reported motion while the cursor is locked.
  const bool present = Input::mousePresent();
  const Vector3 at = Input::mousePosition();
  const bool moved = present && (!hadMouse_ || at.x != lastMouse_.x || at.y != lastMouse_.y);
  hadMouse_ = present;
  lastMouse_ = {at.x, at.y};
  in.pointerUsed = touched || moved || Input::GetMouseButtonDown(0) || Input::GetMouseButtonDown(1) ||
                   Input::GetMouseButtonDown(2) || Input::GetAxis("Mouse X") != 0 || Input::GetAxis("Mouse Y") != 0;
  return in;
}

bool GUIFocus::SameTarget(const FocusTarget& a, const FocusTarget& b) {
  if (a.picture.get() || b.picture.get()) return a.picture.get() == b.picture.get();
  return a.identity == b.identity && SamePlace(a.rect, b.rect);
}

int GUIFocus::Resolve(const std::vector<FocusTarget>& targets) const {
  if (!hasFocus_) return -1;
  for (std::size_t i = 0; i < targets.size(); ++i)
    if (SameTarget(targets[i], focused_)) return static_cast<int>(i);
  return -1;
}

int GUIFocus::Nearest(const Rect& from, const std::vector<FocusTarget>& targets) {
  int best = 0;
  float bestDistance = std::numeric_limits<float>::max();
  for (std::size_t i = 0; i < targets.size(); ++i) {
    const Vector2 d = Centre(targets[i].rect) - Centre(from);
    const float distance = d.x * d.x + d.y * d.y;
    if (distance < bestDistance) bestDistance = distance, best = static_cast<int>(i);
  }
  return best;
}

int GUIFocus::NextTarget(const Rect& from, int dx, int dy, const std::vector<FocusTarget>& targets) {
  const Vector2 c = Centre(from);
  // How far a target lies to the side: the gap between the two spans across
  // the step, 0 where they overlap. A wide switch under a small button is
  // straight below it, though their centres are apart.
  auto gapAcross = [&](const Rect& r) {
    const float lo = dx != 0 ? from.y : from.x, hi = lo + (dx != 0 ? from.height : from.width);
    const float rlo = dx != 0 ? r.y : r.x, rhi = rlo + (dx != 0 ? r.height : r.width);
    return std::max({0.0f, rlo - hi, lo - rhi});
  };
  auto best = [&](bool inCone) {
    int found = -1;
    float bestScore = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < targets.size(); ++i) {
      const Vector2 d = Centre(targets[i].rect) - c;
      const float along = d.x * static_cast<float>(dx) + d.y * static_cast<float>(dy);
      if (along <= 1) continue;  // not that way, or the target itself
      const float gap = gapAcross(targets[i].rect);
      if (inCone && gap > 2 * along) continue;  // more to the side than that way
      // The nearest row or column first, straight ahead before off to the
      // side; between two equally placed, the one whose centre is nearer.
      const float score = along + 2.5f * gap + 0.01f * std::abs(dx != 0 ? d.y : d.x);
      if (score < bestScore) bestScore = score, found = static_cast<int>(i);
    }
    return found;
  };
  // Nothing that way in the cone (a lone button below a row, off to one
  // side): the nearest further that way at all, so every button can be
  // reached with the arrows.
  const int ahead = best(true);
  return ahead >= 0 ? ahead : best(false);
}

void GUIFocus::Begin(const FocusInput& in, const std::vector<FocusTarget>& targets) {
  pressButton_ = false;
  pressPicture_ = nullptr;
  if (in.pointerUsed) {
    visible_ = false;
    hasFocus_ = false;
  }
  // Escape or B is the keyboard or the pad in use too: the focus shows, so a
  // question it opens comes up with its answer focused and Enter answers at once.
  if (in.back && !in.pointerUsed) visible_ = true;
  const bool step = in.dx != 0 || in.dy != 0;
  int at = Resolve(targets);
  if (step || in.submit) {
    if (at < 0) {
      // The first use shows the focus on the screen's first target; it takes no step yet.
      if (!targets.empty()) {
        at = FirstOf(targets, [](const FocusTarget&) { return true; });
        visible_ = hasFocus_ = true;
        focused_ = targets[static_cast<std::size_t>(at)];
      }
    } else if (step && visible_) {
      const int next = NextTarget(targets[static_cast<std::size_t>(at)].rect, in.dx, in.dy, targets);
      if (next >= 0) at = next;
      focused_ = targets[static_cast<std::size_t>(at)];
    } else if (!visible_) {
      visible_ = true;  // a focus kept from before shows again, where it was
    } else if (in.submit) {
      const FocusTarget& t = targets[static_cast<std::size_t>(at)];
      if (ScreenPicture* p = t.picture.get()) {
        pressPicture_ = p;
      } else {
        pressButton_ = true;
        pressIdentity_ = t.identity;
        pressRect_ = t.rect;
      }
    }
  } else if (at >= 0) {
    focused_ = targets[static_cast<std::size_t>(at)];  // it may have moved a little
  } else if (visible_ && !targets.empty()) {
    // The focused target went, so the keys go on working at once: to the first
    // target that has just come (a new screen, a panel that opened, the screen
    // a panel covered), else to the one nearest to where it was.
    int next = FirstOf(targets, [&](const FocusTarget& t) {
      for (const FocusTarget& old : seen_)
        if (SameTarget(old, t)) return false;
      return true;
    });
    if (next < 0) next = hasFocus_ ? Nearest(focused_.rect, targets) : 0;
    focused_ = targets[static_cast<std::size_t>(next)];
    hasFocus_ = true;
  } else {
    hasFocus_ = false;
  }
  seen_ = targets;
  if (in.back) {
    // The last back target drawn is the one on top.
    for (auto it = targets.rbegin(); it != targets.rend(); ++it) {
      if (!it->back) continue;
      if (ScreenPicture* p = it->picture.get()) {
        pressPicture_ = p;
      } else {
        pressButton_ = true;
        pressIdentity_ = it->identity;
        pressRect_ = it->rect;
      }
      break;
    }
  }
}

bool GUIFocus::PressesButton(const std::string& identity, const Rect& bounds) const {
  return pressButton_ && identity == pressIdentity_ && SamePlace(bounds, pressRect_);
}

bool GUIFocus::IsFocusedButton(const std::string& identity, const Rect& bounds) const {
  return visible_ && hasFocus_ && !focused_.picture.get() && identity == focused_.identity &&
         SamePlace(bounds, focused_.rect);
}

std::vector<FocusTarget> GUIFocus::Uncovered(const std::vector<FocusTarget>& targets, const DrawRecord& record) {
  std::vector<FocusTarget> out;
  for (const FocusTarget& t : targets) {
    const Vector2 c = Centre(t.rect);
    bool covered = false;
    for (std::size_t i = static_cast<std::size_t>(t.drawIndex) + 1; i < record.items.size() && !covered; ++i) {
      const DrawItem& item = record.items[i];
      if (item.kind != DrawKind::Picture && item.kind != DrawKind::Texture) continue;
      if (!item.texture || item.color.a <= 0.01f) continue;
      covered = item.rect.Contains(c);
    }
    if (!covered) out.push_back(t);
  }
  return out;
}

void GUIFocus::DrawRing(DrawRecord& record, const std::vector<FocusTarget>& targets) const {
  if (!visible_) return;
  const int at = Resolve(targets);
  if (at < 0) return;
  const FocusTarget& target = targets[static_cast<std::size_t>(at)];
  if (target.drawIndex >= 0 && static_cast<std::size_t>(target.drawIndex) < record.items.size())
    record.items[static_cast<std::size_t>(target.drawIndex)].focused = true;
  const Rect r = target.rect;
  const float g = kRingGap, w = kRingWidth;
  const Rect strips[] = {{r.x - g - w, r.y - g - w, r.width + 2 * (g + w), w},
                         {r.x - g - w, r.y + r.height + g, r.width + 2 * (g + w), w},
                         {r.x - g - w, r.y - g, w, r.height + 2 * g},
                         {r.x + r.width + g, r.y - g, w, r.height + 2 * g}};
  for (const Rect& s : strips) {
    DrawItem item;
    item.kind = DrawKind::Texture;
    item.rect = item.canvasRect = s;
    item.corners = {Vector2(s.x, s.y), Vector2(s.x + s.width, s.y), Vector2(s.x + s.width, s.y + s.height),
                    Vector2(s.x, s.y + s.height)};
    item.texture = RingTexture();
    item.textureName = "gui.focus";
    item.color = kRingColor;
    record.items.push_back(std::move(item));
  }
}

}  // namespace platform
