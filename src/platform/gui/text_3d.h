#pragma once
// Text standing in the world (a "$30+" over a fallen creature). The renderer
// draws every active one facing along its transform's forward axis, centred
// on its position as `alignment` says; its glyphs come from RenderTextTexture.
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/gui/gui_style.h"

namespace platform {

class Text3D : public Behaviour {
 public:
  ~Text3D() override;

  std::string text;
  // World units per em of text; the transform's scale multiplies it.
  float characterSize = 0.1f;
  // Em size in pixels the glyphs are rasterised at (sharpness, not size).
  int fontSize = 48;
  Color color = Color::white();
  bool bold = false;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  // A dark edge round every glyph, this share of an em wide; 0 for none. The
  // text's colour tints the glyphs, not the edge, and fades both.
  float outline = 0;

  // Renderer side: every awake 3D text of active objects, enabled, in creation order.
  static std::vector<Text3D*> Active();

 protected:
  void EngineAwake() override;
  void EngineDestroy() override;

 private:
  bool listed_ = false;
};

}  // namespace platform
