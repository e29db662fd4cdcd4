/*
 * Turns shaders, textures and meshes into OpenGL ES objects on demand, and issues the draws that
 * use them. For a scene draw, Program finds or compiles the program, UploadInstances sends the
 * per-copy data, PrepareMesh brings the geometry up to date, Use binds the program, ApplyMaterial
 * fills its uniforms and DrawMesh draws a run of instances. Textures and meshes carry their own GL
 * names, stamped with a context and a version that tell when to make or upload them again. Blend,
 * depth, cull and program settings are mirrored in members to skip repeated GL calls, so code that
 * changes them directly must call InvalidateState afterwards.
 */
#include "platform/render/gl_device.h"

#include <algorithm>
#include <cstring>

#include "platform/core/log.h"
#include "platform/render/gpu_garbage.h"

namespace platform {
namespace {

// One instance is 100 bytes: 16 floats of model matrix, then 9 of normal matrix. DrawMesh
// hard-codes these offsets, so the struct and DrawMesh must change together.
constexpr GLsizei kInstanceStride = sizeof(InstanceData);
static_assert(sizeof(InstanceData) == 25 * sizeof(float));

// One vertex as the buffer holds it: 12 bytes of position, 12 of normal, 4 of colour and 8 of uv.
// Colour is packed into bytes, which GL turns back into 0..1.
struct PackedVertex {
  float position[3];
  float normal[3];
  std::uint8_t color[4];
  float uv[2];
};
static_assert(sizeof(PackedVertex) == 36);

// Returns a shader the caller must delete, or 0 with the compiler's message in log; a failed
// shader is deleted here.
GLuint CompileStage(GLenum stage, const std::string& text, std::string& log) {
  GLuint s = glCreateShader(stage);
  const char* src = text.c_str();
  glShaderSource(s, 1, &src, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char buf[2048];
    GLsizei n = 0;
    glGetShaderInfoLog(s, sizeof(buf), &n, buf);
    log.assign(buf, static_cast<std::size_t>(n));
    glDeleteShader(s);
    return 0;
  }
  return s;
}

// Levels 1.. of a mipmap chain, each texel the mean of the 2 x 2 below it
// (a side of 1 repeats its texel).
void UploadMipmaps(std::vector<std::uint8_t> level, int w, int h) {
  // Runs until both sides are 1, because GL treats a texture with a mipmap filter and a shorter
  // chain as incomplete. A 4 x 1 picture gets levels of 2 x 1 and 1 x 1.
  for (int n = 1; w > 1 || h > 1; ++n) {
    const int nw = std::max(1, w / 2), nh = std::max(1, h / 2);
    std::vector<std::uint8_t> next(static_cast<std::size_t>(nw) * nh * 4);
    for (int y = 0; y < nh; ++y)
      for (int x = 0; x < nw; ++x) {
        const int x0 = std::min(2 * x, w - 1), x1 = std::min(2 * x + 1, w - 1);
        const int y0 = std::min(2 * y, h - 1), y1 = std::min(2 * y + 1, h - 1);
        for (int c = 0; c < 4; ++c) {
          auto at = [&](int xx, int yy) { return level[(static_cast<std::size_t>(yy) * w + xx) * 4 + c]; };
          // Adding 2 before dividing by 4 rounds to nearest: texels 0, 0, 1 and 1 give 1 instead
          // of 0.
          next[(static_cast<std::size_t>(y) * nw + x) * 4 + c] =
              static_cast<std::uint8_t>((at(x0, y0) + at(x1, y0) + at(x0, y1) + at(x1, y1) + 2) / 4);
        }
      }
    glTexImage2D(GL_TEXTURE_2D, n, GL_RGBA8, nw, nh, 0, GL_RGBA, GL_UNSIGNED_BYTE, next.data());
    level = std::move(next);
    w = nw, h = nh;
  }
}

// Clamping first keeps the cast in range, and the added half rounds: 0.5 becomes 128.
std::uint8_t To8(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

}  // namespace

// Needs its GL context to be current. The context number is stamped on the names made here, so
// names from an earlier context can be told apart. Without a program folder there is no program
// cache, and each program is compiled from source.
GlDevice::GlDevice(std::uint32_t context, const std::string& programFolder) : context_(context) {
  Texture::SetReleaseUpload([](std::uint32_t handle, std::uint32_t context) {
    gpu_garbage::Release(gpu_garbage::Kind::Texture, handle, context);
  });
  if (!programFolder.empty()) programCache_ = std::make_unique<ProgramCache>(programFolder);
  // Bound wherever a sampler has no picture: multiplying by white leaves a colour as it is.
  const std::uint8_t white[4] = {255, 255, 255, 255};
  glGenTextures(1, &white_);
  glBindTexture(GL_TEXTURE_2D, white_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  // GL's default minifying filter expects mipmaps, which this texture lacks; without this line it
  // would be incomplete and sample as black.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glGenBuffers(1, &instanceBuffer_);
  glGenVertexArrays(1, &emptyVao_);
}

// Frees what the device itself made. The names held by textures and meshes are not touched here.
GlDevice::~GlDevice() {
  for (auto& [key, p] : programs_) glDeleteProgram(p.id);
  glDeleteTextures(1, &white_);
  glDeleteBuffers(1, &instanceBuffer_);
  glDeleteVertexArrays(1, &emptyVao_);
}

// Bit 0 says textured, the next 20 bits hold the tint's index plus one, and the shader's index
// sits above. Shader 3 with tint 4, textured, gives ((3 << 20 | 5) << 1) | 1 = 6291467. The plus
// one keeps tint 0 apart from no tint.
std::uint64_t GlDevice::Key(const Shader& shader, bool textured, const Shader* tint) {
  const auto tintIndex = static_cast<std::uint64_t>(tint ? tint->index() + 1 : 0);
  return ((static_cast<std::uint64_t>(shader.index()) << 20 | tintIndex) << 1) | (textured ? 1u : 0u);
}

// Arguments are normalised before the key is made, so requests that mean the same program share
// one entry. Failures are remembered too: a broken shader is compiled and logged once, not on each
// draw, and its callers get null.
GlProgram* GlDevice::Program(const Shader& shader, bool textured, const Shader* tint) {
  if (shader.fullScreen()) textured = true;
  if (tint && !tint->tintSource()) tint = nullptr;
  const std::uint64_t key = Key(shader, textured, tint);
  if (auto it = programs_.find(key); it != programs_.end()) return &it->second;
  if (failed_.count(key)) return nullptr;
  GlProgram* p = Compile(shader, textured, tint, key);
  if (!p) failed_[key] = true;
  return p;
}

GlProgram* GlDevice::Compile(const Shader& shader, bool textured, const Shader* tint, std::uint64_t key) {
  // GLSL wants the version directive ahead of everything else, so the defines follow it and the
  // shader's own source must not bring another.
  std::string head = "#version 300 es\n";
  if (textured) head += "#define HAS_TEXTURE 1\n";
  std::string fragment = shader.fragmentSource();
  if (tint) {
    // The tint's function goes after the shader's precision line and inputs,
    // just before its main().
    head += "#define SCENE_TINT 1\n";
    const std::size_t at = fragment.find("void main()");
    if (at != std::string::npos) fragment.insert(at, tint->tintSource());
  }
  const std::string vsText = head + shader.vertexSource(), fsText = head + fragment;
  // The cache is asked with the final texts, defines and tint included, so variants of one shader
  // do not get mixed up. Zero means building from source.
  GLuint id = programCache_ ? programCache_->Load(vsText, fsText) : 0;
  if (!id) {
    std::string log;
    GLuint vs = CompileStage(GL_VERTEX_SHADER, vsText, log);
    // The fragment stage is skipped when the vertex stage failed, so the log keeps that first
    // error.
    GLuint fs = vs ? CompileStage(GL_FRAGMENT_SHADER, fsText, log) : 0;
    if (!vs || !fs) {
      Debug::LogError("render", "shader '" + shader.name() + "' does not compile: " + log);
      if (vs) glDeleteShader(vs);
      return nullptr;
    }
    id = glCreateProgram();
    glAttachShader(id, vs);
    glAttachShader(id, fs);
    if (programCache_) programCache_->PrepareForSave(id);
    glLinkProgram(id);
    // GL only marks attached shaders for deletion, so the program keeps them until it is deleted
    // itself.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(id, GL_LINK_STATUS, &ok);
    if (!ok) {
      char buf[2048];
      GLsizei n = 0;
      glGetProgramInfoLog(id, sizeof(buf), &n, buf);
      Debug::LogError("render",
                      "shader '" + shader.name() + "' does not link: " + std::string(buf, static_cast<std::size_t>(n)));
      glDeleteProgram(id);
      return nullptr;
    }
    if (programCache_) programCache_->Save(vsText, fsText, id);
  }
  // The entry is added only once the program is usable; one made earlier would be found by Program
  // after a failure. A uniform the shader does not use gets location -1, which callers can test
  // for.
  GlProgram& p = programs_[key];
  p.id = id;
  p.shader = &shader;
  p.viewProj = glGetUniformLocation(id, "u_ViewProj");
  p.cameraPos = glGetUniformLocation(id, "u_CameraPos");
  p.ambient = glGetUniformLocation(id, "u_Ambient");
  p.lightDir = glGetUniformLocation(id, "u_LightDir");
  p.lightColor = glGetUniformLocation(id, "u_LightColor");
  p.fog = glGetUniformLocation(id, "u_Fog");
  p.fogColor = glGetUniformLocation(id, "u_FogColor");
  p.invViewProj = glGetUniformLocation(id, "u_InvViewProj");
  p.sunDir = glGetUniformLocation(id, "u_SunDir");
  p.sunOn = glGetUniformLocation(id, "u_SunOn");
  p.screenSize = glGetUniformLocation(id, "u_ScreenSize");
  p.texelSize = glGetUniformLocation(id, "_MainTex_TexelSize");
  p.tintRect = glGetUniformLocation(id, "u_TintRect");
  // glUniform1i below writes to the bound program, so it must be bound before the sampler units
  // are set.
  glUseProgram(id);
  currentProgram_ = id;
  GLint count = 0;
  glGetProgramiv(id, GL_ACTIVE_UNIFORMS, &count);
  int unit = 0;
  const int mainTexId = Shader::PropertyToID("_MainTex");
  // Asks the linked program which uniforms it really has and lists those that materials supply.
  // Names starting with u_ belong to the renderer and are skipped, so ApplyMaterial does not
  // overwrite them.
  for (GLint i = 0; i < count; ++i) {
    char name[128];
    GLsizei len = 0;
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(id, static_cast<GLuint>(i), sizeof(name), &len, &size, &type, name);
    std::string n(name, static_cast<std::size_t>(len));
    if (n.starts_with("u_") || n == "_MainTex_TexelSize") continue;
    GlProgram::Uniform u;
    u.propertyId = Shader::PropertyToID(n);
    u.type = type;
    u.location = glGetUniformLocation(id, n.c_str());
    u.unit = -1;
    const ShaderProperty* decl = shader.FindProperty(u.propertyId);
    // The shader's own declaration wins. The tint's material supplies a value only for a property
    // that the tint declares and the shader does not.
    const ShaderProperty* tintDecl = tint && !decl ? tint->FindProperty(u.propertyId) : nullptr;
    u.fromTint = tintDecl != nullptr;
    if (tintDecl) decl = tintDecl;
    u.fallback = decl ? decl->defaultValue : Vector4(0, 0, 0, 0);
    if (type == GL_SAMPLER_2D) {
      // Units are handed out from 0 in the order the samplers are listed and stay fixed for the
      // program, so later only the textures need binding.
      u.unit = unit++;
      glUniform1i(u.location, u.unit);
      if (u.propertyId == mainTexId) p.mainTexUnit = u.unit;
    }
    p.uniforms.push_back(u);
  }
  return &p;
}

void GlDevice::Use(GlProgram& program) {
  if (currentProgram_ == program.id) return;
  glUseProgram(program.id);
  currentProgram_ = program.id;
}

// The program must already be bound with Use. A nonzero mainTexture takes the place of the
// material's _MainTex. A property the material lacks, or a null material, falls back to the
// declared default, or to white for a sampler.
void GlDevice::ApplyMaterial(GlProgram& program, const Material* material, GLuint mainTexture, const Material* tint) {
  for (const GlProgram::Uniform& u : program.uniforms) {
    const Material* from = u.fromTint ? tint : material;
    const Material::Property* prop = from ? from->FindById(u.propertyId) : nullptr;
    if (u.type == GL_SAMPLER_2D) {
      GLuint tex = white_;
      if (mainTexture && u.unit == program.mainTexUnit) tex = mainTexture;
      else if (prop && prop->texture) tex = TextureName(*prop->texture);
      glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(u.unit));
      glBindTexture(GL_TEXTURE_2D, tex);
      continue;
    }
    Vector4 v = prop ? prop->value : u.fallback;
    // A property is held as four floats, and the uniform's type decides how many are passed on;
    // types not listed are left unset.
    switch (u.type) {
      case GL_FLOAT: glUniform1f(u.location, v.x); break;
      case GL_FLOAT_VEC2: glUniform2f(u.location, v.x, v.y); break;
      case GL_FLOAT_VEC3: glUniform3f(u.location, v.x, v.y, v.z); break;
      case GL_FLOAT_VEC4: glUniform4f(u.location, v.x, v.y, v.z, v.w); break;
      case GL_INT: glUniform1i(u.location, static_cast<GLint>(v.x)); break;
      default: break;
    }
  }
  glActiveTexture(GL_TEXTURE0);
}

GLuint GlDevice::TextureName(const Texture& texture) {
  if (texture.width() <= 0 || texture.height() <= 0) return white_;
  if (texture.gpuContext != context_) {
    // A handle from an earlier context means nothing in this one.
    texture.gpuHandle = 0;
    texture.gpuContext = 0;
  }
  // Same context and same version: the pixels on the GPU are current. When only the version
  // differs, the name is kept and its storage filled again.
  if (texture.gpuHandle && texture.gpuVersion == texture.version()) return texture.gpuHandle;
  if (!texture.gpuHandle) {
    GLuint name = 0;
    glGenTextures(1, &name);
    texture.gpuHandle = name;
    texture.gpuContext = context_;
  }
  glBindTexture(GL_TEXTURE_2D, texture.gpuHandle);
  // Rows go up bottom first, so v = 0 is the bottom of the picture.
  const int w = texture.width(), h = texture.height();
  const auto& px = texture.pixels();
  std::vector<std::uint8_t> flipped(px.size());
  const std::size_t row = static_cast<std::size_t>(w) * 4;
  // With three rows, row 0 of the upload is source row 2, so the source holds its top row first.
  for (int y = 0; y < h; ++y)
    std::memcpy(&flipped[static_cast<std::size_t>(y) * row], &px[static_cast<std::size_t>(h - 1 - y) * row], row);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
  const GLint wrap = texture.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  if (texture.smooth && texture.repeat) {
    // Tiled textures are seen from afar: mipmaps keep them from sparkling. They
    // are made here: the software renderer's glGenerateMipmap first compiles a
    // shader for it, which costs a tenth of a second at start-up.
    UploadMipmaps(flipped, w, h);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  } else {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, texture.smooth ? GL_LINEAR : GL_NEAREST);
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, texture.smooth ? GL_LINEAR : GL_NEAREST);
  // Recorded after the upload, so the next call returns early until the version moves on.
  texture.gpuVersion = texture.version();
  return texture.gpuHandle;
}

// Must succeed before DrawMesh, which takes the vertex array, index count and index type from
// mesh.gpu. False means there is nothing to draw. The buffers are filled again only when the
// mesh's version or the context has changed.
bool GlDevice::PrepareMesh(const Mesh& mesh) {
  const MeshData& d = mesh.data();
  if (d.positions.empty() || d.indices.size() < 3) return false;
  Mesh::Gpu& g = mesh.gpu;
  // Names from another context are forgotten, not deleted: here the same numbers could belong to
  // other objects.
  if (g.context != context_) g = {};
  // A mesh whose triangles were all dropped keeps an index count of 0, so it is turned down here
  // without being rebuilt.
  if (g.vao && g.version == mesh.version()) return g.indexCount > 0;
  if (!g.vao) {
    glGenVertexArrays(1, &g.vao);
    glGenBuffers(1, &g.vbo);
    glGenBuffers(1, &g.ibo);
    g.context = context_;
  }
  const std::size_t n = d.positions.size();
  // Lit shaders need normals: a mesh made without them gets smooth ones here.
  std::vector<Vector3> normals;
  const bool hasNormals = d.normals.size() == n;
  if (!hasNormals) {
    normals.assign(n, Vector3(0, 0, 0));
    for (std::size_t i = 0; i + 2 < d.indices.size(); i += 3) {
      std::uint32_t a = d.indices[i], b = d.indices[i + 1], c = d.indices[i + 2];
      if (a >= n || b >= n || c >= n) continue;
      // Clockwise seen from the front in left-handed space: this cross points out of the front.
      Vector3 f = glm::cross(d.positions[b] - d.positions[a], d.positions[c] - d.positions[a]);
      // The cross product's length is twice the triangle's area, so large triangles weigh more in
      // the sum. For (0,0,0), (0,1,0), (1,0,0) it is (0,0,-1), towards a viewer looking along +Z.
      normals[a] += f;
      normals[b] += f;
      normals[c] += f;
    }
  }
  std::vector<PackedVertex> verts(n);
  for (std::size_t i = 0; i < n; ++i) {
    PackedVertex& v = verts[i];
    const Vector3& p = d.positions[i];
    v.position[0] = p.x, v.position[1] = p.y, v.position[2] = p.z;
    Vector3 nn = hasNormals ? d.normals[i] : normals[i];
    float len = glm::length(nn);
    // A vertex in no triangle, or only in flat ones, has a zero sum; it gets an upward normal
    // instead of a division by zero.
    nn = len > 1e-8f ? nn / len : Vector3(0, 1, 0);
    v.normal[0] = nn.x, v.normal[1] = nn.y, v.normal[2] = nn.z;
    Color c = d.colors.size() == n ? d.colors[i] : Color::white();
    v.color[0] = To8(c.r), v.color[1] = To8(c.g), v.color[2] = To8(c.b), v.color[3] = To8(c.a);
    Vector2 uv = d.uvs.size() == n ? d.uvs[i] : Vector2(0, 0);
    v.uv[0] = uv.x, v.uv[1] = uv.y;
  }
  // Indices past the vertices would read outside the buffer: such triangles are dropped.
  std::vector<std::uint32_t> idx;
  idx.reserve(d.indices.size());
  for (std::size_t i = 0; i + 2 < d.indices.size(); i += 3)
    if (d.indices[i] < n && d.indices[i + 1] < n && d.indices[i + 2] < n)
      idx.insert(idx.end(), {d.indices[i], d.indices[i + 1], d.indices[i + 2]});
  // One or two leftover indices at the end do not count as dropped: 7 indices make two triangles,
  // and 6 is the number expected.
  if (idx.size() != (d.indices.size() / 3) * 3)
    Debug::Log("render", "mesh '" + d.name + "' has indices past its vertices; those triangles are skipped");

  // The vertex array remembers the attribute setup and the index buffer bound from here on, so
  // DrawMesh need only bind it again.
  glBindVertexArray(g.vao);
  const GLenum usage = mesh.isStatic() ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW;
  glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(verts.size() * sizeof(PackedVertex)), verts.data(), usage);
  const GLsizei stride = sizeof(PackedVertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(PackedVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(PackedVertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                        reinterpret_cast<void*>(offsetof(PackedVertex, color)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(PackedVertex, uv)));
  // Attributes 4 to 7 take the model matrix's columns and 8 to 10 the normal matrix's. The divisor
  // of 1 advances them once per instance. Their pointers are set in DrawMesh, as they depend on
  // the first instance drawn.
  for (GLuint loc = 4; loc <= 10; ++loc) {
    glEnableVertexAttribArray(loc);
    glVertexAttribDivisor(loc, 1);
  }
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
  // Up to 65535 vertices the highest index is 65534, which fits 16 bits and halves the index
  // buffer.
  if (n <= 65535) {
    std::vector<std::uint16_t> small(idx.begin(), idx.end());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(small.size() * 2), small.data(), usage);
    g.indexType = GL_UNSIGNED_SHORT;
  } else {
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * 4), idx.data(), usage);
    g.indexType = GL_UNSIGNED_INT;
  }
  // Unbound so that a later index buffer binding cannot replace this mesh's own.
  glBindVertexArray(0);
  g.indexCount = static_cast<GLint>(idx.size());
  g.version = mesh.version();
  return g.indexCount > 0;
}

// Sends the whole instances array, replacing the last one; DrawMesh's firstInstance counts from
// its start, so this must run after the array is filled and before its draws.
void GlDevice::UploadInstances() {
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  const std::size_t bytes = instances.size() * sizeof(InstanceData);
  if (bytes > instanceCapacity_) {
    // At least doubling keeps growth rare: with room for 1000 bytes, 11 instances need 1100 and
    // get 2000.
    instanceCapacity_ = std::max<std::size_t>(bytes, instanceCapacity_ * 2);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_), nullptr, GL_STREAM_DRAW);
  } else {
    // Orphan the old storage so the driver need not wait for draws still reading it.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_), nullptr, GL_STREAM_DRAW);
  }
  if (bytes) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), instances.data());
}

// Draws count neighbouring instances in one call. OpenGL ES 3.0 has no first-instance argument, so
// the attribute pointers are moved instead: for firstInstance 3 the base is 300, and the normal
// matrix's second column starts at 300 + 64 + 12 = 376.
void GlDevice::DrawMesh(const Mesh& mesh, std::size_t firstInstance, std::size_t count) {
  const Mesh::Gpu& g = mesh.gpu;
  glBindVertexArray(g.vao);
  // Each pointer call captures the buffer bound at that moment, so the instance buffer must be
  // bound first.
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  const std::size_t base = firstInstance * sizeof(InstanceData);
  for (GLuint c = 0; c < 4; ++c)
    glVertexAttribPointer(4 + c, 4, GL_FLOAT, GL_FALSE, kInstanceStride, reinterpret_cast<void*>(base + c * 16));
  for (GLuint c = 0; c < 3; ++c)
    glVertexAttribPointer(8 + c, 3, GL_FLOAT, GL_FALSE, kInstanceStride, reinterpret_cast<void*>(base + 64 + c * 12));
  glDrawElementsInstanced(GL_TRIANGLES, g.indexCount, g.indexType, nullptr, static_cast<GLsizei>(count));
  ++drawCalls;
  triangles += static_cast<long long>(g.indexCount / 3) * static_cast<long long>(count);
}

// Draws three vertices without attributes; the vertex shader has to make their positions from the
// vertex number. The empty vertex array keeps the last mesh's attributes out of the draw.
void GlDevice::DrawFullScreen() {
  glBindVertexArray(emptyVao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++drawCalls;
  triangles += 1;
}

void GlDevice::SetBlend(BlendMode mode) {
  int m = static_cast<int>(mode);
  if (blend_ == m) return;
  blend_ = m;
  if (mode == BlendMode::Opaque) {
    glDisable(GL_BLEND);
    return;
  }
  glEnable(GL_BLEND);
  // Alpha has its own factors so that drawing over an opaque target leaves it opaque: source 0.5
  // over 1 gives 0.5 + 0.5 = 1, where the colour factors would give 0.75. The remaining mode adds
  // the source to the target.
  if (mode == BlendMode::Alpha)
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  else glBlendFunc(GL_ONE, GL_ONE);
}

// The write mask also governs glClear, so writing must be on before depth is cleared. While the
// test is off GL writes no depth, whatever the mask says, and a new func is not recorded until a
// call with the test on.
void GlDevice::SetDepth(bool test, bool write, GLenum func) {
  if (depthTest_ != static_cast<int>(test)) {
    depthTest_ = test;
    if (test) glEnable(GL_DEPTH_TEST);
    else glDisable(GL_DEPTH_TEST);
  }
  if (depthWrite_ != static_cast<int>(write)) {
    depthWrite_ = write;
    glDepthMask(write ? GL_TRUE : GL_FALSE);
  }
  if (test && depthFunc_ != func) {
    depthFunc_ = func;
    glDepthFunc(func);
  }
}

// The winding is kept up to date even with culling off, since GL still uses it to tell front faces
// from back.
void GlDevice::SetCull(bool cullBack, bool flipped) {
  if (cull_ != static_cast<int>(cullBack)) {
    cull_ = cullBack;
    if (cullBack) glEnable(GL_CULL_FACE);
    else glDisable(GL_CULL_FACE);
  }
  // The game's triangles are clockwise seen from the front; a mirrored
  // transform turns them around.
  int front = flipped ? 1 : 0;
  if (front_ != front) {
    front_ = front;
    glFrontFace(flipped ? GL_CCW : GL_CW);
  }
}

// Sets the mirrored values to ones no real setting has, so the next Set call or Use reaches GL. It
// changes no GL state itself.
void GlDevice::InvalidateState() {
  blend_ = depthTest_ = depthWrite_ = cull_ = front_ = -1;
  depthFunc_ = 0;
  currentProgram_ = 0;
}

}  // namespace platform
