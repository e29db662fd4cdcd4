#include "platform/render/gpu_garbage.h"

#include <epoxy/gl.h>

#include <vector>

namespace platform::gpu_garbage {
namespace {
struct Item {
  Kind kind;
  std::uint32_t name;
  std::uint32_t context;
};
// Never freed: meshes and textures still die while the process tears the engine down.
std::vector<Item>& Queue() {
  static auto* q = new std::vector<Item>();
  return *q;
}
std::uint32_t g_current = 0;
}  // namespace

void Release(Kind kind, std::uint32_t name, std::uint32_t context) {
  if (name == 0 || context == 0) return;
  Queue().push_back({kind, name, context});
}

void Collect(std::uint32_t context) {
  auto& q = Queue();
  for (const Item& it : q) {
    if (it.context != context || context == 0) continue;  // a dead context took its objects with it
    GLuint n = it.name;
    switch (it.kind) {
      case Kind::Texture: glDeleteTextures(1, &n); break;
      case Kind::Buffer: glDeleteBuffers(1, &n); break;
      case Kind::VertexArray: glDeleteVertexArrays(1, &n); break;
      case Kind::Framebuffer: glDeleteFramebuffers(1, &n); break;
      case Kind::Renderbuffer: glDeleteRenderbuffers(1, &n); break;
    }
  }
  q.clear();
}

std::uint32_t CurrentContext() { return g_current; }
void SetCurrentContext(std::uint32_t context) { g_current = context; }

}  // namespace platform::gpu_garbage
