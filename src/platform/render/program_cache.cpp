#include "platform/render/program_cache.h"

#include <sched.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/core/log.h"

namespace platform {
namespace {

constexpr char kMagic[4] = {'R', 'L', 'P', 'B'};

// FNV-1a, 64 bits: enough to tell sources apart; the file holds no secrets.
std::uint64_t Hash(std::uint64_t h, const std::string& text) {
  for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
  // The extra step marks where a text ends, so "ab" then "c" hashes differently from "a" then
  // "bc".
  return (h ^ 0xff) * 1099511628211ull;
}

std::string GlString(GLenum name) {
  const auto* s = reinterpret_cast<const char*>(glGetString(name));
  // glGetString may return null, from which a std::string must not be built.
  return s ? s : "";
}

// The cores this process may run on. Mesa's software renderer stamps the
// binaries it hands out with the number of them and refuses one stamped with
// another, so without this in the key a run pinned to two cores and one free to
// use all of them (a test run, a benchmark) would throw each other's files away
// and compile afresh every time.
int UsableCores() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof(set), &set) != 0) return 0;
  return CPU_COUNT(&set);
}

}  // namespace

ProgramCache::ProgramCache(std::string folder) : folder_(std::move(folder)) {
  if (folder_.empty()) return;
  GLint formats = 0;
  glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
  if (formats <= 0) {
    Debug::Log("render", "the driver keeps no program binaries: shaders are compiled at each start");
    return;
  }
  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  if (ec) {
    Debug::Log("render", "no program cache in " + folder_ + ": " + ec.message());
    return;
  }
  driver_ = GlString(GL_VENDOR) + '\n' + GlString(GL_RENDERER) + '\n' + GlString(GL_VERSION) + '\n' +
            std::to_string(UsableCores()) + " cores";
  enabled_ = true;
}

std::string ProgramCache::PathFor(const std::string& vertex, const std::string& fragment) const {
  std::uint64_t h = 14695981039346656037ull;
  h = Hash(Hash(Hash(h, driver_), vertex), fragment);
  char name[32];
  std::snprintf(name, sizeof(name), "%016llx.bin", static_cast<unsigned long long>(h));
  return folder_ + "/" + name;
}

GLuint ProgramCache::Load(const std::string& vertex, const std::string& fragment) {
  if (!enabled_) return 0;
  const std::string path = PathFor(vertex, fragment);
  std::ifstream in(path, std::ios::binary);
  // A missing file is an ordinary miss and does not count as refused.
  if (!in) return 0;
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  in.close();
  GLuint id = 0;
  // A file is 4 bytes of mark, 4 of binary format, then the program, so it must be longer than 8.
  // Anything else leaves id at 0 and is deleted below.
  if (bytes.size() > 8 && std::memcmp(bytes.data(), kMagic, 4) == 0) {
    GLenum format = 0;
    std::memcpy(&format, bytes.data() + 4, 4);
    id = glCreateProgram();
    glProgramBinary(id, format, bytes.data() + 8, static_cast<GLsizei>(bytes.size() - 8));
    GLint ok = 0;
    glGetProgramiv(id, GL_LINK_STATUS, &ok);
    if (!ok) {
      glDeleteProgram(id);
      id = 0;
    }
  }
  // A refused binary can raise a GL error; emptying the queue keeps later checks from blaming
  // their own calls. Errors raised earlier are dropped too.
  while (glGetError() != GL_NO_ERROR) {
  }
  if (!id) {
    ++refused;
    std::error_code ec;
    std::filesystem::remove(path, ec);
    return 0;
  }
  ++loaded;
  return id;
}

void ProgramCache::PrepareForSave(GLuint program) const {
  if (enabled_) glProgramParameteri(program, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
}

void ProgramCache::Save(const std::string& vertex, const std::string& fragment, GLuint program) {
  if (!enabled_) return;
  GLint length = 0;
  glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
  if (length <= 0) return;
  std::vector<char> bytes(static_cast<std::size_t>(length) + 8);
  GLenum format = 0;
  GLsizei written = 0;
  glGetProgramBinary(program, length, &written, &format, bytes.data() + 8);
  // Each failure here just returns: the program stays usable and is only not kept.
  if (written <= 0) return;
  std::memcpy(bytes.data(), kMagic, 4);
  std::memcpy(bytes.data() + 4, &format, 4);
  // Written aside and renamed, so a run that stops halfway leaves no torn file.
  const std::string path = PathFor(vertex, fragment), part = path + ".part";
  {
    // The inner block closes the stream before the rename, so the buffered bytes are written out
    // first.
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    if (!out.write(bytes.data(), static_cast<std::streamsize>(written) + 8)) return;
  }
  std::error_code ec;
  std::filesystem::rename(part, path, ec);
  if (!ec) ++saved;
}

}  // namespace platform
