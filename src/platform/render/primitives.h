#pragma once
// Simple shapes as MeshData, wound clockwise seen from the front like all the
// game's geometry, with normals and a vertex colour: test scenes, markers and
// blockouts use them; content code makes its own meshes.
#include "platform/core/mesh_data.h"

namespace platform::primitives {

// A box of the given size centred on the origin, one flat normal per face.
MeshData Box(Vector3 size = {1, 1, 1}, Color color = Color::white());
// A UV sphere of the given radius.
MeshData Sphere(float radius = 0.5f, int segments = 16, int rings = 10, Color color = Color::white());
// A flat square in the XZ plane facing up, `cells` quads on a side.
MeshData Plane(float size = 10, int cells = 1, Color color = Color::white());
// A quad in the XY plane facing -Z (toward a camera looking along +Z), uvs 0..1.
MeshData Quad(Vector2 size = {1, 1}, Color color = Color::white());

// Flips any triangle whose winding disagrees with the normals given, so
// generated shapes stay clockwise from the front. Returns how many it flipped.
int FixWinding(MeshData& mesh);

}  // namespace platform::primitives
