/*
 * Formats each message into one line and sends it to a single destination: the sink if one is set,
 * else the log file, else standard error. The destination is process-wide state that SetLogFile
 * and SetSink replace. Errors are copied to standard error only when a file is in use, so they
 * don't appear there twice.
 */
#include "platform/core/log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

namespace platform {
namespace {

FILE* g_file = nullptr;
std::string g_fileName;
// Stays set after the first failed flush, which keeps the warning from repeating, until SetLogFile
// succeeds again.
bool g_fileFailed = false;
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
  if (std::fflush(out) != 0 && g_file && !g_fileFailed) {
    // Said once, where it can still be read; the run will end with exit code 1.
    g_fileFailed = true;
    std::fprintf(stderr, "ridgeline: the log could not be written to %s: %s\n", g_fileName.c_str(),
                 std::strerror(errno));
    std::clearerr(g_file);
  }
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

bool Debug::SetLogFile(const std::string& path, bool append, std::string* error) {
  // "e": close-on-exec, so nothing the game starts (a browser) holds the log open.
  FILE* f = std::fopen(path.c_str(), append ? "ae" : "we");
  // The new file must take a line before it replaces the old one, so on failure logging carries on
  // where it went before.
  if (!f || std::fputs("[log] ridgeline started\n", f) < 0 || std::fflush(f) != 0) {
    if (error) *error = std::strerror(errno);
    if (f) std::fclose(f);
    return false;
  }
  if (g_file) std::fclose(g_file);
  g_file = f;
  g_fileName = path;
  g_fileFailed = false;
  return true;
}

bool Debug::LogFileFailed() { return g_fileFailed; }

void Debug::SetSink(Sink sink, void* context) {
  g_sink = sink;
  g_sinkContext = context;
}

}  // namespace platform
