/*
 * Translates key names to codes and back. A name is first reduced to one spelling, then resolved
 * as a single character, through a table of named keys, or by arithmetic on the F-key and keypad
 * ranges. The way back uses the same table and ranges, so a name it prints reads back as the same
 * code, except for the "key N" fallback.
 */
#include "platform/input/key_codes.h"

#include <array>
#include <cctype>
#include <utility>

namespace platform {
namespace {

// The view points at a string literal, so the table owns no memory and can be constexpr.
struct Named {
  std::string_view name;
  int code;
};

// The first name of each code is the one KeyCodeName prints; later ones are
// aliases (SDL's own names among them, lower-cased).
constexpr std::array kNames{
    Named{"escape", KeyCode::Escape},
    Named{"esc", KeyCode::Escape},
    Named{"back", KeyCode::Escape},  // the phone's back key arrives as escape
    Named{"space", KeyCode::Space},
    Named{"return", KeyCode::Return},
    Named{"enter", KeyCode::Return},
    Named{"backspace", KeyCode::Backspace},
    Named{"tab", KeyCode::Tab},
    Named{"pause", KeyCode::Pause},
    Named{"delete", KeyCode::Delete},
    Named{"insert", KeyCode::Insert},
    Named{"home", KeyCode::Home},
    Named{"end", KeyCode::End},
    Named{"page up", KeyCode::PageUp},
    Named{"pageup", KeyCode::PageUp},
    Named{"page down", KeyCode::PageDown},
    Named{"pagedown", KeyCode::PageDown},
    Named{"up", KeyCode::UpArrow},
    Named{"down", KeyCode::DownArrow},
    Named{"left", KeyCode::LeftArrow},
    Named{"right", KeyCode::RightArrow},
    Named{"left shift", KeyCode::LeftShift},
    Named{"right shift", KeyCode::RightShift},
    Named{"left ctrl", KeyCode::LeftControl},
    Named{"right ctrl", KeyCode::RightControl},
    Named{"left control", KeyCode::LeftControl},
    Named{"right control", KeyCode::RightControl},
    Named{"left alt", KeyCode::LeftAlt},
    Named{"right alt", KeyCode::RightAlt},
    Named{"menu", KeyCode::Menu},
    Named{"keypad enter", KeyCode::KeypadEnter},
    Named{"quote", KeyCode::Quote},
    Named{"comma", KeyCode::Comma},
    Named{"minus", KeyCode::Minus},
    Named{"period", KeyCode::Period},
    Named{"slash", KeyCode::Slash},
    Named{"semicolon", KeyCode::Semicolon},
    Named{"equals", KeyCode::Equals},
    Named{"left bracket", KeyCode::LeftBracket},
    Named{"backslash", KeyCode::Backslash},
    Named{"right bracket", KeyCode::RightBracket},
    Named{"backquote", KeyCode::BackQuote},
};

// Lower-cases the name and folds runs of spaces, underscores and hyphens into one space, dropping
// them at both ends: " Left__Shift " becomes "left shift".
std::string Normalise(std::string_view name) {
  // A lone "-" is the minus key, not a separator.
  if (name == "-") return "-";
  std::string out;
  bool space = false;
  for (char c : name) {
    if (c == ' ' || c == '_' || c == '-') {
      // The separator is only remembered here and written before the next ordinary character, so a
      // trailing one never reaches the output.
      space = !out.empty();
      continue;
    }
    if (space) out += ' ';
    space = false;
    // tolower is undefined for negative values, which a plain char may hold, hence the cast.
    out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return out;
}

// Accepts lowercase letters only, so KeyCodeFromName must normalise first. Space is left out and
// goes through the table, since its bare character would make an unreadable name.
bool IsPrintableKey(int c) {
  return (c >= KeyCode::Alpha0 && c <= KeyCode::Alpha0 + 9) || (c >= KeyCode::A && c <= KeyCode::Z) ||
         c == KeyCode::Quote || c == KeyCode::Comma || c == KeyCode::Minus || c == KeyCode::Period ||
         c == KeyCode::Slash || c == KeyCode::Semicolon || c == KeyCode::Equals || c == KeyCode::LeftBracket ||
         c == KeyCode::Backslash || c == KeyCode::RightBracket || c == KeyCode::BackQuote;
}

}  // namespace

int KeyCodeFromName(std::string_view raw) {
  const std::string name = Normalise(raw);
  // A name made only of separators, such as "_" or "--", ends up here as well.
  if (name.empty()) return KeyCode::None;
  // One character: a letter, digit or punctuation key is its own lowercase code.
  if (name.size() == 1) {
    int c = static_cast<unsigned char>(name[0]);
    // One-character names are settled here either way, so "f" is the letter key and never reaches
    // the F-key parsing below.
    return IsPrintableKey(c) ? c : KeyCode::None;
  }
  for (const Named& n : kNames)
    if (n.name == name) return n.code;
  // "f1".."f12"
  if (name[0] == 'f' && name.size() <= 3) {
    int n = 0;
    for (std::size_t i = 1; i < name.size(); ++i) {
      if (!std::isdigit(static_cast<unsigned char>(name[i]))) return KeyCode::None;
      n = n * 10 + (name[i] - '0');
    }
    // "f12" gives n = 12 and 282 + 12 - 1 = 293, which is F12; "f0" and "f13" give None. The
    // length limit above keeps n at 99 or less.
    return n >= 1 && n <= 12 ? KeyCode::F1 + n - 1 : KeyCode::None;
  }
  // "keypad 0".."keypad 9"
  if (name.size() == 8 && name.starts_with("keypad ") && std::isdigit(static_cast<unsigned char>(name[7])))
    return KeyCode::Keypad0 + (name[7] - '0');
  return KeyCode::None;
}

std::string KeyCodeName(int code) {
  // Tested before the table, so the minus key prints as "-" and not as "minus".
  if (IsPrintableKey(code)) return std::string(1, static_cast<char>(code));
  // The first match wins, so table order decides the printed name: moving "enter" above "return"
  // would change it.
  for (const Named& n : kNames)
    if (n.code == code) return std::string(n.name);
  // Code 284 gives 284 - 282 + 1, so "f3".
  if (code >= KeyCode::F1 && code <= KeyCode::F12) return "f" + std::to_string(code - KeyCode::F1 + 1);
  if (code >= KeyCode::Keypad0 && code <= KeyCode::Keypad0 + 9)
    return "keypad " + std::to_string(code - KeyCode::Keypad0);
  return "key " + std::to_string(code);
}

}  // namespace platform
