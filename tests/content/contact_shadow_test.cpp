// Contact shadows: a blob is laid on the ground under each creature, fitted to
// its parts and tilted to the slope, gone when it flies high; and in a real
// frame the ground under a standing animal is darker with the blob than without.
#include "content/contact_shadow.h"

#include <gtest/gtest.h>

#include <cmath>

#include "kit/test_game.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/physics/physics.h"
#include "platform/render/render_fixture.h"
#include "scenes/gallery_scene.h"

namespace {

using namespace platform;

void LoadGallery(testkit::TestGame& game, int view) {
  game::SetGalleryStart({view, 0, -1});
  game.LoadBuilder("ContentGallery", 90, game::BuildGalleryContent);
}

Transform* BlobOf(const char* creature) {
  GameObject* go = GameObject::Find(creature);
  auto* s = go ? go->GetComponent<game::ContactShadow>() : nullptr;
  return s ? s->blob() : nullptr;
}

TEST(ContactShadow, LiesOnTheGroundUnderEveryWalkerAndFadesOffAFlyer) {
  testkit::TestGame game;
  LoadGallery(game, 0);
  game.Frames(3);
  Terrain* terrain = Terrain::active();
  ASSERT_NE(terrain, nullptr);
  for (const char* name : {"Stag", "Wolf", "Boar", "Rabbit", "Bear", "Lion", "WalkingDino"}) {
    SCOPED_TRACE(name);
    Transform* blob = BlobOf(name);
    ASSERT_NE(blob, nullptr);
    ASSERT_TRUE(blob->gameObject()->activeInHierarchy());
    const Vector3 at = blob->position();
    EXPECT_NEAR(at.y, terrain->SampleHeight(at), 0.3f);
    // Near the animal's feet, and longer along its body than across it.
    Vector3 owner = GameObject::Find(name)->transform()->position();
    EXPECT_LT(glm::length(Vector3(at.x - owner.x, 0, at.z - owner.z)), 2.5f);
    EXPECT_GT(blob->localScale.z, blob->localScale.x);
  }
  // The pterosaur hovers four and a half metres up: no blob on the ground under it.
  Transform* flyer = BlobOf("FlyingDino");
  ASSERT_NE(flyer, nullptr);
  EXPECT_FALSE(flyer->gameObject()->activeInHierarchy());
}

// The drawn ground's height belongs to the landscape that set it: once its
// scene is gone, no blob of a later scene may take its terrain for theirs.
TEST(ContactShadow, ForgetsTheGroundOfALandscapeWhoseSceneIsGone) {
  testkit::TestGame game;
  LoadGallery(game, 0);
  game.Frames(1);
  ASSERT_FALSE(game::ContactShadow::groundTerrain.expired());
  game.LoadBuilder("Bare", 91, [](Scene&) { GameObject::Create("Nothing"); });
  game.Frames(1);
  EXPECT_TRUE(game::ContactShadow::groundTerrain.expired());
}

class ContactShadowPixels : public rendertest::RenderFixture {};

TEST_F(ContactShadowPixels, DarkensTheGroundUnderAStandingStag) {
  OpenWindow(640, 480);
  if (HasFatalFailure()) return;
  LoadGallery(game, 0);
  game.Frames(3);
  GameObject* stag = GameObject::Find("Stag");
  ASSERT_NE(stag, nullptr);
  Transform* blob = BlobOf("Stag");
  ASSERT_NE(blob, nullptr);
  // Between the legs, under the belly: ground the blob covers, seen from the side.
  const Vector3 p = Camera::main()->WorldToScreenPoint(blob->position());
  auto brightness = [&] {
    TexturePtr f = Pixels();
    float sum = 0;
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -3; dx <= 3; ++dx) {
        Color c = f->GetPixel(static_cast<int>(std::lround(p.x)) + dx,
                              f->height() - 1 - static_cast<int>(std::lround(p.y)) + dy);
        sum += c.r + c.g + c.b;
      }
    return sum;
  };
  const float with = brightness();
  blob->gameObject()->SetActive(false);
  stag->GetComponent<game::ContactShadow>()->SetEnabled(false);
  game.Frames(1);
  const float without = brightness();
  EXPECT_LT(with, without * 0.85f) << "with " << with << ", without " << without;
}

}  // namespace
