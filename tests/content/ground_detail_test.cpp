// The ground's grain goes where a camera sees the ground near (or magnified as
// if near), and nowhere else; a camera that does not draw the ground has no say.
#include "content/ground_detail.h"

#include <gtest/gtest.h>

#include "kit/test_game.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"

namespace {

using namespace platform;

TEST(GroundDetail, GrainsTheTilesACameraSeesNearOrThroughAZoom) {
  struct Case {
    const char* what;
    float distance;  // from the camera to the tile's near edge, along +Z
    float fov;
    bool drawsGround;
    bool grained;
  };
  const Case cases[] = {
      {"near, plain view", 50, 60, true, true},
      {"far, plain view", 150, 60, true, false},
      {"far, through a 12x scope", 600, 5, true, true},
      {"farther than even the scope brings near", 1200, 5, true, false},
      {"near, but the camera draws only the rifle", 10, 60, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testkit::TestGame game;
    game.LoadBuilder("Ground", 0, [&](Scene&) {
      GameObject* eye = GameObject::Create("Eye");
      auto* cam = eye->AddComponent<Camera>();
      cam->fieldOfView = c.fov;
      if (!c.drawsGround) cam->cullingMask = 1u << 9;
      GameObject* ground = GameObject::Create("Ground");
      auto* detail = ground->AddComponent<game::GroundDetail>();
      detail->grained = std::make_shared<Material>();
      detail->plain = std::make_shared<Material>();
      MeshData quad;
      quad.positions = {{-5, 0, 0}, {5, 0, 0}, {-5, 0, 10}, {5, 0, 10}};
      quad.indices = {0, 2, 1, 1, 2, 3};
      GameObject* tile = GameObject::Create("Tile", ground->transform());
      tile->transform()->SetPosition(Vector3(0, -1, c.distance));
      detail->tiles.emplace_back(tile->AddComponent<MeshRenderer>(Mesh::Create(quad), detail->plain));
    });
    game.Frames(1);
    auto* detail = GameObject::Find("Ground")->GetComponent<game::GroundDetail>();
    ASSERT_EQ(detail->tiles.size(), 1u);
    EXPECT_EQ(detail->tiles[0]->sharedMaterial == detail->grained, c.grained);
  }
}

}  // namespace
