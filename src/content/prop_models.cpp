// Things with parts that are not creatures: the escape jeep of the car-chase
// missions, the bullet with its faint tracer, and the spent case.
#include <cmath>

#include "content/content_rng.h"
#include "content/creature_builders.h"
#include "content/mesh_kit.h"

namespace game {

using platform::Color;
using platform::Quaternion;
using platform::Vector3;

namespace {

void Finalize(MeshData& m, ContentRng& rng, float jitter = 0.04f) {
  FlatShade(m);
  JitterFaceColors(m, rng, jitter);
}

MeshData Wheel(float radius, float width, Color tyre, Color rim) {
  const float minor = width * 0.5f;
  MeshData m = TorusSegment(radius - minor, minor, 0, 360, 14, 6, tyre);
  MeshData hub = Cylinder((radius - minor) * 0.95f, width * 0.7f, 10, rim);
  TransformMesh(hub, TRS({0, -width * 0.35f, 0}));
  Append(m, hub);
  MeshData cap = Cylinder(radius * 0.22f, width * 0.8f, 6, Shade(rim, 0.7f));
  TransformMesh(cap, TRS({0, -width * 0.4f, 0}));
  Append(m, cap);
  // Built around Y; the wheel turns about its own X axis.
  TransformMesh(m, TRS(Vector3(0), Rot(0, 0, 90)));
  return m;
}

Rig BuildJeep() {
  ContentRng rng(SeedFrom("Jeep"));
  const Color olive(0.33f, 0.38f, 0.2f), dark(0.12f, 0.13f, 0.1f), seat(0.25f, 0.18f, 0.12f),
      steel(0.55f, 0.56f, 0.56f);
  const Color glass(0.6f, 0.75f, 0.85f), lamp(1.0f, 0.95f, 0.7f), tyre(0.09f, 0.09f, 0.09f);
  Rig rig;
  rig.name = "Jeep";
  const float axle = 0.42f;
  // Everything hangs off the body, whose joint sits at axle height.
  MeshData body = RoundedBox({1.7f, 0.55f, 3.6f}, 0.06f, olive);
  TransformMesh(body, TRS({0, 0.42f, 0}));
  MeshData hood = RoundedBox({1.6f, 0.2f, 1.2f}, 0.05f, olive);
  TransformMesh(hood, TRS({0, 0.78f, 1.15f}));
  Append(body, hood);
  MeshData grille = Box({1.3f, 0.45f, 0.06f}, dark);
  TransformMesh(grille, TRS({0, 0.55f, 1.8f}));
  Append(body, grille);
  for (float side : {-1.0f, 1.0f}) {
    MeshData light = Cylinder(0.1f, 0.06f, 8, lamp);
    TransformMesh(light, TRS({side * 0.5f, 0.62f, 1.82f}, Rot(-90)));
    Append(body, light);
    // Wheel arches: dark flares over each wheel.
    for (float z : {-1.25f, 1.3f}) {
      MeshData arch = Box({0.2f, 0.12f, 1.0f}, dark);
      TransformMesh(arch, TRS({side * 0.88f, 0.6f, z}));
      Append(body, arch);
    }
  }
  MeshData bumper = Box({1.9f, 0.14f, 0.14f}, dark);
  TransformMesh(bumper, TRS({0, 0.2f, 1.88f}));
  Append(body, bumper);
  MeshData rear = Box({1.8f, 0.14f, 0.14f}, dark);
  TransformMesh(rear, TRS({0, 0.22f, -1.86f}));
  Append(body, rear);
  // Windscreen frame and glass, leaning back.
  MeshData frame = Box({1.6f, 0.06f, 0.06f}, olive);
  TransformMesh(frame, TRS({0, 1.45f, 0.42f}));
  Append(body, frame);
  for (float side : {-1.0f, 1.0f})
    Append(body, Tube({side * 0.78f, 0.86f, 0.58f}, {side * 0.78f, 1.45f, 0.42f}, 0.03f, 0.03f, 4, olive));
  MeshData screen = Box({1.5f, 0.56f, 0.02f}, glass);
  TransformMesh(screen, TRS({0, 1.16f, 0.5f}, Rot(-15)));
  Append(body, screen);
  // Seats and the roll bar.
  for (float side : {-1.0f, 1.0f}) {
    MeshData s = RoundedBox({0.5f, 0.15f, 0.5f}, 0.04f, seat);
    TransformMesh(s, TRS({side * 0.4f, 0.78f, -0.2f}));
    Append(body, s);
    MeshData back = RoundedBox({0.5f, 0.55f, 0.12f}, 0.04f, seat);
    TransformMesh(back, TRS({side * 0.4f, 1.08f, -0.48f}, Rot(-8)));
    Append(body, back);
    Append(body, Tube({side * 0.8f, 0.7f, -0.9f}, {side * 0.8f, 1.6f, -0.9f}, 0.04f, 0.04f, 6, steel));
  }
  Append(body, Tube({-0.8f, 1.6f, -0.9f}, {0.8f, 1.6f, -0.9f}, 0.04f, 0.04f, 6, steel));
  MeshData wheelInside = Cylinder(0.1f, 0.4f, 6, dark);
  TransformMesh(wheelInside, TRS({-0.4f, 0.85f, 0.3f}, Rot(-60)));
  Append(body, wheelInside);
  MeshData steering = TorusSegment(0.18f, 0.025f, 0, 360, 10, 4, dark);
  TransformMesh(steering, TRS({-0.4f, 1.05f, 0.15f}, Rot(-60)));
  Append(body, steering);
  MeshData spare = Wheel(0.38f, 0.24f, tyre, olive);
  TransformMesh(spare, TRS({0, 0.75f, -1.98f}, Rot(0, 90)));
  Append(body, spare);
  Finalize(body, rng);
  int root = rig.AddPart({"Body", -1, {0, axle, 0}, std::move(body), 0.1f});

  const char* names[4] = {"WheelFL", "WheelFR", "WheelRL", "WheelRR"};
  for (int i = 0; i < 4; ++i) {
    float x = (i % 2 == 0) ? -0.86f : 0.86f, z = i < 2 ? 1.3f : -1.25f;
    MeshData w = Wheel(axle, 0.28f, tyre, steel);
    Finalize(w, rng, 0.02f);
    RigPart part{names[i], root, {x, 0, z}, std::move(w)};
    part.posed = false;
    rig.AddPart(std::move(part));
  }
  rig.AddClip("idle", 2.0f, true);
  rig.AddClip("drive", 0.6f, true);
  rig.defaultClip = "idle";
  rig.poser = [root](int clip, float, float ph, Pose& p) {
    // Engine shake at rest; bouncing over rough track when driving.
    if (clip == 0) {
      p[root].offset.y = 0.004f * Cycle(ph * 20);
    } else {
      p[root].offset.y = 0.025f * Cycle(ph, 0) + 0.01f * Cycle(ph * 3);
      p[root].rotation = Rot(1.2f * Cycle(ph, 0.3f), 0, 1.5f * Cycle(ph, 0.1f));
    }
  };
  return rig;
}

Rig BuildBullet() {
  ContentRng rng(SeedFrom("Bullet"));
  Rig rig;
  rig.name = "Bullet";
  // Drawn about four times life size so the action camera has something to follow.
  MeshData slug =
      Lathe({{0, -0.06f}, {0.018f, -0.06f}, {0.02f, -0.02f}, {0.018f, 0.02f}, {0.008f, 0.055f}, {0, 0.065f}}, 8,
            Color(0.78f, 0.5f, 0.25f));
  PaintGradient(slug, {0, 1, 0}, -0.06f, 0.0f, Color(0.8f, 0.62f, 0.25f), Color(0.72f, 0.42f, 0.22f));
  TransformMesh(slug, TRS(Vector3(0), Rot(90)));  // lathe axis from Y onto +Z, the tip forward
  Finalize(slug, rng, 0.02f);
  int root = rig.AddPart({"Bullet", -1, {0, 0, 0}, std::move(slug)});
  // The tracer streak behind it: a long thin cone, bright at the bullet and
  // fading to nothing at its tail (the game stretches it along the flight).
  // Additive: its alpha scales how much light it adds.
  MeshData tracer = Cone(0.01f, 1.6f, 6, Color(1.0f, 0.8f, 0.4f, 0.6f));
  PaintGradient(tracer, {0, 1, 0}, 0, 1.6f, Color(1.0f, 0.88f, 0.5f, 0.75f), Color(1.0f, 0.6f, 0.25f, 0.0f));
  TransformMesh(tracer, TRS(Vector3(0), Rot(-90)));  // from +Y onto -Z, trailing
  RigPart tp{"Tracer", root, {0, 0, -0.05f}, std::move(tracer)};
  tp.material = "Tracer";
  rig.AddPart(std::move(tp));
  rig.AddClip("idle", 1.0f, true);
  rig.defaultClip = "idle";
  return rig;
}

Rig BuildShell() {
  ContentRng rng(SeedFrom("Shell"));
  Rig rig;
  rig.name = "Shell";
  // A bottle-necked brass case with a rim; about 1.5 times life size so it shows.
  MeshData c = Lathe({{0, -0.045f},
                      {0.011f, -0.045f},
                      {0.011f, -0.04f},
                      {0.009f, -0.038f},
                      {0.01f, 0.02f},
                      {0.006f, 0.03f},
                      {0.006f, 0.045f},
                      {0, 0.045f}},
                     8, Color(0.85f, 0.66f, 0.28f));
  TransformMesh(c, TRS(Vector3(0), Rot(90)));
  Finalize(c, rng, 0.03f);
  rig.AddPart({"Shell", -1, {0, 0, 0}, std::move(c)});
  return rig;
}

}  // namespace

Rig BuildProp(std::string_view name) {
  if (name == "Jeep") return BuildJeep();
  if (name == "Bullet") return BuildBullet();
  if (name == "Shell") return BuildShell();
  return Rig{};
}

}  // namespace game
