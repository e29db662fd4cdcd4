// The gallery as scene objects: every creature is spawned with its parts, a
// clip player or animator, and a poser that moves the parts; the views put
// them through their clips; the place has its terrain for ground following.
// With RIDGELINE_PREVIEW_DIR set, real frames of every view, sky and landscape
// are drawn offscreen and kept as PNGs for a person to look at.
#include "scenes/gallery_scene.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "kit/test_game.h"
#include "platform/anim/anim.h"
#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/render_fixture.h"
#include "content/landscape.h"
#include "content/rifle_view_model.h"
#include "content/rig_poser.h"
#include "content/sky_presets.h"

namespace {

using namespace platform;

void LoadGallery(testkit::TestGame& game, int view, int landscape = 0, int sky = -1) {
  game::SetGalleryStart({view, landscape, sky});
  game.LoadBuilder("ContentGallery", 90, game::BuildGalleryContent);
}

Transform* Part(const char* creature, const char* path) {
  GameObject* go = GameObject::Find(creature);
  return go ? go->transform()->Find(path) : nullptr;
}

TEST(GalleryContent, CreaturesArePosedFromTheirClips) {
  testkit::TestGame game;
  LoadGallery(game, 1);  // on the move
  game.Frames(2);
  for (const char* name :
       {"Stag", "Rabbit", "Wolf", "Boar", "Bear", "Lion", "Eagle", "Duck", "WalkingDino", "FlyingDino"}) {
    GameObject* go = GameObject::Find(name);
    ASSERT_NE(go, nullptr) << name;
    EXPECT_NE(go->GetComponent<game::RigPoser>(), nullptr) << name;
    bool player = go->GetComponent<Animation>() != nullptr || go->GetComponent<Animator>() != nullptr;
    EXPECT_TRUE(player) << name;
  }
  // The stag's front leg swings as it walks on the spot.
  Transform* leg = Part("Stag", "Body/LegFL");
  ASSERT_NE(leg, nullptr);
  Quaternion a = leg->localRotation;
  game.Seconds(0.25);
  Quaternion b = leg->localRotation;
  EXPECT_GT(Angle(a, b), 5.0f);
  // The walking dinosaur walks by its animator.
  auto* dino = GameObject::Find("WalkingDino")->GetComponent<Animator>();
  ASSERT_NE(dino, nullptr);
  EXPECT_EQ(dino->GetCurrentAnimatorStateInfo().name, "Walk");
}

TEST(GalleryContent, TheDownViewLaysEveryoneDown) {
  testkit::TestGame game;
  LoadGallery(game, 2);
  game.Seconds(3.0);
  for (const char* name : {"Stag", "Wolf", "Bear", "Lion"}) {
    Transform* body = Part(name, "Body");
    ASSERT_NE(body, nullptr) << name;
    Vector3 up = body->localRotation * Vector3(0, 1, 0);
    EXPECT_LT(std::abs(up.y), 0.35f) << name << " should lie on its side";
  }
  EXPECT_EQ(GameObject::Find("WalkingDino")->GetComponent<Animator>()->GetCurrentAnimatorStateInfo().name, "Die");
}

TEST(GalleryContent, TheCreaturesViewGoesThroughEveryClip) {
  testkit::TestGame game;
  LoadGallery(game, 0);
  auto* wolf = GameObject::Find("Wolf")->GetComponent<Animation>();
  ASSERT_NE(wolf, nullptr);
  std::vector<std::string> seen;
  for (int s = 0; s < 40; ++s) {
    game.Seconds(1.0);
    for (const auto& st : wolf->states()) {
      if (st->enabled && st->weight > 0.5f && std::find(seen.begin(), seen.end(), st->name()) == seen.end())
        seen.push_back(st->name());
    }
  }
  EXPECT_EQ(seen.size(), static_cast<std::size_t>(wolf->GetClipCount()));
}

TEST(GalleryContent, ThePlaceHasGroundToStandOn) {
  testkit::TestGame game;
  LoadGallery(game, 5, 3);
  game.Frames(2);
  Terrain* t = Terrain::active();
  ASSERT_NE(t, nullptr);
  GameObject* spot = GameObject::Find("ShootingSpot");
  ASSERT_NE(spot, nullptr);
  EXPECT_NEAR(t->SampleHeight(spot->transform()->position()), spot->transform()->position().y, 0.05f);
  // A ray from above the hunting ground lands on the terrain.
  GameObject* center = GameObject::Find("PlayCenter");
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(center->transform()->position() + Vector3(0, 50, 0), Vector3(0, -1, 0), hit, 200.0f));
  EXPECT_NEAR(hit.point.y, center->transform()->position().y, 0.3f);
}

// Real frames, kept for looking at. Slow (software GL), so only on request.
class GalleryShots : public rendertest::RenderFixture {};

TEST_F(GalleryShots, EveryViewSkyAndLandscape) {
  const char* dir = std::getenv("RIDGELINE_PREVIEW_DIR");
  if (!dir) GTEST_SKIP() << "set RIDGELINE_PREVIEW_DIR to keep the gallery's frames";
  OpenWindow(1024, 768);
  auto shot = [&](const std::string& name, int view, int landscape, int sky, double seconds) {
    LoadGallery(game, view, landscape, sky);
    game.Seconds(seconds);
    TexturePtr frame = Pixels();
    WritePng(std::string(dir) + "/gallery_" + name + ".png", *frame);
    std::printf("[ shot ] %-24s %lld triangles\n", name.c_str(), Renderer::Instance().lastFrame().triangles);
  };
  // Close-ups: every creature mid-walk and in its death pose, seen from its side,
  // gathered on one sheet (five across, each frame at half size).
  Texture sheet("closeups", 5 * 512, 4 * 384);
  int cell = 0;
  for (int view : {1, 2}) {
    LoadGallery(game, view, 0, -1);
    game.Seconds(view == 2 ? 3.0 : 1.0);
    for (const char* name :
         {"Stag", "Rabbit", "Wolf", "Boar", "Bear", "Lion", "Eagle", "Duck", "WalkingDino", "FlyingDino"}) {
      GameObject* go = GameObject::Find(name);
      ASSERT_NE(go, nullptr);
      auto* poser = go->GetComponent<game::RigPoser>();
      float r = poser && poser->rig ? poser->rig->Radius() : 1.0f;
      Vector3 at = go->transform()->position() + Vector3(0, r * 0.45f, 0);
      Vector3 side = go->transform()->right() * -1.0f;  // the camera sits off its left flank
      Vector3 eye = at + (side * 2.4f + go->transform()->forward() * 0.8f + Vector3(0, 0.7f, 0)) * r;
      Camera::main()->transform()->SetPosition(eye);
      Camera::main()->transform()->SetRotation(LookRotation(at - eye));
      game.Frames(1);
      TexturePtr frame = Pixels();
      const int cx = (cell % 5) * 512, cy = (cell / 5) * 384;
      for (int y = 0; y < 384; ++y) {
        for (int x = 0; x < 512; ++x) sheet.SetPixel(cx + x, cy + y, frame->GetPixel(x * 2, y * 2));
      }
      ++cell;
    }
  }
  WritePng(std::string(dir) + "/gallery_closeups.png", sheet);
  // The rifles as the player holds them: a second camera draws the rifle layer
  // over the world, as the player's rifle camera does.
  {
    LoadGallery(game, 5, 0, -1);
    game.Frames(2);
    Camera* main = Camera::main();
    main->cullingMask = ~(1u << 8);
    GameObject* rc = GameObject::Create("RifleCamera", main->transform());
    auto* rifleCam = rc->AddComponent<Camera>();
    rifleCam->depth = 1;
    rifleCam->clearFlags = CameraClearFlags::Depth;
    rifleCam->cullingMask = 1u << 8;
    rifleCam->nearClipPlane = 0.01f;
    rifleCam->fieldOfView = 60;
    Texture sheet("rifles", 4 * 512, 4 * 384);
    int cell = 0;
    for (int n : {1, 4, 6, 7}) {
      GameObject* rifle = game::SpawnRifleViewModel(n, main->transform(), 8);
      auto* anim = rifle->GetComponent<Animation>();
      for (const char* clip : {"Idle", "Shoot", "Bolt", "Reload"}) {
        anim->Play(clip);
        game.Seconds(std::string(clip) == "Shoot" ? 0.05 : std::string(clip) == "Idle" ? 0.2 : 0.4);
        TexturePtr frame = Pixels();
        const int cx = (cell % 4) * 512, cy = (cell / 4) * 384;
        for (int y = 0; y < 384; ++y) {
          for (int x = 0; x < 512; ++x) sheet.SetPixel(cx + x, cy + y, frame->GetPixel(x * 2, y * 2));
        }
        ++cell;
      }
      Destroy(rifle);
      game.Frames(1);
    }
    WritePng(std::string(dir) + "/gallery_first_person.png", sheet);
  }
  const auto& views = game::GalleryViewNames();
  for (int v = 0; v < static_cast<int>(views.size()); ++v)
    shot("view" + std::to_string(v), v, 0, -1, v == 2 ? 3.0 : 1.2);
  for (int s = 0; s < static_cast<int>(game::SkyPresets().size()); ++s)
    shot("sky_" + game::SkyPresets()[s].name, 5, 0, s, 0.3);
  for (int l = 1; l < static_cast<int>(game::LandscapeDescs().size()); ++l) {
    shot("land_" + game::LandscapeDescs()[l].name, 5, l, -1, 0.3);
  }
}

}  // namespace
