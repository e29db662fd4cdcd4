#pragma once
// A material: a shader chosen by name and the named properties game code sets
// (colours, floats, vectors, textures). Unset properties read the shader's
// defaults. Plain data: no GL until the renderer draws with it.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/texture.h"
#include "platform/render/shader.h"

namespace platform {

class Material;
using MaterialPtr = std::shared_ptr<Material>;

class Material {
 public:
  explicit Material(Shader* shader = nullptr);
  // A material of the named shader (its shader is null, and nothing draws with it,
  // when no shader has that name; the lookup logs it).
  static MaterialPtr Create(std::string_view shaderName, std::string name = {});
  // A copy with the same shader and properties, to change on its own.
  MaterialPtr Clone() const;

  std::string name;
  Shader* shader() const { return shader_; }
  void SetShader(Shader* s) { shader_ = s; }

  // Draw order: -1 takes the shader's queue.
  int renderQueue = -1;
  int queue() const {
    return renderQueue >= 0 ? renderQueue : (shader_ ? shader_->renderQueue() : RenderQueue::Geometry);
  }

  void SetColor(std::string_view property, Color c);
  void SetFloat(std::string_view property, float v);
  void SetInt(std::string_view property, int v) { SetFloat(property, static_cast<float>(v)); }
  void SetVector(std::string_view property, Vector4 v);
  void SetTexture(std::string_view property, TexturePtr texture);
  Color GetColor(std::string_view property) const;
  float GetFloat(std::string_view property) const;
  Vector4 GetVector(std::string_view property) const;
  TexturePtr GetTexture(std::string_view property) const;
  // Declared by the shader or set on this material.
  bool HasProperty(std::string_view property) const;

  // The names most materials use.
  Color color() const { return GetColor("_Color"); }
  void SetColor(Color c) { SetColor("_Color", c); }
  TexturePtr mainTexture() const { return GetTexture("_MainTex"); }
  void SetMainTexture(TexturePtr t) { SetTexture("_MainTex", std::move(t)); }
  // Tiling (xy) and offset (zw) of the main texture, "_MainTex_ST".
  void SetTextureScale(Vector2 scale);

  // Renderer side: properties by id, in the order they were first set.
  struct Property {
    int id;
    PropertyKind kind;
    Vector4 value;
    TexturePtr texture;
  };
  const Property* FindById(int id) const;
  const std::vector<Property>& setProperties() const { return properties_; }
  // Changes whenever a property or the shader changes.
  std::uint64_t version() const { return version_; }

 private:
  Property& Slot(std::string_view property, PropertyKind kind);
  Vector4 Read(std::string_view property) const;

  Shader* shader_ = nullptr;
  std::vector<Property> properties_;
  std::uint64_t version_ = 1;
};

}  // namespace platform
