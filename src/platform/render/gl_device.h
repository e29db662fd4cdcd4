#pragma once
// The GL side of the renderer: compiled programs with their uniform tables,
// uploaded textures and meshes, and a small cache of blend/depth/cull state so
// sorted draws change only what differs. Private to the render folder; lives
// exactly as long as the GL context it was made in.
#include <epoxy/gl.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/program_cache.h"
#include "platform/render/shader.h"

namespace platform {

// One instance of a mesh: its model matrix and the matrix for its normals.
struct InstanceData {
  float model[16];
  float normal[9];
};

struct GlProgram {
  GLuint id = 0;
  const Shader* shader = nullptr;
  // Built-in uniforms the renderer sets (-1 when the program does not use one).
  GLint viewProj = -1, cameraPos = -1, ambient = -1, lightDir = -1, lightColor = -1, fog = -1, fogColor = -1;
  GLint invViewProj = -1, sunDir = -1, sunOn = -1, screenSize = -1, texelSize = -1, tintRect = -1;
  // Material properties, by the names the shader declares.
  struct Uniform {
    int propertyId;
    GLenum type;
    GLint location;
    int unit;  // samplers
    Vector4 fallback;
    bool fromTint;  // a property of the folded-in image effect's material
  };
  std::vector<Uniform> uniforms;
  int mainTexUnit = -1;
  // The camera pass whose built-in values the program holds.
  std::uint64_t stamp = 0;
};

class GlDevice {
 public:
  // Programs are kept between runs in `programFolder` when it is given and the
  // driver allows it.
  explicit GlDevice(std::uint32_t context, const std::string& programFolder = {});
  ~GlDevice();
  GlDevice(const GlDevice&) = delete;
  GlDevice& operator=(const GlDevice&) = delete;

  std::uint32_t context() const { return context_; }

  // Compiles on first use; null (said once per shader) when it does not compile.
  // With `tint`, the program applies that image effect's SceneTint to each pixel.
  GlProgram* Program(const Shader& shader, bool textured, const Shader* tint = nullptr);
  void Use(GlProgram& program);
  // Sets every material property of the program, from the material or the
  // shader's defaults. `mainTexture` (a GL texture), when given, stands in for
  // "_MainTex". The folded-in effect's properties come from `tint`.
  void ApplyMaterial(GlProgram& program, const Material* material, GLuint mainTexture = 0,
                     const Material* tint = nullptr);

  GLuint TextureName(const Texture& texture);
  GLuint WhiteTexture() const { return white_; }
  // Uploads (or re-uploads) the mesh; false for a mesh with nothing to draw.
  bool PrepareMesh(const Mesh& mesh);

  // Instances of the current pass: filled, uploaded once, then drawn by range.
  std::vector<InstanceData> instances;
  void UploadInstances();
  void DrawMesh(const Mesh& mesh, std::size_t firstInstance, std::size_t count);
  void DrawFullScreen();

  // State cache.
  void SetBlend(BlendMode mode);
  void SetDepth(bool test, bool write, GLenum func = GL_LESS);
  void SetCull(bool cullBack, bool flipped);
  void InvalidateState();

  int drawCalls = 0;
  long long triangles = 0;
  const ProgramCache* programCache() const { return programCache_.get(); }

 private:
  GlProgram* Compile(const Shader& shader, bool textured, const Shader* tint, std::uint64_t key);

  std::uint32_t context_;
  std::unique_ptr<ProgramCache> programCache_;
  // By shader index, tint shader index + 1 (0 for none) and textured.
  static std::uint64_t Key(const Shader& shader, bool textured, const Shader* tint);
  std::unordered_map<std::uint64_t, GlProgram> programs_;
  std::unordered_map<std::uint64_t, bool> failed_;
  GLuint white_ = 0;
  GLuint instanceBuffer_ = 0;
  std::size_t instanceCapacity_ = 0;
  GLuint emptyVao_ = 0;
  GLuint currentProgram_ = 0;
  int blend_ = -1, depthTest_ = -1, depthWrite_ = -1, cull_ = -1, front_ = -1;
  GLenum depthFunc_ = 0;
};

}  // namespace platform
