// The seven rifles, from the plain walnut hunting rifle of the first row to the
// heavy long-barrelled seventh. Each differs where a player looks: stock shape
// and colour, barrel length and muzzle, scope size, magazine, bipod.
#include "content/rifle_models.h"

#include <algorithm>
#include <cmath>

#include "content/content_rng.h"
#include "content/mesh_kit.h"

namespace game {

using platform::Color;
using platform::Quaternion;
using platform::Vector3;

namespace {

enum class Stock { Classic, Thumbhole, Skeleton, Tactical, Chassis };
enum class Muzzle { None, FlashHider, Brake, Suppressor, BigBrake };
enum class Mag { Floorplate, Box, BigBox };

struct RifleLook {
  Stock stock = Stock::Classic;
  Muzzle muzzle = Muzzle::None;
  Mag mag = Mag::Floorplate;
  float barrelLength = 0.6f, barrelRadius = 0.009f;
  float scopeLength = 0.3f, scopeObjective = 0.022f;
  bool bipod = false, rail = false, fluted = false;
  Color wood{0.45f, 0.26f, 0.13f}, woodDark{0.3f, 0.16f, 0.08f};
  Color metal{0.16f, 0.17f, 0.19f}, scope{0.1f, 0.1f, 0.11f};
};

const Color kSkin(0.86f, 0.66f, 0.52f);
// Where the rifle rests under the view, as held to the shoulder: a little right
// of and below the eye, far enough out that the working hand stays hand-sized,
// and low enough that the stock leaves the view under the fire button.
constexpr float kShoulderX = 0.09f, kShoulderY = -0.185f, kShoulderZ = 0.4f;
const Color kSleeve(0.31f, 0.34f, 0.22f);
const Color kCuff(0.22f, 0.24f, 0.16f);
const Color kLens(0.15f, 0.25f, 0.45f);
const float kBore = 0.035f;  // height of the barrel's axis above the trigger

RifleLook LookOf(int n) {
  RifleLook r;
  switch (n) {
    case 1:  // plain walnut hunting rifle, small scope
      break;
    case 2:  // long slim barrel, skeleton stock, box magazine, flash hider
      r.stock = Stock::Skeleton;
      r.muzzle = Muzzle::FlashHider;
      r.mag = Mag::Box;
      r.barrelLength = 0.68f;
      r.barrelRadius = 0.008f;
      r.scopeLength = 0.3f;
      r.scopeObjective = 0.024f;
      r.wood = Color(0.62f, 0.34f, 0.16f);
      r.woodDark = Color(0.42f, 0.22f, 0.1f);
      break;
    case 3:  // dark walnut magnum: heavy barrel, big scope, brake
      r.muzzle = Muzzle::Brake;
      r.barrelLength = 0.66f;
      r.barrelRadius = 0.011f;
      r.scopeLength = 0.36f;
      r.scopeObjective = 0.028f;
      r.wood = Color(0.3f, 0.17f, 0.09f);
      r.woodDark = Color(0.08f, 0.07f, 0.07f);
      r.metal = Color(0.55f, 0.57f, 0.6f);
      break;
    case 4:  // desert-tan tactical rifle with rail and pistol grip
      r.stock = Stock::Tactical;
      r.muzzle = Muzzle::FlashHider;
      r.mag = Mag::Box;
      r.barrelLength = 0.5f;
      r.barrelRadius = 0.01f;
      r.scopeLength = 0.32f;
      r.scopeObjective = 0.025f;
      r.rail = true;
      r.wood = Color(0.72f, 0.62f, 0.44f);
      r.woodDark = Color(0.5f, 0.43f, 0.3f);
      break;
    case 5:  // green thumbhole stock, fluted barrel, larger magazine
      r.stock = Stock::Thumbhole;
      r.muzzle = Muzzle::Brake;
      r.mag = Mag::BigBox;
      r.barrelLength = 0.62f;
      r.barrelRadius = 0.01f;
      r.scopeLength = 0.36f;
      r.scopeObjective = 0.027f;
      r.fluted = true;
      r.wood = Color(0.3f, 0.38f, 0.26f);
      r.woodDark = Color(0.18f, 0.22f, 0.16f);
      break;
    case 6:  // black chassis rifle with a suppressor and a big scope
      r.stock = Stock::Chassis;
      r.muzzle = Muzzle::Suppressor;
      r.mag = Mag::Box;
      r.barrelLength = 0.62f;
      r.barrelRadius = 0.011f;
      r.scopeLength = 0.4f;
      r.scopeObjective = 0.031f;
      r.rail = true;
      r.bipod = true;
      r.wood = Color(0.12f, 0.12f, 0.13f);
      r.woodDark = Color(0.06f, 0.06f, 0.07f);
      r.metal = Color(0.22f, 0.22f, 0.23f);
      break;
    default:  // 7: the heavy long-barrelled one: huge brake, huge scope, bipod
      r.stock = Stock::Chassis;
      r.muzzle = Muzzle::BigBrake;
      r.mag = Mag::BigBox;
      r.barrelLength = 0.95f;
      r.barrelRadius = 0.015f;
      r.scopeLength = 0.46f;
      r.scopeObjective = 0.036f;
      r.rail = true;
      r.bipod = true;
      r.wood = Color(0.36f, 0.38f, 0.36f);
      r.woodDark = Color(0.16f, 0.17f, 0.17f);
      r.metal = Color(0.1f, 0.1f, 0.11f);
      break;
  }
  return r;
}

// An outline drawn as (z, y) — a side view — extruded across X.
MeshData SideProfile(const std::vector<Vector2>& zy, float width, Color c) {
  MeshData m = Extrude(zy, width, c);
  TransformMesh(m, TRS(Vector3(0), Rot(0, -90)));
  return m;
}

// A solid of revolution laid along +Z, starting at z0.
MeshData AlongZ(const std::vector<Vector2>& profile, int sides, Color c, Vector3 at) {
  MeshData m = Lathe(profile, sides, c);
  TransformMesh(m, TRS(at, Rot(90)));
  return m;
}

MeshData BuildStock(const RifleLook& r) {
  MeshData m;
  switch (r.stock) {
    case Stock::Classic: {
      m = SideProfile({{0.36f, 0.026f},
                       {0.36f, -0.012f},
                       {0.1f, -0.04f},
                       {-0.06f, -0.042f},
                       {-0.085f, -0.095f},
                       {-0.125f, -0.105f},
                       {-0.13f, -0.035f},
                       {-0.39f, -0.095f},
                       {-0.41f, -0.095f},
                       {-0.41f, 0.035f},
                       {-0.2f, 0.028f},
                       {-0.07f, 0.026f}},
                      0.042f, r.wood);
      MeshData pad = Box({0.044f, 0.135f, 0.02f}, r.woodDark);
      TransformMesh(pad, TRS({0, -0.03f, -0.418f}));
      Append(m, pad);
      MeshData tip = Box({0.038f, 0.036f, 0.04f}, r.woodDark);
      TransformMesh(tip, TRS({0, 0.007f, 0.35f}));
      Append(m, tip);
      break;
    }
    case Stock::Thumbhole: {
      m = SideProfile({{0.34f, 0.026f},
                       {0.34f, -0.015f},
                       {0.1f, -0.045f},
                       {-0.06f, -0.045f},
                       {-0.085f, -0.11f},
                       {-0.13f, -0.115f},
                       {-0.14f, -0.07f},
                       {-0.39f, -0.1f},
                       {-0.41f, -0.1f},
                       {-0.41f, 0.045f},
                       {-0.22f, 0.05f},
                       {-0.16f, 0.03f},
                       {-0.07f, 0.026f}},
                      0.045f, r.wood);
      // The thumbhole itself: a dark slot through the wrist.
      MeshData hole = Box({0.047f, 0.022f, 0.06f}, Color(0.05f, 0.05f, 0.05f));
      TransformMesh(hole, TRS({0, -0.005f, -0.17f}, Rot(-12)));
      Append(m, hole);
      MeshData pad = Box({0.047f, 0.15f, 0.02f}, r.woodDark);
      TransformMesh(pad, TRS({0, -0.028f, -0.418f}));
      Append(m, pad);
      break;
    }
    case Stock::Skeleton: {
      // Fore-end and grip in one piece; the butt is an open frame.
      m = SideProfile({{0.3f, 0.026f},
                       {0.3f, -0.02f},
                       {0.08f, -0.04f},
                       {-0.05f, -0.04f},
                       {-0.08f, -0.1f},
                       {-0.12f, -0.105f},
                       {-0.125f, -0.03f},
                       {-0.07f, 0.026f}},
                      0.042f, r.wood);
      Append(m, Tube({0, 0.02f, -0.1f}, {0, 0.025f, -0.4f}, 0.013f, 0.013f, 6, r.wood));
      Append(m, Tube({0, -0.04f, -0.12f}, {0, -0.09f, -0.4f}, 0.011f, 0.011f, 6, r.wood));
      MeshData butt = Box({0.04f, 0.14f, 0.03f}, r.woodDark);
      TransformMesh(butt, TRS({0, -0.03f, -0.41f}));
      Append(m, butt);
      MeshData cheek = Box({0.03f, 0.02f, 0.12f}, r.woodDark);
      TransformMesh(cheek, TRS({0, 0.042f, -0.3f}));
      Append(m, cheek);
      break;
    }
    case Stock::Tactical:
    case Stock::Chassis: {
      // Square handguard, vertical pistol grip, then the butt.
      MeshData guard = RoundedBox({0.045f, 0.045f, 0.34f}, 0.006f, r.wood);
      TransformMesh(guard, TRS({0, 0.02f, 0.2f}));
      m = guard;
      MeshData lower = RoundedBox({0.04f, 0.035f, 0.2f}, 0.005f, r.woodDark);
      TransformMesh(lower, TRS({0, -0.01f, -0.02f}));
      Append(m, lower);
      MeshData grip =
          SideProfile({{-0.05f, -0.02f}, {-0.075f, -0.11f}, {-0.11f, -0.115f}, {-0.095f, -0.02f}}, 0.034f, r.woodDark);
      Append(m, grip);
      if (r.stock == Stock::Tactical) {
        Append(m, Tube({0, 0.035f, -0.1f}, {0, 0.035f, -0.26f}, 0.014f, 0.014f, 8, r.metal));
        MeshData butt =
            SideProfile({{-0.24f, 0.05f}, {-0.24f, -0.06f}, {-0.42f, -0.085f}, {-0.42f, 0.05f}}, 0.04f, r.wood);
        Append(m, butt);
      } else {
        Append(m, Tube({0, 0.03f, -0.1f}, {0, 0.03f, -0.4f}, 0.012f, 0.012f, 6, r.metal));
        Append(m, Tube({0, -0.02f, -0.1f}, {0, -0.08f, -0.4f}, 0.01f, 0.01f, 6, r.metal));
        MeshData butt = RoundedBox({0.04f, 0.15f, 0.03f}, 0.006f, r.wood);
        TransformMesh(butt, TRS({0, -0.02f, -0.415f}));
        Append(m, butt);
        MeshData cheek = RoundedBox({0.035f, 0.025f, 0.14f}, 0.005f, r.wood);
        TransformMesh(cheek, TRS({0, 0.05f, -0.31f}));
        Append(m, cheek);
        // A monopod spike under the butt.
        Append(m, Tube({0, -0.08f, -0.36f}, {0, -0.13f, -0.36f}, 0.006f, 0.004f, 5, r.metal));
      }
      break;
    }
  }
  return m;
}

// The height of the stock's comb (or cheek rest) half way back to the butt:
// the part that passes the fire button's corner in the view.
float CombTop(const RifleLook& r) {
  float top = -1;
  for (const Vector3& p : BuildStock(r).positions)
    if (p.z < -0.18f && p.z > -0.34f) top = std::max(top, p.y);
  return top;
}

MeshData BuildAction(const RifleLook& r, float& muzzleZ) {
  const bool square = r.stock == Stock::Tactical || r.stock == Stock::Chassis;
  MeshData m;
  if (square) {
    m = RoundedBox({0.04f, 0.04f, 0.22f}, 0.005f, r.metal);
    TransformMesh(m, TRS({0, kBore, 0.02f}));
  } else {
    m = AlongZ({{0, 0}, {0.017f, 0}, {0.017f, 0.2f}, {0, 0.2f}}, 10, r.metal, {0, kBore, -0.08f});
  }
  // Ejection port on the right: a dark slot the cases fly out of.
  MeshData port = Box({0.004f, 0.014f, 0.05f}, Color(0.03f, 0.03f, 0.03f));
  TransformMesh(port, TRS({square ? 0.02f : 0.0165f, kBore + 0.006f, 0.04f}));
  Append(m, port);
  // Barrel: tapering toward the muzzle, with a paler fluted section if the rifle has one.
  const float b0 = 0.12f, b1 = b0 + r.barrelLength;
  Append(m, AlongZ({{0, 0},
                    {r.barrelRadius * 1.25f, 0},
                    {r.barrelRadius * 1.05f, r.barrelLength * 0.4f},
                    {r.barrelRadius * 0.9f, r.barrelLength},
                    {0, r.barrelLength}},
                   10, r.metal, {0, kBore, b0}));
  if (r.fluted) {
    for (int i = 0; i < 4; ++i) {
      float a = platform::Mathf::PI * 0.5f * static_cast<float>(i) + 0.785f;
      Vector3 off{std::cos(a) * r.barrelRadius * 1.08f, kBore + std::sin(a) * r.barrelRadius * 1.08f, 0};
      MeshData flute = Box({0.003f, 0.003f, r.barrelLength * 0.45f}, Shade(r.metal, 1.8f));
      TransformMesh(flute, TRS(off + Vector3(0, 0, b0 + r.barrelLength * 0.45f)));
      Append(m, flute);
    }
  }
  muzzleZ = b1;
  const float br = r.barrelRadius;
  switch (r.muzzle) {
    case Muzzle::None: break;
    case Muzzle::FlashHider: {
      Append(m, AlongZ({{0, 0}, {br * 1.3f, 0}, {br * 1.3f, 0.07f}, {0, 0.07f}}, 8, r.metal, {0, kBore, b1}));
      for (int i = 0; i < 4; ++i) {
        float a = platform::Mathf::PI * 0.5f * static_cast<float>(i);
        MeshData slot = Box({0.003f, 0.003f, 0.045f}, Color(0.02f, 0.02f, 0.02f));
        TransformMesh(slot, TRS({std::cos(a) * br * 1.3f, kBore + std::sin(a) * br * 1.3f, b1 + 0.04f}));
        Append(m, slot);
      }
      muzzleZ = b1 + 0.07f;
      break;
    }
    case Muzzle::Brake: {
      MeshData brake = RoundedBox({br * 3.2f, br * 2.4f, 0.07f}, 0.003f, r.metal);
      TransformMesh(brake, TRS({0, kBore, b1 + 0.035f}));
      Append(m, brake);
      for (float z : {0.02f, 0.045f}) {
        MeshData vent = Box({br * 3.3f, br * 1.2f, 0.01f}, Color(0.02f, 0.02f, 0.02f));
        TransformMesh(vent, TRS({0, kBore, b1 + z}));
        Append(m, vent);
      }
      muzzleZ = b1 + 0.07f;
      break;
    }
    case Muzzle::Suppressor:
      Append(m, AlongZ({{0, 0}, {br * 2.2f, 0}, {br * 2.2f, 0.2f}, {br * 1.6f, 0.21f}, {0, 0.21f}}, 12,
                       Shade(r.metal, 0.7f), {0, kBore, b1 - 0.03f}));
      muzzleZ = b1 + 0.18f;
      break;
    case Muzzle::BigBrake: {
      for (float z : {0.0f, 0.06f}) {
        MeshData chamber = RoundedBox({br * 4.2f, br * 2.6f, 0.045f}, 0.004f, r.metal);
        TransformMesh(chamber, TRS({0, kBore, b1 + 0.025f + z}));
        Append(m, chamber);
      }
      muzzleZ = b1 + 0.11f;
      break;
    }
  }
  // Trigger guard and trigger.
  MeshData guard = TorusSegment(0.028f, 0.0035f, 180, 360, 10, 4, r.metal);
  TransformMesh(guard, TRS({0, -0.02f, -0.03f}, Rot(0, 0, 90)));
  Append(m, guard);
  MeshData trigger = Box({0.005f, 0.025f, 0.006f}, r.metal);
  TransformMesh(trigger, TRS({0, -0.025f, -0.02f}, Rot(15)));
  Append(m, trigger);
  if (r.rail) {
    MeshData rail = Box({0.022f, 0.008f, 0.3f}, Color(0.07f, 0.07f, 0.07f));
    TransformMesh(rail, TRS({0, kBore + 0.022f, 0.05f}));
    Append(m, rail);
  }
  if (r.bipod) {
    for (float side : {-1.0f, 1.0f})
      Append(m, Tube({side * 0.012f, -0.005f, 0.33f}, {side * 0.016f, -0.015f, 0.55f}, 0.004f, 0.004f, 5, r.metal));
    MeshData clamp = Box({0.04f, 0.015f, 0.03f}, r.metal);
    TransformMesh(clamp, TRS({0, 0.0f, 0.34f}));
    Append(m, clamp);
  }
  return m;
}

MeshData BuildScope(const RifleLook& r) {
  const float L = r.scopeLength, o = r.scopeObjective, tube = 0.013f, eye = 0.019f;
  const float y = kBore + 0.05f + std::max(0.0f, o - 0.024f), z0 = -0.12f;
  MeshData m = AlongZ({{0, 0}, {eye, 0}, {eye, 0.06f}, {tube, 0.09f}, {tube, L - 0.1f}, {o, L - 0.05f}, {o, L}, {0, L}},
                      12, r.scope, {0, y, z0});
  // Lenses at both ends catch the light.
  MeshData back = Cylinder(eye * 0.85f, 0.002f, 10, kLens);
  TransformMesh(back, TRS({0, y, z0 - 0.001f}, Rot(90)));
  Append(m, back);
  MeshData front = Cylinder(o * 0.85f, 0.002f, 12, kLens);
  TransformMesh(front, TRS({0, y, z0 + L - 0.001f}, Rot(90)));
  Append(m, front);
  // Turrets on top and on the right.
  MeshData top = Cylinder(0.009f, 0.02f, 8, r.scope);
  TransformMesh(top, TRS({0, y + tube * 0.8f, z0 + L * 0.45f}));
  Append(m, top);
  MeshData side = Cylinder(0.009f, 0.02f, 8, r.scope);
  TransformMesh(side, TRS({tube * 0.8f, y, z0 + L * 0.45f}, Rot(0, 0, -90)));
  Append(m, side);
  // Rings down to the action.
  for (float z : {z0 + 0.11f, z0 + L - 0.12f}) {
    MeshData ring = Box({0.03f, y - kBore, 0.016f}, Color(0.08f, 0.08f, 0.08f));
    TransformMesh(ring, TRS({0, (y + kBore) * 0.5f, z}));
    Append(m, ring);
  }
  return m;
}

// A finger of two joints: from the knuckle `a` to the middle joint `b` to the tip `c`.
void AddFinger(MeshData& m, Vector3 a, Vector3 b, Vector3 c, float radius) {
  Append(m, Capsule(a, b, radius, 6, kSkin));
  Append(m, Capsule(b, c, radius * 0.88f, 6, kSkin));
}

MeshData BuildHandLeft() {
  // Palm under the fore-end, four fingers curled up round its far side, the
  // thumb along its near side.
  MeshData m = RoundedBox({0.05f, 0.026f, 0.075f}, 0.01f, kSkin);
  TransformMesh(m, TRS({-0.006f, -0.03f, 0}));
  for (int i = 0; i < 4; ++i) {
    const float z = 0.027f - 0.018f * static_cast<float>(i), k = i == 3 ? 0.85f : 1.0f;
    AddFinger(m, {-0.027f, -0.032f, z}, {-0.034f, -0.01f * k, z}, {-0.026f, 0.01f * k, z - 0.003f}, 0.0072f * k);
  }
  AddFinger(m, {0.016f, -0.034f, -0.022f}, {0.027f, -0.018f, 0.0f}, {0.026f, -0.006f, 0.02f}, 0.0078f);
  // Wrist, cuff and sleeve running back and down to an elbow under the rifle and
  // left of it, so the forearm leaves the view toward its lower left.
  Append(m, Tube({-0.01f, -0.035f, -0.04f}, {-0.17f, -0.2f, -0.36f}, 0.026f, 0.04f, 8, kSleeve));
  MeshData cuff = TorusSegment(0.03f, 0.008f, 0, 360, 10, 4, kCuff);
  TransformMesh(cuff, TRS({-0.024f, -0.05f, -0.068f}, RotationFromUp({-0.16f, -0.165f, -0.32f})));
  Append(m, cuff);
  return m;
}

MeshData BuildHandRight() {
  // The back of the hand on the grip's right, three fingers curled round its
  // front, the index finger along the trigger guard and the thumb over the
  // wrist, lying along its left side where the shooter's eye sees it.
  MeshData m = RoundedBox({0.03f, 0.066f, 0.058f}, 0.01f, kSkin);
  TransformMesh(m, TRS({0.017f, 0, 0}));
  AddFinger(m, {0.016f, 0.028f, 0.016f}, {0.002f, 0.031f, 0.042f}, {-0.01f, 0.029f, 0.058f}, 0.0072f);
  for (int i = 0; i < 3; ++i) {
    const float y = 0.009f - 0.017f * static_cast<float>(i), k = i == 2 ? 0.88f : 1.0f;
    AddFinger(m, {0.022f, y, 0.018f}, {0.008f, y, 0.036f * k}, {-0.013f, y, 0.027f * k}, 0.0075f * k);
  }
  AddFinger(m, {0.014f, 0.034f, -0.018f}, {-0.004f, 0.052f, -0.006f}, {-0.027f, 0.056f, 0.012f}, 0.0085f);
  Append(m, Tube({0.01f, -0.02f, -0.03f}, {0.12f, -0.17f, -0.4f}, 0.028f, 0.042f, 8, kSleeve));
  MeshData cuff = TorusSegment(0.032f, 0.008f, 0, 360, 10, 4, kCuff);
  TransformMesh(cuff, TRS({0.02f, -0.033f, -0.065f}, RotationFromUp({0.11f, -0.15f, -0.37f})));
  Append(m, cuff);
  return m;
}

MeshData BuildMagazine(const RifleLook& r) {
  switch (r.mag) {
    case Mag::Floorplate: {
      MeshData m = Box({0.03f, 0.008f, 0.09f}, Shade(r.metal, 1.3f));
      return m;
    }
    case Mag::Box: {
      MeshData m = RoundedBox({0.03f, 0.07f, 0.07f}, 0.004f, r.metal);
      TransformMesh(m, TRS({0, -0.03f, 0}, Rot(-6)));
      return m;
    }
    case Mag::BigBox: {
      MeshData m = RoundedBox({0.034f, 0.11f, 0.075f}, 0.005f, r.metal);
      TransformMesh(m, TRS({0, -0.05f, 0.01f}, Rot(-10)));
      return m;
    }
  }
  return {};
}

void Finalize(MeshData& m, ContentRng& rng, float jitter) {
  FlatShade(m);
  JitterFaceColors(m, rng, jitter);
}

struct RiflePoser {
  int root, bolt, mag, handL, handR;
  Vector3 boltPivot, knob, handRPivot, handLPivot, magPivot;
  float weight;

  // Where the bolt knob is (rifle space) for a bolt lift and slide.
  Vector3 KnobAt(float lift, float slide) const {
    Quaternion r = Rot(0, 0, lift);
    return boltPivot + Vector3(0, 0, -slide) + r * (knob - boltPivot);
  }

  void operator()(int clip, float t, float ph, Pose& p) const {
    switch (clip) {
      case 0: {  // Idle: breathing
        p[root].offset = {0, 0.0015f * Cycle(ph), 0};
        p[root].rotation = Rot(0.35f * Cycle(ph, 0.2f), 0.2f * Cycle(ph, 0.1f));
        break;
      }
      case 1: {  // Shoot: the kick, then settling back
        float kick = Window(t, 0.0f, 0.04f) * std::exp(-std::max(0.0f, t - 0.04f) * 7.0f);
        p[root].offset = {0.004f * kick * weight, 0.01f * kick * weight, -0.055f * kick * weight};
        p[root].rotation = Rot(-7.0f * kick * weight, 1.5f * kick, -2.0f * kick);
        break;
      }
      case 2: {  // Bolt: lift, pull back (the case flies at 0.35), push, lower
        float lift = 62.0f * (Window(ph, 0.08f, 0.2f) - Window(ph, 0.62f, 0.76f));
        float slide = 0.085f * (Window(ph, 0.2f, 0.34f) - Window(ph, 0.46f, 0.6f));
        p[bolt].rotation = Rot(0, 0, lift);
        p[bolt].offset = {0, 0, -slide};
        float reach = Window(ph, 0.0f, 0.09f) * (1.0f - Window(ph, 0.78f, 0.92f));
        // The fingers take the knob from behind and below it, the hand no nearer
        // the eye than the knob itself, so it stays hand-sized in the view.
        Vector3 target = KnobAt(lift, slide) + Vector3(0.004f, -0.02f, -0.012f);
        p[handR].offset = (target - handRPivot) * reach;
        p[handR].rotation = Rot(-15 * reach, 0, -27 * reach);
        // The rifle cants to show the action and comes in toward the middle and
        // away from the eye, which keeps the working hand off the fire button;
        // it nods as the bolt slams home.
        float slam = Pulse(ph, 0.55f, 0.6f, 0.62f, 0.72f);
        p[root].rotation = Rot(2.0f * slam, -4 * reach, 14 * reach);
        p[root].offset = {-0.065f * reach, 0.0f, 0.09f * reach};
        break;
      }
      default: {  // Reload: tilt, magazine out, fresh one in, back to the shoulder
        float tilt = Window(ph, 0.0f, 0.15f) * (1.0f - Window(ph, 0.8f, 0.95f));
        float out = Window(ph, 0.15f, 0.3f) * (1.0f - Window(ph, 0.55f, 0.72f));
        float hand = Window(ph, 0.1f, 0.22f) * (1.0f - Window(ph, 0.74f, 0.86f));
        p[root].rotation = Rot(-8 * tilt, -6 * tilt, 24 * tilt);
        p[root].offset = {-0.02f * tilt, -0.03f * tilt, -0.03f * tilt};
        p[mag].offset = {0, -0.16f * out, 0.02f * out};
        p[mag].rotation = Rot(-20 * out);
        Vector3 toMag = (magPivot + Vector3(-0.01f, -0.06f, 0)) - handLPivot;
        p[handL].offset = toMag * hand + Vector3(0, -0.16f * out * hand, 0.02f * out);
        p[handL].rotation = Rot(0, 0, -30 * hand);
        break;
      }
    }
  }
};

}  // namespace

const std::vector<RifleInfo>& RifleTable() {
  static const std::vector<RifleInfo> table = [] {
    auto row = [](int n, const char* name, const char* zoom, int capacity, float weight) {
      RifleInfo r;
      r.number = n;
      r.name = name;
      r.zoom = zoom;
      r.capacity = capacity;
      r.weight = weight;
      return r;
    };
    std::vector<RifleInfo> t = {
        row(1, "MG-28 - Thunder Action", "2 x", 1, 1.0f), row(2, "Dagunov 2020", "4 x", 2, 1.1f),
        row(3, "Megnum - Hunter's Pro", "6 x", 3, 1.3f),  row(4, "Scaar 45 MODD", "6 x", 4, 1.2f),
        row(5, "Automatic SSG 08", "8 x", 8, 1.35f),      row(6, "Destroyer - Hunter's Rifle", "10 x", 6, 1.5f),
        row(7, "ARR 25 - Eliminator", "12 x", 10, 1.9f)};
    const float walnutComb = CombTop(LookOf(1));
    for (RifleInfo& r : t) {
      RifleLook look = LookOf(r.number);
      float muzzleZ = 0;
      BuildAction(look, muzzleZ);
      r.muzzle = {0, kBore, muzzleZ};
      r.ejectPort = {0.025f, kBore + 0.006f, 0.04f};
      // At the shoulder: the scope low and a little right of the line of sight,
      // the stock running back out of the view's lower right corner. A bigger
      // scope sits that much lower; a higher comb (a cheek riser, a square butt)
      // half as much, which is what it takes for it to pass under the fire button.
      const float combRise = std::max(0.0f, CombTop(look) - walnutComb);
      const float lift = std::max(0.0f, look.scopeObjective - 0.024f) + 0.5f * combRise;
      r.viewOffset = {kShoulderX, kShoulderY - lift, kShoulderZ};
    }
    return t;
  }();
  return table;
}

const RifleInfo& GetRifleInfo(int number) {
  return RifleTable()[static_cast<std::size_t>(std::clamp(number, 1, 7) - 1)];
}

std::vector<float> RifleZoomSteps(int number) {
  const float rated[7] = {2, 4, 6, 6, 8, 10, 12};
  float z = rated[std::clamp(number, 1, 7) - 1];
  std::vector<float> steps;
  for (float f : {0.3f, 0.5f, 0.65f, 0.82f, 1.0f}) {
    float mag = std::max(1.2f, z * f);
    steps.push_back(60.0f / mag);
  }
  return steps;
}

Rig BuildRifle(int number) {
  number = std::clamp(number, 1, 7);
  ContentRng rng(SeedFrom("Rifle", static_cast<std::uint64_t>(number)));
  const RifleLook look = LookOf(number);
  Rig rig;
  rig.name = "Rifle" + std::to_string(number);
  float muzzleZ = 0;
  MeshData body = BuildStock(look);
  Append(body, BuildAction(look, muzzleZ));
  Append(body, BuildScope(look));
  Finalize(body, rng, 0.035f);
  int root = rig.AddPart({"Rifle", -1, {0, 0, 0}, std::move(body), 0.12f});

  const Vector3 boltPivot{0, kBore, -0.06f};
  const bool square = look.stock == Stock::Tactical || look.stock == Stock::Chassis;
  const float side = square ? 0.02f : 0.016f;
  MeshData bolt =
      AlongZ({{0, 0}, {0.012f, 0}, {0.012f, 0.035f}, {0, 0.035f}}, 8, Shade(look.metal, 1.4f), {0, 0, -0.035f});
  Vector3 knobLocal{side + 0.045f, -0.022f, -0.005f};
  Append(bolt, Tube({side * 0.5f, 0, -0.005f}, knobLocal, 0.0045f, 0.0045f, 6, Shade(look.metal, 1.4f)));
  MeshData knob =
      Sphere(0.011f, 8, 5, look.stock == Stock::Classic ? Shade(look.metal, 1.4f) : Color(0.05f, 0.05f, 0.05f));
  TransformMesh(knob, TRS(knobLocal));
  Append(bolt, knob);
  Finalize(bolt, rng, 0.02f);
  int bolt_ = rig.AddPart({"Bolt", root, boltPivot, std::move(bolt), 0.1f});

  const Vector3 magPivot{0, -0.04f, 0.05f};
  MeshData mag = BuildMagazine(look);
  Finalize(mag, rng, 0.02f);
  int mag_ = rig.AddPart({"Magazine", root, magPivot, std::move(mag), 0.2f});

  const Vector3 handLPivot{0, -0.02f, 0.26f};
  MeshData hl = BuildHandLeft();
  Finalize(hl, rng, 0.03f);
  int handL = rig.AddPart({"HandL", root, handLPivot, std::move(hl), 0.4f});
  const Vector3 handRPivot{0.005f, -0.06f, -0.105f};
  MeshData hr = BuildHandRight();
  Finalize(hr, rng, 0.03f);
  int handR = rig.AddPart({"HandR", root, handRPivot, std::move(hr), 0.3f});

  rig.AddClip("Idle", 3.0f, true);
  rig.AddClip("Shoot", 0.5f, false);
  rig.AddClip("Bolt", 1.0f, false);
  rig.AddClip("Reload", 2.0f, false);
  rig.defaultClip = "Idle";
  RiflePoser poser{root,
                   bolt_,
                   mag_,
                   handL,
                   handR,
                   boltPivot,
                   boltPivot + knobLocal,
                   handRPivot,
                   handLPivot,
                   magPivot,
                   GetRifleInfo(number).weight};
  rig.poser = poser;
  return rig;
}

}  // namespace game
