#include "scenes/render_reference.h"

#include <cmath>
#include <cstdlib>

#include "platform/core/game_object.h"
#include "platform/render/render.h"

namespace game {

using namespace platform;

namespace {
// Turns the view by a thousandth of a degree and back, frame by frame: the
// grid is drawn anew every frame, as a view in play is, rather than copied
// from the picture kept of a world that stands still.
class ReferenceSway : public Behaviour {
 protected:
  void Update() override {
    odd_ = !odd_;
    transform()->SetRotation(Euler(20, odd_ ? 0.001f : 0.0f, 0));
  }

 private:
  bool odd_ = false;
};
}  // namespace

bool WantsRenderReference() {
  const char* v = std::getenv("RIDGELINE_RENDER_REFERENCE");
  // Unset, empty or starting with '0' means off, so "0" and "01" are both off while "1" is on.
  return v && *v && *v != '0';
}

void BuildRenderReference(Scene&) {
  // 224 x 224 quads: 100,352 triangles, all in view, one layer of pixels: ground
  // fading into fog up to a horizon with the clear colour above it, as a
  // hunting scene looks out over its land.
  constexpr int kCells = 224;
  constexpr float kX0 = -260, kX1 = 260, kZ0 = 10, kZ1 = 330;
  MeshData grid;
  grid.name = "reference.grid";
  auto height = [](float x, float z) { return 1.5f * std::sin(x * 0.07f) * std::cos(z * 0.05f); };
  for (int j = 0; j <= kCells; ++j)
    for (int i = 0; i <= kCells; ++i) {
      const float x = kX0 + (kX1 - kX0) * static_cast<float>(i) / kCells;
      const float z = kZ0 + (kZ1 - kZ0) * static_cast<float>(j) / kCells;
      grid.positions.push_back({x, height(x, z), z});
      const float e = 0.5f;
      const Vector3 n{height(x - e, z) - height(x + e, z), 2 * e, height(x, z - e) - height(x, z + e)};
      grid.normals.push_back(glm::normalize(n));
      const bool dark = ((i / 8) + (j / 8)) % 2 == 0;
      grid.colors.push_back(dark ? Color(0.42f, 0.50f, 0.30f) : Color(0.55f, 0.60f, 0.38f));
    }
  for (int j = 0; j < kCells; ++j)
    for (int i = 0; i < kCells; ++i) {
      const auto a = static_cast<std::uint32_t>(j * (kCells + 1) + i), b = a + 1;
      const auto c = a + (kCells + 1), d = c + 1;
      // Clockwise seen from above.
      for (std::uint32_t v : {a, c, d, a, d, b}) grid.indices.push_back(v);
    }
  GameObject* ground = GameObject::Create("ReferenceGrid");
  ground->AddComponent<MeshRenderer>(Mesh::Create(std::move(grid)), Material::Create("Standard", "reference.grid"));

  GameObject* camGo = GameObject::Create("Main Camera");
  camGo->tag = "MainCamera";
  camGo->transform()->SetPosition({0, 30, 0});
  camGo->transform()->SetRotation(Euler(20, 0, 0));
  camGo->AddComponent<ReferenceSway>();
  auto* cam = camGo->AddComponent<Camera>();
  cam->fieldOfView = 60;
  cam->farClipPlane = 1000;
  cam->clearFlags = CameraClearFlags::SolidColor;
  cam->backgroundColor = Color(0.70f, 0.78f, 0.86f);

  GameObject* sun = GameObject::Create("Sun");
  sun->transform()->SetRotation(Euler(42, 35, 0));
  auto* light = sun->AddComponent<Light>();
  light->color = Color(1.0f, 0.96f, 0.88f);
  light->intensity = 0.9f;

  RenderSettings::fog = true;
  RenderSettings::fogMode = FogMode::ExponentialSquared;
  RenderSettings::fogDensity = 0.006f;
  RenderSettings::fogColor = Color(0.70f, 0.78f, 0.86f);
  RenderSettings::ambientLight = Color(0.35f, 0.37f, 0.42f);
  RenderSettings::skybox = nullptr;
}

}  // namespace game
