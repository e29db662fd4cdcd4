// Bringing the store up from a folder: creating it, recovering from a damaged
// file, and falling back to memory when nothing on disk can be used.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <system_error>

#if defined(__linux__)
#include <fcntl.h>  // AT_FDCWD for renameat2
#endif

#include "platform/core/log.h"
#include "platform/store/sqlite_store.h"

namespace platform::store_detail {
namespace {

namespace fs = std::filesystem;

constexpr const char* kTag = "store";
constexpr const char* kFileName = "progress.db";
constexpr const char* kSidecars[] = {"-wal", "-shm"};

fs::path WithSuffix(const fs::path& file, const std::string& suffix) {
  fs::path out = file;
  out += suffix;
  return out;
}

bool Exists(const fs::path& p) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(p, ec));
}

std::string Timestamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

// Renames FROM to TO unless TO exists. On Linux the kernel checks atomically, so a
// second copy of the game moving its own damaged file cannot overwrite ours.
// Returns 0, EEXIST, or another errno.
int RenameNoReplace(const fs::path& from, const fs::path& to) {
#if defined(__linux__) && defined(RENAME_NOREPLACE)
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  // Filesystems without the flag answer EINVAL; fall back to look-then-rename.
  if (errno != EINVAL && errno != ENOSYS) return errno;
#endif
  if (Exists(to)) return EEXIST;
  std::error_code ec;
  fs::rename(from, to, ec);
  return ec ? ec.value() : 0;
}

// The store always comes up: when the disk cannot be used, it runs in memory.
StoreOpenReport Fallback(SqliteStore& store, StoreOpenReport report, const std::string& reason) {
  store.OpenMemory();
  report.state = StoreState::InMemoryFallback;
  report.message = reason + " Progress will not be kept after the game closes.";
  Debug::LogError(kTag, report.message);
  return report;
}

}  // namespace

fs::path MoveAside(const fs::path& file, std::string& error) {
  const std::string base = file.string() + ".corrupt-" + Timestamp();
  for (int n = 1; n <= 1000; ++n) {
    fs::path target = n == 1 ? fs::path(base) : fs::path(base + "-" + std::to_string(n));
    // A name is free only if its sidecar names are too, so the set moves together.
    if (Exists(target) || Exists(WithSuffix(target, "-wal")) || Exists(WithSuffix(target, "-shm"))) {
      continue;
    }
    int rc = RenameNoReplace(file, target);
    if (rc == EEXIST) continue;
    if (rc != 0) {
      error = "could not move " + file.string() + " to " + target.string() + ": " +
              std::strerror(rc);
      return {};
    }
    for (const char* suffix : kSidecars) {
      fs::path from = WithSuffix(file, suffix);
      if (!Exists(from)) continue;
      if (RenameNoReplace(from, WithSuffix(target, suffix)) == 0) continue;
      // A write-ahead log left beside the fresh file would be replayed into it, so
      // if it cannot go with the damaged file it has to go altogether.
      std::error_code ec;
      fs::remove(from, ec);
      if (ec && std::string(suffix) == "-wal") {
        error = "moved " + file.string() + " to " + target.string() + " but could not move " +
                from.string() + ": " + ec.message();
        return {};
      }
    }
    return target;
  }
  error = "no free name to move " + file.string() + " aside";
  return {};
}

StoreOpenReport OpenStoreIn(const fs::path& dir, SqliteStore& store, const StoreOptions& options) {
  StoreOpenReport report;
  report.file = dir / kFileName;

  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) {
    return Fallback(store, report,
                    "Could not create the save folder " + dir.string() + " (" + ec.message() + ").");
  }

  FileOpenResult opened = store.OpenFile(report.file, options);
  if (opened.error == OpenError::Unavailable) {
    return Fallback(store, report,
                    "Could not open the progress file " + report.file.string() + " (" +
                        opened.detail + ").");
  }
  if (opened.error == OpenError::Corrupt) {
    Debug::LogError(kTag, report.file.string() + " is damaged: " + opened.detail);
    std::string moveError;
    fs::path aside = MoveAside(report.file, moveError);
    if (aside.empty()) {
      return Fallback(store, report,
                      "The progress file " + report.file.string() +
                          " is damaged and could not be moved aside (" + moveError + ").");
    }
    report.movedAside = aside;
    opened = store.OpenFile(report.file, options);
    if (opened.error != OpenError::None) {
      return Fallback(store, report,
                      "The damaged progress file was moved to " + aside.string() +
                          ", but a new one could not be started at " + report.file.string() +
                          " (" + opened.detail + ").");
    }
    report.state = StoreState::File;
    report.message = "Your saved progress could not be read because the file was damaged. "
                     "The damaged file was moved to " + aside.string() +
                     " and a new progress file was started at " + report.file.string() + ".";
    Debug::LogError(kTag, report.message);
    return report;
  }

  report.state = StoreState::File;
  report.message = "Progress is saved in " + report.file.string() + ".";
  Debug::Log(kTag, report.message);
  return report;
}

}  // namespace platform::store_detail
