// Birds: the eagle (white head, dark body, long fingered wings that soar) and the
// duck (a mallard: green head, quick whirring wing beats). The rig origin is the
// centre of the body, since birds fly and then fall under physics.
#include <cmath>

#include "content/content_rng.h"
#include "content/creature_builders.h"
#include "content/mesh_kit.h"

namespace game {

using platform::Color;
using platform::Quaternion;
using platform::Vector3;

namespace {

enum class BirdMotion { Flap, Soar, Falling, Landed, Perch };

struct BirdShape {
  std::string name;
  float bodyLength = 0.6f, bodyRadius = 0.12f;
  float neckLength = 0.1f, headSize = 0.08f, beakLength = 0.06f;
  float innerSpan = 0.4f, outerSpan = 0.5f, chord = 0.26f;
  float tailLength = 0.2f, tailWidth = 0.16f;
  bool fingers = false;  // spread primaries at the wing tips
  bool flatBill = false;
  Color body, head, wing, wingTip, tail, beak, feet, collar{0, 0, 0, 0}, chest{0, 0, 0, 0};
};

MeshData Slab(const std::vector<Vector2>& outlineXZ, float thickness, Color c) {
  MeshData m = Extrude(outlineXZ, thickness, c);
  TransformMesh(m, TRS(Vector3(0), Rot(90)));  // outline y becomes forward z
  return m;
}

void Finalize(MeshData& m, ContentRng& rng, float jitter = 0.06f) {
  FlatShade(m);
  JitterFaceColors(m, rng, jitter);
}

struct BirdLayout {
  int body, neck, head, wing[2], outer[2], tail, leg[2];
  std::vector<BirdMotion> motions;
  float flapAmp = 40;
  // How far a folded wing sits below its shoulder and in toward the spine, so
  // that it covers the flank.
  float foldDrop = 0, foldIn = 0;
};

struct BirdPoser {
  BirdLayout L;

  void Wings(Pose& p, float up, float outerUp, float sweep = 0) const {
    // Left wing points to -X: raising it is a negative roll; the right one mirrors it.
    p[L.wing[0]].rotation = Rot(0, -sweep, -up);
    p[L.wing[1]].rotation = Rot(0, sweep, up);
    p[L.outer[0]].rotation = Rot(0, -sweep * 0.5f, -outerUp);
    p[L.outer[1]].rotation = Rot(0, sweep * 0.5f, outerUp);
  }

  void operator()(int clip, float, float ph, Pose& p) const {
    switch (L.motions[clip]) {
      case BirdMotion::Flap: {
        // Two beats per loop; the outer wing trails the inner one.
        float a = L.flapAmp * Cycle(ph * 2) + 8;
        float b = 0.7f * L.flapAmp * Cycle(ph * 2, -0.12f);
        Wings(p, a, b, 6 * Cycle(ph * 2, 0.25f));
        p[L.body].offset.y = -0.025f * Cycle(ph * 2, 0.1f);
        p[L.body].rotation = Rot(-3 * Cycle(ph * 2, 0.25f));
        p[L.neck].rotation = Rot(3 * Cycle(ph * 2, 0.3f));
        p[L.leg[0]].rotation = p[L.leg[1]].rotation = Rot(75);
        p[L.tail].rotation = Rot(-4 * Cycle(ph * 2));
        break;
      }
      case BirdMotion::Soar: {
        // Two slow beats, then a long glide with the wings held in a shallow V.
        // The beats fade in and out so the loop joins in the glide.
        float beat = Window(ph, 0.0f, 0.06f) * (1.0f - Window(ph, 0.28f, 0.4f));
        float a = beat * 38 * Cycle(ph / 0.17f) + 7;
        float b = beat * 22 * Cycle(ph / 0.17f, -0.12f) + 3 * Cycle(ph * 3);
        Wings(p, a, b);
        p[L.body].rotation = Rot(-2 * beat * Cycle(ph / 0.17f), 0, 6 * Cycle(ph));
        p[L.head].rotation = Rot(12, 25 * Cycle(ph, 0.2f));
        p[L.tail].rotation = Rot(-3, 6 * Cycle(ph));
        p[L.leg[0]].rotation = p[L.leg[1]].rotation = Rot(80);
        break;
      }
      case BirdMotion::Falling: {
        // Shot: wings flail up, the body pitches nose down and rolls over.
        float a = 60 + 20 * Cycle(ph * 3);
        Wings(p, a, 30 + 25 * Cycle(ph * 3, 0.3f), 10 * Cycle(ph * 3));
        p[L.body].rotation = Rot(55, 0, 25 * Cycle(ph));
        p[L.neck].rotation = Rot(-25);
        p[L.head].rotation = Rot(-20 + 15 * Cycle(ph * 3));
        p[L.leg[0]].rotation = Rot(20 + 30 * Cycle(ph * 3));
        p[L.leg[1]].rotation = Rot(20 - 30 * Cycle(ph * 3));
        p[L.tail].rotation = Rot(-30);
        break;
      }
      case BirdMotion::Landed: {
        // Hits the ground, rolls onto its side, wings splayed, and stays.
        float hit = Window(ph, 0.0f, 0.35f);
        float roll = Window(ph, 0.1f, 0.6f);
        p[L.body].rotation = Rot(55 * (1 - hit) + 8 * hit, 0, 75 * roll);
        p[L.body].offset.y = -0.04f * hit;
        Wings(p, 60 * (1 - hit) - 5 * hit, 30 * (1 - hit) - 10 * hit, 15 * roll);
        // The upper wing drapes over the body.
        p[L.wing[1]].rotation = Rot(0, 20 * roll, 60 * (1 - hit) - 60 * roll);
        p[L.neck].rotation = Rot(30 * roll, -20 * roll);
        p[L.head].rotation = Rot(35 * roll, -30 * roll);
        // The feet curl up under it.
        p[L.leg[0]].rotation = Rot(-65 * roll);
        p[L.leg[1]].rotation = Rot(-45 * roll);
        p[L.tail].rotation = Rot(-10 * roll);
        break;
      }
      case BirdMotion::Perch: {
        // Standing on its feet, chest up a little: the legs stay upright under
        // it, the wings fold back along the flanks (the outer part tucked
        // forward over the inner) and the tail is held clear of the ground.
        // A folded wing stands on edge against the flank, its leading edge at
        // the back and its feathers down the side: held flat, as in flight, the
        // broad wings stood out around the body like a skirt.
        const float chest = -18;
        p[L.body].rotation = Rot(chest);
        p[L.leg[0]].rotation = Rot(-chest);
        p[L.leg[1]].rotation = Rot(-chest);
        // Against the body's lean back by `chest`, and swept up a little
        // behind, so the tips cross above the tail as a bird's do.
        p[L.wing[0]].rotation = Rot(-chest + 12) * Rot(-108, -86, 0);
        p[L.wing[1]].rotation = Rot(-chest + 12) * Rot(-108, 86, 0);
        p[L.wing[0]].offset = {L.foldIn, -L.foldDrop, 0};
        p[L.wing[1]].offset = {-L.foldIn, -L.foldDrop, 0};
        p[L.outer[0]].rotation = Rot(0, 172, -4);
        p[L.outer[1]].rotation = Rot(0, -172, 4);
        p[L.neck].rotation = Rot(-chest * 0.5f);
        p[L.head].rotation = Rot(-chest * 0.5f + 5 * Cycle(ph * 2), 30 * Cycle(ph));
        p[L.tail].rotation = Rot(-chest * 0.6f);
        break;
      }
    }
  }
};

Rig BuildBirdFrom(const BirdShape& s, const std::vector<std::pair<std::string, BirdMotion>>& clipsIn,
                  const std::vector<float>& lengths, const std::vector<bool>& loops, const std::string& defaultClip,
                  std::uint64_t seed, float flapAmp) {
  ContentRng rng(seed + 7);
  float k = seed ? rng.Range(0.92f, 1.08f) : 1.0f;
  Rig rig;
  rig.name = s.name;
  BirdLayout L;
  L.flapAmp = flapAmp;
  // The folded wing's top edge lies along the back, not above it.
  L.foldDrop = std::max(0.0f, s.chord * k * 0.55f * 0.95f - s.bodyRadius * k * 0.5f);
  L.foldIn = s.bodyRadius * k * 0.25f;

  const float bl = s.bodyLength * k, br = s.bodyRadius * k;
  // Body: a teardrop along Z, paler chest, darker back.
  MeshData body = Sphere(1.0f, 8, 6, s.body);
  TransformMesh(body, TRS(Vector3(0), Rot(90)));
  TransformMesh(body, TRS(Vector3(0), Quaternion(1, 0, 0, 0), {br, br * 0.95f, bl * 0.5f}));
  if (s.chest.a > 0) PaintGradient(body, {0, 0, 1}, -bl * 0.1f, bl * 0.35f, s.body, s.chest);
  Finalize(body, rng);
  L.body = rig.AddPart({"Body", -1, {0, 0, 0}, std::move(body), 0.2f});

  MeshData neck = Tube({0, 0, 0}, {0, s.neckLength * k * 0.8f, s.neckLength * k * 0.6f}, br * 0.45f, br * 0.38f, 6,
                       s.collar.a > 0 ? s.collar : s.head);
  Finalize(neck, rng);
  L.neck = rig.AddPart({"Neck", L.body, {0, br * 0.35f, bl * 0.38f}, std::move(neck)});

  const float hs = s.headSize * k;
  MeshData head = Sphere(hs, 7, 5, s.head);
  TransformMesh(head, TRS({0, hs * 0.2f, hs * 0.3f}, Quaternion(1, 0, 0, 0), {0.85f, 0.9f, 1.15f}));
  if (s.flatBill) {
    MeshData bill = Box({hs * 0.7f, hs * 0.25f, s.beakLength * k}, s.beak);
    TransformMesh(bill, TRS({0, 0, hs * 1.1f + s.beakLength * k * 0.45f}, Rot(8)));
    Append(head, bill);
  } else {
    // Hooked beak: a cone forward, its tip bent down.
    Append(head, Tube({0, hs * 0.1f, hs * 1.0f}, {0, -hs * 0.1f, hs * 1.0f + s.beakLength * k}, hs * 0.32f, hs * 0.08f,
                      5, s.beak));
    Append(head, Tube({0, -hs * 0.1f, hs * 1.0f + s.beakLength * k}, {0, -hs * 0.35f, hs * 0.95f + s.beakLength * k},
                      hs * 0.08f, hs * 0.02f, 4, s.beak));
  }
  for (float side : {-1.0f, 1.0f}) {
    MeshData eye = Sphere(hs * 0.16f, 5, 3, s.flatBill ? Color(0.05f, 0.04f, 0.02f) : Color(0.85f, 0.7f, 0.1f));
    TransformMesh(eye, TRS({side * hs * 0.75f, hs * 0.35f, hs * 0.65f}));
    Append(head, eye);
  }
  Finalize(head, rng, 0.04f);
  L.head = rig.AddPart({"Head", L.neck, {0, s.neckLength * k * 0.8f, s.neckLength * k * 0.6f}, std::move(head)});

  const float span1 = s.innerSpan * k, span2 = s.outerSpan * k, ch = s.chord * k;
  for (int side = 0; side < 2; ++side) {
    // Built for the left side (pointing -X) and mirrored for the right.
    MeshData inner =
        Slab({{0, ch * 0.55f}, {-span1, ch * 0.45f}, {-span1, -ch * 0.5f}, {0, -ch * 0.45f}}, br * 0.18f, s.wing);
    PaintGradient(inner, {0, 0, -1}, -ch * 0.2f, ch * 0.5f, s.wing, Shade(s.wing, 0.8f));
    std::vector<Vector2> outline = {{0, ch * 0.45f}, {-span2 * 0.6f, ch * 0.3f}};
    if (s.fingers) {
      // Spread primaries: the eagle's signature silhouette.
      for (int f = 0; f < 5; ++f) {
        float z = ch * (0.2f - 0.16f * static_cast<float>(f));
        outline.push_back({-span2 * (1.0f - 0.03f * static_cast<float>(f)), z});
        outline.push_back({-span2 * 0.82f, z - ch * 0.08f});
      }
      outline.push_back({-span2 * 0.55f, -ch * 0.55f});
    } else {
      outline.push_back({-span2, -ch * 0.05f});
      outline.push_back({-span2 * 0.7f, -ch * 0.42f});
    }
    outline.push_back({0, -ch * 0.5f});
    MeshData outer = Slab(outline, br * 0.12f, s.wingTip);
    PaintGradient(outer, {-1, 0, 0}, 0, span2, s.wing, s.wingTip);
    Finalize(inner, rng);
    Finalize(outer, rng);
    if (side == 1) {
      inner = Mirrored(std::move(inner), 0);
      outer = Mirrored(std::move(outer), 0);
    }
    float sx = side == 0 ? -1.0f : 1.0f;
    // Its travel: as far as the folded wing drops down the flank.
    L.wing[side] = rig.AddPart({side == 0 ? "WingL" : "WingR",
                                L.body,
                                {sx * br * 0.7f, br * 0.45f, bl * 0.12f},
                                std::move(inner),
                                std::hypot(L.foldDrop, L.foldIn) + 0.01f});
    L.outer[side] =
        rig.AddPart({side == 0 ? "WingLOuter" : "WingROuter", L.wing[side], {sx * span1, 0, 0}, std::move(outer)});
  }

  const float tl = s.tailLength * k, tw = s.tailWidth * k;
  MeshData tail = Slab({{-tw * 0.25f, 0}, {tw * 0.25f, 0}, {tw * 0.5f, -tl}, {0, -tl * 1.08f}, {-tw * 0.5f, -tl}},
                       br * 0.1f, s.tail);
  Finalize(tail, rng);
  L.tail = rig.AddPart({"Tail", L.body, {0, br * 0.2f, -bl * 0.42f}, std::move(tail)});

  for (int side = 0; side < 2; ++side) {
    float sx = side == 0 ? -1.0f : 1.0f;
    MeshData leg = Tube({0, 0, 0}, {0, -br * 1.1f, 0}, br * 0.12f, br * 0.08f, 4, s.feet);
    MeshData foot = Box({br * 0.45f, br * 0.06f, br * 0.5f}, s.feet);
    TransformMesh(foot, TRS({0, -br * 1.1f, br * 0.15f}));
    Append(leg, foot);
    Finalize(leg, rng);
    L.leg[side] =
        rig.AddPart({side == 0 ? "LegL" : "LegR", L.body, {sx * br * 0.4f, -br * 0.6f, -bl * 0.05f}, std::move(leg)});
  }

  for (std::size_t i = 0; i < clipsIn.size(); ++i) {
    rig.AddClip(clipsIn[i].first, lengths[i], loops[i]);
    L.motions.push_back(clipsIn[i].second);
  }
  rig.defaultClip = defaultClip;
  rig.poser = BirdPoser{L};
  return rig;
}

}  // namespace

Rig BuildBird(std::string_view species, std::uint64_t seed) {
  if (species == "Eagle") {
    BirdShape s;
    s.name = "Eagle";
    s.bodyLength = 0.72f;
    s.bodyRadius = 0.13f;
    s.neckLength = 0.09f;
    s.headSize = 0.075f;
    s.beakLength = 0.07f;
    s.innerSpan = 0.45f;
    s.outerSpan = 0.55f;
    s.chord = 0.36f;
    s.tailLength = 0.26f;
    s.tailWidth = 0.22f;
    s.fingers = true;
    s.body = Color(0.3f, 0.2f, 0.12f);
    s.head = Color(0.95f, 0.94f, 0.9f);
    s.collar = Color(0.92f, 0.9f, 0.86f);
    s.wing = Color(0.32f, 0.22f, 0.13f);
    s.wingTip = Color(0.16f, 0.11f, 0.08f);
    s.tail = Color(0.94f, 0.93f, 0.9f);
    s.beak = Color(0.95f, 0.75f, 0.15f);
    s.feet = Color(0.95f, 0.78f, 0.2f);
    return BuildBirdFrom(s,
                         {{"flyNormal", BirdMotion::Soar},
                          {"fly", BirdMotion::Flap},
                          {"falling", BirdMotion::Falling},
                          {"hitTheGround", BirdMotion::Landed},
                          {"idle", BirdMotion::Perch}},
                         {3.0f, 1.0f, 0.6f, 1.0f, 3.0f}, {true, true, true, false, true}, "flyNormal", seed, 36);
  }
  if (species == "Duck") {
    BirdShape s;
    s.name = "Duck";
    s.bodyLength = 0.46f;
    s.bodyRadius = 0.11f;
    s.neckLength = 0.1f;
    s.headSize = 0.055f;
    s.beakLength = 0.06f;
    s.flatBill = true;
    s.innerSpan = 0.2f;
    s.outerSpan = 0.22f;
    s.chord = 0.17f;
    s.tailLength = 0.08f;
    s.tailWidth = 0.1f;
    s.body = Color(0.62f, 0.62f, 0.6f);
    s.chest = Color(0.45f, 0.25f, 0.15f);
    s.head = Color(0.1f, 0.42f, 0.2f);
    s.collar = Color(0.95f, 0.95f, 0.92f);
    s.wing = Color(0.55f, 0.52f, 0.48f);
    s.wingTip = Color(0.3f, 0.28f, 0.26f);
    s.tail = Color(0.15f, 0.15f, 0.15f);
    s.beak = Color(0.92f, 0.75f, 0.2f);
    s.feet = Color(0.95f, 0.5f, 0.12f);
    return BuildBirdFrom(s,
                         {{"fly", BirdMotion::Flap},
                          {"falling", BirdMotion::Falling},
                          {"FallingToHitTheFloor", BirdMotion::Landed},
                          {"idle", BirdMotion::Perch}},
                         {0.5f, 0.6f, 0.8f, 3.0f}, {true, true, false, true}, "fly", seed, 55);
  }
  return Rig{};
}

}  // namespace game
