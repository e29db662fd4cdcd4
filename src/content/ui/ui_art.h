#pragma once
// The UI art every screen uses, made with the painter in the game's look:
// button pictures with their word baked in (a button's caption is empty; its
// picture says "START"), panels, title banners and icon buttons, and the GUI
// styles that carry them. Pictures are made once per name, size and look and
// kept, so a screen that comes back reuses them.
#include <string>
#include <string_view>

#include "platform/gui/gui.h"
#include "content/ui/ui_icons.h"

namespace game {

enum class ButtonTone { Primary, Secondary, Danger, Locked };

// A button picture of w x h pixels in a state: shadow, rounded body with a
// gradient, a gloss band, an outline, and `caption` centred on it.
platform::TexturePtr MakeButtonPicture(const std::string& name, int w, int h, std::string_view caption,
                                       ButtonTone tone = ButtonTone::Primary,
                                       platform::ControlState state = platform::ControlState::Normal);
// A style whose normal, hover and active backgrounds are that button's three
// pictures (named NAME, NAME.hover, NAME.active). The style is named `name`.
platform::GUIStyle MakeButtonStyle(const std::string& name, int w, int h, std::string_view caption,
                                   ButtonTone tone = ButtonTone::Primary);
// The same with the button's body painted only inside `body` (pixels of the
// w x h picture) and the rest clear: a button whose pressed rect is fixed but
// whose look must keep clear of its neighbours.
platform::GUIStyle MakeButtonStyle(const std::string& name, int w, int h, std::string_view caption, ButtonTone tone,
                                   const platform::Rect& body);
// A round button with a short word or number on it (a level's place on a map).
platform::GUIStyle MakeRoundButtonStyle(const std::string& name, int size, std::string_view caption,
                                        ButtonTone tone = ButtonTone::Primary);
// A round or square button showing an icon instead of a word.
platform::GUIStyle MakeIconButtonStyle(const std::string& name, int size, Icon icon,
                                       ButtonTone tone = ButtonTone::Secondary);
// The same on a w x h pill (an arrow at a screen's side).
platform::GUIStyle MakeIconButtonStyle(const std::string& name, int w, int h, Icon icon,
                                       ButtonTone tone = ButtonTone::Secondary);

// A dark panel with a brass edge and a soft shadow.
platform::TexturePtr MakePanel(const std::string& name, int w, int h);
// A banner with a title word on it.
platform::TexturePtr MakeTitle(const std::string& name, std::string_view text, int w, int h);
// An icon on a clear ground, `size` pixels square, in `color`.
platform::TexturePtr MakeIconPicture(const std::string& name, Icon icon, int size, platform::Color color);

// A text style in the look: size (before the font scale), colour, alignment, weight.
platform::GUIStyle MakeTextStyle(const std::string& name, float size, platform::Color color,
                                 platform::TextAnchor alignment = platform::TextAnchor::MiddleLeft, bool bold = false,
                                 bool wordWrap = false);

// Drops every cached picture (tests; a change of look).
void ClearUiArtCache();

}  // namespace game
