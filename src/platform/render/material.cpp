/*
 * Stores property overrides in a small list keyed by the integer id that the shader class gives
 * each name. Setters go through Slot, which finds or adds the entry and raises the version.
 * Numeric getters go through Read, which falls back from the override to the shader's default and
 * then to zeros; textures have no such fallback and read null when unset.
 */
#include "platform/render/material.h"

namespace platform {

Material::Material(Shader* shader) : shader_(shader) {}

MaterialPtr Material::Create(std::string_view shaderName, std::string name) {
  auto m = std::make_shared<Material>(Shader::Find(shaderName));
  m->name = name.empty() ? std::string(shaderName) : std::move(name);
  return m;
}

// Texture pointers are copied, so both materials share the textures while later property changes
// stay separate.
MaterialPtr Material::Clone() const {
  auto m = std::make_shared<Material>(*this);
  m->version_ = 1;
  return m;
}

const Material::Property* Material::FindById(int id) const {
  for (auto& p : properties_)
    if (p.id == id) return &p;
  return nullptr;
}

// The reference points into properties_, and a later push_back may move the entries, so callers
// write through it at once. The version rises even when the same value is set again.
Material::Property& Material::Slot(std::string_view property, PropertyKind kind) {
  int id = Shader::PropertyToID(property);
  ++version_;
  for (auto& p : properties_)
    if (p.id == id) {
      p.kind = kind;
      return p;
    }
  properties_.push_back({id, kind, {0, 0, 0, 0}, nullptr});
  return properties_.back();
}

void Material::SetColor(std::string_view property, Color c) {
  Slot(property, PropertyKind::Color).value = {c.r, c.g, c.b, c.a};
}
void Material::SetFloat(std::string_view property, float v) {
  Slot(property, PropertyKind::Float).value = {v, 0, 0, 0};
}
void Material::SetVector(std::string_view property, Vector4 v) { Slot(property, PropertyKind::Vector).value = v; }
void Material::SetTexture(std::string_view property, TexturePtr texture) {
  Slot(property, PropertyKind::Texture).texture = std::move(texture);
}
// Reads the current value first to keep the offset: scale (2, 3) over (1, 1, 0.5, 0) writes (2, 3,
// 0.5, 0).
void Material::SetTextureScale(Vector2 scale) {
  Vector4 st = GetVector("_MainTex_ST");
  SetVector("_MainTex_ST", {scale.x, scale.y, st.z, st.w});
}

Vector4 Material::Read(std::string_view property) const {
  int id = Shader::PropertyToID(property);
  if (const Property* p = FindById(id)) return p->value;
  if (shader_)
    if (const ShaderProperty* sp = shader_->FindProperty(id)) return sp->defaultValue;
  return {0, 0, 0, 0};
}

Color Material::GetColor(std::string_view property) const {
  Vector4 v = Read(property);
  return {v.x, v.y, v.z, v.w};
}
float Material::GetFloat(std::string_view property) const { return Read(property).x; }
Vector4 Material::GetVector(std::string_view property) const { return Read(property); }

TexturePtr Material::GetTexture(std::string_view property) const {
  if (const Property* p = FindById(Shader::PropertyToID(property))) return p->texture;
  return nullptr;
}

bool Material::HasProperty(std::string_view property) const {
  int id = Shader::PropertyToID(property);
  return FindById(id) || (shader_ && shader_->FindProperty(id));
}

}  // namespace platform
