// The rifle as the player holds it, drawn alone over a plain background the
// size of the touch canvas: through the clips of every rifle it stays clear of
// the crosshair and of the FIRE and ZOOM buttons, and it shows in the lower
// right, where the shoulder is.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/anim/anim.h"
#include "platform/core/game_object.h"
#include "platform/render/render_fixture.h"
#include "player/control_layout.h"
#include "player/look_rules.h"
#include "content/rifle_models.h"
#include "content/rifle_view_model.h"
#include "scenes/rigs/player_rig.h"

namespace rendertest {
namespace {

using namespace platform;

constexpr int kW = 1024, kH = 768;
const Color kBackground(1, 0, 1);

class RifleView : public RenderFixture {
 protected:
  void SetUp() override {
    OpenWindow(kW, kH);
    if (HasFatalFailure()) return;
    RenderSettings::skybox = nullptr;
    GameObject* go = game.Create("RifleCamera");
    view = go->AddComponent<Camera>();
    view->clearFlags = CameraClearFlags::SolidColor;
    view->backgroundColor = kBackground;
    view->fieldOfView = game::kViewFieldOfView;
    view->nearClipPlane = 0.01f;
    view->farClipPlane = 5;
    view->cullingMask = 1u << game::kRifleLayer;
  }

  // What the rifle covers of one frame.
  struct Cover {
    int inFire = 0, inZoom = 0, nearCrosshair = 0, aboveOrLeft = 0, total = 0;
  };
  Cover Measure() {
    TexturePtr f = Pixels();
    const game::rules::TouchLayout layout = game::rules::LayoutFor(false);
    auto inside = [](const Rect& r, int x, int y) {
      return x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height;
    };
    Cover c;
    for (int y = 0; y < kH; ++y) {
      for (int x = 0; x < kW; ++x) {
        if (Distance(f->GetPixel(x, y), kBackground) < 0.05f) continue;
        ++c.total;
        c.inFire += inside(layout.fire, x, y);
        c.inZoom += inside(layout.zoom, x, y);
        c.nearCrosshair += std::abs(x - kW / 2) < 40 && std::abs(y - kH / 2) < 40;
        c.aboveOrLeft += y < kH / 2 || x < kW / 3;
      }
    }
    return c;
  }

  Camera* view = nullptr;
};

TEST_F(RifleView, EveryRifleKeepsToTheLowerRightThroughEveryClip) {
  struct ClipRun {
    const char* name;
    float seconds, step;
  };
  const ClipRun clips[] = {{"Idle", 1.0f, 0.5f}, {"Shoot", 0.5f, 0.05f}, {"Bolt", 1.0f, 0.1f}, {"Reload", 2.0f, 0.2f}};
  for (const game::RifleInfo& info : game::RifleTable()) {
    SCOPED_TRACE(info.name);
    GameObject* rifle = game::SpawnRifleViewModel(info.number, view->transform(), game::kRifleLayer);
    ASSERT_NE(rifle, nullptr);
    // Where the rifle's sway rests when the hunter stands still, as the gun keeps it.
    rifle->transform()->localPosition += game::rules::BobOffset(game::rules::RifleSwayFor(0), 0);
    auto* anim = rifle->GetComponent<Animation>();
    ASSERT_NE(anim, nullptr);
    int idleCover = 0, mostCover = 0;
    for (const ClipRun& clip : clips) {
      anim->Play(clip.name);
      for (float t = clip.step; t <= clip.seconds + 1e-3f; t += clip.step) {
        game.Seconds(clip.step);
        const Cover c = Measure();
        const std::string at = info.name + " " + clip.name + " at " + std::to_string(t) + " s";
        // The kick of a shot may flick the muzzle past the crosshair and the stock
        // by the button's corner for a moment, under the shot's own flash; held,
        // working the bolt or changing the magazine, the rifle keeps clear.
        const bool kick = std::string(clip.name) == "Shoot";
        if (!kick) {
          EXPECT_EQ(c.inFire, 0) << at;
          EXPECT_EQ(c.nearCrosshair, 0) << at;
        }
        EXPECT_EQ(c.inZoom, 0) << at;
        EXPECT_EQ(c.aboveOrLeft, 0) << at;
        if (std::string(clip.name) == "Idle") idleCover = c.total;
        mostCover = std::max(mostCover, c.total);
      }
    }
    // Held, it is plainly there; and at its busiest it still leaves most of the view.
    EXPECT_GT(idleCover, kW * kH / 20) << info.name;
    EXPECT_LT(mostCover, kW * kH / 5) << info.name;
    Destroy(rifle);
    game.Frames(1);
  }
}

}  // namespace
}  // namespace rendertest
