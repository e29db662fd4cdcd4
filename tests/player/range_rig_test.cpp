// The player rig in the range, driven as scenarios drive it: the rig's parts
// and layers, the zoom lists against the shop's figures, and the aim, fire and
// zoom commands.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>

#include "kit/test_game.h"
#include "platform/anim/animation.h"
#include "platform/app/script_session.h"
#include "platform/core/transform.h"
#include "platform/gui/draw_record.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "player/action_camera.h"
#include "player/ballistics.h"
#include "player/first_person_look.h"
#include "player/hunt_touch_controls.h"
#include "player/rifle_holder.h"
#include "player/shell_drop.h"
#include "progress/progress_rules.h"
#include "content/rifle_models.h"
#include "scenes/game_setup.h"
#include "scenes/rigs/player_rig.h"

using namespace game;

namespace {

class RangeTest : public ::testing::Test {
 protected:
  // Runs a scenario script; returns its exit code and keeps what it printed.
  int Run(const std::string& text) {
    out.str("");
    err.str("");
    platform::ScriptSession script("range_test.txt", text, out, err);
    while (script.Step()) game.engine().Frame(1.0);
    return script.exitCode();
  }
  platform::Camera* View() { return platform::Camera::main(); }
  GunHanddle* Holder() { return platform::GameObject::FindWithTag("Player")->GetComponent<GunHanddle>(); }
  // The camera's forward against the way to the centre of `name`'s first collider.
  float AimError(const char* name) {
    platform::GameObject* go = platform::GameObject::Find(name);
    if (!go) return -2;
    platform::Transform* cam = View()->transform();
    return glm::dot(cam->forward(), glm::normalize(go->transform()->position() - cam->position()));
  }
  testkit::TestGame game;
  std::ostringstream out, err;
};

TEST_F(RangeTest, AimTurnsTheViewOntoTheZone) {
  ASSERT_EQ(Run("scene Range\nseconds 2\naim Dummy50 body\nframes 2\n"), 0) << err.str();
  EXPECT_GT(AimError("Dummy50"), 0.99999f);
  ASSERT_EQ(Run("aim Dummy120 head\nframes 1\n"), 0) << err.str();
  EXPECT_GT(AimError("Dummy120Head"), 0.99999f);
  // The zone is found beside a named body as well as under a named post.
  ASSERT_EQ(Run("aim Dummy30Post head\nframes 1\n"), 0) << err.str();
  EXPECT_GT(AimError("Dummy30Head"), 0.99999f);
  ASSERT_EQ(Run("aim Dummy30 head\nframes 1\n"), 0) << err.str();
  EXPECT_GT(AimError("Dummy30Head"), 0.99999f);
}

TEST_F(RangeTest, CommandsRefuseWhatIsNotThere) {
  EXPECT_EQ(Run("scene Range\naim Nobody\n"), 2);
  EXPECT_NE(err.str().find("Nobody"), std::string::npos);
  EXPECT_EQ(Run("aim Target25 head\n"), 2);  // a knock-down target has no head zone
  EXPECT_EQ(Run("aim Dummy30 leg\n"), 2);
  EXPECT_EQ(Run("expect camera ActionCamera maybe\n"), 2);
  EXPECT_EQ(Run("fire now\n"), 2);
}

TEST_F(RangeTest, FireHoldsTheButtonUntilAShotLeaves) {
  ASSERT_EQ(Run("scene Range\nseconds 1\naim Dummy30 body\n"), 0) << err.str();
  Gun* gun = Holder()->CurrentGun.get();
  ASSERT_NE(gun, nullptr);
  const double before = gun->timefire;
  ASSERT_EQ(Run("fire\n"), 0) << err.str();
  EXPECT_GT(gun->timefire, before);
  EXPECT_EQ(gun->gunState, 1);
  game.Frames(1);
  EXPECT_EQ(platform::Input::touchCount(), 0);  // the finger is lifted again
  EXPECT_TRUE(FPSInputController::firestatus);
  // While the rifle cools down a press fires nothing: the command gives up after
  // 2 s, and a step that did not happen fails the run.
  const double shot = gun->timefire;
  gun->CooldownTime = 100;
  EXPECT_EQ(Run("fire\n"), 1) << out.str();
  EXPECT_EQ(gun->timefire, shot);
  EXPECT_NE(out.str().find("FAIL 1: fire (got no shot left the rifle"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("0 passed, 1 failed"), std::string::npos) << out.str();
}

// The bullet leaves on the line of sight, so it strikes what the crosshair (or
// the scope's cross) is on at any range.
TEST_F(RangeTest, TheBulletLeavesOnTheLineOfSightScopedOrNot) {
  struct Case {
    const char* what;
    const char* setUp;
  };
  for (Case c : {Case{"scope down", ""}, Case{"scope up", "zoom\nseconds 2\n"}}) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(Run(std::string("scene Range\nseconds 1\n") + c.setUp + "aim Dummy50 body\nseconds 1\n"), 0) << err.str();
    GunHanddle* holder = Holder();
    ASSERT_NE(holder->CurrentGun.get(), nullptr);
    EXPECT_EQ(holder->CurrentGun->Zooming, *c.setUp != 0);
    holder->Shoot();
    platform::GameObject* bullet = platform::GameObject::FindWithTag("Bullet");
    ASSERT_NE(bullet, nullptr) << "no shot left";
    platform::Transform* cam = View()->transform();
    const platform::Vector3 off = bullet->transform()->position() - cam->position();
    const platform::Vector3 across = off - cam->forward() * glm::dot(off, cam->forward());
    EXPECT_LT(glm::length(across), 1e-3f) << "off the line of sight by " << glm::length(across) << " m";
    EXPECT_GT(glm::dot(bullet->transform()->forward(), cam->forward()), 0.99999f);
    // ...and stays on it in flight: nothing of the shooter turns it aside.
    const platform::Vector3 eye = cam->position(), sight = cam->forward();
    game.Frames(2);  // short of the 50 m target even for the fastest rifle
    ASSERT_NE(platform::GameObject::FindWithTag("Bullet"), nullptr);
    const platform::Vector3 flown = bullet->transform()->position() - eye;
    EXPECT_GT(glm::dot(flown, sight), 3.0f);
    EXPECT_LT(glm::length(flown - sight * glm::dot(flown, sight)), 0.005f)
        << "after " << glm::dot(flown, sight) << " m";
  }
}

TEST_F(RangeTest, ZoomIsAPressOfTheZoomButton) {
  ASSERT_EQ(Run("scene Range\nseconds 1\nzoom\n"), 0) << err.str();
  Gun* gun = Holder()->CurrentGun.get();
  ASSERT_NE(gun, nullptr);
  EXPECT_TRUE(gun->Zooming);
  EXPECT_EQ(gun->IndexZoom, 3);
  ASSERT_EQ(Run("seconds 2\n"), 0);
  EXPECT_NEAR(View()->fieldOfView, gun->ZoomFOVLists[3], 0.05f);
  ASSERT_EQ(Run("zoom\n"), 0);
  EXPECT_FALSE(gun->Zooming);
  EXPECT_EQ(gun->IndexZoom, 4);
}

// Behind the scope a touch player still sees FIRE, ZOOM and the mission's HUD:
// the scope is drawn first, everything else over it.
TEST_F(RangeTest, TheScopeLiesBeneathTheButtonsAndTheHud) {
  game.SetPref("Gun", 1);
  ASSERT_EQ(Run("state set GUI_Controller.time_Limit 30\nstate set DragonCounter.totalanimals 2\n"
                "scene Level5\nframes 1\npress mission.start\nseconds 1\nzoom\nframes 2\n"),
            0)
      << err.str();
  const std::vector<platform::DrawItem>& items = platform::LastDrawRecord().items;
  auto indexOf = [&](std::string_view name) {
    for (std::size_t i = 0; i < items.size(); ++i)
      if (items[i].textureName == name || items[i].styleName == name) return static_cast<long>(i);
    return -1L;
  };
  const long scope = indexOf("player.scope");
  ASSERT_GE(scope, 0) << platform::LastDrawRecord().Describe();
  for (const char* over :
       {"player.fire", "player.shoot", "player.zoom", "mission.counterpanel", "mission.timer", "mission.pause"}) {
    SCOPED_TRACE(over);
    EXPECT_GT(indexOf(over), scope);
  }
  // Lowered again, the scope is gone from the screen.
  ASSERT_EQ(Run("zoom\nframes 2\n"), 0) << err.str();
  EXPECT_EQ(platform::LastDrawRecord().FindNamed("player.scope"), nullptr);
}

TEST_F(RangeTest, TheRigHoldsTheSevenRiflesInShopOrder) {
  game.SetPref("Gun", 4);
  ASSERT_EQ(Run("scene Range\nframes 2\n"), 0) << err.str();
  GunHanddle* holder = Holder();
  ASSERT_EQ(holder->Guns.size(), 7u);
  EXPECT_EQ(holder->GunIndex, 3);
  for (int i = 0; i < 7; ++i) {
    platform::GameObject* rifle = holder->Guns[static_cast<std::size_t>(i)].get();
    ASSERT_NE(rifle, nullptr);
    EXPECT_EQ(rifle->name, "Rifle" + std::to_string(i + 1));
    EXPECT_EQ(rifle->activeSelf(), i == 3) << i;
    Gun* gun = rifle->GetComponent<Gun>();
    ASSERT_NE(gun, nullptr);
    auto* clips = rifle->GetComponent<platform::Animation>();
    ASSERT_NE(clips, nullptr);
    for (const char* clip : {"Idle", "Shoot", "Bolt", "Reload"}) EXPECT_NE(clips->GetClip(clip), nullptr) << clip;
    EXPECT_TRUE(gun->ShellSpawn) << i;
    EXPECT_TRUE(gun->Bullets.valid());
    EXPECT_TRUE(gun->Shell.valid());
    for (const auto& sound :
         {gun->SoundGunFire, gun->SoundBoltStart, gun->SoundBoltEnd, gun->SoundReloadStart, gun->SoundReloadEnd})
      EXPECT_NE(sound, nullptr) << i;
    EXPECT_EQ(gun->ZoomFOVLists, RifleZoomList(i + 1));
    EXPECT_TRUE(gun->CrosshairImg && gun->CrosshairZoom);
  }
}

TEST_F(RangeTest, ZoomListsEndAtTheShopsFigure) {
  for (const RifleInfo& info : RifleTable()) {
    SCOPED_TRACE(info.name);
    const std::vector<float> steps = RifleZoomList(info.number);
    ASSERT_GE(steps.size(), 3u);
    const float rated = static_cast<float>(std::atof(info.zoom.c_str()));
    EXPECT_NEAR(kViewFieldOfView / steps.back(), rated, 1e-3f) << info.zoom;
    for (std::size_t i = 1; i < steps.size(); ++i) EXPECT_LT(steps[i], steps[i - 1]) << info.zoom;
    EXPECT_LT(steps.front(), kViewFieldOfView);
  }
}

TEST_F(RangeTest, BulletRaysPassThroughTheShooter) {
  ASSERT_EQ(Run("scene Range\nframes 2\n"), 0) << err.str();
  platform::GameObject* player = platform::GameObject::FindWithTag("Player");
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player->tag, "Player");
  EXPECT_EQ(platform::Camera::main()->gameObject()->name, "Main Camera");
  const int mask = ballistics::kIgnoreWalkThru;
  EXPECT_FALSE(platform::Physics::LayerInMask(kPlayerLayer, mask));
  EXPECT_FALSE(platform::Physics::LayerInMask(kRifleLayer, mask));
  EXPECT_FALSE(platform::Physics::LayerInMask(kShellLayer, mask));
  EXPECT_EQ(player->layer, kPlayerLayer);
  for (auto& r : Holder()->Guns)
    for (platform::Transform* part : r->transform()->children()) EXPECT_EQ(part->gameObject()->layer, kRifleLayer);
  // A ray through the player's body with the bullets' mask meets nothing of the player...
  const platform::Vector3 through = player->transform()->position() + platform::Vector3(0, -0.8f, 0);
  for (const auto& hit : platform::Physics::RaycastAll(through + platform::Vector3(-3, 0, 0), {1, 0, 0}, 6, mask))
    EXPECT_FALSE(hit.transform->IsChildOf(player->transform())) << hit.transform->gameObject()->name;
  // ...while every layer does meet the body the animals and zones feel.
  bool met = false;
  for (const auto& hit : platform::Physics::RaycastAll(through + platform::Vector3(-3, 0, 0), {1, 0, 0}, 6, -1))
    met = met || hit.transform.get() == player->transform();
  EXPECT_TRUE(met);
}

TEST_F(RangeTest, ABoltCycleThrowsOutACaseThatTinkles) {
  ASSERT_EQ(Run("scene Range\nseconds 1\naim Dummy30 body\nfire\n"), 0) << err.str();
  Gun* gun = Holder()->CurrentGun.get();
  ASSERT_NE(gun, nullptr);
  ShellDrop* drop = nullptr;
  for (int i = 0; i < 600 && !drop; ++i) {
    game.Frames(1);
    if (platform::GameObject* shell = platform::GameObject::Find("Shell")) drop = shell->GetComponent<ShellDrop>();
  }
  ASSERT_NE(drop, nullptr);
  EXPECT_EQ(drop->Sounds.size(), 3u);
  EXPECT_EQ(drop->gameObject()->layer, kShellLayer);
  EXPECT_NE(drop->GetComponent<platform::Rigidbody>(), nullptr);
  // It flies out to the right of the action and falls.
  const platform::Vector3 from = drop->transform()->position();
  game.Frames(20);
  EXPECT_LT(drop->transform()->position().y, from.y);
}

TEST_F(RangeTest, TheFireButtonPictureLiesUnderTheDrawnButton) {
  ASSERT_EQ(Run("scene Range\nframes 2\n"), 0) << err.str();
  const platform::DrawRecord& drawn = platform::LastDrawRecord();
  const platform::DrawItem* style = drawn.FindNamed("player.shoot");
  const platform::DrawItem* picture = drawn.FindNamed("player.fire");
  ASSERT_NE(style, nullptr);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->kind, platform::DrawKind::Picture);
  EXPECT_EQ(style->rect, picture->rect);
  EXPECT_EQ(picture->rect, (platform::Rect{1024 - 141, 768 - 171, 120, 140}));
  // A finger on it shows the pressed picture.
  auto* input = platform::GameObject::FindWithTag("Player")->GetComponent<FPSInputController>();
  platform::InputModule::Get()->TouchDown(7, 943, 667);
  game.Frames(1);
  EXPECT_EQ(input->btn_GUITexture->texture, input->btn_Textures[1]);
  platform::InputModule::Get()->TouchUp(7, 943, 667);
  game.Frames(1);
  EXPECT_EQ(input->btn_GUITexture->texture, input->btn_Textures[0]);
}

// The range tries any rifle, owned or not, for the session: the saved rifle the
// shop sells by stays as it was, and is the one in hand once the range is left.
TEST_F(RangeTest, NumberKeysChangeTheRifleForTheSessionOnly) {
  ASSERT_EQ(Run("scene Range\nframes 2\nkey 6\nframes 2\n"), 0) << err.str();
  EXPECT_EQ(game.Pref("Gun"), 1);
  EXPECT_EQ(Holder()->GunIndex, 5);
  EXPECT_EQ(Holder()->CurrentGun->gameObject()->name, "Rifle6");
  ASSERT_EQ(Run("scene Sandbox\nframes 2\n"), 0) << err.str();
  EXPECT_EQ(progress::EquippedRifle(), 1);
}

}  // namespace
