/*
 * Holds geometry with its derived bounds and version; SetData ends in MarkChanged, as in-place
 * edits must, so the two are refreshed together.
 */
#include "platform/render/mesh.h"

#include <algorithm>

#include "platform/render/gpu_garbage.h"

namespace platform {

Mesh::Mesh(MeshData data, bool isStatic) : data_(std::move(data)), static_(isStatic) { ComputeBounds(); }

// The names are queued with their context because GL can delete them only while that context is
// current.
Mesh::~Mesh() {
  if (!gpu.context) return;
  gpu_garbage::Release(gpu_garbage::Kind::VertexArray, gpu.vao, gpu.context);
  gpu_garbage::Release(gpu_garbage::Kind::Buffer, gpu.vbo, gpu.context);
  gpu_garbage::Release(gpu_garbage::Kind::Buffer, gpu.ibo, gpu.context);
}

void Mesh::SetData(MeshData data) {
  data_ = std::move(data);
  MarkChanged();
}

void Mesh::MarkChanged() {
  ++version_;
  ComputeBounds();
}

void Mesh::ComputeBounds() {
  if (data_.positions.empty()) {
    bounds_ = {};
    return;
  }
  // Starting from the first point instead of zero keeps the origin out of the box: x from 2 to 6
  // gives center 4 and extent 2.
  Vector3 lo = data_.positions[0], hi = lo;
  for (const Vector3& p : data_.positions) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  bounds_.center = (lo + hi) * 0.5f;
  bounds_.extents = (hi - lo) * 0.5f;
}

}  // namespace platform
