#include "platform/core/log.h"

#include <cstdio>
#include <string>

namespace platform {
namespace {

FILE* g_file = nullptr;
Debug::Sink g_sink = nullptr;
void* g_sinkContext = nullptr;

void Write(std::string_view line, bool alsoStderr) {
  if (g_sink) {
    g_sink(line, g_sinkContext);
    return;
  }
  FILE* out = g_file ? g_file : stderr;
  std::fwrite(line.data(), 1, line.size(), out);
  std::fputc('\n', out);
  std::fflush(out);
  if (alsoStderr && g_file) {
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
  }
}

}  // namespace

void Debug::Log(std::string_view message) { Write(message, false); }

void Debug::Log(std::string_view tag, std::string_view message) {
  std::string line;
  line.reserve(tag.size() + message.size() + 3);
  line.append("[").append(tag).append("] ").append(message);
  Write(line, false);
}

void Debug::LogError(std::string_view tag, std::string_view message) {
  std::string line;
  line.append("[").append(tag).append("] ").append(message);
  Write(line, true);
}

bool Debug::SetLogFile(const std::string& path, bool append) {
  FILE* f = std::fopen(path.c_str(), append ? "a" : "w");
  if (!f) return false;
  if (g_file) std::fclose(g_file);
  g_file = f;
  return true;
}

void Debug::SetSink(Sink sink, void* context) {
  g_sink = sink;
  g_sinkContext = context;
}

}  // namespace platform
