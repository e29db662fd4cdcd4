#pragma once
// GL objects whose owners died while no context was current (or on another
// path than the renderer): queued here and deleted by the renderer at its next
// frame in the context that made them. Private to the render folder.
#include <cstdint>

namespace platform::gpu_garbage {

enum class Kind { Texture, Buffer, VertexArray, Framebuffer, Renderbuffer };
void Release(Kind kind, std::uint32_t name, std::uint32_t context);
// Renderer side: deletes what belongs to `context` and drops the rest.
void Collect(std::uint32_t context);
// The id of the current context; 0 while there is none.
std::uint32_t CurrentContext();
void SetCurrentContext(std::uint32_t context);

}  // namespace platform::gpu_garbage
