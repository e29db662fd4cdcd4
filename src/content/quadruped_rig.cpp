// The four-legged rig: meshes from a shape, and the pose library. Angles follow
// the game's Euler convention: a positive pitch swings a hanging leg back, lowers
// a neck or muzzle that points forward, opens a jaw and tips an upright ear forward.
#include "content/quadruped_rig.h"

#include <algorithm>
#include <cmath>

#include "content/content_rng.h"
#include "content/mesh_kit.h"

namespace game {

using platform::Color;
using platform::Lerp;
using platform::Quaternion;
using platform::Vector3;

namespace {

constexpr float kDeg = platform::Mathf::Deg2Rad;
enum Leg { FL = 0, FR = 1, HL = 2, HR = 3 };
const char* kLegNames[4] = {"LegFL", "LegFR", "LegHL", "LegHR"};

// An ellipsoid lying along Z (the body's long axis), centred on `c`.
MeshData Blob(Vector3 c, Vector3 radii, Color color, int sides = 8, int rings = 5) {
  MeshData m = Sphere(1.0f, sides, rings, color);
  TransformMesh(m, TRS(Vector3(0), Rot(90)));  // lathe axis from Y onto Z
  TransformMesh(m, TRS(c, Quaternion(1, 0, 0, 0), radii));
  return m;
}

void Finalize(MeshData& m, ContentRng& rng, float jitter = 0.07f) {
  FlatShade(m);
  JitterFaceColors(m, rng, jitter);
}

// Everything the pose functions need to know about the built rig.
struct Layout {
  int body = 0, neck = 0, head = 0, jaw = 0, earL = 0, earR = 0, tail = 0;
  int upper[4] = {0, 0, 0, 0}, lower[4] = {0, 0, 0, 0};
  Vector3 bodyPivot{0};
  Vector3 hindHip{0};  // in body space: the point a rearing body turns about
  float legLength = 1;
  float lieHeight = 0.3f;  // body centre height when lying on its side
  float grazeNeck = 60;    // neck pitch that brings the muzzle to the grass
  float grazeHead = 30;
  float neckRaise = 45;
  float crouchDrop = 0;  // how far folded legs lower the body
  QuadrupedShape shape;
  std::vector<Motion> motions;  // per clip
};

// Solves for the neck pitch that lowers the muzzle to just above the ground.
// Antlers rise from the crown and lean back: a head hung nearer upright than
// this would point them, and their tines, down into the grass.
void SolveGraze(Layout& L, float neckBaseHeight, float neckLength, float headLength) {
  const float target = neckBaseHeight - 0.07f * L.shape.hipHeight;
  const float headMost = Has(L.shape.extras, QuadrupedExtra::Antlers) ? 50.0f : 95.0f;
  float lo = 0, hi = 100;
  for (int i = 0; i < 30; ++i) {
    float a = (lo + hi) * 0.5f;  // degrees below horizontal
    float b = std::min(a + 25.0f, headMost);
    float drop = neckLength * std::sin(a * kDeg) + headLength * std::sin(b * kDeg);
    (drop < target ? lo : hi) = a;
  }
  float a = std::min((lo + hi) * 0.5f, 88.0f);
  L.grazeNeck = L.neckRaise + a;
  // The head hangs from the neck: its own pitch is what is left after the neck's.
  L.grazeHead = std::min(a + 25.0f, headMost) - L.grazeNeck;
}

// ------------------------------------------------------------------ meshes

MeshData BuildAntlers(const QuadrupedShape& s, ContentRng& rng) {
  MeshData m;
  const float k = s.antlerSize * s.headLength;
  const float r = 0.035f * k / 0.45f + 0.008f;
  for (float side : {-1.0f, 1.0f}) {
    // Main beam: out, up and back, then curving forward at the top.
    Vector3 pts[5] = {{side * 0.05f * k, 0.0f, 0.0f},
                      {side * 0.35f * k, 0.45f * k, -0.2f * k},
                      {side * 0.55f * k, 0.95f * k, -0.25f * k},
                      {side * 0.6f * k, 1.4f * k, -0.05f * k},
                      {side * 0.5f * k, 1.7f * k, 0.15f * k}};
    for (Vector3& p : pts) p += rng.InBox(Vector3(0.03f * k));
    for (int i = 0; i < 4; ++i) {
      float ra = r * (1.0f - 0.18f * static_cast<float>(i)), rb = r * (1.0f - 0.18f * static_cast<float>(i + 1));
      Append(m, Tube(pts[i], pts[i + 1], ra, rb, 5, s.accent));
    }
    // Tines: forward and up from the beam.
    const int tineFrom[4] = {0, 1, 2, 3};
    const float tineLen[4] = {0.45f, 0.55f, 0.5f, 0.35f};
    for (int i = 0; i < 4; ++i) {
      Vector3 a = Lerp(pts[tineFrom[i]], pts[tineFrom[i] + 1], 0.35f);
      Vector3 dir = glm::normalize(Vector3(side * 0.1f, 0.8f, 0.6f - 0.12f * static_cast<float>(i)));
      Vector3 b = a + dir * (tineLen[i] * k * rng.Range(0.85f, 1.15f));
      Append(m, Tube(a, b, r * 0.7f, r * 0.15f, 4, Shade(s.accent, 1.05f)));
    }
  }
  return m;
}

MeshData BuildLegUpper(const QuadrupedShape& s, bool hind, float length, Color coat) {
  const float t = s.legThickness;
  MeshData m = Tube({0, 0.05f * length, 0}, {0, -length, 0}, t * 1.35f, t * 1.0f, 6, coat);
  float bulk = hind ? s.hindThigh : 0.85f;
  Append(m, Blob({0, -length * 0.25f, hind ? -t * 0.2f : t * 0.1f}, {t * 1.5f * bulk, length * 0.55f, t * 2.0f * bulk},
                 coat, 6, 4));
  return m;
}

MeshData BuildLegLower(const QuadrupedShape& s, bool hind, float length, Color coat) {
  const float t = s.legThickness;
  MeshData m = Tube({0, 0, 0}, {0, -length * 0.92f, 0}, t * 0.95f, t * 0.7f, 6, coat);
  if (s.paws) {
    Append(m, Blob({0, -length + t * 0.45f, t * 0.35f}, {t * 1.05f, t * 0.5f, t * 1.3f}, s.dark, 6, 4));
  } else {
    // Hoof: a short dark cylinder at the bottom of the leg.
    MeshData hoof = Cylinder(t * 0.82f, length * 0.1f, 6, s.dark);
    TransformMesh(hoof, TRS({0, -length, 0}));
    Append(m, hoof);
  }
  if (hind && s.footLength > 0) {
    Append(m, Blob({0, -length + t * 0.5f, s.footLength * 0.4f}, {t * 1.1f, t * 0.55f, s.footLength * 0.6f},
                   Shade(coat, 0.9f), 6, 4));
  }
  return m;
}

MeshData BuildHead(const QuadrupedShape& s, ContentRng& rng) {
  const float hl = s.headLength, hh = s.headHeight, hw = s.headWidth;
  const float skull = hl - s.snoutLength;
  MeshData m = Blob({0, 0, skull * 0.35f}, {hw * 0.5f, hh * 0.5f, skull * 0.62f}, s.coat, 8, 5);
  // Muzzle: tapering forward and a little down; the nose tip is dark.
  Vector3 muzzleFrom{0, -hh * 0.08f, skull * 0.5f}, muzzleTo{0, -hh * 0.18f, hl};
  const float rootR = hh * 0.38f * s.muzzleRoot, tipR = hh * 0.24f * s.muzzleTip;
  const Color muzzle = s.muzzle.a > 0 ? Color(s.muzzle.r, s.muzzle.g, s.muzzle.b) : Mix(s.coat, s.belly, 0.3f);
  Append(m, Tube(muzzleFrom, muzzleTo, rootR, tipR, 7, muzzle));
  // The nose keeps a pointed muzzle's size on a blunt one, high on its tip: a
  // dark disc filling a bear's whole muzzle end read as a hole in the face.
  const float noseR = std::min(tipR, hh * 0.24f) * s.noseSize;
  Append(m, Blob(muzzleTo + Vector3(0, hh * 0.02f + (tipR - noseR) * s.noseRise, -noseR * 0.1f),
                 {noseR * 0.85f, noseR * 0.7f, noseR * 0.45f}, s.dark, 6, 4));
  for (float side : {-1.0f, 1.0f}) {
    Append(m,
           Blob({side * hw * 0.44f, hh * 0.14f, skull * 0.55f}, Vector3(hh * 0.09f), Color(0.05f, 0.04f, 0.04f), 5, 3));
  }
  if (Has(s.extras, QuadrupedExtra::Antlers)) {
    MeshData a = BuildAntlers(s, rng);
    TransformMesh(a, TRS({0, hh * 0.4f, skull * 0.1f}));
    Append(m, a);
  }
  if (Has(s.extras, QuadrupedExtra::Tusks)) {
    for (float side : {-1.0f, 1.0f}) {
      Vector3 base{side * hh * 0.3f, -hh * 0.22f, hl * 0.78f};
      Append(m, Tube(base, base + Vector3(side * hh * 0.28f, hh * 0.62f, -hh * 0.08f), hh * 0.1f, hh * 0.018f, 5,
                     s.accent));
    }
  }
  return m;
}

MeshData BuildEar(const QuadrupedShape& s, float side) {
  MeshData m;
  switch (s.ears) {
    case QuadrupedShape::Ears::Pointed:
      m = Cone(s.earWidth * 0.5f, s.earLength, 5, s.coat);
      TransformMesh(m, TRS(Vector3(0), Quaternion(1, 0, 0, 0), {1, 1, 0.45f}));
      break;
    case QuadrupedShape::Ears::Leaf:
      m = Sphere(1.0f, 6, 5, s.coat);
      TransformMesh(m, TRS({0, s.earLength * 0.5f, 0}, Quaternion(1, 0, 0, 0),
                           {s.earWidth * 0.5f, s.earLength * 0.55f, s.earWidth * 0.18f}));
      break;
    case QuadrupedShape::Ears::Round:
      m = Sphere(1.0f, 6, 4, s.coat);
      TransformMesh(m, TRS({0, s.earLength * 0.4f, 0}, Quaternion(1, 0, 0, 0),
                           {s.earWidth * 0.5f, s.earLength * 0.5f, s.earWidth * 0.25f}));
      break;
  }
  // The inner ear is paler toward the tip.
  PaintGradient(m, {0, 1, 0}, 0, s.earLength, s.coat, Mix(s.coat, s.belly, 0.5f));
  TransformMesh(m, TRS(Vector3(0), Rot(-10, 0, -side * s.earSplay)));
  return m;
}

MeshData BuildTail(const QuadrupedShape& s) {
  Vector3 dir{0, -std::sin(s.tailDroop * kDeg), -std::cos(s.tailDroop * kDeg)};
  Vector3 tip = dir * s.tailLength;
  MeshData m = Tube({0, 0, 0}, tip, s.tailThickness, s.tailThickness * 0.6f, 5, s.coat);
  if (Has(s.extras, QuadrupedExtra::BushyTail)) {
    Vector3 c = dir * (s.tailLength * 0.55f);
    MeshData b = Sphere(1.0f, 6, 4, Mix(s.coat, s.dark, 0.25f));
    TransformMesh(b,
                  TRS(c, RotationFromUp(dir), {s.tailThickness * 2.2f, s.tailLength * 0.55f, s.tailThickness * 2.2f}));
    Append(m, b);
  }
  if (Has(s.extras, QuadrupedExtra::TailTuft)) Append(m, Blob(tip, Vector3(s.tailThickness * 2.0f), s.dark, 6, 4));
  if (Has(s.extras, QuadrupedExtra::RumpPatch)) {
    // A white scut: what a fleeing deer or rabbit flashes.
    Append(m, Blob(dir * (s.tailLength * 0.6f), Vector3(s.tailThickness * 1.6f), s.accent, 6, 4));
  }
  return m;
}

// ------------------------------------------------------------------ poses

struct Poser {
  Layout L;

  void Leg(Pose& p, int leg, float upper, float lower, float roll = 0) const {
    p[L.upper[leg]].rotation = Rot(upper, 0, roll);
    p[L.lower[leg]].rotation = Rot(lower);
  }

  // Stance-and-swing leg: q is the leg's own phase; stance moves it front to back.
  void Stride(Pose& p, int leg, float q, float swing, float knee) const {
    float angle = -swing * std::cos(2 * platform::Mathf::PI * q);
    float lift = std::max(0.0f, -std::sin(2 * platform::Mathf::PI * q));
    bool hind = leg >= HL;
    // The upper leg folds forward as the lower one tucks, which lifts the foot.
    Leg(p, leg, angle - (hind ? 0.2f : 0.45f) * knee * lift, knee * lift);
  }

  void Ears(Pose& p, float pitch, float yaw = 0) const {
    p[L.earL].rotation = Rot(pitch, yaw, 0);
    p[L.earR].rotation = Rot(pitch, yaw, 0);
  }

  // Body turned about the hind hips (rearing): pitch < 0 lifts the front.
  void Rear(Pose& p, float pitch) const {
    Quaternion r = Rot(pitch);
    p[L.body].rotation = r;
    p[L.body].offset = PivotAround(L.bodyPivot, L.bodyPivot + L.hindHip, r);
  }

  void operator()(int clip, float t, float ph, Pose& p) const {
    const Motion m = L.motions[clip];
    const QuadrupedShape& s = L.shape;
    const float breathe = 0.004f * s.hipHeight * Cycle(ph, 0);
    switch (m) {
      case Motion::Stand: {
        p[L.body].offset.y = breathe;
        p[L.neck].rotation = Rot(-4 + 4 * Cycle(ph, 0.1f), 10 * Cycle(ph, 0.0f));
        p[L.head].rotation = Rot(3 * Cycle(ph * 2, 0.3f), 12 * Cycle(ph, 0.05f));
        // Quick ear flicks twice a loop.
        float flick = Pulse(ph, 0.2f, 0.24f, 0.27f, 0.32f) + Pulse(ph, 0.66f, 0.7f, 0.72f, 0.78f);
        p[L.earL].rotation = Rot(-18 * flick);
        p[L.earR].rotation = Rot(-10 * Pulse(ph, 0.45f, 0.5f, 0.52f, 0.58f));
        p[L.tail].rotation = Rot(0, 12 * Cycle(ph * 2));
        break;
      }
      case Motion::Walk: {
        const float offs[4] = {0.25f, 0.75f, 0.0f, 0.5f};
        for (int leg = 0; leg < 4; ++leg) Stride(p, leg, ph + offs[leg], s.walkSwing, s.walkSwing * 1.6f);
        p[L.body].offset.y = -s.walkBob * (0.5f - 0.5f * std::cos(4 * platform::Mathf::PI * ph));
        p[L.body].rotation = Rot(0, 0, 1.5f * Cycle(ph));
        p[L.neck].rotation = Rot(4 * Cycle(ph * 2, 0.1f));
        p[L.head].rotation = Rot(-3 * Cycle(ph * 2, 0.1f));
        p[L.tail].rotation = Rot(0, 8 * Cycle(ph));
        Ears(p, 5);
        break;
      }
      case Motion::Run: {
        const float offs[4] = {0.45f, 0.53f, 0.0f, 0.08f};
        for (int leg = 0; leg < 4; ++leg) Stride(p, leg, ph + offs[leg], s.runSwing, s.runSwing * 1.5f);
        p[L.body].offset.y = s.runBob * Cycle(ph, -0.15f);
        p[L.body].rotation = Rot(7 * Cycle(ph, 0.1f));
        p[L.neck].rotation = Rot(12 - 8 * Cycle(ph, 0.1f));  // stretched forward
        p[L.head].rotation = Rot(6);
        p[L.tail].rotation = Rot(25 + 10 * Cycle(ph));
        Ears(p, -30);
        break;
      }
      case Motion::Hop: {
        const float offs[4] = {0.42f, 0.44f, 0.0f, 0.02f};
        for (int leg = 0; leg < 4; ++leg) Stride(p, leg, ph + offs[leg], s.runSwing, s.runSwing * 1.2f);
        float air = std::max(0.0f, Cycle(ph, -0.05f));
        p[L.body].offset.y = s.hopHeight * air;
        p[L.body].rotation = Rot(-10 * Cycle(ph, 0.05f));
        p[L.neck].rotation = Rot(8 * Cycle(ph, 0.05f));
        Ears(p, -25 - 10 * air);
        p[L.tail].rotation = Rot(20);
        break;
      }
      case Motion::Graze: {
        float g = Pulse(ph, 0.03f, 0.22f, 0.82f, 0.98f);
        float nibble = g * Cycle(ph * 9);
        p[L.body].offset.y = breathe;
        p[L.neck].rotation = Rot(L.grazeNeck * g, 6 * g * Cycle(ph * 2));
        p[L.head].rotation = Rot(L.grazeHead * g + 4 * nibble);
        p[L.jaw].rotation = Rot(6 * std::max(0.0f, nibble));
        // Front legs spread a touch so the head can reach the grass.
        Leg(p, FL, -6 * g, 3 * g, 4 * g);
        Leg(p, FR, -6 * g, 3 * g, -4 * g);
        p[L.tail].rotation = Rot(10 * Pulse(ph, 0.4f, 0.45f, 0.5f, 0.55f), 15 * Cycle(ph * 3));
        p[L.earL].rotation = Rot(-20 * Pulse(ph, 0.5f, 0.55f, 0.58f, 0.64f), -15 * g);
        p[L.earR].rotation = Rot(0, 15 * g);
        break;
      }
      case Motion::LookAround: {
        float up = Pulse(ph, 0.0f, 0.12f, 0.9f, 1.0f);
        p[L.body].offset.y = breathe;
        float turn = Cycle(ph, 0) * up;
        p[L.neck].rotation = Rot(-18 * up, 18 * turn);
        p[L.head].rotation = Rot(-6 * up, 30 * turn);
        Ears(p, 20 * up, 20 * turn);
        p[L.tail].rotation = Rot(30 * up);  // tail up: the alarm flag
        break;
      }
      case Motion::SitUp: {
        float up = Pulse(ph, 0.0f, 0.15f, 0.88f, 1.0f);
        float lift = -38 * up;
        Rear(p, lift);
        Leg(p, HL, -lift + 20 * up, -25 * up);
        Leg(p, HR, -lift + 20 * up, -25 * up);
        Leg(p, FL, -lift * 0.7f, 35 * up);
        Leg(p, FR, -lift * 0.7f, 35 * up);
        p[L.neck].rotation = Rot(-lift * 0.8f);
        p[L.head].rotation = Rot(-lift * 0.2f + 3 * Cycle(ph * 8), 25 * Cycle(ph) * up);
        Ears(p, 0, 15 * Cycle(ph, 0.25f) * up);
        break;
      }
      case Motion::Sniff: {
        p[L.body].offset.y = breathe;
        p[L.body].rotation = Rot(0, 0, 1.5f * Cycle(ph));
        p[L.neck].rotation = Rot(30, 22 * Cycle(ph));
        p[L.head].rotation = Rot(10 + 6 * Cycle(ph * 4), 10 * Cycle(ph));
        p[L.jaw].rotation = Rot(4 * std::max(0.0f, Cycle(ph * 4)));
        p[L.tail].rotation = Rot(0, 8 * Cycle(ph));
        break;
      }
      case Motion::Howl: {
        float up = Pulse(ph, 0.0f, 0.2f, 0.85f, 1.0f);
        Rear(p, -8 * up);
        Leg(p, HL, 8 * up + 10 * up, -10 * up);
        Leg(p, HR, 8 * up + 10 * up, -10 * up);
        Leg(p, FL, 8 * up, 0);
        Leg(p, FR, 8 * up, 0);
        p[L.neck].rotation = Rot(-(68 - L.neckRaise) * up);
        p[L.head].rotation = Rot(-28 * up);
        p[L.jaw].rotation = Rot(up * (20 + 6 * Cycle(ph * 5)));
        Ears(p, -25 * up);
        p[L.tail].rotation = Rot(-10 * up);
        break;
      }
      case Motion::Bite: {
        float lunge = Pulse(ph, 0.1f, 0.42f, 0.55f, 0.92f);
        float jaw = Pulse(ph, 0.05f, 0.3f, 0.4f, 0.48f);
        p[L.body].offset = {0, -0.04f * s.hipHeight * lunge, 0.16f * s.bodyLength * lunge};
        p[L.body].rotation = Rot(6 * lunge);
        Leg(p, FL, -14 - 10 * lunge, 10);
        Leg(p, FR, -12 - 10 * lunge, 10);
        Leg(p, HL, 10 + 14 * lunge, -6);
        Leg(p, HR, 12 + 14 * lunge, -6);
        p[L.neck].rotation = Rot(28 + 10 * lunge);
        p[L.head].rotation = Rot(-12 + 8 * lunge, 6 * Cycle(ph));
        p[L.jaw].rotation = Rot(34 * jaw);
        Ears(p, -35);
        p[L.tail].rotation = Rot(35);
        break;
      }
      case Motion::Claw: {
        Rear(p, -30);
        Leg(p, HL, 30, -8);
        Leg(p, HR, 30, -8);
        float a = Cycle(ph), b = Cycle(ph, 0.5f);
        Leg(p, FL, -55 + 55 * a, 35 + 20 * a, 18);
        Leg(p, FR, -55 + 55 * b, 35 + 20 * b, -18);
        p[L.neck].rotation = Rot(22);
        p[L.head].rotation = Rot(-6, 8 * Cycle(ph));
        p[L.jaw].rotation = Rot(28 + 8 * Cycle(ph * 2));
        Ears(p, -35);
        p[L.tail].rotation = Rot(20, 25 * Cycle(ph));
        break;
      }
      case Motion::RearBite: {
        float bite = Pulse(ph, 0.3f, 0.45f, 0.55f, 0.75f);
        float pitch = -64 + 10 * bite;
        Rear(p, pitch);
        Leg(p, HL, -pitch - 8, 10);
        Leg(p, HR, -pitch - 8, 10);
        float swipe = Cycle(ph);
        Leg(p, FL, -25 + 20 * swipe, 40, 25);
        Leg(p, FR, -25 - 20 * swipe, 40, -25);
        p[L.neck].rotation = Rot(48 + 12 * bite);
        p[L.head].rotation = Rot(8 + 14 * bite);
        p[L.jaw].rotation = Rot(38 * Pulse(ph, 0.15f, 0.35f, 0.48f, 0.58f));
        Ears(p, -30);
        break;
      }
      case Motion::Death: {
        // The knees buckle, the body rolls onto its side and sinks onto the
        // ground, and the legs fold up loosely as it settles: no statue toppling.
        float buckle = Window(ph, 0.0f, 0.3f);
        float fall = Window(ph, 0.15f, 0.62f);
        float settle = Window(ph, 0.5f, 0.9f);
        float drop = (L.lieHeight - L.bodyPivot.y) * fall - 0.18f * L.legLength * buckle * (1 - fall) -
                     0.08f * L.lieHeight * settle;
        p[L.body].offset = {-0.25f * s.bodyWidth * fall, drop, 0};
        p[L.body].rotation = Rot(0, 0, 86 * fall + 4 * settle);
        for (int leg = 0; leg < 4; ++leg) {
          bool hind = leg >= HL;
          // The legs on the upper side fold more than those pinned under the body.
          float side = leg % 2 == 0 ? 1.0f : 0.7f;
          float bend = buckle * (1 - fall);
          float fold = (0.55f * fall + 0.45f * settle) * side;
          float upper = (hind ? 18.0f : -30.0f) * bend + (hind ? -24.0f : -34.0f) * fold;
          float lower = 55 * bend + (hind ? 58.0f : 72.0f) * fold;
          Leg(p, leg, upper, lower, (leg % 2 == 0 ? -6.0f : 6.0f) * fall);
        }
        // The neck stretches out and the head comes to rest on the ground.
        p[L.neck].rotation = Rot(L.neckRaise * (0.75f * fall + 0.15f * settle), -20 * settle);
        p[L.head].rotation = Rot(10 * fall + 8 * settle, -25 * settle);
        p[L.jaw].rotation = Rot(12 * settle);
        Ears(p, -30 * fall - 10 * settle);
        p[L.tail].rotation = Rot(-15 * fall - 10 * settle, 0);
        break;
      }
    }
    (void)t;
    if (s.crouch != 0 && m != Motion::Death) Crouch(p);
  }

  // Folded legs at rest: the hind legs fold most, and the body sinks to keep the feet down.
  void Crouch(Pose& p) const {
    const float c = L.shape.crouch;
    for (int leg = 0; leg < 4; ++leg) {
      bool hind = leg >= HL;
      p[L.upper[leg]].rotation = Rot(hind ? -c : -0.3f * c) * p[L.upper[leg]].rotation;
      p[L.lower[leg]].rotation = Rot(hind ? 1.8f * c : 0.6f * c) * p[L.lower[leg]].rotation;
    }
    p[L.body].offset.y -= L.crouchDrop;
  }
};

}  // namespace

Rig BuildQuadruped(const QuadrupedShape& base, const std::vector<QuadrupedClip>& clips, const std::string& defaultClip,
                   std::uint64_t seed) {
  ContentRng rng(seed);
  // A herd is not ten clones: each seed is a little bigger or smaller and
  // a little lighter or darker, with its own antlers.
  QuadrupedShape s = base;
  if (seed != 0) {
    float k = rng.Range(0.92f, 1.08f);
    for (float* v : {&s.hipHeight, &s.bodyLength, &s.bodyHeight, &s.bodyWidth, &s.legThickness, &s.neckLength,
                     &s.neckThickness, &s.headLength, &s.headHeight, &s.headWidth, &s.snoutLength, &s.earLength,
                     &s.earWidth, &s.tailLength, &s.tailThickness, &s.footLength, &s.hopHeight}) {
      *v *= k;
    }
    s.walkBob *= k;
    s.runBob *= k;
    float shade = rng.Range(0.88f, 1.12f);
    s.coat = Shade(s.coat, shade);
    s.coat.r = std::clamp(s.coat.r + rng.Jitter(0.03f), 0.0f, 1.0f);
    s.belly = Shade(s.belly, 0.5f + 0.5f * shade);
    s.antlerSize *= rng.Range(0.8f, 1.2f);
  }

  Rig rig;
  rig.name = s.name;
  Layout L;
  L.shape = s;
  L.neckRaise = s.neckRaise;
  const float h = s.bodyHeight, w = s.bodyWidth, len = s.bodyLength, lt = s.legThickness;

  // Body: rump and chest blobs, belly paler, and any hump.
  MeshData body = Blob({0, 0, -len * 0.2f}, {w * 0.5f, h * 0.5f, len * 0.33f}, s.coat, 8, 6);
  Append(body, Blob({0, h * 0.04f, len * 0.16f}, {w * 0.5f * s.chestScale, h * 0.5f * s.chestScale, len * 0.36f},
                    s.coat, 8, 6));
  if (Has(s.extras, QuadrupedExtra::Hump))
    Append(body, Blob({0, h * 0.38f, len * 0.22f}, {w * 0.34f, h * 0.3f, len * 0.22f}, s.coat, 7, 4));
  if (Has(s.extras, QuadrupedExtra::Crest)) {
    // Stiff dark bristles from the shoulders along the spine, tallest over the shoulders.
    for (int i = 0; i < 9; ++i) {
      float t = static_cast<float>(i) / 8.0f;
      float z = len * (0.42f - 0.7f * t);
      float top = h * (0.5f + (Has(s.extras, QuadrupedExtra::Hump) ? 0.18f * (1 - t) : 0.0f));
      float tall = h * (0.22f - 0.12f * t);
      Append(body, Tube({0, top - h * 0.06f, z}, {0, top + tall, z - tall * 0.5f}, w * 0.09f, w * 0.01f, 4,
                        Mix(s.back, s.dark, 0.4f)));
    }
  }
  PaintGradient(body, {0, 1, 0}, -h * 0.5f, h * 0.05f, s.belly, s.coat);
  if (s.back.a > 0) {
    for (std::size_t i = 0; i < body.positions.size(); ++i) {
      float t = Smooth01((body.positions[i].y - h * 0.12f) / (h * 0.3f));
      body.colors[i] = Mix(body.colors[i], s.back, t);
    }
  }
  if (Has(s.extras, QuadrupedExtra::RumpPatch)) {
    Append(body, Blob({0, h * 0.05f, -len * 0.5f}, {w * 0.3f, h * 0.3f, 0.05f * len}, s.accent, 6, 4));
  }
  Finalize(body, rng);
  L.bodyPivot = {0, s.hipHeight, 0};
  L.body = rig.AddPart({"Body", -1, L.bodyPivot, std::move(body), s.hipHeight});

  // Neck and head.
  Vector3 neckDir{0, std::sin(s.neckRaise * kDeg), std::cos(s.neckRaise * kDeg)};
  Vector3 neckPivot{0, h * 0.22f, len * 0.4f};
  MeshData neck = Tube({0, -s.neckThickness * 0.3f, -s.neckThickness * 0.4f}, neckDir * s.neckLength, s.neckThickness,
                       s.neckThickness * 0.75f, 7, s.coat);
  if (Has(s.extras, QuadrupedExtra::Mane)) {
    // A shaggy collar down the neck, and a ruff of tufts standing out round the
    // face and back over the shoulders: it frames the head instead of hiding it.
    const Color maneDark = Shade(s.accent, 0.72f);
    Append(neck,
           Tube(neckDir * (-0.1f * s.neckLength), neckDir * (s.neckLength * 1.02f), w * 0.62f, w * 0.5f, 9, s.accent));
    Vector3 across = Vector3(1, 0, 0), up = glm::normalize(glm::cross(neckDir, across));
    const int tufts = 14;
    for (int i = 0; i < tufts; ++i) {
      float a = 2 * platform::Mathf::PI * static_cast<float>(i) / static_cast<float>(tufts);
      for (int row = 0; row < 2; ++row) {
        Vector3 root = neckDir * (s.neckLength * (row == 0 ? 0.95f : 0.45f));
        Vector3 out = glm::normalize(across * std::cos(a) + up * std::sin(a) - neckDir * (row == 0 ? 0.45f : 0.8f));
        // Fullest over the crown and the nape, where it lifts the outline.
        float reach =
            w * (row == 0 ? 0.95f : 0.8f) * (1.0f + 0.45f * std::max(0.0f, std::sin(a))) * rng.Range(0.85f, 1.15f);
        Append(neck, Tube(root, root + out * reach, w * 0.2f, w * 0.02f, 4, (i + row) % 2 ? s.accent : maneDark));
      }
    }
  }
  Finalize(neck, rng);
  L.neck = rig.AddPart({"Neck", L.body, neckPivot, std::move(neck)});

  MeshData head = BuildHead(s, rng);
  Finalize(head, rng, 0.05f);
  L.head = rig.AddPart({"Head", L.neck, neckDir * s.neckLength, std::move(head)});
  {
    // The skull and muzzle of BuildHead, without antlers, tusks or ears: what a
    // head shot has to strike.
    const float skull = s.headLength - s.snoutLength;
    RigPart& part = rig.parts[static_cast<std::size_t>(L.head)];
    part.zoneMin = {-s.headWidth * 0.5f, -s.headHeight * 0.5f, skull * (0.35f - 0.62f)};
    part.zoneMax = {s.headWidth * 0.5f, s.headHeight * 0.5f, s.headLength};
  }
  MeshData jaw = Blob({0, -s.headHeight * 0.06f, s.headLength * 0.36f},
                      {s.headWidth * 0.28f, s.headHeight * 0.12f, s.headLength * 0.36f},
                      s.muzzle.a > 0 ? Color(s.muzzle.r, s.muzzle.g, s.muzzle.b) : Mix(s.coat, s.belly, 0.5f), 6, 4);
  Finalize(jaw, rng);
  L.jaw =
      rig.AddPart({"Jaw", L.head, {0, -s.headHeight * 0.3f, (s.headLength - s.snoutLength) * 0.1f}, std::move(jaw)});
  for (float side : {-1.0f, 1.0f}) {
    MeshData ear = BuildEar(s, side);
    Finalize(ear, rng, 0.04f);
    Vector3 at{side * s.headWidth * 0.32f, s.headHeight * 0.38f, 0};
    int idx = rig.AddPart({side < 0 ? "EarL" : "EarR", L.head, at, std::move(ear)});
    (side < 0 ? L.earL : L.earR) = idx;
  }
  MeshData tail = BuildTail(s);
  Finalize(tail, rng);
  L.tail = rig.AddPart({"Tail", L.body, {0, h * 0.28f, -len * 0.5f}, std::move(tail)});

  // Legs: the joints sit inside the body so the tops never show a seam.
  for (int leg = 0; leg < 4; ++leg) {
    bool hind = leg >= HL;
    float side = (leg % 2 == 0) ? -1.0f : 1.0f;
    Vector3 pivot{side * (w * 0.5f - lt * 1.25f), hind ? -h * 0.08f : -h * 0.14f, hind ? -len * 0.36f : len * 0.34f};
    float legLen = s.hipHeight + pivot.y;
    float upperLen = legLen * (hind ? 0.52f : 0.5f), lowerLen = legLen - upperLen;
    MeshData upper = BuildLegUpper(s, hind, upperLen, s.coat);
    MeshData lower = BuildLegLower(s, hind, lowerLen, Mix(s.coat, s.dark, 0.12f));
    Finalize(upper, rng);
    Finalize(lower, rng);
    L.upper[leg] = rig.AddPart({kLegNames[leg], L.body, pivot, std::move(upper)});
    L.lower[leg] =
        rig.AddPart({std::string(kLegNames[leg]) + "Lower", L.upper[leg], {0, -upperLen, 0}, std::move(lower)});
    if (hind) L.hindHip = {0, pivot.y, pivot.z};
    L.legLength = legLen;
  }
  L.lieHeight = w * 0.5f * s.chestScale * 0.95f;
  if (s.crouch != 0) {
    // Hind leg with the upper part folded forward by c and the lower back by 1.8c.
    float c = s.crouch * kDeg, upper = L.legLength * 0.52f, lower = L.legLength * 0.48f;
    L.crouchDrop = L.legLength - (upper * std::cos(c) + lower * std::cos(0.8f * c));
  }
  SolveGraze(L, s.hipHeight + neckPivot.y, s.neckLength, s.headLength);

  for (const QuadrupedClip& c : clips) {
    rig.AddClip(c.name, c.length, c.loop);
    L.motions.push_back(c.motion);
  }
  rig.defaultClip = defaultClip;
  rig.poser = Poser{L};
  return rig;
}

}  // namespace game
