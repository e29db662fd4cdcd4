#pragma once
// Key codes as the game counts them: printable keys are their lowercase ASCII
// code (escape 27, space 32, 'f' 102), the rest follow the classic 8-bit-plus
// numbering (arrows 273..276, F1 282 ...). Mouse buttons are not keys here; they
// have their own queries in Input.
#include <string>
#include <string_view>

namespace platform {

namespace KeyCode {
inline constexpr int None = 0;
inline constexpr int Backspace = 8;
inline constexpr int Tab = 9;
inline constexpr int Return = 13;
inline constexpr int Pause = 19;
inline constexpr int Escape = 27;
inline constexpr int Space = 32;
inline constexpr int Quote = 39;
inline constexpr int Comma = 44;
inline constexpr int Minus = 45;
inline constexpr int Period = 46;
inline constexpr int Slash = 47;
inline constexpr int Alpha0 = 48;  // '0'; Alpha1..Alpha9 follow
inline constexpr int Semicolon = 59;
inline constexpr int Equals = 61;
inline constexpr int LeftBracket = 91;
inline constexpr int Backslash = 92;
inline constexpr int RightBracket = 93;
inline constexpr int BackQuote = 96;
inline constexpr int A = 97;  // 'a'; B..Z follow
inline constexpr int D = 100;
inline constexpr int E = 101;
inline constexpr int F = 102;
inline constexpr int P = 112;
inline constexpr int Q = 113;
inline constexpr int S = 115;
inline constexpr int W = 119;
inline constexpr int Z = 122;
inline constexpr int Delete = 127;
inline constexpr int Keypad0 = 256;  // Keypad1..Keypad9 follow
inline constexpr int KeypadEnter = 271;
inline constexpr int UpArrow = 273;
inline constexpr int DownArrow = 274;
inline constexpr int RightArrow = 275;
inline constexpr int LeftArrow = 276;
inline constexpr int Insert = 277;
inline constexpr int Home = 278;
inline constexpr int End = 279;
inline constexpr int PageUp = 280;
inline constexpr int PageDown = 281;
inline constexpr int F1 = 282;  // F2..F12 follow
inline constexpr int F12 = 293;
inline constexpr int RightShift = 303;
inline constexpr int LeftShift = 304;
inline constexpr int RightControl = 305;
inline constexpr int LeftControl = 306;
inline constexpr int RightAlt = 307;
inline constexpr int LeftAlt = 308;
inline constexpr int Menu = 319;
// Codes run below this; the input state keeps one slot per code.
inline constexpr int Count = 512;
}  // namespace KeyCode

// A key by name, case-insensitive: "escape", "f", "space", "return" / "enter",
// "up", "left shift", "f1", "0"... Both the script names and the names SDL gives
// its keys ("Escape", "Left Shift", "Keypad 5", "Up") are understood.
// Returns KeyCode::None for a name it does not know.
int KeyCodeFromName(std::string_view name);
// The script name of a code ("escape", "f", "left shift"); "key N" for one without a name.
std::string KeyCodeName(int code);

}  // namespace platform
