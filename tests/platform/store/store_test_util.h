#pragma once
// Shared pieces of the store tests: a scratch folder, file bytes, and a log catcher.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/log.h"
#include "platform/store/prefs.h"

namespace store_test {

namespace fs = std::filesystem;

// A folder of its own under the system temp dir, removed with everything in it.
class TempDir {
 public:
  TempDir() {
    static std::atomic<int> counter{0};
    std::random_device rd;
    path_ = fs::temp_directory_path() / ("ridgeline-store-" + std::to_string(::getpid()) + "-" +
                                         std::to_string(counter++) + "-" + std::to_string(rd()));
    fs::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

inline std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const fs::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Compares file contents without printing kilobytes of binary on failure.
inline ::testing::AssertionResult SameBytes(const std::string& actual, const std::string& expected) {
  if (actual == expected) return ::testing::AssertionSuccess();
  std::size_t at = 0;
  while (at < actual.size() && at < expected.size() && actual[at] == expected[at]) ++at;
  return ::testing::AssertionFailure() << "got " << actual.size() << " bytes, expected " << expected.size()
                                       << "; first difference at byte " << at;
}

// Bytes that no SQLite header starts with, repeatable from SEED.
inline std::string Garbage(std::size_t size, unsigned seed) {
  std::mt19937 rng(seed);
  std::string bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(rng());
  bytes.replace(0, 8, "NOTADB!!");
  return bytes;
}

// Prefs is process-wide: every test that uses it leaves it closed for the next.
struct PrefsClosed {
  PrefsClosed() { platform::Prefs::Close(); }
  ~PrefsClosed() { platform::Prefs::Close(); }
};

// Collects log lines for its lifetime, so tests can read what the player's log would say.
class LogCapture {
 public:
  LogCapture() { platform::Debug::SetSink(&LogCapture::Take, this); }
  ~LogCapture() { platform::Debug::SetSink(nullptr, nullptr); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<std::string>& lines() const { return lines_; }
  // Number of "[store]" lines that contain every one of PARTS.
  int Count(std::initializer_list<std::string_view> parts) const {
    int n = 0;
    for (const std::string& line : lines_) {
      bool all = line.rfind("[store] ", 0) == 0;
      for (std::string_view part : parts) all = all && line.find(part) != std::string::npos;
      n += all ? 1 : 0;
    }
    return n;
  }

 private:
  static void Take(std::string_view line, void* self) { static_cast<LogCapture*>(self)->lines_.emplace_back(line); }
  std::vector<std::string> lines_;
};

}  // namespace store_test
