// The scenario command that presses a control by its name, so scripts do not
// depend on where a screen puts its buttons:
//   press NAME   a tap on the centre of the control named NAME: a GUI button
//                drawn in the last pass whose text, style or picture is NAME,
//                or a scene button (a screen picture) whose object is NAME.
//                Names match without regard to case. Nothing of that name on
//                the screen fails the run.
#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/game_object.h"
#include "platform/core/script_command.h"
#include "platform/gui/gui.h"
#include "platform/input/input.h"
#include "scenes/game_setup.h"

namespace game {
namespace {

using namespace platform;

bool SameName(std::string_view a, std::string_view b) {
  return !a.empty() && a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(),
                    [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// A style's pictures are named after it with a state suffix ("Hunt.hover");
// the name without the suffix is the control's.
std::string_view WithoutState(std::string_view s) {
  for (std::string_view suffix : {".hover", ".active"})
    if (s.ends_with(suffix)) return s.substr(0, s.size() - suffix.size());
  return s;
}

bool NamesItem(const DrawItem& item, std::string_view name) {
  return SameName(item.text, name) || SameName(item.styleName, name) || SameName(WithoutState(item.textureName), name);
}

}  // namespace

std::optional<Vector2> FindPressTarget(std::string_view name) {
  for (const DrawItem& item : LastDrawRecord().items)
    if (item.kind == DrawKind::Button && NamesItem(item, name))
      return Vector2(item.rect.x + item.rect.width / 2, item.rect.y + item.rect.height / 2);
  for (ScreenElement* e : ScreenElement::All()) {
    auto* picture = dynamic_cast<ScreenPicture*>(e);
    if (!picture || !picture->isActiveAndEnabled() || !SameName(picture->gameObject()->name, name)) continue;
    const Rect r = picture->GetScreenRect();
    return Vector2(r.x + r.width / 2, r.y + r.height / 2);
  }
  return std::nullopt;
}

namespace {

ScriptAction ParsePress(const ScriptArgs& a, std::string& e) {
  std::string name;
  if (!a.Word(0, "NAME", name, e) || !a.AtMost(1, e)) return {};
  auto finger = std::make_shared<long long>(0);
  auto at = std::make_shared<Vector2>();
  return [=](ScriptContext& c, int call) {
    InputModule* in = InputModule::Get();
    if (!in) {
      c.Error("no input module is installed, so scripted input cannot reach the game");
      return StepResult::Done;
    }
    if (call == 0) {
      const std::optional<Vector2> p = FindPressTarget(name);
      if (!p) {
        c.Expect(false, "no control named " + name + " on the screen");
        return StepResult::Done;
      }
      *at = *p;
      *finger = c.NextFingerId();
      in->TouchDown(*finger, at->x, at->y);
      return StepResult::NextFrame;
    }
    if (call == 1) {
      in->TouchUp(*finger, at->x, at->y);
      return StepResult::NextFrame;
    }
    return StepResult::Done;
  };
}

}  // namespace

void RegisterMenuScriptCommands() { RegisterScriptCommand("press", "press NAME", ParsePress); }

}  // namespace game
