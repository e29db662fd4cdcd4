// Linked programs kept between runs: a second context takes them from the
// folder, and a file the driver refuses is replaced by a fresh build, with the
// same picture either way; a run on another number of cores keeps files of its own.
#include <sched.h>

#include <filesystem>
#include <fstream>

#include "platform/core/game_object.h"
#include "platform/render/primitives.h"
#include "platform/render/render_fixture.h"
#include "platform/render/renderer_impl.h"

namespace rendertest {
namespace {

using namespace platform;
namespace fs = std::filesystem;

class ProgramCacheFrames : public RenderFixture {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("ridgeline-programs-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    Renderer::Instance().SetProgramCacheFolder(folder.string());
    OpenWindow(64, 48);
    if (HasFatalFailure()) return;
    GameObject* cam = game.Create("Cam");
    cam->transform()->SetPosition({0, 0, -3});
    cam->AddComponent<Camera>()->clearFlags = CameraClearFlags::SolidColor;
    game.Create("Box")->AddComponent<MeshRenderer>(Mesh::Create(primitives::Box({1, 1, 1})),
                                                   Material::Create("Standard"));
  }
  void TearDown() override {
    RenderFixture::TearDown();
    Renderer::Instance().SetProgramCacheFolder({});
    fs::remove_all(folder);
  }
  // A new context, as the next run of the game would have.
  void Reattach() {
    Renderer::Instance().DetachContext();
    std::string error;
    ASSERT_TRUE(Renderer::Instance().AttachContext(64, 48, &error)) << error;
  }
  const ProgramCache& cache() { return *Renderer::Instance().impl()->device.programCache(); }
  Color Centre() {
    game.Frames(1);
    return Pixels()->GetPixel(32, 24);
  }
  fs::path folder;
};

TEST_F(ProgramCacheFrames, ASecondRunTakesItsProgramsFromTheFolder) {
  const Color first = Centre();
  if (!cache().enabled()) GTEST_SKIP() << "this driver keeps no program binaries";
  EXPECT_GT(cache().saved, 0);
  EXPECT_EQ(cache().loaded, 0);
  Reattach();
  EXPECT_LT(Distance(Centre(), first), 0.001f);
  EXPECT_GT(cache().loaded, 0);
  EXPECT_EQ(cache().saved, 0);
}

TEST_F(ProgramCacheFrames, AFileTheDriverRefusesIsBuiltAgainFromSource) {
  const Color first = Centre();
  if (!cache().enabled()) GTEST_SKIP() << "this driver keeps no program binaries";
  for (const auto& f : fs::directory_iterator(folder)) std::ofstream(f.path(), std::ios::trunc) << "RLPB not a program";
  Reattach();
  EXPECT_LT(Distance(Centre(), first), 0.001f);
  EXPECT_GT(cache().refused, 0);
  EXPECT_EQ(cache().saved, cache().refused);  // kept afresh
  Reattach();
  EXPECT_LT(Distance(Centre(), first), 0.001f);
  EXPECT_EQ(cache().refused, 0);
}

// The driver stamps its binaries with the cores the process may use and refuses
// others, so each number of cores has files of its own: neither run throws the
// other's away.
TEST_F(ProgramCacheFrames, ARunOnOtherCoresKeepsItsOwnFiles) {
  cpu_set_t all;
  ASSERT_EQ(sched_getaffinity(0, sizeof(all), &all), 0);
  if (CPU_COUNT(&all) < 2) GTEST_SKIP() << "one core only";
  const Color first = Centre();
  if (!cache().enabled()) GTEST_SKIP() << "this driver keeps no program binaries";
  const auto files = [&] { return std::distance(fs::directory_iterator(folder), fs::directory_iterator()); };
  const auto kept = files();
  cpu_set_t one;
  CPU_ZERO(&one);
  for (int c = 0; c < CPU_SETSIZE; ++c)
    if (CPU_ISSET(c, &all)) {
      CPU_SET(c, &one);
      break;
    }
  ASSERT_EQ(sched_setaffinity(0, sizeof(one), &one), 0);
  Reattach();
  const Color onOneCore = Centre();
  const int savedOnOne = cache().saved, refusedOnOne = cache().refused;
  ASSERT_EQ(sched_setaffinity(0, sizeof(all), &all), 0);
  EXPECT_LT(Distance(onOneCore, first), 0.001f);
  EXPECT_EQ(refusedOnOne, 0);
  EXPECT_GT(savedOnOne, 0);
  EXPECT_EQ(files(), 2 * kept);
  Reattach();
  EXPECT_LT(Distance(Centre(), first), 0.001f);
  EXPECT_GT(cache().loaded, 0);
  EXPECT_EQ(cache().refused, 0);
}

}  // namespace
}  // namespace rendertest
