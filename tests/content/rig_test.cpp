// Rigs against the game: every clip a behaviour plays is on the rig it plays it
// on, poses keep every part on its parent, deaths lie down and stay down,
// cross-fades blend, and the dinosaurs' animator graphs follow their bools.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <string>

#include "kit/test_game.h"
#include "platform/anim/anim.h"
#include "content/creature_spawner.h"
#include "content/creature_builders.h"
#include "content/dino_animator.h"
#include "content/rifle_models.h"

namespace {

using platform::Quaternion;
using platform::Vector3;

std::vector<std::string> AllRigNames() {
  std::vector<std::string> names = game::CreatureNames();
  for (int i = 1; i <= 7; ++i) names.push_back("Rifle" + std::to_string(i));
  return names;
}

game::Rig Build(const std::string& name, std::uint64_t seed = 0) {
  if (name.rfind("Rifle", 0) == 0) return game::BuildRifle(name.back() - '0');
  return game::BuildCreature(name, seed);
}

TEST(CreatureRigs, EveryClipTheBehavioursPlayIsOnItsRig) {
  std::map<std::string, game::Rig> rigs;
  for (const game::ClipRequirement& req : game::CreatureClipRequirements()) {
    if (!rigs.count(req.rig)) rigs.emplace(req.rig, game::BuildCreature(req.rig, 0));
    const game::Rig& rig = rigs.at(req.rig);
    ASSERT_FALSE(rig.parts.empty()) << req.rig;
    for (const std::string& clip : req.clips)
      EXPECT_TRUE(rig.HasClip(clip)) << req.behaviour << " plays \"" << clip << "\" on " << req.rig;
  }
  // The rifle's four clips, by the names the rifle component asks for.
  for (int n = 1; n <= 7; ++n) {
    game::Rig rifle = game::BuildRifle(n);
    for (const char* clip : {"Idle", "Shoot", "Reload", "Bolt"})
      EXPECT_TRUE(rifle.HasClip(clip)) << rifle.name << " " << clip;
  }
  // A rig's default clip is one of its own, so an animal nobody has told what to play still poses.
  for (const std::string& name : AllRigNames()) {
    game::Rig rig = Build(name);
    if (!rig.clips.empty()) {
      EXPECT_TRUE(rig.HasClip(rig.defaultClip)) << name;
    }
  }
}

TEST(CreatureRigs, DinosaurGraphsReadTheAnimatorParametersTheGameSets) {
  auto has = [](const game::AnimatorGraph& g, const char* p) {
    return std::find(g.parameters.begin(), g.parameters.end(), p) != g.parameters.end();
  };
  for (const char* p : {"ToChase", "ToDie", "IdleToWalk", "WalkToIdle"})
    EXPECT_TRUE(has(game::WalkingDinoGraph(), p)) << p;
  for (const char* p : {"FlightGrowl", "Die"}) EXPECT_TRUE(has(game::FlyingDinoGraph(), p)) << p;
  // Every parameter a transition tests is declared.
  for (const game::AnimatorGraph* g : {&game::WalkingDinoGraph(), &game::FlyingDinoGraph()}) {
    for (const auto& t : g->transitions) EXPECT_TRUE(has(*g, t.parameter.c_str())) << t.parameter;
  }
}

// The joint of every part stays within its allowed travel of where its parent
// holds it, through every clip at many moments and for varied herd members.
TEST(CreatureRigs, PosesKeepEveryPartAttached) {
  for (const std::string& name : AllRigNames()) {
    SCOPED_TRACE(name);
    for (std::uint64_t seed : {0ull, 3ull}) {
      game::Rig rig = Build(name, seed);
      const float size = rig.Radius();
      for (std::size_t i = 0; i < rig.parts.size(); ++i) {
        // A part may only slide a little next to the rig's own size (a body lying down is the most).
        EXPECT_LE(rig.parts[i].travel, 0.75f * size + 0.05f) << name << " " << rig.parts[i].name;
      }
      game::Pose pose;
      for (std::size_t c = 0; c < rig.clips.size(); ++c) {
        for (int k = 0; k <= 40; ++k) {
          float t = rig.clips[c].length * 1.5f * static_cast<float>(k) / 40.0f;
          rig.Evaluate(static_cast<int>(c), t, pose);
          ASSERT_EQ(pose.size(), rig.parts.size());
          for (std::size_t i = 0; i < rig.parts.size(); ++i) {
            const game::PartPose& p = pose[i];
            ASSERT_TRUE(std::isfinite(p.offset.x) && std::isfinite(p.offset.y) && std::isfinite(p.offset.z));
            ASSERT_NEAR(glm::length(glm::vec4(p.rotation.x, p.rotation.y, p.rotation.z, p.rotation.w)), 1.0f, 1e-3f);
            EXPECT_LE(glm::length(p.offset), rig.parts[i].travel + 1e-4f)
                << name << " part " << rig.parts[i].name << " leaves its parent in " << rig.clips[c].name << " at "
                << t;
          }
          // And so, in rig space, no part ends up far from the creature.
          std::vector<game::PartPlacement> at = game::SolvePose(rig, pose);
          for (std::size_t i = 0; i < at.size(); ++i)
            EXPECT_LE(glm::length(at[i].position), 2.0f * size + 0.1f) << name;
        }
      }
    }
  }
}

// A four-legged creature's head, antlers and all, stays out of the ground in
// every clip it plays on its feet, and what rises above the skull (antlers)
// stands well clear of the grass: a grazing stag once laid its tines along
// the ground, through any slope. Deaths lie down and may rest the head there.
TEST(CreatureRigs, HeadsAndAntlersStayAboveTheGround) {
  for (const std::string& name : game::CreatureNames()) {
    for (std::uint64_t seed : {0ull, 3ull, 7ull}) {
      game::Rig rig = game::BuildCreature(name, seed);
      const int head = rig.FindPart("Head");
      if (head < 0 || rig.FindPart("LegFL") < 0) continue;
      SCOPED_TRACE(name + " seed " + std::to_string(seed));
      const game::RigPart& part = rig.parts[static_cast<std::size_t>(head)];
      const platform::MeshData& mesh = part.mesh;
      const float crown = part.zoneMax.y;  // the skull's top in the head's space
      game::Pose pose;
      for (std::size_t c = 0; c < rig.clips.size(); ++c) {
        if (!rig.clips[c].loop) continue;
        float lowest = 1e9f, at = 0, lowestAntler = 1e9f, antlerAt = 0;
        for (int k = 0; k <= 60; ++k) {
          const float t = rig.clips[c].length * static_cast<float>(k) / 60.0f;
          rig.Evaluate(static_cast<int>(c), t, pose);
          const game::PartPlacement p = game::SolvePose(rig, pose)[static_cast<std::size_t>(head)];
          for (const Vector3& v : mesh.positions) {
            const float y = (p.position + p.rotation * v).y;
            if (y < lowest) {
              lowest = y;
              at = t;
            }
            if (crown > 0 && v.y > crown + 0.02f && y < lowestAntler) {
              lowestAntler = y;
              antlerAt = t;
            }
          }
        }
        EXPECT_GE(lowest, -0.01f) << rig.clips[c].name << " puts the head " << -lowest << " m into the ground at " << at
                                  << " s";
        if (lowestAntler < 1e9f) {
          EXPECT_GE(lowestAntler, 0.4f) << rig.clips[c].name << " brings the antlers down to " << lowestAntler
                                        << " m at " << antlerAt << " s";
        }
      }
    }
  }
}

// A bird at rest stands on its feet: through its resting clip the lowest point
// of the whole bird is a foot, the body rides above its legs (level enough to
// be upright, not lying on its back or side), and no wing or tail hangs below
// the feet (the showcase's eagle and duck once lay flat, wings in the ground).
TEST(CreatureRigs, BirdsAtRestStandOnTheirFeet) {
  for (const char* name : {"Eagle", "Duck"}) {
    SCOPED_TRACE(name);
    game::Rig rig = game::BuildCreature(name, 0);
    const int clip = rig.FindClip("idle");
    ASSERT_GE(clip, 0);
    game::Pose pose;
    for (int k = 0; k <= 20; ++k) {
      const float t = rig.clips[static_cast<std::size_t>(clip)].length * static_cast<float>(k) / 20.0f;
      rig.Evaluate(clip, t, pose);
      const std::vector<game::PartPlacement> at = game::SolvePose(rig, pose);
      float feet = 1e9f, rest = 1e9f;
      for (std::size_t i = 0; i < rig.parts.size(); ++i) {
        const bool leg = rig.parts[i].name.rfind("Leg", 0) == 0;
        for (const Vector3& v : rig.parts[i].mesh.positions) {
          const float y = (at[i].position + at[i].rotation * v).y;
          (leg ? feet : rest) = std::min(leg ? feet : rest, y);
        }
      }
      EXPECT_GE(rest, feet + 0.005f) << "something hangs below the feet at " << t << " s";
      const std::size_t body = static_cast<std::size_t>(rig.FindPart("Body"));
      const Vector3 up = at[body].rotation * Vector3(0, 1, 0);
      EXPECT_GT(up.y, 0.8f) << "the body is not upright at " << t << " s";
      // Folded wings lie along the flanks: seen from the front or above, no
      // wing reaches far out of the body's own width (held flat, the eagle's
      // stood out to 2.9 times it, like a skirt).
      float bodyHalf = 0, wingHalf = 0;
      for (const Vector3& v : rig.parts[body].mesh.positions) bodyHalf = std::max(bodyHalf, std::abs(v.x));
      const Quaternion toBody = glm::inverse(at[body].rotation);
      for (std::size_t i = 0; i < rig.parts.size(); ++i) {
        if (rig.parts[i].name.rfind("Wing", 0) != 0) continue;
        for (const Vector3& v : rig.parts[i].mesh.positions) {
          const Vector3 inBody = toBody * (at[i].position + at[i].rotation * v - at[body].position);
          wingHalf = std::max(wingHalf, std::abs(inBody.x));
        }
      }
      EXPECT_LE(wingHalf, bodyHalf * 1.3f) << "the folded wings stand out from the body at " << t << " s";
    }
  }
}

// Open edges of a mesh: corners welded by position, each edge a->b of a face
// wants a face with b->a beside it. A hole in a surface seen up close (the
// scope, the bullet's camera) shows as a run of such edges.
int OpenEdges(const platform::MeshData& m) {
  std::map<std::array<long, 3>, int> ids;
  auto id = [&](const Vector3& v) {
    const std::array<long, 3> key{std::lround(v.x * 1e4f), std::lround(v.y * 1e4f), std::lround(v.z * 1e4f)};
    return ids.emplace(key, static_cast<int>(ids.size())).first->second;
  };
  std::map<std::pair<int, int>, int> edges;
  for (std::size_t t = 0; t + 2 < m.indices.size(); t += 3) {
    const int c[3] = {id(m.positions[m.indices[t]]), id(m.positions[m.indices[t + 1]]),
                      id(m.positions[m.indices[t + 2]])};
    for (int e = 0; e < 3; ++e) {
      if (c[e] != c[(e + 1) % 3]) ++edges[{c[e], c[(e + 1) % 3]}];
    }
  }
  int open = 0;
  for (const auto& [edge, count] : edges) {
    auto back = edges.find({edge.second, edge.first});
    if (back == edges.end() || back->second != count) ++open;
  }
  return open;
}

// Pieces of a mesh that enclose negative volume: turned inside out, so the
// renderer culls their outside and shows their inside, a hole in the surface.
int InsideOutPieces(const platform::MeshData& m) {
  std::map<std::array<long, 3>, int> ids;
  std::vector<int> up;
  auto find = [&](int a) {
    while (up[static_cast<std::size_t>(a)] != a)
      a = up[static_cast<std::size_t>(a)] = up[static_cast<std::size_t>(up[static_cast<std::size_t>(a)])];
    return a;
  };
  auto id = [&](const Vector3& v) {
    const std::array<long, 3> key{std::lround(v.x * 1e4f), std::lround(v.y * 1e4f), std::lround(v.z * 1e4f)};
    auto [it, added] = ids.emplace(key, static_cast<int>(ids.size()));
    if (added) up.push_back(it->second);
    return it->second;
  };
  std::vector<std::array<int, 3>> faces;
  for (std::size_t t = 0; t + 2 < m.indices.size(); t += 3) {
    faces.push_back(
        {id(m.positions[m.indices[t]]), id(m.positions[m.indices[t + 1]]), id(m.positions[m.indices[t + 2]])});
    up[static_cast<std::size_t>(find(faces.back()[1]))] = find(faces.back()[0]);
    up[static_cast<std::size_t>(find(faces.back()[2]))] = find(faces.back()[0]);
  }
  std::map<int, double> volume;
  for (std::size_t f = 0; f < faces.size(); ++f) {
    const Vector3 a = m.positions[m.indices[f * 3]], b = m.positions[m.indices[f * 3 + 1]],
                  c = m.positions[m.indices[f * 3 + 2]];
    volume[find(faces[f][0])] += glm::dot(a, glm::cross(b - a, c - a)) / 6.0;
  }
  int inside = 0;
  for (const auto& [piece, v] : volume) inside += v < -1e-9 ? 1 : 0;
  return inside;
}

// Every creature's parts are closed surfaces: no hole to see through up close.
TEST(CreatureRigs, CreatureMeshesAreClosed) {
  for (const std::string& name : game::CreatureNames()) {
    game::Rig rig = game::BuildCreature(name, 0);
    for (const game::RigPart& part : rig.parts) {
      if (part.mesh.positions.empty()) continue;
      EXPECT_EQ(OpenEdges(part.mesh), 0) << name << " " << part.name;
      EXPECT_EQ(InsideOutPieces(part.mesh), 0) << name << " " << part.name;
    }
  }
}

// The bear's face seen close: the end of its snout is pale and its dark nose
// takes at most about half the snout's width, high on it (a dark disc over
// the whole snout's end read as a hole in the face).
TEST(CreatureRigs, TheBearsSnoutIsPaleWithASmallNoseOnTop) {
  game::Rig rig = game::BuildCreature("Bear", 0);
  const int head = rig.FindPart("Head");
  ASSERT_GE(head, 0);
  const platform::MeshData& m = rig.parts[static_cast<std::size_t>(head)].mesh;
  ASSERT_EQ(m.colors.size(), m.positions.size());
  auto light = [](const platform::Color& c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; };
  float front = -1e9f;
  for (const Vector3& v : m.positions) front = std::max(front, v.z);
  // The snout's end: what lies within a few centimetres of the face's front.
  float noseMin = 1e9f, noseMax = -1e9f, noseY = 0, snoutMin = 1e9f, snoutMax = -1e9f, snoutY = 0, snoutLight = 0;
  int nose = 0, snout = 0;
  for (std::size_t i = 0; i < m.positions.size(); ++i) {
    const Vector3& v = m.positions[i];
    if (v.z < front - 0.08f) continue;
    if (light(m.colors[i]) < 0.12f) {
      noseMin = std::min(noseMin, v.x), noseMax = std::max(noseMax, v.x), noseY += v.y, ++nose;
    } else {
      snoutMin = std::min(snoutMin, v.x), snoutMax = std::max(snoutMax, v.x), snoutY += v.y, ++snout;
      snoutLight += light(m.colors[i]);
    }
  }
  ASSERT_GT(nose, 0);
  ASSERT_GT(snout, 0);
  EXPECT_LE(noseMax - noseMin, 0.55f * (snoutMax - snoutMin)) << "the nose covers the snout's end";
  EXPECT_GT(noseY / nose, snoutY / snout) << "the nose sits low on the snout";
  // The coat is about 0.25 light; the snout must stand out from it.
  EXPECT_GT(snoutLight / snout, 0.35f) << "the snout is as dark as the coat";
}

// Death clips: the body ends low and on its side, and holds that pose after the clip ends.
TEST(CreatureRigs, DeathsLieDownAndStayDown) {
  struct Case {
    const char* rig;
    const char* clip;
    const char* root;
  };
  const Case cases[] = {{"Stag", "death", "Body"}, {"Rabbit", "death", "Body"},     {"Wolf", "death", "Body"},
                        {"Boar", "death", "Body"}, {"Bear", "4LegsDeath", "Body"},  {"Bear", "die", "Body"},
                        {"Lion", "death", "Body"}, {"WalkingDino", "Die", "Pelvis"}};
  for (const Case& c : cases) {
    game::Rig rig = game::BuildCreature(c.rig, 0);
    int clip = rig.FindClip(c.clip), root = rig.FindPart(c.root);
    ASSERT_GE(clip, 0) << c.rig;
    ASSERT_GE(root, 0) << c.rig;
    EXPECT_FALSE(rig.clips[clip].loop) << c.rig << " " << c.clip << " must hold its last pose";
    game::Pose end, later, rest;
    rig.Evaluate(clip, rig.clips[clip].length, end);
    rig.Evaluate(clip, rig.clips[clip].length * 5, later);
    rig.RestPose(rest);
    for (std::size_t i = 0; i < end.size(); ++i) {
      EXPECT_LT(glm::length(end[i].offset - later[i].offset), 1e-5f) << c.rig;
      EXPECT_NEAR(std::abs(glm::dot(end[i].rotation, later[i].rotation)), 1.0f, 1e-5f) << c.rig;
    }
    // On its side: the body's up axis lies close to level, and the body sits lower than standing.
    Vector3 up = end[root].rotation * Vector3(0, 1, 0);
    EXPECT_LT(std::abs(up.y), 0.35f) << c.rig;
    Vector3 standing = game::SolvePose(rig, rest)[root].position;
    Vector3 lying = game::SolvePose(rig, end)[root].position;
    EXPECT_LT(lying.y, standing.y * 0.75f) << c.rig;
  }
}

TEST(CreatureRigs, LoopingClipsJoinSmoothly) {
  // The pose at the end of a loop is the pose at its start, so walking never twitches.
  for (const std::string& name : AllRigNames()) {
    game::Rig rig = Build(name);
    for (std::size_t c = 0; c < rig.clips.size(); ++c) {
      if (!rig.clips[c].loop) continue;
      game::Pose a, b;
      rig.Evaluate(static_cast<int>(c), 0.0f, a);
      rig.Evaluate(static_cast<int>(c), rig.clips[c].length - 1e-4f, b);
      for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_LT(glm::length(a[i].offset - b[i].offset), 0.01f) << name << " " << rig.clips[c].name;
        EXPECT_GT(std::abs(glm::dot(a[i].rotation, b[i].rotation)), 0.999f)
            << name << " " << rig.clips[c].name << " " << rig.parts[i].name;
      }
    }
  }
}

TEST(CreatureRigs, CrossFadesBlendBetweenPoses) {
  game::Rig rig = game::BuildCreature("Stag", 0);
  int walk = rig.FindClip("walk"), graze = rig.FindClip("idle1");
  int neck = rig.FindPart("Neck");
  game::Pose a, b, mid, none, fallback;
  rig.Evaluate(walk, 0.3f, a);
  rig.Evaluate(graze, 1.5f, b);
  game::WeightedClip both[] = {{walk, 0.3f, 0.5f}, {graze, 1.5f, 0.5f}};
  game::EvaluateBlend(rig, both, mid);
  // Half way: the neck's turn from each pose is about equal.
  float toA = platform::Angle(mid[neck].rotation, a[neck].rotation),
        toB = platform::Angle(mid[neck].rotation, b[neck].rotation);
  EXPECT_GT(platform::Angle(a[neck].rotation, b[neck].rotation), 20.0f);
  EXPECT_NEAR(toA, toB, 1.0f);
  // Full weight on one clip is that clip.
  game::WeightedClip one[] = {{walk, 0.3f, 1.0f}, {graze, 1.5f, 0.0f}};
  game::EvaluateBlend(rig, one, mid);
  EXPECT_LT(platform::Angle(mid[neck].rotation, a[neck].rotation), 0.01f);
  // Nothing playing: the default clip.
  game::EvaluateBlend(rig, {}, none, 0.5f);
  rig.Evaluate(rig.FindClip(rig.defaultClip), 0.5f, fallback);
  EXPECT_LT(platform::Angle(none[neck].rotation, fallback[neck].rotation), 0.01f);
}

TEST(CreatureRigs, TheRifleBoltWorksAndTheShotKicks) {
  game::Rig rifle = game::BuildRifle(1);
  int bolt = rifle.FindPart("Bolt"), root = rifle.FindPart("Rifle"), hand = rifle.FindPart("HandR");
  game::Pose p;
  // The case flies at 35% of the bolt clip: the bolt is then drawn back and its handle up.
  rifle.Evaluate(rifle.FindClip("Bolt"), 0.35f * rifle.clips[rifle.FindClip("Bolt")].length, p);
  EXPECT_LT(p[bolt].offset.z, -0.05f);
  EXPECT_GT(platform::Angle(p[bolt].rotation, Quaternion(1, 0, 0, 0)), 45.0f);
  EXPECT_GT(glm::length(p[hand].offset), 0.03f) << "the hand goes to the bolt";
  rifle.Evaluate(rifle.FindClip("Bolt"), 0.95f * rifle.clips[rifle.FindClip("Bolt")].length, p);
  EXPECT_LT(glm::length(p[bolt].offset), 1e-3f) << "closed again by the time the rifle is ready";
  // Recoil pushes back and lifts the muzzle, harder for the heavy rifle.
  game::Rig heavy = game::BuildRifle(7);
  game::Pose ph;
  rifle.Evaluate(rifle.FindClip("Shoot"), 0.05f, p);
  heavy.Evaluate(heavy.FindClip("Shoot"), 0.05f, ph);
  EXPECT_LT(p[root].offset.z, -0.02f);
  EXPECT_LT(ph[root].offset.z, p[root].offset.z);
  Vector3 muzzleDir = p[root].rotation * Vector3(0, 0, 1);
  EXPECT_GT(muzzleDir.y, 0.05f);
}

// The graphs as the dinosaurs run them: the platform's animator with the
// controller the spawner makes, driven by the bools the dinosaur behaviours set.
class DinoAnimator : public ::testing::Test {
 protected:
  platform::Animator* Spawn(const char* rig) {
    platform::GameObject* go = game::SpawnCreature(rig, rig, {0, 0, 0});
    EXPECT_NE(go, nullptr);
    return go ? go->GetComponent<platform::Animator>() : nullptr;
  }
  std::string State(platform::Animator* a) { return a->GetCurrentAnimatorStateInfo().name; }
  testkit::TestGame game;
};

TEST_F(DinoAnimator, WalkerFollowsItsBools) {
  platform::Animator* a = Spawn("WalkingDino");
  ASSERT_NE(a, nullptr);
  game.Frames(1);
  EXPECT_EQ(State(a), "Walk");
  a->SetBool("WalkToIdle", true);
  game.Seconds(1);
  EXPECT_EQ(State(a), "Idle");
  a->SetBool("WalkToIdle", false);
  a->SetBool("IdleToWalk", true);
  game.Seconds(1);
  EXPECT_EQ(State(a), "Walk");
  a->SetBool("ToChase", true);
  game.Seconds(1);
  EXPECT_EQ(State(a), "Run");
  a->SetBool("WalkToIdle", true);  // a chasing dinosaur does not stop to rest
  game.Seconds(1);
  EXPECT_EQ(State(a), "Run");
  a->SetBool("ToDie", true);
  game.Seconds(1);
  EXPECT_EQ(State(a), "Die");
  // ToChase is still set, as the patrol leaves it: death is for good all the same.
  a->SetBool("ToDie", false);
  game.Seconds(2);
  EXPECT_EQ(State(a), "Die");
}

TEST_F(DinoAnimator, FlyerGrowlsThenFallsAndBlendsOnTheWay) {
  platform::Animator* a = Spawn("FlyingDino");
  ASSERT_NE(a, nullptr);
  game.Frames(2);
  EXPECT_EQ(State(a), "Fly");
  a->SetBool("FlightGrowl", true);
  game.Frames(2);
  std::vector<platform::AnimatorClipWeight> w = a->GetClipWeights();
  ASSERT_EQ(w.size(), 2u) << "growl fades in over fly";
  EXPECT_NEAR(w[0].weight + w[1].weight, 1.0f, 1e-4f);
  game.Seconds(1);
  EXPECT_EQ(State(a), "Growl");
  a->SetBool("Die", true);
  game.Seconds(1);
  EXPECT_EQ(State(a), "Die");
}

}  // namespace
