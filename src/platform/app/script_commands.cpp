// The built-in commands of scenario scripts. Each entry parses its arguments
// when the script is read and returns the action that runs it; see
// script_command.h for how actions let frames pass.
#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <memory>
#include <ostream>
#include <variant>

#include "platform/core/script_command.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/core/shared_state.h"
#include "platform/gui/draw_record.h"
#include "platform/input/input.h"
#include "platform/services/application.h"
#include "platform/services/scene_manager.h"
#include "platform/store/prefs.h"

namespace platform {
namespace {

using Table = std::map<std::string, ScriptCommandEntry>;

// The name is copied twice, as key and inside the entry, so it is not moved. Adding a name that is
// already in the table replaces its entry.
void Add(Table& t, std::string name, std::string usage, ScriptParser parser) {
  t[name] = ScriptCommandEntry{name, std::move(usage), std::move(parser)};
}

// An action that does its work once and lets no frame pass.
ScriptAction Once(std::function<void(ScriptContext&)> f) {
  return [f = std::move(f)](ScriptContext& c, int) {
    f(c);
    return StepResult::Done;
  };
}

// A null result means the error is already reported, so callers just finish their action. They ask
// again on each call and do not keep the pointer between frames.
InputModule* InputOrError(ScriptContext& c) {
  InputModule* in = InputModule::Get();
  if (!in) c.Error("no input module is installed, so scripted input cannot reach the game");
  return in;
}

// A state or expectation value as the script wrote it.
using Literal = std::variant<bool, long long, double, std::string>;

// The order of the tests decides the type. Quoted text comes first, so "true" in quotes stays
// text; whole numbers come before decimals, so 3 becomes a long long and 2.5 a double. An unquoted
// word that fits none of these is an error.
bool ParseLiteral(const ScriptArgs& a, std::size_t i, const char* what, Literal& out, std::string& error) {
  if (i >= a.size()) return error = std::string("missing ") + what, false;
  const ScriptToken& t = a[i];
  if (t.quoted) return out = t.text, true;
  if (t.text == "true" || t.text == "false") return out = (t.text == "true"), true;
  long long n = 0;
  // The two number attempts write their complaints here, so a failed whole-number attempt leaves
  // no message behind when the decimal one succeeds.
  std::string ignored;
  if (a.Int(i, what, n, ignored)) return out = n, true;
  double d = 0;
  if (a.Number(i, what, d, ignored)) return out = d, true;
  error = std::string(what) + " must be a whole number, a decimal, true/false or a \"quoted text\", not " + t.text;
  return false;
}

// Used in messages. Text is shown in quotes, so the number 3 and the text "3" can be told apart.
std::string LiteralText(const Literal& v) {
  if (auto* b = std::get_if<bool>(&v)) return *b ? "true" : "false";
  if (auto* n = std::get_if<long long>(&v)) return std::to_string(*n);
  if (auto* d = std::get_if<double>(&v)) return FormatFloat(*d);
  return JsonQuote(std::get<std::string>(v));
}

bool IsNumber(const Literal& v) { return std::holds_alternative<long long>(v) || std::holds_alternative<double>(v); }
// Throws std::bad_variant_access for a bool or a text, so callers check IsNumber first. Whole
// numbers beyond 2^53 lose precision: 9007199254740993 becomes 9007199254740992.
double AsDouble(const Literal& v) {
  if (auto* n = std::get_if<long long>(&v)) return static_cast<double>(*n);
  return std::get<double>(v);
}

// Converts a literal to the type of a shared-state field; false when it does not fit.
bool ToFieldValue(const SharedState::Value& field, const Literal& v, SharedState::Value& out) {
  // The field is visited for its type alone; its present value plays no part.
  return std::visit(
      [&](const auto& f) -> bool {
        using T = std::decay_t<decltype(f)>;
        if constexpr (std::is_same_v<T, bool>) {
          // Numbers do not stand in for true or false: 1 is refused for a bool field.
          if (!std::holds_alternative<bool>(v)) return false;
          out = std::get<bool>(v);
        } else if constexpr (std::is_same_v<T, int>) {
          auto* n = std::get_if<long long>(&v);
          // The range is checked before the cast, so 2147483648 is refused and does not wrap. A
          // decimal literal is refused as well, since it is held as a double.
          if (!n || *n < INT_MIN || *n > INT_MAX) return false;
          out = static_cast<int>(*n);
        } else if constexpr (std::is_same_v<T, std::string>) {
          if (!std::holds_alternative<std::string>(v)) return false;
          out = std::get<std::string>(v);
        } else {
          // Floating-point fields take whole literals too, so 3 is stored as 3.0.
          if (!IsNumber(v)) return false;
          out = static_cast<T>(AsDouble(v));
        }
        return true;
      },
      field);
}

const char* TypeName(const SharedState::Value& v) {
  // The cases follow the order of the alternatives in SharedState::Value. Reordering that variant
  // without changing this switch would put wrong type names in the messages.
  switch (v.index()) {
    case 0: return "true/false";
    case 1: return "a whole number";
    case 2:
    case 3: return "a number";
    default: return "a \"quoted text\"";
  }
}

// Compares a field with what the script expects. False with `error` set when
// the two cannot be compared that way.
bool CompareField(const SharedState::Value& field, ScriptOp op, const Literal& want, bool& held, std::string& error) {
  // Two answers come back: the return value says whether the comparison makes sense, and `held`
  // says how it came out. `held` is written just when the function returns true.
  const bool equality = op == ScriptOp::Eq || op == ScriptOp::Ne;
  return std::visit(
      [&](const auto& f) -> bool {
        using T = std::decay_t<decltype(f)>;
        if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
          auto* w = std::get_if<T>(&want);
          if (!w)
            return error = std::string("the field holds ") + TypeName(field) + ", not " + LiteralText(want), false;
          if (!equality) return error = "only == and != compare " + std::string(TypeName(field)), false;
          held = Compare(f, op, *w);
        } else {
          // Looser than ToFieldValue: an int field may be compared with a decimal, so a field
          // holding 3 passes "> 2.5".
          if (!IsNumber(want)) return error = std::string("the field holds a number, not ") + LiteralText(want), false;
          // A float field is compared with the expected value as a float, so "0.1"
          // matches 0.1f; whole numbers and doubles compare as doubles.
          using C = std::conditional_t<std::is_same_v<T, float>, float, double>;
          held = Compare(static_cast<C>(f), op, static_cast<C>(AsDouble(want)));
        }
        return true;
      },
      field);
}

std::string StateText(std::string_view name) {
  SharedState::Value v;
  // The typed value is fetched first because the plain text alone does not tell whether it came
  // from a text field and needs quotes.
  if (!SharedState::GetValue(name, v)) return "nothing";
  std::string text;
  SharedState::Get(name, text);
  return std::holds_alternative<std::string>(v) ? JsonQuote(text) : text;
}

// Describes what was on screen for the message of a text check. At most 12 texts are listed: with
// 15 drawn, the first 12 appear, followed by "... 3 more".
std::string TextsDrawn() {
  auto texts = LastDrawRecord().Texts();
  if (texts.empty()) return "no text drawn";
  std::string out;
  const std::size_t shown = std::min<std::size_t>(texts.size(), 12);
  for (std::size_t i = 0; i < shown; ++i) out += (i ? ", " : "") + JsonQuote(texts[i]);
  if (texts.size() > shown) out += ", ... " + std::to_string(texts.size() - shown) + " more";
  return out;
}

// Several objects may share a name, so all matches are returned. There is no filter on activity,
// because "expect inactive" has to find inactive objects.
std::vector<GameObject*> ObjectsNamed(std::string_view name) {
  std::vector<GameObject*> out;
  for (GameObject* go : Engine::Instance().scene().objects())
    if (go->name == name) out.push_back(go);
  return out;
}

// --- parsers ---

ScriptAction ParsePrefSet(const ScriptArgs& a, std::string& e) {
  std::string key;
  long long v = 0;
  // The checks stop at the first failure, which leaves its message in e. An empty action is how a
  // parser reports that the line is wrong; the other parsers here follow the same pattern.
  if (!a.Word(0, "KEY", key, e) || !a.Int(1, "VALUE", v, e) || !a.AtMost(2, e)) return {};
  // Refused while the script is read, so the cast inside the action cannot change the value.
  if (v < INT_MIN || v > INT_MAX) return e = "VALUE does not fit a 32-bit integer", ScriptAction{};
  return Once([key, v](ScriptContext&) { Prefs::SetInt(key, static_cast<int>(v)); });
}

ScriptAction ParseExpectPref(const ScriptArgs& a, std::string& e) {
  std::string key, opText;
  long long v = 0;
  if (!a.Word(0, "KEY", key, e) || !a.Word(1, "OP", opText, e)) return {};
  // The operator is checked before VALUE is parsed, so a line with both wrong reports the
  // operator.
  auto op = ParseScriptOp(opText);
  if (!op) return e = "OP must be one of == != < <= > >=, not " + opText, ScriptAction{};
  if (!a.Int(2, "VALUE", v, e) || !a.AtMost(3, e)) return {};
  return Once([key, op = *op, v](ScriptContext& c) {
    // Widened to long long to match VALUE, which has no 32-bit limit here: "< 3000000000" is a
    // valid check that any 32-bit value passes.
    const long long got = Prefs::GetInt(key);
    c.Expect(Compare(got, op, v), std::to_string(got));
  });
}

ScriptAction ParseStateSet(const ScriptArgs& a, std::string& e) {
  std::string name;
  Literal value;
  if (!a.Word(0, "NAME", name, e) || !ParseLiteral(a, 1, "VALUE", value, e) || !a.AtMost(2, e)) return {};
  return Once([name, value](ScriptContext& c) {
    SharedState::Value field, converted;
    // The name and the fit are checked when the command runs, since the field's type comes from
    // the shared state. A misspelt name is therefore not noticed while the script is read.
    if (!SharedState::GetValue(name, field)) return c.Error("unknown state name " + name);
    if (!ToFieldValue(field, value, converted))
      return c.Error(name + " holds " + TypeName(field) + "; " + LiteralText(value) + " does not fit");
    std::string why;
    // The store may still refuse a value of the right type; its own reason is then reported.
    if (!SharedState::SetValue(name, converted, &why)) c.Error(why);
  });
}

// Every class-level field back to its value at start-up, every reset action
// run: the next mission starts from the state a fresh process has (the menu
// that leads to a level sets only what that level needs). Meant for a quiet
// scene such as a menu, before the next mission's own lines.
ScriptAction ParseStateReset(const ScriptArgs& a, std::string& e) {
  if (!a.AtMost(0, e)) return {};
  return Once([](ScriptContext&) { SharedState::ResetAll(); });
}

ScriptAction ParseExpectState(const ScriptArgs& a, std::string& e) {
  std::string name, opText;
  Literal want;
  if (!a.Word(0, "NAME", name, e) || !a.Word(1, "OP", opText, e)) return {};
  auto op = ParseScriptOp(opText);
  if (!op) return e = "OP must be one of == != < <= > >=, not " + opText, ScriptAction{};
  if (!ParseLiteral(a, 2, "VALUE", want, e) || !a.AtMost(3, e)) return {};
  return Once([name, op = *op, want](ScriptContext& c) {
    SharedState::Value field;
    if (!SharedState::GetValue(name, field)) return c.Error("unknown state name " + name);
    bool held = false;
    std::string why;
    // A comparison that makes no sense, such as a text field with <, is an error and not a failed
    // expectation. Just a proper comparison reaches Expect.
    if (!CompareField(field, op, want, held, why)) return c.Error(name + ": " + why);
    c.Expect(held, StateText(name));
  });
}

ScriptAction ParseScene(const ScriptArgs& a, std::string& e) {
  std::string name;
  if (!a.Word(0, "NAME", name, e) || !a.AtMost(1, e)) return {};
  // The load happens at the end of the first frame; the second lets the new
  // scene start, update and draw once before the next command looks at it.
  return [name](ScriptContext& c, int call) {
    // The load is asked for once, on call 0. An unknown name ends the action at once, so no frame
    // is spent on it.
    if (call == 0) {
      if (!SceneManager::Lookup(name)) {
        std::string known;
        for (auto& s : SceneManager::BuildList()) known += " " + s.name;
        c.Error("unknown scene " + name + " (scenes:" + known + ")");
        return StepResult::Done;
      }
      SceneManager::LoadScene(name);
    }
    // Calls 0 and 1 each let a frame pass and call 2 finishes, which makes two frames.
    return call < 2 ? StepResult::NextFrame : StepResult::Done;
  };
}

ScriptAction FramesAction(long long n) {
  // With n = 3, calls 0, 1 and 2 each let a frame pass and call 3 finishes. With n = 0 the first
  // call finishes and no frame passes.
  return [n](ScriptContext&, int call) { return call < n ? StepResult::NextFrame : StepResult::Done; };
}

ScriptAction ParseFrames(const ScriptArgs& a, std::string& e) {
  long long n = 0;
  if (!a.Int(0, "N", n, e) || !a.AtMost(1, e)) return {};
  if (n < 0) return e = "N must not be negative", ScriptAction{};
  if (n > kMostScriptFrames) return e = "N must be at most " + std::to_string(kMostScriptFrames), ScriptAction{};
  return FramesAction(n);
}

// The random numbers start again from SEED, as `--seed` starts them: a round
// of a long run that begins with it plays as the first round did.
ScriptAction ParseSeed(const ScriptArgs& a, std::string& e) {
  long long seed = 0;
  if (!a.Int(0, "SEED", seed, e) || !a.AtMost(1, e)) return {};
  if (seed < 0 || seed > 4294967295LL) return e = "SEED must be from 0 to 4294967295", ScriptAction{};
  return Once([seed](ScriptContext&) { Random::InitState(static_cast<std::uint32_t>(seed)); });
}

// Frames until game time passes a whole second (none when it is at one). The
// mission clock counts whole seconds of game time, so a mission started at
// another point of a second shows its first second short: a long run's rounds
// start each mission here, on the beat the first round started on.
ScriptAction ParseAlignSecond(const ScriptArgs& a, std::string& e) {
  if (!a.AtMost(0, e)) return {};
  auto from = std::make_shared<double>(0);
  return [from](ScriptContext&, int call) {
    const double now = Time::time;
    if (call == 0) {
      *from = std::floor(now);
      return now - *from < 1e-9 ? StepResult::Done : StepResult::NextFrame;
    }
    return std::floor(now) > *from ? StepResult::Done : StepResult::NextFrame;
  };
}

ScriptAction ParseSeconds(const ScriptArgs& a, std::string& e) {
  double s = 0;
  if (!a.Seconds(0, "S", s, e) || !a.AtMost(1, e)) return {};
  // Unlike hold and drag, there is no minimum of one frame here.
  return FramesAction(ScriptFramesFor(s));
}

// Reads two arguments, at i and i + 1, and writes p just when both are numbers.
bool ParsePoint(const ScriptArgs& a, std::size_t i, const char* xName, const char* yName, Vector2& p, std::string& e) {
  double x = 0, y = 0;
  if (!a.Number(i, xName, x, e) || !a.Number(i + 1, yName, y, e)) return false;
  p = {static_cast<float>(x), static_cast<float>(y)};
  return true;
}

bool ParseDuration(const ScriptArgs& a, std::size_t i, int& frames, std::string& e) {
  double s = 0;
  if (!a.Seconds(i, "S", s, e)) return false;
  // At least one frame, because a hold of 0 frames would put press and lift on the same call:
  // TouchAction handles call 0 as the press, and the finger would stay down.
  frames = std::max(1, ScriptFramesFor(s));
  return true;
}

// A touch from `from` to `to`: down in the first frame, moved along a straight
// line over `moveFrames` frames (or held still for `holdFrames`), up in the last.
ScriptAction TouchAction(Vector2 from, Vector2 to, int holdFrames, int moveFrames) {
  // The id is chosen on call 0 and needed on later calls. Keeping it behind a shared pointer lets
  // the lambda write it and lets copies of the action see the same finger.
  auto finger = std::make_shared<long long>(0);
  return [=](ScriptContext& c, int call) {
    InputModule* in = InputOrError(c);
    if (!in) return StepResult::Done;
    // A tap has last = 1: down on call 0, up on call 1, done on call 2. A drag over 4 frames has
    // last = 1 + 4 = 5: it moves on calls 1 to 4, lifts on call 5 and is done on call 6. The
    // callers pass a holdFrames of at least 1, so the lifting call comes after the last move.
    const int last = holdFrames + moveFrames;  // the call that lifts the finger
    if (call == 0) {
      *finger = c.NextFingerId();
      in->TouchDown(*finger, from.x, from.y);
    } else if (call <= moveFrames) {
      // The cast keeps this from being an integer division: over 4 frames the fractions are 0.25,
      // 0.5, 0.75 and 1, so the finger reaches the target before it lifts.
      const Vector2 p = from + (to - from) * (static_cast<float>(call) / moveFrames);
      in->TouchMove(*finger, p.x, p.y);
    } else if (call == last) {
      in->TouchUp(*finger, to.x, to.y);
    } else if (call > last) {
      // A hold of 30 frames matches no branch on calls 1 to 29; those calls just let a frame pass
      // with the finger down.
      return StepResult::Done;
    }
    return StepResult::NextFrame;
  };
}

ScriptAction ParseTap(const ScriptArgs& a, std::string& e) {
  Vector2 p;
  if (!ParsePoint(a, 0, "X", "Y", p, e) || !a.AtMost(2, e)) return {};
  return TouchAction(p, p, 1, 0);
}

ScriptAction ParseHold(const ScriptArgs& a, std::string& e) {
  Vector2 p;
  int frames = 0;
  if (!ParsePoint(a, 0, "X", "Y", p, e) || !ParseDuration(a, 2, frames, e) || !a.AtMost(3, e)) return {};
  return TouchAction(p, p, frames, 0);
}

ScriptAction ParseDrag(const ScriptArgs& a, std::string& e) {
  Vector2 p1, p2;
  int frames = 0;
  if (!ParsePoint(a, 0, "X1", "Y1", p1, e) || !ParsePoint(a, 2, "X2", "Y2", p2, e) || !ParseDuration(a, 4, frames, e) ||
      !a.AtMost(5, e))
    return {};
  return TouchAction(p1, p2, 1, frames);
}

ScriptAction ParseKey(const ScriptArgs& a, std::string& e) {
  if (a.size() == 0) return e = "missing NAME", ScriptAction{};
  // "key left shift" and "key \"left shift\"" name the same key.
  std::string name;
  // All arguments go into the name, so there is no check for extra ones; a stray word makes the
  // name unknown and is reported that way.
  for (std::size_t i = 0; i < a.size(); ++i) name += (i ? " " : "") + a[i].text;
  const int code = KeyCodeFromName(name);
  if (code == KeyCode::None) return e = "unknown key \"" + name + "\"", ScriptAction{};
  return [code](ScriptContext& c, int call) {
    InputModule* in = InputOrError(c);
    if (!in) return StepResult::Done;
    if (call == 0) in->KeyDown(code);
    // The release comes one call after the press, so a frame runs with the key down; another runs
    // after the release before the script goes on.
    if (call == 1) in->KeyUp(code);
    return call < 2 ? StepResult::NextFrame : StepResult::Done;
  };
}

// The gamepad, as the SDL source would feed it:
//   pad connect | pad disconnect
//   pad NAME              press and release a button (down one frame, up the next)
//   pad hold NAME S       hold a button S seconds
//   pad axis NAME VALUE   move a stick (-1..1) or a trigger (0..1); it stays there
// A button or axis command plugs a pad in first when none is.
ScriptAction ParsePad(const ScriptArgs& a, std::string& e) {
  std::string verb;
  if (!a.Word(0, "connect, disconnect, hold, axis or a button", verb, e)) return {};
  // Asked when the command runs, not when it is read, so a pad that an earlier line disconnected
  // is plugged in again.
  auto connectFirst = [](InputModule& in) {
    if (!Input::gamepadConnected()) in.GamepadConnected(true);
  };
  if (verb == "connect" || verb == "disconnect") {
    if (!a.AtMost(1, e)) return {};
    const bool on = verb == "connect";
    return [on](ScriptContext& c, int call) {
      InputModule* in = InputOrError(c);
      if (in && call == 0) in->GamepadConnected(on);
      // One frame passes, so the next command meets a game that has run with the change.
      return call < 1 ? StepResult::NextFrame : StepResult::Done;
    };
  }
  if (verb == "axis") {
    std::string name;
    double value = 0;
    if (!a.Word(1, "AXIS", name, e) || !a.Number(2, "VALUE", value, e) || !a.AtMost(3, e)) return {};
    // Names are looked up while the script is read, so a misspelt axis stops the line before
    // anything runs.
    const auto axis = GamepadAxisFromName(name);
    if (!axis) return e = "unknown gamepad axis \"" + name + "\"", ScriptAction{};
    return [axis = *axis, value, connectFirst](ScriptContext& c, int call) {
      InputModule* in = InputOrError(c);
      if (!in) return StepResult::Done;
      if (call == 0) {
        connectFirst(*in);
        // Nothing here moves the axis back; a script centres a stick with a second command that
        // sets it to 0.
        in->GamepadAxisMoved(axis, static_cast<float>(value));
      }
      return call < 1 ? StepResult::NextFrame : StepResult::Done;
    };
  }
  // Without "hold" the first word is itself the button name. With "hold" it is replaced by the
  // second word.
  std::string name = verb;
  double seconds = 0;
  const bool hold = verb == "hold";
  if (hold) {
    if (!a.Word(1, "BUTTON", name, e) || !a.Seconds(2, "S", seconds, e) || !a.AtMost(3, e)) return {};
  } else if (!a.AtMost(1, e)) {
    return {};
  }
  const auto button = GamepadButtonFromName(name);
  if (!button) return e = "unknown gamepad button \"" + name + "\"", ScriptAction{};
  // The release is at least one call after the press, so even a very short hold is seen as down
  // for a frame.
  const int upAt = hold ? std::max(1, ScriptFramesFor(seconds)) : 1;
  return [b = *button, upAt, connectFirst](ScriptContext& c, int call) {
    InputModule* in = InputOrError(c);
    if (!in) return StepResult::Done;
    if (call == 0) {
      connectFirst(*in);
      in->GamepadButtonDown(b);
    }
    if (call == upAt) in->GamepadButtonUp(b);
    // A hold of 30 frames presses on call 0, releases on call 30 and finishes on call 31. A plain
    // press uses calls 0, 1 and 2.
    return call <= upAt ? StepResult::NextFrame : StepResult::Done;
  };
}

// focus lost | focus gained: the window loses or gets the keyboard focus, as
// the windowed runner reports it (losing it lets go of every key and touch).
ScriptAction ParseFocus(const ScriptArgs& a, std::string& e) {
  std::string what;
  if (!a.Word(0, "lost or gained", what, e) || !a.AtMost(1, e)) return {};
  if (what != "lost" && what != "gained") return e = "focus is lost or gained, not " + what, ScriptAction{};
  const bool focused = what == "gained";
  return [focused](ScriptContext& c, int call) {
    if (call > 0) return StepResult::Done;
    InputModule* in = InputOrError(c);
    if (!in) return StepResult::Done;
    // Keys and touches are let go before the application hears of the lost focus, so they are no
    // longer held when that change is made.
    if (!focused) in->ReleaseAll();
    Application::SetFocused(focused);
    return StepResult::NextFrame;
  };
}

ScriptAction ParseExpectScene(const ScriptArgs& a, std::string& e) {
  std::string name;
  if (!a.Word(0, "NAME", name, e) || !a.AtMost(1, e)) return {};
  return Once([name](ScriptContext& c) {
    const std::string got = SceneManager::GetActiveScene().name;
    c.Expect(got == name, got);
  });
}

// Builds the parser for both "expect text" and "expect no text"; `present` says which answer
// counts as success. The check reads the last draw record, so it sees the latest recorded drawing
// and not changes made since.
ScriptParser ExpectText(bool present) {
  return [present](const ScriptArgs& a, std::string& e) -> ScriptAction {
    std::string text;
    if (!a.Quoted(0, "TEXT", text, e) || !a.AtMost(1, e)) return {};
    return Once(
        [text, present](ScriptContext& c) { c.Expect(LastDrawRecord().HasText(text) == present, TextsDrawn()); });
  };
}

ScriptParser ExpectDrawn(bool present) {
  return [present](const ScriptArgs& a, std::string& e) -> ScriptAction {
    std::string name;
    if (!a.Word(0, "NAME", name, e) || !a.AtMost(1, e)) return {};
    return Once([name, present](ScriptContext& c) {
      // The lookup gives null when nothing of that name was drawn, and the result is compared with
      // the wanted one, so one body serves both commands.
      const bool drawn = LastDrawRecord().FindNamed(name) != nullptr;
      c.Expect(drawn == present, drawn ? "drawn" : "not drawn");
    });
  };
}

// expect focused NAME: the keys' and pads' focus is shown on the button (a
// style name) or button picture (its object's or texture's name) named so.
ScriptAction ParseExpectFocused(const ScriptArgs& a, std::string& e) {
  std::string name;
  if (!a.Word(0, "NAME", name, e) || !a.AtMost(1, e)) return {};
  return Once([name](ScriptContext& c) {
    std::string got = "nothing focused";
    // A matching focused item anywhere in the record is enough. Otherwise the message names the
    // last focused item found, by its style name or, when that is empty, by its texture name.
    for (const DrawItem& item : LastDrawRecord().items) {
      if (!item.focused) continue;
      if (item.styleName == name || item.textureName == name) return c.Expect(true, name);
      got = item.styleName.empty() ? item.textureName : item.styleName;
    }
    c.Expect(false, got);
  });
}

ScriptParser ExpectActive(bool active) {
  return [active](const ScriptArgs& a, std::string& e) -> ScriptAction {
    std::string name;
    if (!a.Word(0, "NAME", name, e) || !a.AtMost(1, e)) return {};
    return Once([name, active](ScriptContext& c) {
      auto objects = ObjectsNamed(name);
      // A missing object fails both forms, so "expect inactive" cannot pass because of a misspelt
      // name or an object that is gone.
      if (objects.empty()) return c.Expect(false, "no object named " + name);
      // One active object is enough. With two objects of the same name and one of them active,
      // "expect active" holds and "expect inactive" fails; the latter needs all of them inactive.
      const bool any =
          std::any_of(objects.begin(), objects.end(), [](GameObject* g) { return g->activeInHierarchy(); });
      c.Expect(any == active, any ? "active" : "inactive");
    });
  };
}

ScriptAction ParseDump(const ScriptArgs& a, std::string& e) {
  if (!a.AtMost(0, e)) return {};
  return Once([](ScriptContext& c) {
    std::ostream& out = c.out();
    // Writes one line of JSON, for example {"prefs": {"a": 1, "b": 2}, "state": ...}. The state
    // part is inserted as it comes, so DumpJson has to return a complete JSON value.
    out << "{\"prefs\": {";
    bool first = true;
    for (auto& [key, value] : Prefs::All()) {
      out << (first ? "" : ", ") << JsonQuote(key) << ": " << value;
      first = false;
    }
    out << "}, \"state\": " << SharedState::DumpJson() << "}\n";
  });
}

}  // namespace

void RegisterBuiltinScriptCommands(Table& t) {
  Add(t, "pref set", "pref set KEY VALUE", ParsePrefSet);
  Add(t, "expect pref", "expect pref KEY OP VALUE", ParseExpectPref);
  Add(t, "state set", "state set NAME VALUE", ParseStateSet);
  Add(t, "state reset", "state reset", ParseStateReset);
  Add(t, "expect state", "expect state NAME OP VALUE", ParseExpectState);
  Add(t, "scene", "scene NAME", ParseScene);
  Add(t, "frames", "frames N", ParseFrames);
  Add(t, "seconds", "seconds S", ParseSeconds);
  Add(t, "seed", "seed SEED", ParseSeed);
  Add(t, "align second", "align second", ParseAlignSecond);
  Add(t, "tap", "tap X Y", ParseTap);
  Add(t, "hold", "hold X Y S", ParseHold);
  Add(t, "drag", "drag X1 Y1 X2 Y2 S", ParseDrag);
  Add(t, "key", "key NAME", ParseKey);
  Add(t, "focus", "focus lost|gained", ParseFocus);
  Add(t, "pad", "pad connect|disconnect | pad BUTTON | pad hold BUTTON S | pad axis AXIS VALUE", ParsePad);
  Add(t, "expect scene", "expect scene NAME", ParseExpectScene);
  Add(t, "expect text", "expect text \"TEXT\"", ExpectText(true));
  Add(t, "expect no text", "expect no text \"TEXT\"", ExpectText(false));
  Add(t, "expect drawn", "expect drawn TEXTURE_OR_STYLE_NAME", ExpectDrawn(true));
  Add(t, "expect not drawn", "expect not drawn TEXTURE_OR_STYLE_NAME", ExpectDrawn(false));
  Add(t, "expect focused", "expect focused NAME", ParseExpectFocused);
  Add(t, "expect active", "expect active NAME", ExpectActive(true));
  Add(t, "expect inactive", "expect inactive NAME", ExpectActive(false));
  Add(t, "dump", "dump", ParseDump);
}

}  // namespace platform
