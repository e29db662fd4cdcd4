// libFuzzer target: the store opening whatever file it finds. The input becomes
// progress.db; an input starting "L" and a 16-bit length (in 16-byte units) is
// split into progress.db of that length and a log beside it. Opening must come up (from the file, moved aside, or in
// memory), and a store that came up from a file must take a write and read it back.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "platform/core/log.h"
#include "platform/store/sqlite_store.h"

namespace {

namespace fs = std::filesystem;

const fs::path& Folder() {
  // Memory-backed where there is one: SQLite syncs, and a disk makes each run slow.
  std::error_code ec;
  static const fs::path dir = (fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path()) /
                              ("ridgeline-fuzz-store-" + std::to_string(::getpid()));
  return dir;
}

void Put(const fs::path& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  platform::Debug::SetSink([](std::string_view, void*) {}, nullptr);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fs::path& dir = Folder();
  std::error_code ec;
  fs::remove_all(dir, ec);
  fs::create_directories(dir);
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::string_view db = bytes, log;
  if (size >= 3 && data[0] == 'L') {
    const std::size_t length = std::min<std::size_t>((std::size_t{data[1]} << 8 | data[2]) * 16, size - 3);
    db = bytes.substr(3, length);
    log = bytes.substr(3 + length);
  }
  Put(dir / "progress.db", db);
  if (!log.empty()) Put(dir / "progress.db-wal", log);

  platform::store_detail::SqliteStore store;
  platform::StoreOpenReport report = platform::store_detail::OpenStoreIn(dir, store);
  if (!store.IsOpen()) __builtin_trap();
  for (const auto& [key, value] : store.All()) (void)store.Get(key + std::to_string(value));
  if (report.state == platform::StoreState::File) {
    store.Set("fuzz.written", 41);
    if (store.Get("fuzz.written") != 41) __builtin_trap();
  }
  store.Close();
  return 0;
}
