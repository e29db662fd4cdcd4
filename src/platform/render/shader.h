#pragma once
// Shaders by name. A Shader is a descriptor: its GLSL text, how it blends, which
// queue it draws in and the properties (with defaults) a material of it carries.
// Finding a shader and building materials needs no GL at all, so game code and
// headless tests use them freely; the renderer compiles a shader on first use.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace platform {

// The draw order of the built-in queues: lower draws first.
namespace RenderQueue {
inline constexpr int Background = 1000;
inline constexpr int Geometry = 2000;
inline constexpr int Transparent = 3000;
inline constexpr int Overlay = 4000;
}  // namespace RenderQueue

enum class BlendMode { Opaque, Alpha, Additive };
enum class PropertyKind { Float, Vector, Color, Texture };

struct ShaderProperty {
  std::string name;
  PropertyKind kind = PropertyKind::Float;
  Vector4 defaultValue{0, 0, 0, 0};  // floats use x; textures default to white
};

class Shader {
 public:
  // nullptr (and one log line) for a name no shader has.
  static Shader* Find(std::string_view name);
  // Every built-in shader, for tests and tools.
  static const std::vector<Shader*>& All();
  // Interned property names: the same text gives the same id for the life of the process.
  static int PropertyToID(std::string_view name);
  static const std::string& PropertyName(int id);

  const std::string& name() const { return name_; }
  int renderQueue() const { return queue_; }
  BlendMode blend() const { return blend_; }
  bool zWrite() const { return zWrite_; }
  bool cullBack() const { return cullBack_; }
  // Drawn as one full-screen triangle (sky, image effects) instead of a mesh.
  bool fullScreen() const { return fullScreen_; }
  const std::vector<ShaderProperty>& properties() const { return properties_; }
  const ShaderProperty* FindProperty(int id) const;
  const char* vertexSource() const { return vertex_; }
  const char* fragmentSource() const { return fragment_; }
  // An image effect that recolours each pixel from its own colour and place
  // alone can also be had as GLSL `vec3 SceneTint(vec3 c)` (with the uniforms it
  // reads): the renderer then folds it into the shaders of the camera's scene
  // instead of copying the camera's whole picture through the effect. Null when
  // the effect cannot be folded.
  const char* tintSource() const { return tint_; }

  // Renderer side: a small index the renderer keys its compiled programs by.
  int index() const { return index_; }

  struct Desc {
    std::string name;
    int queue = RenderQueue::Geometry;
    BlendMode blend = BlendMode::Opaque;
    bool zWrite = true;
    bool cullBack = true;
    bool fullScreen = false;
    std::vector<ShaderProperty> properties;
    const char* vertex = nullptr;
    const char* fragment = nullptr;
    const char* tint = nullptr;
  };
  explicit Shader(Desc d);

 private:
  std::string name_;
  int queue_;
  BlendMode blend_;
  bool zWrite_, cullBack_, fullScreen_;
  std::vector<ShaderProperty> properties_;
  std::vector<int> propertyIds_;
  const char* vertex_;
  const char* fragment_;
  const char* tint_;
  int index_ = -1;
  friend struct ShaderLibrary;
};

}  // namespace platform
