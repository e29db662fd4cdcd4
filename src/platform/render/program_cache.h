#pragma once
// Linked GL programs kept between runs in a folder, where the driver can hand
// them out (GL_NUM_PROGRAM_BINARY_FORMATS above 0): start-up then skips
// compiling and linking the shaders it used last time. A file is keyed by the
// driver, the number of cores the process may use and the program's full
// source text; one the driver refuses (another
// driver, a damaged file) is deleted and the program is built from source.
// Private to the render folder.
#include <epoxy/gl.h>

#include <cstdint>
#include <string>

namespace platform {

class ProgramCache {
 public:
  // An empty folder keeps nothing. Call with the GL context current.
  explicit ProgramCache(std::string folder);

  bool enabled() const { return enabled_; }
  // A linked program for these sources from the folder, or 0.
  GLuint Load(const std::string& vertex, const std::string& fragment);
  // Call before linking a program that Save will be given.
  void PrepareForSave(GLuint program) const;
  void Save(const std::string& vertex, const std::string& fragment, GLuint program);

  int loaded = 0, refused = 0, saved = 0;  // since the context was attached

 private:
  std::string PathFor(const std::string& vertex, const std::string& fragment) const;
  std::string folder_;
  std::string driver_;  // renderer and version strings, usable cores: part of every key
  bool enabled_ = false;
};

}  // namespace platform
