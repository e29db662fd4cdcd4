#include "platform/core/shared_state.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>

namespace platform {
namespace {

// When readOnly is set it decides the entry's kind, and `field` is then a null pointer that must
// not be followed.
struct Entry {
  std::variant<bool*, int*, float*, double*, std::string*> field;
  std::function<std::string()> readOnly;
  SharedState::Value initial;  // what the field held when first registered
};

// The transparent comparator lets find take a string_view without building a string. The map also
// keeps names sorted, which fixes the order of Names and DumpJson.
std::map<std::string, Entry, std::less<>>& Registry() {
  static std::map<std::string, Entry, std::less<>> registry;
  return registry;
}

std::vector<std::function<void()>>& ResetActions() {
  static std::vector<std::function<void()>> actions;
  return actions;
}

template <class T>
void Add(std::string name, T* field) {
  auto& registry = Registry();
  auto it = registry.find(name);
  // Registering the same field again (each test installs the game) keeps the
  // value it started the process with, which is what a reset goes back to.
  if (it != registry.end() && it->second.field == decltype(Entry::field)(field)) return;
  // Reached for a new name, or for a known one that now points to another variable. The entry is
  // replaced, and the variable's present value becomes its reset value.
  registry[std::move(name)] = Entry{field, {}, *field};
}

// Leaves `out` alone on failure, which is why Set can hand it the registered field directly.
bool ParseBool(std::string_view t, bool& out) {
  if (t == "true" || t == "1") return out = true, true;
  if (t == "false" || t == "0") return out = false, true;
  return false;
}

template <class T>
bool ParseNumber(std::string_view t, T& out) {
  if (t.empty()) return false;
  if (t.front() == '+') t.remove_prefix(1);
  auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), out);
  // Text left over is a failure, so "1.5" does not fit an int, and neither does a value out of
  // range.
  return ec == std::errc() && p == t.data() + t.size();
}

}  // namespace

std::string FormatFloat(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  // Seven significant digits, trailing zeros dropped: what a float prints as.
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.7g", value);
  std::string s = buf;
  // A number with an exponent is left as it is: 1.5e+10 must not lose the last 0 of its exponent.
  if (s.find('e') == std::string::npos && s.find('.') != std::string::npos) {
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
  }
  // Negative zero, and only that, prints as "-0" here.
  if (s == "-0") s = "0";
  return s;
}

std::string JsonQuote(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      case '\r': out += "\\r"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

void SharedState::Register(std::string name, bool* f) { Add(std::move(name), f); }
void SharedState::Register(std::string name, int* f) { Add(std::move(name), f); }
void SharedState::Register(std::string name, float* f) { Add(std::move(name), f); }
void SharedState::Register(std::string name, double* f) { Add(std::move(name), f); }
void SharedState::Register(std::string name, std::string* f) { Add(std::move(name), f); }
void SharedState::RegisterReadOnly(std::string name, std::function<std::string()> read) {
  // Replaces whatever the name stood for before. The null int pointer only fills the variant.
  Registry()[std::move(name)] = Entry{static_cast<int*>(nullptr), std::move(read), {}};
}

namespace {
std::vector<std::string>& ResetActionNames() {
  static std::vector<std::string> names;
  return names;
}
}  // namespace

void SharedState::RegisterReset(std::string name, std::function<void()> reset) {
  std::vector<std::string>& names = ResetActionNames();
  if (std::find(names.begin(), names.end(), name) != names.end()) return;
  names.push_back(std::move(name));
  ResetActions().push_back(std::move(reset));
}

std::vector<std::string> SharedState::ResetNames() { return ResetActionNames(); }

void SharedState::ResetAll() {
  for (auto& named : Registry()) {
    auto& e = named.second;  // not a structured binding: clang 14 cannot capture one
    if (e.readOnly) continue;
    // The get cannot miss, because Add stored `initial` from a field of the same type.
    std::visit(
        [&](auto* p) {
          using T = std::remove_pointer_t<decltype(p)>;
          *p = std::get<T>(e.initial);
        },
        e.field);
  }
  // Run after all the fields are back at their initial values, in the order they were registered.
  for (auto& reset : ResetActions()) reset();
}

bool SharedState::Has(std::string_view name) { return Registry().find(name) != Registry().end(); }

bool SharedState::GetValue(std::string_view name, Value& out) {
  auto it = Registry().find(name);
  if (it == Registry().end()) return false;
  if (it->second.readOnly) {
    // The function's text is returned as a string value, whatever it describes.
    out = it->second.readOnly();
    return true;
  }
  // The value keeps the type of its field, which DumpJson relies on to decide about quotes.
  std::visit([&](auto* p) { out = *p; }, it->second.field);
  return true;
}

bool SharedState::Get(std::string_view name, std::string& out) {
  Value v;
  if (!GetValue(name, v)) return false;
  std::visit(
      [&](auto& x) {
        using T = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<T, bool>) out = x ? "true" : "false";
        else if constexpr (std::is_same_v<T, int>) out = std::to_string(x);
        else if constexpr (std::is_same_v<T, std::string>) out = x;
        else out = FormatFloat(x);
      },
      v);
  return true;
}

// Reads the text by the type of the field. On failure the field keeps its value and the reason
// goes to `error`, which may be null.
bool SharedState::Set(std::string_view name, std::string_view text, std::string* error) {
  auto it = Registry().find(name);
  auto fail = [&](std::string why) {
    if (error) *error = std::move(why);
    return false;
  };
  if (it == Registry().end()) return fail("unknown state name " + std::string(name));
  if (it->second.readOnly) return fail(std::string(name) + " is read-only");
  bool ok = std::visit(
      [&](auto* p) {
        using T = std::remove_pointer_t<decltype(p)>;
        if constexpr (std::is_same_v<T, bool>) return ParseBool(text, *p);
        else if constexpr (std::is_same_v<T, std::string>) return *p = std::string(text), true;
        else {
          // Parsed into a local first, because "12a" yields 12 before the leftover letter is
          // noticed, and the field must not take that.
          T v{};
          if (!ParseNumber(text, v)) return false;
          *p = v;
          return true;
        }
      },
      it->second.field);
  if (!ok) return fail("\"" + std::string(text) + "\" does not fit " + std::string(name));
  return true;
}

// Converts between number types, but only where the field can stand for the value. A bool may go
// into a number field, where true becomes 1.
bool SharedState::SetValue(std::string_view name, const Value& value, std::string* error) {
  auto it = Registry().find(name);
  if (it == Registry().end() || it->second.readOnly) {
    if (error) *error = "unknown or read-only state name " + std::string(name);
    return false;
  }
  bool ok = std::visit(
      [&](auto* p) {
        using T = std::remove_pointer_t<decltype(p)>;
        return std::visit(
            [&](auto& v) {
              using V = std::decay_t<decltype(v)>;
              // True when exactly one side is a string: text and other types do not convert into
              // each other here.
              if constexpr (std::is_same_v<T, std::string> != std::is_same_v<V, std::string>) {
                return false;
              } else if constexpr (std::is_same_v<T, bool> && !std::is_same_v<V, bool>) {
                // A number is not accepted as a bool, though Set does take the texts "1" and "0".
                return false;
              } else if constexpr (std::is_same_v<T, int> && (std::is_same_v<V, float> || std::is_same_v<V, double>)) {
                // Only whole values fit an int: 3.0 is stored as 3, while 3.5 is refused. NaN is
                // refused too, since it never equals its own floor.
                if (v != std::floor(v)) return false;
                *p = static_cast<int>(v);
                return true;
              } else {
                *p = static_cast<T>(v);
                return true;
              }
            },
            value);
      },
      it->second.field);
  if (!ok && error) *error = "value does not fit " + std::string(name);
  return ok;
}

std::vector<std::string> SharedState::Names() {
  std::vector<std::string> out;
  for (auto& [n, e] : Registry()) out.push_back(n);
  return out;
}

// Asks for each entry twice, once typed and once as text, so a read-only function runs twice per
// dump.
std::string SharedState::DumpJson() {
  std::string out = "{";
  bool first = true;
  for (auto& [n, e] : Registry()) {
    Value v;
    GetValue(n, v);
    std::string text;
    Get(n, text);
    out += first ? "" : ", ";
    first = false;
    // The type decides about quotes, not the look of the text: an int 5 is written bare, a string
    // holding 5 in quotes.
    out += JsonQuote(n) + ": " + (std::holds_alternative<std::string>(v) ? JsonQuote(text) : text);
  }
  return out + "}";
}

}  // namespace platform
