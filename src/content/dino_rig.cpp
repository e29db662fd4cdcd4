// The dinosaurs: a big two-legged hunter with a heavy head and tiny arms, and a
// long-winged flyer with a swept-back crest. Their clips are the states of the
// animator graphs in dino_animator.h.
#include <cmath>

#include "content/content_rng.h"
#include "content/creature_builders.h"
#include "content/mesh_kit.h"

namespace game {

using platform::Color;
using platform::Lerp;
using platform::Quaternion;
using platform::Vector3;

namespace {

MeshData Blob(Vector3 c, Vector3 radii, Color color, Quaternion r = Quaternion(1, 0, 0, 0), int sides = 8,
              int rings = 6) {
  MeshData m = Sphere(1.0f, sides, rings, color);
  TransformMesh(m, TRS(Vector3(0), Rot(90)));
  TransformMesh(m, TRS(Vector3(0), Quaternion(1, 0, 0, 0), radii));
  TransformMesh(m, TRS(c, r));
  return m;
}

void Finalize(MeshData& m, ContentRng& rng, float jitter = 0.07f) {
  FlatShade(m);
  JitterFaceColors(m, rng, jitter);
}

MeshData Teeth(Vector3 from, Vector3 to, int count, float size, bool down, float side) {
  MeshData m;
  const Color white(0.95f, 0.93f, 0.85f);
  for (int i = 0; i < count; ++i) {
    Vector3 p = Lerp(from, to, (static_cast<float>(i) + 0.5f) / static_cast<float>(count));
    p.x *= side;
    MeshData t = Cone(size * 0.35f, size, 4, white);
    TransformMesh(t, TRS(p, down ? Rot(180) : Quaternion(1, 0, 0, 0)));
    Append(m, t);
  }
  return m;
}

// ------------------------------------------------------------------ walker

struct WalkerLayout {
  int pelvis, torso, neck, head, jaw, arm[2], tail[3], thigh[2], shin[2], foot[2];
  std::vector<int> clipKind;  // 0 idle, 1 walk, 2 run, 3 die
  float hip = 2.2f;
};

struct WalkerPoser {
  WalkerLayout L;
  void Legs(Pose& p, float ph, float swing, float knee) const {
    for (int side = 0; side < 2; ++side) {
      float q = ph + 0.5f * static_cast<float>(side);
      float angle = -swing * std::cos(2 * platform::Mathf::PI * q);
      float lift = std::max(0.0f, -std::sin(2 * platform::Mathf::PI * q));
      p[L.thigh[side]].rotation = Rot(angle - 0.5f * knee * lift);
      p[L.shin[side]].rotation = Rot(knee * lift);
      p[L.foot[side]].rotation = Rot(-0.4f * knee * lift - 0.3f * angle);
    }
  }
  void Tail(Pose& p, float pitch, float yaw) const {
    for (int i = 0; i < 3; ++i)
      p[L.tail[i]].rotation =
          Rot(pitch * (0.6f + 0.2f * static_cast<float>(i)), yaw * (0.6f + 0.3f * static_cast<float>(i)));
  }
  void operator()(int clip, float, float ph, Pose& p) const {
    switch (L.clipKind[clip]) {
      case 0: {  // Idle: breathing, looking about, tail swaying
        p[L.torso].rotation = Rot(-1.5f * Cycle(ph * 2));
        p[L.neck].rotation = Rot(4 * Cycle(ph, 0.2f), 14 * Cycle(ph));
        p[L.head].rotation = Rot(-3 * Cycle(ph * 2), 18 * Cycle(ph, 0.05f));
        p[L.jaw].rotation = Rot(6 + 5 * Cycle(ph * 2, 0.3f));
        Tail(p, 2 * Cycle(ph), 6 * Cycle(ph, 0.25f));
        p[L.arm[0]].rotation = Rot(10 * Cycle(ph * 2));
        p[L.arm[1]].rotation = Rot(10 * Cycle(ph * 2, 0.5f));
        break;
      }
      case 1: {  // Walk: heavy, the head bobbing, the tail swinging against the hips
        Legs(p, ph, 24, 38);
        p[L.pelvis].offset.y = -0.08f * (0.5f - 0.5f * std::cos(4 * platform::Mathf::PI * ph));
        p[L.pelvis].rotation = Rot(0, 5 * Cycle(ph), 3 * Cycle(ph));
        p[L.neck].rotation = Rot(4 * Cycle(ph * 2, 0.15f), -4 * Cycle(ph));
        p[L.head].rotation = Rot(-3 * Cycle(ph * 2, 0.15f));
        p[L.jaw].rotation = Rot(5);
        Tail(p, 3 * Cycle(ph * 2), -9 * Cycle(ph));
        break;
      }
      case 2: {  // Run: leaning into the chase, jaws open, tail stiff behind
        Legs(p, ph, 42, 60);
        p[L.pelvis].offset.y = 0.12f * Cycle(ph * 2, -0.1f);
        p[L.pelvis].rotation = Rot(10, 4 * Cycle(ph), 4 * Cycle(ph));
        p[L.torso].rotation = Rot(4 * Cycle(ph * 2));
        p[L.neck].rotation = Rot(-4 - 5 * Cycle(ph * 2, 0.2f));
        p[L.head].rotation = Rot(-6);
        p[L.jaw].rotation = Rot(24 + 8 * Cycle(ph * 2));
        Tail(p, -6, -5 * Cycle(ph));
        p[L.arm[0]].rotation = p[L.arm[1]].rotation = Rot(-30);
        break;
      }
      default: {  // Die: staggers, falls onto its side, head hits the ground, stays
        float stagger = Pulse(ph, 0.0f, 0.15f, 0.3f, 0.45f);
        float fall = Window(ph, 0.2f, 0.6f);
        float settle = Window(ph, 0.55f, 0.8f);
        p[L.pelvis].rotation = Rot(8 * stagger, 10 * stagger, 84 * fall);
        p[L.pelvis].offset = {-0.4f * fall, (0.75f - L.hip) * fall, 0};
        p[L.neck].rotation = Rot(-20 * stagger + 10 * fall, -25 * settle);
        p[L.head].rotation = Rot(-15 * stagger + 15 * fall, -20 * settle);
        p[L.jaw].rotation = Rot(30 * stagger + 14 * settle);
        // The legs fold at the knee as it settles, the upper one the most.
        for (int side = 0; side < 2; ++side) {
          float fold = (0.5f * fall + 0.5f * settle) * (side ? 0.6f : 1.0f);
          p[L.thigh[side]].rotation = Rot(-20 * stagger - 45 * fold);
          p[L.shin[side]].rotation = Rot(40 * stagger + 75 * fold);
          p[L.foot[side]].rotation = Rot(-20 * fall - 30 * fold);
          p[L.arm[side]].rotation = Rot(-40 * settle);
        }
        Tail(p, -4 * fall, -12 * settle);
        break;
      }
    }
  }
};

Rig BuildWalker(std::uint64_t seed) {
  ContentRng rng(seed + 101);
  const float k = seed ? rng.Range(0.92f, 1.08f) : 1.0f;
  // A rust-brown hide: an olive one all but vanished into the jungle's green
  // through the scope; this one stands apart from it by its hue.
  const Color hide(0.58f, 0.34f, 0.17f);
  const Color skin = seed ? Shade(hide, rng.Range(0.88f, 1.12f)) : hide;
  const Color back = Shade(skin, 0.5f);
  const Color belly(0.78f, 0.72f, 0.52f);
  const Color mouth(0.55f, 0.12f, 0.1f);
  const Color claw(0.15f, 0.12f, 0.1f);
  Rig rig;
  rig.name = "WalkingDino";
  WalkerLayout L;
  L.hip = 2.2f * k;

  auto striped = [&](MeshData m, float from, float to) {
    PaintGradient(m, {0, 1, 0}, from, to, belly, skin);
    // Dark stripes across the back break up the silhouette like a real hide.
    for (std::size_t i = 0; i < m.positions.size(); ++i) {
      const Vector3& v = m.positions[i];
      if (v.y > to * 0.4f && std::sin(v.z * 6.0f / k) > 0.55f) m.colors[i] = back;
    }
    return m;
  };

  MeshData pelvis = striped(Blob({0, 0.05f * k, -0.1f * k}, Vector3(0.62f, 0.7f, 0.9f) * k, skin), -0.6f * k, 0.5f * k);
  Finalize(pelvis, rng);
  L.pelvis = rig.AddPart({"Pelvis", -1, {0, L.hip, 0}, std::move(pelvis), L.hip});

  MeshData torso =
      striped(Blob({0, 0.3f * k, 1.0f * k}, Vector3(0.7f, 0.85f, 1.35f) * k, skin, Rot(-14)), -0.5f * k, 0.9f * k);
  Finalize(torso, rng);
  L.torso = rig.AddPart({"Torso", L.pelvis, {0, 0.1f * k, 0.3f * k}, std::move(torso)});

  MeshData neck =
      striped(Tube({0, 0, -0.2f * k}, Vector3(0, 0.45f, 0.8f) * k, 0.45f * k, 0.36f * k, 8, skin), -0.3f * k, 0.4f * k);
  Finalize(neck, rng);
  L.neck = rig.AddPart({"Neck", L.torso, Vector3(0, 0.75f, 2.0f) * k, std::move(neck)});

  // Head: a deep boxy skull, brow ridges over small eyes, a row of teeth.
  MeshData head = RoundedBox(Vector3(0.62f, 0.6f, 1.25f) * k, 0.12f * k, skin);
  TransformMesh(head, TRS(Vector3(0, 0.08f, 0.5f) * k));
  PaintGradient(head, {0, 1, 0}, -0.2f * k, 0.4f * k, belly, skin);
  MeshData brow = Box(Vector3(0.66f, 0.1f, 0.25f) * k, back);
  TransformMesh(brow, TRS(Vector3(0, 0.38f, 0.25f) * k));
  Append(head, brow);
  for (float side : {-1.0f, 1.0f}) {
    MeshData eye = Sphere(0.06f * k, 5, 3, Color(0.9f, 0.7f, 0.1f));
    TransformMesh(eye, TRS(Vector3(side * 0.31f, 0.26f, 0.3f) * k));
    Append(head, eye);
    Append(head, Teeth(Vector3(0.27f, -0.2f, 0.4f) * k, Vector3(0.22f, -0.2f, 1.05f) * k, 5, 0.14f * k, true, side));
  }
  MeshData mouthTop = Box(Vector3(0.5f, 0.05f, 0.9f) * k, mouth);
  TransformMesh(mouthTop, TRS(Vector3(0, -0.2f, 0.65f) * k));
  Append(head, mouthTop);
  Finalize(head, rng, 0.05f);
  L.head = rig.AddPart({"Head", L.neck, Vector3(0, 0.45f, 0.8f) * k, std::move(head)});

  MeshData jaw = RoundedBox(Vector3(0.5f, 0.22f, 1.05f) * k, 0.06f * k, belly);
  TransformMesh(jaw, TRS(Vector3(0, -0.1f, 0.5f) * k));
  MeshData tongue = Box(Vector3(0.38f, 0.05f, 0.8f) * k, mouth);
  TransformMesh(tongue, TRS(Vector3(0, 0.02f, 0.5f) * k));
  Append(jaw, tongue);
  for (float side : {-1.0f, 1.0f})
    Append(jaw, Teeth(Vector3(0.2f, 0.02f, 0.2f) * k, Vector3(0.18f, 0.02f, 0.95f) * k, 4, 0.11f * k, false, side));
  Finalize(jaw, rng, 0.04f);
  L.jaw = rig.AddPart({"Jaw", L.head, Vector3(0, -0.22f, 0.05f) * k, std::move(jaw)});

  for (int side = 0; side < 2; ++side) {
    float sx = side ? 1.0f : -1.0f;
    MeshData arm = Tube({0, 0, 0}, Vector3(0, -0.35f, 0.2f) * k, 0.09f * k, 0.06f * k, 5, skin);
    Append(arm, Tube(Vector3(0, -0.35f, 0.2f) * k, Vector3(0, -0.45f, 0.42f) * k, 0.05f * k, 0.03f * k, 4, skin));
    Append(arm, Tube(Vector3(0, -0.45f, 0.42f) * k, Vector3(0, -0.55f, 0.48f) * k, 0.03f * k, 0.005f * k, 4, claw));
    Finalize(arm, rng);
    L.arm[side] = rig.AddPart({side ? "ArmR" : "ArmL", L.torso, Vector3(sx * 0.45f, -0.2f, 1.8f) * k, std::move(arm)});
  }

  int parent = L.pelvis;
  Vector3 at = Vector3(0, 0.15f, -0.85f) * k;
  const float tailLen[3] = {1.3f, 1.2f, 1.1f}, tailR[4] = {0.45f, 0.3f, 0.17f, 0.04f};
  for (int i = 0; i < 3; ++i) {
    Vector3 end = Vector3(0, -0.12f, -tailLen[i]) * k;
    MeshData seg = striped(Tube({0, 0, 0.15f * k}, end, tailR[i] * k, tailR[i + 1] * k, 7, skin), -0.3f * k, 0.3f * k);
    Finalize(seg, rng);
    L.tail[i] = rig.AddPart({"Tail" + std::to_string(i + 1), parent, at, std::move(seg)});
    parent = L.tail[i];
    at = end;
  }

  for (int side = 0; side < 2; ++side) {
    float sx = side ? 1.0f : -1.0f;
    Vector3 knee = Vector3(0, -1.0f, 0.25f) * k, ankle = Vector3(0, -0.8f, -0.35f) * k;
    MeshData thigh = Blob(Vector3(0, -0.35f, 0.05f) * k, Vector3(0.32f, 0.6f, 0.45f) * k, skin);
    Append(thigh, Tube({0, 0, 0}, knee, 0.28f * k, 0.18f * k, 7, skin));
    Finalize(thigh, rng);
    L.thigh[side] =
        rig.AddPart({side ? "ThighR" : "ThighL", L.pelvis, Vector3(sx * 0.5f, -0.1f, 0) * k, std::move(thigh)});
    MeshData shin = Tube({0, 0, 0}, ankle, 0.17f * k, 0.11f * k, 6, skin);
    Finalize(shin, rng);
    L.shin[side] = rig.AddPart({side ? "ShinR" : "ShinL", L.thigh[side], knee, std::move(shin)});
    Vector3 ground = Vector3(0, -0.3f, 0.12f) * k;
    MeshData foot = Tube({0, 0, 0}, ground, 0.11f * k, 0.1f * k, 6, skin);
    for (int toe = -1; toe <= 1; ++toe) {
      Vector3 a = ground + Vector3(0, 0.02f, 0) * k;
      Vector3 b =
          a + Vector3(0.14f * static_cast<float>(toe), 0.0f, 0.42f - 0.06f * std::abs(static_cast<float>(toe))) * k;
      Append(foot, Tube(a, b, 0.07f * k, 0.04f * k, 4, skin));
      Append(foot, Tube(b, b + Vector3(0, -0.04f, 0.1f) * k, 0.04f * k, 0.005f * k, 4, claw));
    }
    Finalize(foot, rng);
    L.foot[side] = rig.AddPart({side ? "FootR" : "FootL", L.shin[side], ankle, std::move(foot)});
  }

  const char* names[4] = {"Idle", "Walk", "Run", "Die"};
  const float lengths[4] = {4.0f, 1.6f, 0.8f, 2.0f};
  for (int i = 0; i < 4; ++i) {
    rig.AddClip(names[i], lengths[i] * (i == 1 || i == 2 ? k : 1.0f), i != 3);
    L.clipKind.push_back(i);
  }
  rig.defaultClip = "Walk";
  rig.poser = WalkerPoser{L};
  return rig;
}

// ------------------------------------------------------------------ flyer

struct FlyerLayout {
  int body, neck, head, jaw, wing[2], outer[2], leg[2], tail;
  std::vector<int> clipKind;  // 0 fly, 1 growl, 2 die
};

struct FlyerPoser {
  FlyerLayout L;
  void Wings(Pose& p, float up, float outerUp, float fold = 0) const {
    p[L.wing[0]].rotation = Rot(0, -fold, -up);
    p[L.wing[1]].rotation = Rot(0, fold, up);
    p[L.outer[0]].rotation = Rot(0, -fold * 1.6f, -outerUp);
    p[L.outer[1]].rotation = Rot(0, fold * 1.6f, outerUp);
  }
  void operator()(int clip, float, float ph, Pose& p) const {
    switch (L.clipKind[clip]) {
      case 0: {  // Fly: two deep, slow beats and a glide
        float beat = Window(ph, 0.0f, 0.08f) * (1.0f - Window(ph, 0.45f, 0.6f));
        float a = beat * 34 * Cycle(ph / 0.25f) + 5;
        Wings(p, a, beat * 20 * Cycle(ph / 0.25f, -0.1f) + 4 * Cycle(ph * 2));
        p[L.body].offset.y = -0.12f * beat * Cycle(ph / 0.25f, 0.1f);
        p[L.body].rotation = Rot(-2 * beat * Cycle(ph / 0.25f), 0, 5 * Cycle(ph));
        p[L.neck].rotation = Rot(-5 + 3 * Cycle(ph * 2));
        p[L.head].rotation = Rot(8, 15 * Cycle(ph, 0.2f));
        p[L.leg[0]].rotation = p[L.leg[1]].rotation = Rot(70);
        break;
      }
      case 1: {  // Growl: head thrown back, beak wide, quick angry beats
        float a = 40 * Cycle(ph * 2) + 8;
        Wings(p, a, 26 * Cycle(ph * 2, -0.1f));
        p[L.body].offset.y = -0.1f * Cycle(ph * 2, 0.1f);
        p[L.body].rotation = Rot(-6);
        p[L.neck].rotation = Rot(-30 + 6 * Cycle(ph * 4));
        p[L.head].rotation = Rot(-20 + 8 * Cycle(ph * 4), 12 * Cycle(ph));
        p[L.jaw].rotation = Rot(35 + 8 * Cycle(ph * 6));
        p[L.leg[0]].rotation = p[L.leg[1]].rotation = Rot(60 + 10 * Cycle(ph * 2));
        break;
      }
      default: {  // Die: the wings crumple, it pitches nose down and rolls over
        float crumple = Window(ph, 0.0f, 0.4f);
        float roll = Window(ph, 0.1f, 0.9f);
        Wings(p, 55 * crumple * (1 - roll) - 30 * roll, -60 * crumple, 25 * crumple);
        p[L.body].rotation = Rot(50 * crumple, 0, 150 * roll);
        p[L.neck].rotation = Rot(35 * crumple);
        p[L.head].rotation = Rot(30 * crumple, -20 * roll);
        p[L.jaw].rotation = Rot(20 * crumple);
        p[L.leg[0]].rotation = Rot(20 * crumple);
        p[L.leg[1]].rotation = Rot(-10 * crumple);
        break;
      }
    }
  }
};

MeshData Membrane(const std::vector<Vector2>& outlineXZ, float thickness, Color c) {
  MeshData m = Extrude(outlineXZ, thickness, c);
  TransformMesh(m, TRS(Vector3(0), Rot(90)));
  return m;
}

Rig BuildFlyer(std::uint64_t seed) {
  ContentRng rng(seed + 202);
  const float k = seed ? rng.Range(0.92f, 1.08f) : 1.0f;
  const Color skin = seed ? Shade(Color(0.62f, 0.4f, 0.26f), rng.Range(0.88f, 1.12f)) : Color(0.62f, 0.4f, 0.26f);
  const Color membrane(0.7f, 0.35f, 0.2f), edge(0.35f, 0.18f, 0.12f), crest(0.85f, 0.2f, 0.12f),
      beak(0.85f, 0.75f, 0.5f);
  Rig rig;
  rig.name = "FlyingDino";
  FlyerLayout L;

  MeshData body = Blob({0, 0, 0}, Vector3(0.28f, 0.3f, 0.6f) * k, skin);
  Finalize(body, rng);
  L.body = rig.AddPart({"Body", -1, {0, 0, 0}, std::move(body), 0.4f});
  MeshData neck = Tube({0, 0, 0}, Vector3(0, 0.2f, 0.5f) * k, 0.14f * k, 0.1f * k, 6, skin);
  Finalize(neck, rng);
  L.neck = rig.AddPart({"Neck", L.body, Vector3(0, 0.1f, 0.5f) * k, std::move(neck)});

  // Long pointed beak and a swept-back crest: the flyer's unmistakable head.
  MeshData head =
      Blob(Vector3(0, 0.02f, 0.1f) * k, Vector3(0.13f, 0.14f, 0.24f) * k, skin, Quaternion(1, 0, 0, 0), 7, 5);
  Append(head, Tube(Vector3(0, 0.03f, 0.25f) * k, Vector3(0, -0.02f, 1.2f) * k, 0.1f * k, 0.01f * k, 6, beak));
  MeshData crestMesh =
      Membrane({{-0.05f, 0.1f}, {0.05f, 0.12f}, {0.08f, -0.3f}, {0.18f, -0.85f}, {0.02f, -0.5f}}, 0.03f * k, crest);
  // The outline was drawn in (up, forward): stand it upright along the head's midline.
  TransformMesh(crestMesh, TRS(Vector3(0, 0.1f, 0.05f) * k, Rot(0, 0, 90), Vector3(k)));
  Append(head, crestMesh);
  for (float side : {-1.0f, 1.0f}) {
    MeshData eye = Sphere(0.035f * k, 5, 3, Color(0.1f, 0.08f, 0.05f));
    TransformMesh(eye, TRS(Vector3(side * 0.11f, 0.06f, 0.14f) * k));
    Append(head, eye);
  }
  Finalize(head, rng, 0.04f);
  L.head = rig.AddPart({"Head", L.neck, Vector3(0, 0.2f, 0.5f) * k, std::move(head)});
  MeshData jaw = Tube({0, 0, 0}, Vector3(0, -0.01f, 0.85f) * k, 0.07f * k, 0.01f * k, 5, beak);
  Finalize(jaw, rng, 0.03f);
  L.jaw = rig.AddPart({"Jaw", L.head, Vector3(0, -0.06f, 0.28f) * k, std::move(jaw)});

  const float inner = 1.5f * k, outer = 2.1f * k;
  for (int side = 0; side < 2; ++side) {
    MeshData w1 = Membrane(
        {{0, 0.35f * k}, {-inner, 0.3f * k}, {-inner, -0.25f * k}, {-inner * 0.5f, -0.45f * k}, {0, -0.55f * k}},
        0.05f * k, membrane);
    Append(w1, Tube({0, 0, 0.32f * k}, Vector3(-inner, 0, 0.28f * k), 0.07f * k, 0.05f * k, 5, skin));
    MeshData w2 = Membrane(
        {{0, 0.3f * k}, {-outer * 0.6f, 0.22f * k}, {-outer, 0.1f * k}, {-outer * 0.55f, -0.12f * k}, {0, -0.25f * k}},
        0.04f * k, membrane);
    Append(w2, Tube({0, 0, 0.28f * k}, Vector3(-outer, 0, 0.1f * k), 0.05f * k, 0.015f * k, 5, edge));
    PaintGradient(w2, {-1, 0, 0}, outer * 0.3f, outer, membrane, edge);
    Finalize(w1, rng, 0.05f);
    Finalize(w2, rng, 0.05f);
    if (side == 1) {
      w1 = Mirrored(std::move(w1), 0);
      w2 = Mirrored(std::move(w2), 0);
    }
    float sx = side ? 1.0f : -1.0f;
    L.wing[side] = rig.AddPart({side ? "WingR" : "WingL", L.body, Vector3(sx * 0.2f, 0.12f, 0.25f) * k, std::move(w1)});
    L.outer[side] =
        rig.AddPart({side ? "WingROuter" : "WingLOuter", L.wing[side], Vector3(sx * inner, 0, 0), std::move(w2)});
  }
  for (int side = 0; side < 2; ++side) {
    float sx = side ? 1.0f : -1.0f;
    MeshData leg = Tube({0, 0, 0}, Vector3(0, -0.5f, 0) * k, 0.06f * k, 0.04f * k, 5, skin);
    MeshData foot = Box(Vector3(0.12f, 0.04f, 0.18f) * k, edge);
    TransformMesh(foot, TRS(Vector3(0, -0.5f, 0.05f) * k));
    Append(leg, foot);
    Finalize(leg, rng);
    L.leg[side] =
        rig.AddPart({side ? "LegR" : "LegL", L.body, Vector3(sx * 0.14f, -0.15f, -0.45f) * k, std::move(leg)});
  }
  MeshData tail = Tube({0, 0, 0}, Vector3(0, 0.02f, -0.5f) * k, 0.07f * k, 0.01f * k, 5, skin);
  Finalize(tail, rng);
  L.tail = rig.AddPart({"Tail", L.body, Vector3(0, 0.05f, -0.55f) * k, std::move(tail)});

  const char* names[3] = {"Fly", "Growl", "Die"};
  const float lengths[3] = {2.4f, 1.0f, 1.5f};
  for (int i = 0; i < 3; ++i) {
    rig.AddClip(names[i], lengths[i], i != 2);
    L.clipKind.push_back(i);
  }
  rig.defaultClip = "Fly";
  rig.poser = FlyerPoser{L};
  return rig;
}

}  // namespace

Rig BuildDino(std::string_view species, std::uint64_t seed) {
  if (species == "WalkingDino") return BuildWalker(seed);
  if (species == "FlyingDino") return BuildFlyer(seed);
  return Rig{};
}

}  // namespace game
