// The RenderCheck scene drawn to real pixels (offscreen driver, software GL), and
// facts read from them that only a working renderer produces: the sky's
// gradient at the top, fog pulling a far object toward the fog colour, the
// GUI's label and the screen picture where their rects are, the second camera
// drawing its layer over the world, night vision turning the frame green.
#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/gui/draw_record.h"
#include "platform/input/input.h"
#include "platform/render/render_fixture.h"

namespace game {
void RegisterRenderCheckScene();
}

namespace rendertest {
namespace {

using namespace platform;

constexpr int kW = 640, kH = 480;

class RenderCheckFrames : public RenderFixture {
 protected:
  void SetUp() override {
    OpenWindow(kW, kH);
    if (HasFatalFailure()) return;  // no offscreen GL: the reason is already reported
    game::RegisterRenderCheckScene();
    ASSERT_TRUE(game.Load("RenderCheck"));
    game.Frames(2);
  }
  Camera* Main() { return Camera::main(); }
  // The pixel under a screen point (bottom-left origin, as cameras give them).
  static Color At(const Texture& f, Vector3 screen) {
    return f.GetPixel(static_cast<int>(std::lround(screen.x)),
                      f.height() - 1 - static_cast<int>(std::lround(screen.y)));
  }
  Vector3 ScreenOf(const char* name) {
    GameObject* go = GameObject::Find(name);
    EXPECT_NE(go, nullptr) << name;
    return go ? Main()->WorldToScreenPoint(go->transform()->position()) : Vector3(0);
  }
  void PressKey(char key) {
    InputModule::Get()->KeyDown(KeyCode::A + (key - 'a'));
    game.Frames(1);
    InputModule::Get()->KeyUp(KeyCode::A + (key - 'a'));
    game.Frames(1);
  }
  // The sky shader's gradient for a view direction (no sun, moon or stars in it).
  static Color SkyGradient(const Material& sky, Vector3 dir) {
    Color h = sky.GetColor("_HorizonColor"), z = sky.GetColor("_SkyColor"), t = sky.GetColor("_Tint");
    float k = std::sqrt(std::max(0.0f, dir.y));
    return {(h.r + (z.r - h.r) * k) * t.r * 2, (h.g + (z.g - h.g) * k) * t.g * 2, (h.b + (z.b - h.b) * k) * t.b * 2};
  }
  // The median colour of a short run of the top row (a star or two cannot move it).
  static Color TopMedian(const Texture& f, int x0) {
    std::vector<float> r, g, b;
    for (int x = x0; x < x0 + 9; ++x) {
      Color c = f.GetPixel(x, 1);
      r.push_back(c.r), g.push_back(c.g), b.push_back(c.b);
    }
    for (auto* v : {&r, &g, &b}) std::sort(v->begin(), v->end());
    return {r[4], g[4], b[4]};
  }
  static Color Mean(const Texture& f) {
    double r = 0, g = 0, b = 0;
    for (int y = 0; y < f.height(); ++y)
      for (int x = 0; x < f.width(); ++x) {
        Color c = f.GetPixel(x, y);
        r += c.r, g += c.g, b += c.b;
      }
    double n = static_cast<double>(f.width()) * f.height();
    return {static_cast<float>(r / n), static_cast<float>(g / n), static_cast<float>(b / n)};
  }
  // Pixels of `rect` (top-left origin) within `tolerance` of `c`.
  static int CountNear(const Texture& f, const Rect& rect, Color c, float tolerance) {
    int n = 0;
    for (int y = static_cast<int>(rect.y); y < static_cast<int>(rect.y + rect.height); ++y)
      for (int x = static_cast<int>(rect.x); x < static_cast<int>(rect.x + rect.width); ++x)
        if (Distance(f.GetPixel(x, y), c) < tolerance) ++n;
    return n;
  }
};

TEST_F(RenderCheckFrames, SkyAtTheTopFollowsTheDayAndNightGradients) {
  auto day = Pixels();
  Keep(*day, "gallery_day");
  Vector3 origin, dir;
  Main()->ScreenPointToRay({kW / 2.0f, kH - 1.5f}, origin, dir);
  const Color top = TopMedian(*day, kW / 2 - 4);
  const Color want = SkyGradient(*RenderSettings::skybox, dir);
  EXPECT_LT(Distance(top, want), 0.03f) << "got " << top.r << "," << top.g << "," << top.b;
  EXPECT_GT(top.b, top.r + 0.2f);  // a blue day sky

  PressKey('n');
  auto night = Pixels();
  Keep(*night, "gallery_night");
  const Color nightTop = TopMedian(*night, kW / 2 - 4);
  EXPECT_LT(Distance(nightTop, SkyGradient(*RenderSettings::skybox, dir)), 0.03f);
  EXPECT_LT(nightTop.r + nightTop.g + nightTop.b, 0.2f);
}

TEST_F(RenderCheckFrames, FogPullsTheFarMarkerTowardTheFogColour) {
  auto frame = Pixels();
  const Vector3 eye = Main()->transform()->position();
  const Color red{1, 0, 0}, fog = RenderSettings::fogColor;
  auto expected = [&](const char* name) {
    float d = glm::distance(eye, GameObject::Find(name)->transform()->position());
    float f = std::exp(-std::pow(RenderSettings::fogDensity * d, 2.0f));
    return Color(fog.r + (red.r - fog.r) * f, fog.g + (red.g - fog.g) * f, fog.b + (red.b - fog.b) * f);
  };
  const Color nearPx = At(*frame, ScreenOf("FogNear")), farPx = At(*frame, ScreenOf("FogFar"));
  EXPECT_LT(Distance(nearPx, expected("FogNear")), 0.04f) << nearPx.r << "," << nearPx.g << "," << nearPx.b;
  EXPECT_LT(Distance(farPx, expected("FogFar")), 0.04f) << farPx.r << "," << farPx.g << "," << farPx.b;
  // The same red, far more of the fog in the far one.
  EXPECT_LT(Distance(farPx, fog), Distance(nearPx, fog) - 0.4f);
}

TEST_F(RenderCheckFrames, LabelScreenTextAndPictureShowWhereTheirRectsAre) {
  // Copies: the record is replaced by the next pass.
  const DrawItem* labelItem = LastDrawRecord().FindText("RenderCheck");
  ASSERT_NE(labelItem, nullptr) << LastDrawRecord().Describe();
  const DrawItem* pictureItem = LastDrawRecord().FindNamed("rendercheck.compass");
  ASSERT_NE(pictureItem, nullptr) << LastDrawRecord().Describe();
  const DrawItem* statusItem = LastDrawRecord().FindText("day");
  ASSERT_NE(statusItem, nullptr) << LastDrawRecord().Describe();
  const DrawItem label = *labelItem, picture = *pictureItem, status = *statusItem;
  auto shown = Pixels();
  Keep(*shown, "gallery_gui");
  // Hide both and draw again: what was in their rects came from them.
  GameObject::Find("RenderCheckHud")->SetActive(false);
  GameObject::Find("Compass")->SetActive(false);
  GameObject::Find("Status")->SetActive(false);
  game.Frames(1);
  auto hidden = Pixels();
  const int area = static_cast<int>(label.rect.width * label.rect.height);
  const int textShown = CountNear(*shown, label.rect, Color::white(), 0.15f);
  EXPECT_GT(textShown, area / 50);
  EXPECT_EQ(CountNear(*hidden, label.rect, Color::white(), 0.15f), 0);
  // The screen text in the corner, the same way.
  EXPECT_GT(CountNear(*shown, status.rect, Color::white(), 0.15f),
            static_cast<int>(status.rect.width * status.rect.height) / 50);
  EXPECT_EQ(CountNear(*hidden, status.rect, Color::white(), 0.15f), 0);
  // Most of the picture's rect changes with it (its disc is most of the square).
  const Rect& r = picture.rect;
  int changed = 0;
  for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
    for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x)
      if (Distance(shown->GetPixel(x, y), hidden->GetPixel(x, y)) > 0.2f) ++changed;
  EXPECT_GT(changed, static_cast<int>(r.width * r.height * 0.6f));
}

TEST_F(RenderCheckFrames, SecondCameraDrawsItsLayerOverTheWorld) {
  const Vector3 eye = Main()->transform()->position();
  // The marker stands behind the wall from where the viewer is.
  ASSERT_GT(glm::distance(eye, GameObject::Find("OverlayMarker")->transform()->position()),
            glm::distance(eye, GameObject::Find("Wall")->transform()->position()));
  const Vector3 at = ScreenOf("OverlayMarker");
  auto over = Pixels();
  EXPECT_LT(Distance(At(*over, at), Color(1, 0, 1)), 0.05f);
  GameObject::Find("RifleCamera")->GetComponent<Camera>()->SetEnabled(false);
  game.Frames(1);
  auto without = Pixels();
  // Without the second camera the wall hides it (the first camera does not draw that layer).
  EXPECT_GT(Distance(At(*without, at), Color(1, 0, 1)), 0.6f);
}

TEST_F(RenderCheckFrames, NightVisionMakesGreenDominant) {
  const Color before = Mean(*Pixels());
  EXPECT_LT(before.g, 1.5f * before.r);
  PressKey('v');
  auto frame = Pixels();
  Keep(*frame, "gallery_nightvision");
  const Color after = Mean(*frame);
  EXPECT_GT(after.g, 3.0f * after.r);
  EXPECT_GT(after.g, 3.0f * after.b);
  EXPECT_GT(after.g, 0.2f);  // amplified, not just tinted dark
}

TEST_F(RenderCheckFrames, TextInTheWorldIsDrawnAtItsPlace) {
  auto frame = Pixels();
  const Vector3 at = ScreenOf("Sign3D");
  const Rect around{at.x - 60, kH - at.y - 15, 120, 30};
  EXPECT_GT(CountNear(*frame, around, Color(1, 0.85f, 0.3f), 0.2f), 150);
}

}  // namespace
}  // namespace rendertest
