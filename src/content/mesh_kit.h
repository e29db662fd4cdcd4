#pragma once
// The mesh kit: every model in the game is put together from these pieces in
// code. Primitives come out with outward, clockwise-front triangles (the game's
// left-handed convention: the front normal of triangle a, b, c is
// cross(b - a, c - a)), area-weighted normals and one colour per vertex.
// Low-poly content usually ends with FlatShade so each face reads crisply.
#include <initializer_list>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/render.h"
#include "content/content_rng.h"

namespace game {

using platform::Color;
using platform::MeshData;
using platform::Quaternion;
using platform::Vector2;
using platform::Vector3;

// ---------------------------------------------------------------- primitives
// Axis-aligned box centred on the origin.
MeshData Box(Vector3 size, Color color);
// Box with its edges and corners cut back by `bevel`: the low-poly rounding.
MeshData RoundedBox(Vector3 size, float bevel, Color color);
// Upright cylinder from y = 0 to y = height.
MeshData Cylinder(float radius, float height, int sides, Color color, bool caps = true);
// Upright cone: base circle at y = 0, apex at y = height.
MeshData Cone(float radius, float height, int sides, Color color, bool base = true);
MeshData Sphere(float radius, int sides, int rings, Color color);
MeshData Ellipsoid(Vector3 radii, int sides, int rings, Color color);
// Geodesic ball: 20 faces at 0 subdivisions, 80 at 1, 320 at 2. Reads well jittered.
MeshData Icosphere(float radius, int subdivisions, Color color);
// Capsule from point a to point b (the centres of its two half-spheres).
MeshData Capsule(Vector3 a, Vector3 b, float radius, int sides, Color color);
// Tapered tube from a to b; the caps close it.
MeshData Tube(Vector3 a, Vector3 b, float radiusA, float radiusB, int sides, Color color, bool caps = true);
// Ring around the Y axis: `major` to the tube's centre, `minor` the tube's radius,
// swept from startDeg to endDeg (0 is +X, 90 is +Z).
MeshData TorusSegment(float major, float minor, float startDeg, float endDeg, int majorSides, int minorSides,
                      Color color);
// Closed outline in the XY plane (any winding, may be concave, no self-crossing)
// extruded along Z from -depth/2 to +depth/2.
MeshData Extrude(const std::vector<Vector2>& outline, float depth, Color color);
// Profile of (radius, y) points swept around the Y axis. Walk the profile from the
// bottom up (start and end on the axis to close it). With `sharp`, each profile
// corner keeps a hard edge while the sweep stays smooth around.
MeshData Lathe(const std::vector<Vector2>& profile, int sides, Color color, bool sharp = true, float startDeg = 0,
               float endDeg = 360);
// A thin double-sided triangle (grass blades, feathers, leaflets): base centre,
// tip, and the base width along `side`.
MeshData Blade(Vector3 base, Vector3 tip, Vector3 side, float width, Color color);
// Double-sided flat quad centred on `center`, spanned by the half-axes u and v.
MeshData Card(Vector3 center, Vector3 u, Vector3 v, Color color);

// ---------------------------------------------------------------- transforms
platform::Matrix4x4 TRS(Vector3 t, Quaternion r = Quaternion(1, 0, 0, 0), Vector3 s = Vector3(1));
// Moves, turns and scales in place. A mirroring matrix flips the winding so the
// faces still point outward.
void TransformMesh(MeshData& mesh, const platform::Matrix4x4& m);
MeshData Transformed(MeshData mesh, Vector3 t, Quaternion r = Quaternion(1, 0, 0, 0), Vector3 s = Vector3(1));
MeshData Mirrored(MeshData mesh, int axis = 0);
// The rotation that turns +Y onto `direction` (for upright primitives laid along a line).
Quaternion RotationFromUp(Vector3 direction);

// ---------------------------------------------------------------- merging
// Appends `part` to `into`, filling in missing colours (white), uvs (zero) and
// normals so the arrays stay one per position.
void Append(MeshData& into, const MeshData& part);
MeshData Merge(std::initializer_list<MeshData> parts);

// ---------------------------------------------------------------- colour
void Paint(MeshData& mesh, Color color);
// Blends from c0 at `from` to c1 at `to`, measured along `axis`.
void PaintGradient(MeshData& mesh, Vector3 axis, float from, float to, Color c0, Color c1);
// Shifts each triangle's colour a little (brightness and hue), the same for its
// three corners; call after FlatShade for a faceted, hand-painted look.
void JitterFaceColors(MeshData& mesh, ContentRng& rng, float amount);
Color Shade(Color c, float factor);  // brightness, alpha kept
Color Mix(Color a, Color b, float t);

// ---------------------------------------------------------------- normals
// Gives every triangle its own three corners and its face normal.
void FlatShade(MeshData& mesh);
// Area-weighted normals per vertex index (shared corners become smooth).
void RecomputeNormals(MeshData& mesh);
// As RecomputeNormals, and also averages corners that sit on the same spot.
void SmoothNormals(MeshData& mesh);

// ---------------------------------------------------------------- variation
// Moves every vertex by up to `amount` on each axis; corners at the same spot move
// together so no cracks open. Recomputes normals.
void JitterVertices(MeshData& mesh, ContentRng& rng, Vector3 amount);

// ---------------------------------------------------------------- queries
struct Bounds {
  Vector3 min{0}, max{0};
  Vector3 size() const { return max - min; }
  Vector3 center() const { return (min + max) * 0.5f; }
};
Bounds ComputeBounds(const MeshData& mesh);
Vector3 FaceNormal(const MeshData& mesh, std::size_t triangle);

}  // namespace game
