#include "effects/radar_system.h"

#include <algorithm>
#include <cmath>

#include "platform/core/transform.h"
#include "platform/gui/gui.h"
#include "progress/game_settings.h"

namespace game {

using namespace platform;

void RadarSystem::Start() {
  Player = GameObject::FindWithTag("MainCamera");
  // Start overwrites the offset and size: a 1920 by 1080 screen gives an offset of 19.2 by 291.6
  // and a size of 288.
  PositionOffset = {static_cast<float>(Screen::width) * 0.01f, static_cast<float>(Screen::height) * 0.27f};
  Size = static_cast<float>(Screen::width) * 0.15f;
}

void RadarSystem::FixedUpdate() {
  if (!Player.get()) Player = gameObject();
  if (Scale <= 0) Scale = 1;
  const float W = static_cast<float>(Screen::width), H = static_cast<float>(Screen::height);
  const float halfW = std::floor(W / 2);
  switch (PositionAlignment) {
    // Here the offset is the whole position; the other alignments add it to their corner.
    case Alignment::None: inposition = PositionOffset; return;
    case Alignment::LeftTop: inposition = {0, 0}; break;
    case Alignment::RightTop: inposition = {W - Size, 0}; break;
    case Alignment::LeftBot: inposition = {0, H - Size}; break;
    case Alignment::RightBot: inposition = {W - Size, H - Size}; break;
    case Alignment::MiddleTop: inposition = {halfW - Size / 2, 0}; break;
    case Alignment::MiddleBot: inposition = {halfW - Size / 2, H - Size}; break;
  }
  inposition += PositionOffset;
}

Vector3 RadarSystem::PlayerPosition() const {
  const GameObject* p = Player.get();
  return p ? p->transform()->position() : transform()->position();
}

float RadarSystem::PlayerYaw() const {
  const GameObject* p = Player.get();
  return (p ? p->transform() : transform())->eulerAngles().y;
}

Vector2 RadarSystem::RadarPoint(Vector3 world) const {
  const Vector3 player = PlayerPosition();
  // Guards the division by itself, since a caller may come before FixedUpdate has corrected
  // `Scale`.
  const float scale = Scale > 0 ? Scale : 1;
  return {inposition.x + Size / 2 + (world.x - player.x) / scale,
          inposition.y + Size / 2 - (world.z - player.z) / scale};
}

void RadarSystem::OnGUI() {
  // Put back on every way out: later drawing in this pass must not come out turned or tinted.
  const Matrix4x4 savedMatrix = GUI::matrix;
  const Color savedColor = GUI::color;
  struct Restore {
    const Matrix4x4& m;
    const Color& c;
    ~Restore() {
      GUI::matrix = m;
      GUI::color = c;
    }
  } restore{savedMatrix, savedColor};

  if (NavBG) GUI::DrawTexture({inposition.x, inposition.y, Size, Size}, NavBG);
  if (!Show) return;
  GUI::color = Color(ColorMult.r, ColorMult.g, ColorMult.b, Alpha);
  const Vector2 centre = Centre();
  const float yaw = PlayerYaw();
  if (MapRotation) GUIUtility::RotateAroundPivot(-yaw, centre);
  const Vector3 player = PlayerPosition();
  const float scale = Scale > 0 ? Scale : 1;
  const bool aid = settings::Read().colourAid;
  for (std::size_t i = 0; i < EnemyTag.size(); ++i) {
    const TexturePtr tex = aid && i < NavtextureAid.size() && NavtextureAid[i] ? NavtextureAid[i]
                           : i < Navtexture.size()                             ? Navtexture[i]
                                                                               : nullptr;
    if (!tex) continue;
    for (GameObject* go : GameObject::FindGameObjectsWithTag(EnemyTag[i])) {
      if (platform::Distance(go->transform()->position(), player) > Distance * scale) continue;
      const Vector2 p = RadarPoint(go->transform()->position());
      const float halfWidth = std::floor(static_cast<float>(tex->width()) / 2);
      if (glm::length(p - centre) + halfWidth >= Size / 2) continue;
      // The blip is drawn at twice the texture's size: centre it on its point.
      const Vector2 size(2.0f * static_cast<float>(tex->width()), 2.0f * static_cast<float>(tex->height()));
      GUI::DrawTexture({p.x - size.x / 2, p.y - size.y / 2, size.x, size.y}, tex);
    }
  }
  GUIUtility::RotateAroundPivot(yaw, centre);
  if (NavCompass) {
    const float w = static_cast<float>(NavCompass->width()), h = static_cast<float>(NavCompass->height());
    GUI::DrawTexture({centre.x - w / 2, centre.y - h / 2, w, h}, NavCompass);
  }
}

}  // namespace game
