#pragma once
// A mesh the renderer draws: MeshData plus its bounds and a version. A static
// mesh is uploaded once; a dynamic one again whenever it changes. GL buffers are
// made by the renderer on first draw, so meshes are plain data headless.
#include <cstdint>
#include <memory>

#include "platform/core/mesh_data.h"

namespace platform {

struct BoundingBox {
  Vector3 center{0, 0, 0};
  Vector3 extents{0, 0, 0};  // half the size on each axis
  Vector3 min() const { return center - extents; }
  Vector3 max() const { return center + extents; }
};

class Mesh {
 public:
  Mesh() = default;
  explicit Mesh(MeshData data, bool isStatic = true);
  ~Mesh();
  Mesh(const Mesh&) = delete;
  Mesh& operator=(const Mesh&) = delete;

  static std::shared_ptr<Mesh> Create(MeshData data, bool isStatic = true) {
    return std::make_shared<Mesh>(std::move(data), isStatic);
  }

  const MeshData& data() const { return data_; }
  const std::string& name() const { return data_.name; }
  // Replaces the geometry (the renderer uploads it again).
  void SetData(MeshData data);
  // Edit in place, then call MarkChanged.
  MeshData& EditData() { return data_; }
  void MarkChanged();

  bool isStatic() const { return static_; }
  const BoundingBox& bounds() const { return bounds_; }
  std::uint64_t version() const { return version_; }
  std::size_t triangleCount() const { return data_.triangleCount(); }

  // Renderer side: the uploaded copy (vertex array, buffers) and which context
  // and version it belongs to.
  struct Gpu {
    std::uint32_t vao = 0, vbo = 0, ibo = 0;
    std::uint32_t context = 0;
    std::uint64_t version = 0;
    std::uint32_t indexType = 0;
    std::int32_t indexCount = 0;
  };
  mutable Gpu gpu;

 private:
  void ComputeBounds();
  MeshData data_;
  BoundingBox bounds_;
  bool static_ = true;
  std::uint64_t version_ = 1;
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace platform
