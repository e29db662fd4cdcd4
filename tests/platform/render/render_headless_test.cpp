// The render side that game code uses headless, with no GL anywhere: camera
// projections, the main camera, materials and shaders by name, the scene's
// environment reset per scene, and image effects that are simply not called.
#include <gtest/gtest.h>

#include "kit/test_game.h"
#include "platform/core/game_object.h"
#include "platform/gui/screen.h"
#include "platform/render/primitives.h"
#include "platform/render/render.h"
#include "platform/render/renderer.h"

namespace {

using namespace platform;

TEST(CameraMath, ScreenAndWorldPointsRoundTrip) {
  testkit::TestGame game;
  GameObject* go = game.Create("Cam");
  go->transform()->SetPosition({3, 2, -5});
  go->transform()->SetRotation(Euler(10, 30, 0));
  auto* cam = go->AddComponent<Camera>();
  const struct { Vector3 screen; } cases[] = {{{512, 384, 10}}, {{0, 0, 0.3f}}, {{1023, 767, 250}}, {{100, 700, 3}}};
  for (auto c : cases) {
    SCOPED_TRACE(testing::Message() << "screen " << c.screen.x << ", " << c.screen.y << ", " << c.screen.z);
    Vector3 world = cam->ScreenToWorldPoint(c.screen);
    Vector3 back = cam->WorldToScreenPoint(world);
    EXPECT_NEAR(back.x, c.screen.x, 1e-2f);
    EXPECT_NEAR(back.y, c.screen.y, 1e-2f);
    EXPECT_NEAR(back.z, c.screen.z, 1e-3f);
  }
  // The centre of the screen lies straight ahead; screen y grows upward.
  Vector3 ahead = go->transform()->position() + go->transform()->forward() * 10.0f;
  Vector3 s = cam->WorldToScreenPoint(ahead);
  EXPECT_NEAR(s.x, 512, 1e-2f);
  EXPECT_NEAR(s.y, 384, 1e-2f);
  EXPECT_NEAR(s.z, 10, 1e-3f);
  EXPECT_GT(cam->WorldToScreenPoint(ahead + go->transform()->up()).y, 384);
  EXPECT_GT(cam->WorldToScreenPoint(ahead + go->transform()->right()).x, 512);
  Vector3 origin, dir;
  cam->ScreenPointToRay({512, 384}, origin, dir);
  EXPECT_NEAR(glm::dot(dir, go->transform()->forward()), 1.0f, 1e-4f);
  EXPECT_NEAR(glm::distance(origin, go->transform()->position()), cam->nearClipPlane, 1e-3f);
  // A narrower field of view spreads the same point further from the centre (the scope).
  Vector3 side = ahead + go->transform()->right();
  float wide = cam->WorldToScreenPoint(side).x;
  cam->fieldOfView = 10;
  EXPECT_GT(cam->WorldToScreenPoint(side).x, wide + 100);
}

TEST(CameraMath, MainIsTheEnabledCameraTaggedMainCamera) {
  testkit::TestGame game;
  auto* other = game.Create("Other")->AddComponent<Camera>();
  GameObject* a = game.Create("A");
  a->tag = "MainCamera";
  auto* first = a->AddComponent<Camera>();
  GameObject* b = game.Create("B");
  b->tag = "MainCamera";
  auto* second = b->AddComponent<Camera>();
  // Both tagged cameras are enabled here, so this also fixes which one wins: the one created
  // first.
  EXPECT_EQ(Camera::main(), first);
  first->SetEnabled(false);
  EXPECT_EQ(Camera::main(), second);
  // Deactivating the object must rule its camera out just as disabling the component did. The
  // untagged camera is still enabled, yet it does not stand in as main.
  b->SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
  EXPECT_EQ(Camera::allCameras(), std::vector<Camera*>{other});
  // All() still counts the disabled and the inactive camera, unlike allCameras().
  EXPECT_EQ(Camera::All().size(), 3u);
}

TEST(Materials, PropertiesByNameWithShaderDefaults) {
  Shader* sky = Shader::Find("Skybox");
  // Stops here on null, since two failed lookups would compare equal on the next line.
  ASSERT_NE(sky, nullptr);
  EXPECT_EQ(Shader::Find("Sky"), sky);
  EXPECT_EQ(Shader::Find("No Such Shader"), nullptr);
  ASSERT_NE(Shader::Find("Image Effects/Night Vision"), nullptr);
  ASSERT_NE(Shader::Find("Lit/Synchronized"), nullptr);

  auto m = Material::Create("Skybox");
  // Unset: the shader's default (a neutral grey tint).
  EXPECT_EQ(m->GetColor("_Tint"), Color(0.5f, 0.5f, 0.5f, 0.5f));
  m->SetColor("_Tint", Color(0, 0, 0, 1));
  EXPECT_EQ(m->GetColor("_Tint"), Color(0, 0, 0, 1));
  m->SetFloat("_Stars", 0.7f);
  EXPECT_FLOAT_EQ(m->GetFloat("_Stars"), 0.7f);
  // _SunSize is never set here, so a shader's own property counts as present without a value on
  // the material.
  EXPECT_TRUE(m->HasProperty("_SunSize"));
  EXPECT_FALSE(m->HasProperty("_Nothing"));
  // A name can also be added just by setting it: _Extra then counts as present and reads back
  // whole.
  m->SetVector("_Extra", {1, 2, 3, 4});
  EXPECT_TRUE(m->HasProperty("_Extra"));
  EXPECT_EQ(m->GetVector("_Extra"), Vector4(1, 2, 3, 4));
  // A copy changes on its own.
  auto copy = m->Clone();
  copy->SetFloat("_Stars", 0);
  EXPECT_FLOAT_EQ(m->GetFloat("_Stars"), 0.7f);
  EXPECT_EQ(m->queue(), RenderQueue::Background);
  EXPECT_EQ(Material::Create("Additive")->queue(), RenderQueue::Transparent);
}

TEST(Materials, RendererMaterialIsItsOwnCopy) {
  testkit::TestGame game;
  auto shared = Material::Create("Standard");
  auto* a = game.Create("A")->AddComponent<MeshRenderer>(Mesh::Create(primitives::Box()), shared);
  auto* b = game.Create("B")->AddComponent<MeshRenderer>(Mesh::Create(primitives::Box()), shared);
  // The first material() call puts a private copy in a's sharedMaterial, so the colour lands on
  // that copy while b keeps the original.
  a->material()->SetColor(Color(1, 0, 0));
  EXPECT_EQ(a->material(), a->sharedMaterial.get());  // made once
  EXPECT_EQ(shared->color(), Color::white());
  EXPECT_EQ(b->sharedMaterial->color(), Color::white());
  EXPECT_EQ(a->material()->color(), Color(1, 0, 0));
}

// Answers true to HasRenderImage, so a count of zero means the renderer skipped the effect, not
// that the effect declined.
class CountingEffect : public Behaviour {
 public:
  int calls = 0;
  bool HasRenderImage() const override { return true; }
  void OnRenderImage(RenderTexture* s, RenderTexture* d) override {
    ++calls;
    Graphics::Blit(s, d);
  }
};

TEST(HeadlessRender, FramesRunWithoutGlAndEffectsAreNotCalled) {
  testkit::TestGame game;
  InstallRenderModule();
  // The renderer is a single shared instance, so a context still attached from elsewhere would
  // make the zero counts below meaningless.
  ASSERT_FALSE(Renderer::Instance().hasContext());
  GameObject* cam = game.Create("Cam");
  cam->AddComponent<Camera>();
  auto* effect = cam->AddComponent<CountingEffect>();
  game.Create("Box")->AddComponent<MeshRenderer>(Mesh::Create(primitives::Box()), Material::Create("Standard"));
  game.Create("Sun")->AddComponent<Light>();
  Renderer::Instance().RequestScreenshot("/nonexistent/never.png");  // said in the log, nothing written
  game.Frames(3);
  EXPECT_EQ(effect->calls, 0);
  // Without a context ReadPixels still returns a texture object, one of zero width, so callers can
  // dereference it.
  EXPECT_EQ(Renderer::Instance().ReadPixels()->width(), 0);
  EXPECT_EQ(Renderer::Instance().lastFrame().drawCalls, 0);
}

TEST(HeadlessRender, EachSceneStartsFromTheDefaultEnvironment) {
  testkit::TestGame game;
  InstallRenderModule();
  game.LoadBuilder("Night", 90, [](Scene&) {
    RenderSettings::fog = true;
    RenderSettings::ambientLight = Color(0.074f, 0.073f, 0.073f, 1);
    RenderSettings::skybox = Material::Create("Skybox", "night");
  });
  // The builder's values survive the load, so the reset to defaults has to come before the builder
  // runs, not after.
  EXPECT_TRUE(RenderSettings::fog);
  EXPECT_EQ(RenderSettings::skybox->name, "night");
  // This builder sets nothing, so whatever is read next comes from the reset alone.
  game.LoadBuilder("Plain", 91, [](Scene&) {});
  EXPECT_FALSE(RenderSettings::fog);
  EXPECT_EQ(RenderSettings::ambientLight, Color(0.2f, 0.2f, 0.2f, 1));
  ASSERT_NE(RenderSettings::skybox, nullptr);
  EXPECT_EQ(RenderSettings::skybox->name, "Default-Skybox");
}

TEST(Primitives, ShapesAreClockwiseFromTheFront) {
  for (const MeshData& m : {primitives::Box(), primitives::Sphere(), primitives::Plane(4, 3), primitives::Quad()}) {
    SCOPED_TRACE(m.name);
    // FixWinding may change the mesh it is given, so it works on a copy. A result of zero and
    // untouched indices together show that no triangle needed turning.
    MeshData copy = m;
    EXPECT_EQ(primitives::FixWinding(copy), 0);
    EXPECT_EQ(copy.indices, m.indices);
  }
}

}  // namespace
