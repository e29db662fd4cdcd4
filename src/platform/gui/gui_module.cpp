#include "platform/gui/gui_module.h"

#include <algorithm>
#include <glm/gtc/matrix_inverse.hpp>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/gui/gui.h"
#include "platform/input/input.h"

namespace platform {
namespace {

GUIModule& Instance() {
  static GUIModule module;
  return module;
}
bool g_installed = false;

// Calls `hook` on every enabled behaviour of the picture's object.
template <class F>
void Tell(ScreenPicture* picture, F hook) {
  GameObject* go = picture->gameObject();
  if (!go || go->isDestroyed() || !go->activeInHierarchy()) return;
  // Collected before any hook runs, so a hook that adds or removes components cannot upset the
  // walk over the object's list.
  std::vector<Ref<Behaviour>> targets;
  for (auto& c : go->components())
    if (auto* b = dynamic_cast<Behaviour*>(c.get())) targets.emplace_back(b);
  // A hook may change the object; each target is checked again before its call.
  for (auto& ref : targets)
    if (Behaviour* b = ref.get(); b && b->isActiveAndEnabled()) hook(b);
}

}  // namespace

bool PointInMappedRect(Vector2 p, const Rect& r, const Matrix4x4& m) {
  // The point is taken back into the rect's own space, which stays exact for a rotated rect, where
  // bounds would take in too much. The matrix must have an inverse, so no zero scale.
  const Vector4 local = glm::inverse(m) * Vector4(p.x, p.y, 0, 1);
  return r.Contains({local.x, local.y});
}

void MapRect(const Rect& r, const Matrix4x4& m, std::array<Vector2, 4>& corners, Rect& bounds) {
  auto map = [&](float x, float y) {
    const Vector4 q = m * Vector4(x, y, 0, 1);
    return Vector2(q.x, q.y);
  };
  corners = {map(r.x, r.y), map(r.x + r.width, r.y), map(r.x + r.width, r.y + r.height), map(r.x, r.y + r.height)};
  // Rotation or a negative scale can put any corner at the extreme, so all four are compared. A
  // 100 by 100 rect turned by 45 degrees gets bounds about 141 wide and high.
  Vector2 lo = corners[0], hi = corners[0];
  for (const auto& c : corners) lo = glm::min(lo, c), hi = glm::max(hi, c);
  bounds = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

GUIModule& GUIModule::Install() {
  InputModule::Install();
  GUIModule& m = Instance();
  Engine& e = Engine::Instance();
  if (e.FindModule<GUIModule>() != &m) {
    e.AddModule(&m);
    if (!g_installed) m.Clear();
  }
  g_installed = true;
  return m;
}

GUIModule* GUIModule::Get() { return g_installed ? &Instance() : nullptr; }

// Leaves reported_ alone, so a missing picture already logged is not logged again; ResetState
// forgets those too.
void GUIModule::Clear() {
  pointer_ = {};
  inPass_ = false;
  current_ = {};
  last_ = {};
  ordinal_ = 0;
  activeOrdinal_ = candidateOrdinal_ = -1;
  activeIdentity_.clear();
  candidateIdentity_.clear();
  activeCanceled_ = activeSeen_ = false;
  hovered_ = nullptr;
  focus_.Clear();
  targets_.clear();
  offered_.clear();
  GUI::matrix = Matrix4x4(1.0f);
  GUI::color = Color::white();
}

void GUIModule::ResetState() {
  Clear();
  reported_.clear();
}

void GUIModule::SceneLoaded(Scene&) {
  if (Time::frameCount == 0) return Clear();  // a fresh engine
  // A new scene's buttons are not the ones held down in the old one.
  activeOrdinal_ = candidateOrdinal_ = -1;
  activeIdentity_.clear();
  hovered_ = nullptr;
  offered_.clear();  // the new scene offers its own on its first pass
}

void GUIModule::BeginFrame() {
  UpdatePointer();
  // This frame's buttons are not drawn yet, so the focus gets the targets left by the last pass.
  focus_.Begin(focus_.ReadInput(Time::unscaledDeltaTime), offered_);
  UpdatePictures();
  if (ScreenPicture* pic = focus_.pictureToPress()) Tell(pic, [](Behaviour* b) { b->OnSubmit(); });
}

void GUIModule::UpdatePointer() {
  GuiPointer& p = pointer_;
  p.down = p.up = p.canceled = false;
  const float h = static_cast<float>(Screen::height);
  auto topLeft = [h](const Touch& t) { return Vector2(t.position.x, h - t.position.y); };
  const auto& touches = Input::touches();
  if (p.fingerId >= 0) {
    auto it = std::find_if(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == p.fingerId; });
    // A followed finger that vanished from the list counts as canceled, so the button under it is
    // not pressed.
    if (it == touches.end()) {
      p.canceled = true;
      p.held = false;
      p.fingerId = -1;
    } else {
      // Moved before the phase is looked at, so a release is tested where the finger lifted.
      p.position = topLeft(*it);
      if (it->phase == TouchPhase::Ended || it->phase == TouchPhase::Canceled) {
        (it->phase == TouchPhase::Ended ? p.up : p.canceled) = true;
        p.held = false;
        p.fingerId = -1;
      }
    }
  } else {
    // Reached only when no finger was followed at the start of the frame, so down and up never
    // fall in the same frame.
    for (const Touch& t : touches)
      if (t.phase == TouchPhase::Began) {
        p.fingerId = t.fingerId;
        p.position = topLeft(t);
        p.down = p.held = true;
        break;
      }
  }
  // The frame of a release or cancel still counts: otherwise another touch or the mouse would
  // replace the position before Control tests it.
  const bool following = p.held || p.up || p.canceled;
  if (following) {
    p.present = true;
  } else if (!touches.empty()) {
    p.position = topLeft(touches.front());
    p.present = true;
  } else if (Input::mousePresent()) {
    const Vector3 m = Input::mousePosition();
    // Input counts y from the bottom: with a height of 768, a mouse y of 100 becomes 668.
    p.position = {m.x, h - m.y};
    p.present = true;
  } else {
    p.present = false;
  }
}

void GUIModule::UpdatePictures() {
  ScreenPicture* top = nullptr;
  if (pointer_.present) {
    const Vector2 lowerLeft{pointer_.position.x, static_cast<float>(Screen::height) - pointer_.position.y};
    for (ScreenElement* e : ScreenElement::All())
      if (auto* pic = dynamic_cast<ScreenPicture*>(e); pic && pic->HitTest(lowerLeft)) top = pic;  // last one is on top
  }
  ScreenPicture* old = hovered_.get();
  if (old != top) {
    hovered_ = top;
    if (old) Tell(old, [](Behaviour* b) { b->OnPointerExit(); });
    if (top) Tell(top, [](Behaviour* b) { b->OnPointerEnter(); });
  }
  // Read through the ref again, since an enter or exit hook may have destroyed the picture.
  if (pointer_.down)
    if (ScreenPicture* pic = hovered_.get()) Tell(pic, [](Behaviour* b) { b->OnPointerDown(); });
}

void GUIModule::BeginGUI() {
  inPass_ = true;
  GUI::matrix = Matrix4x4(1.0f);
  GUI::color = Color::white();
  current_ = {};
  current_.frame = Time::frameCount;
  ordinal_ = 0;
  candidateOrdinal_ = -1;
  activeSeen_ = false;
  // Screen elements lie under every screen drawn in OnGUI.
  targets_.clear();
  for (ScreenElement* e : ScreenElement::All()) {
    if (!e->isActiveAndEnabled()) continue;
    e->Record(current_);
    if (auto* pic = dynamic_cast<ScreenPicture*>(e); pic && pic->focusable) {
      FocusTarget t;
      t.rect = current_.items.back().rect;
      t.drawIndex = static_cast<int>(current_.items.size()) - 1;
      t.picture = pic;
      t.back = pic->backAction;
      t.first = pic->firstFocus;
      targets_.push_back(t);
    }
  }
}

void GUIModule::EndGUI() {
  inPass_ = false;
  // Settled only after all buttons are drawn: if buttons 3 and 5 overlap under the press, Control
  // names 3, then 5, and 5 becomes the held one.
  if (candidateOrdinal_ >= 0) {
    activeOrdinal_ = candidateOrdinal_;
    activeIdentity_ = candidateIdentity_;
    activeCanceled_ = false;
  } else if (activeOrdinal_ >= 0 && (!pointer_.held || !activeSeen_)) {
    // Released, canceled, or the button was not drawn this pass: nothing is held.
    activeOrdinal_ = -1;
    activeIdentity_.clear();
  }
  candidateOrdinal_ = -1;
  // Cover is judged before the ring is added, so the ring cannot hide a target, and both steps
  // need current_ before it is moved away.
  offered_ = GUIFocus::Uncovered(targets_, current_);
  focus_.DrawRing(current_, offered_);
  last_ = std::move(current_);
  current_ = {};
  // What one screen left in the matrix does not leak into the next frame.
  GUI::matrix = Matrix4x4(1.0f);
  GUI::color = Color::white();
}

GUIModule::ControlResult GUIModule::Control(const Rect& canvasRect, const Matrix4x4& matrix,
                                            const std::string& identity, bool focusable, bool back, const Rect& body) {
  ControlResult out;
  std::array<Vector2, 4> corners;
  Rect bounds;
  // The focus knows the button by the part that looks like one.
  const Rect shown{canvasRect.x + body.x * canvasRect.width, canvasRect.y + body.y * canvasRect.height,
                   body.width * canvasRect.width, body.height * canvasRect.height};
  MapRect(shown, matrix, corners, bounds);
  bool focused = false;
  if (focusable) {
    FocusTarget t;
    t.rect = bounds;
    t.drawIndex = static_cast<int>(current_.items.size());  // the button's item comes next
    t.identity = identity;
    t.back = back;
    targets_.push_back(t);
    if (focus_.PressesButton(identity, bounds)) out.pressed = true;
    focused = focus_.IsFocusedButton(identity, bounds);
  }
  const int ordinal = ++ordinal_;
  const bool inside = pointer_.present && PointInMappedRect(pointer_.position, canvasRect, matrix);
  if (pointer_.down && inside) {
    candidateOrdinal_ = ordinal;  // a later button over this one takes it
    candidateIdentity_ = identity;
  }
  const bool isActive = activeOrdinal_ == ordinal && activeIdentity_ == identity;
  if (isActive) {
    activeSeen_ = true;
    if (!inside) activeCanceled_ = true;
    if (pointer_.up && inside && !activeCanceled_) out.pressed = true;
  }
  if (isActive && inside && !activeCanceled_ && (pointer_.held || pointer_.up)) out.state = ControlState::Active;
  else if ((inside && activeOrdinal_ < 0) || focused) out.state = ControlState::Hover;
  return out;
}

const DrawRecord& LastDrawRecord() { return Instance().lastPass(); }

}  // namespace platform
