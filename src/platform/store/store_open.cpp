// Bringing the store up from a folder: creating it, recovering from a damaged
// file, and falling back to memory when nothing on disk can be used.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <optional>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include "platform/core/log.h"
#include "platform/store/sqlite_store.h"
#include "platform/store/store_files.h"

namespace platform::store_detail {
namespace {

namespace fs = std::filesystem;

constexpr const char* kTag = "store";
constexpr const char* kFileName = "progress.db";
// SQLite names its write-ahead log and its shared-memory index by adding these to the database's
// own file name, so they have to follow the database whenever it is renamed.
constexpr const char* kSidecars[] = {"-wal", "-shm"};

// Appends to the name itself, where the slash operator would start a new path component:
// "progress.db" with "-wal" gives "progress.db-wal".
fs::path WithSuffix(const fs::path& file, const std::string& suffix) {
  fs::path out = file;
  out += suffix;
  return out;
}

// Looks at the entry itself and not at what a link points to, so a dangling link still counts as a
// taken name. A status that cannot be read counts as absent.
bool Exists(const fs::path& p) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(p, ec));
}

// Local time, to the second. Two moves within one second get the same text, which is why MoveAside
// adds a counter.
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
  // A plain rename replaces an existing file without a word, so the name has to be looked up first
  // on this path.
  if (Exists(to)) return EEXIST;
  std::error_code ec;
  fs::rename(from, to, ec);
  return ec ? ec.value() : 0;
}

// The store always comes up: when the disk cannot be used, it runs in memory.
StoreOpenReport Fallback(SqliteStore& store, StoreOpenReport report, const std::string& reason) {
  // The report comes in by value with whatever the caller has already filled in, such as
  // movedAside, and keeps it. The reason must be a whole sentence, because another one is added
  // straight after it.
  store.OpenMemory();
  report.state = StoreState::InMemoryFallback;
  report.message = reason + " Progress will not be kept after the game closes.";
  Debug::LogError(kTag, report.message);
  return report;
}

}  // namespace

// Gives the file a free name beside the old one and takes its sidecars along. The first try is
// "progress.db.corrupt-TIME", the next "progress.db.corrupt-TIME-2", and so on up to 1000. Returns
// the new path, or an empty path with the reason in error.
fs::path MoveAside(const fs::path& file, std::string& error, const std::string& label) {
  const std::string base = file.string() + "." + label + "-" + Timestamp();
  for (int n = 1; n <= 1000; ++n) {
    fs::path target = n == 1 ? fs::path(base) : fs::path(base + "-" + std::to_string(n));
    // A name is free only if its sidecar names are too, so the set moves together.
    if (Exists(target) || Exists(WithSuffix(target, "-wal")) || Exists(WithSuffix(target, "-shm"))) {
      continue;
    }
    int rc = RenameNoReplace(file, target);
    // The name was free a moment ago but has been taken since; the next number is tried.
    if (rc == EEXIST) continue;
    if (rc != 0) {
      error = "could not move " + file.string() + " to " + target.string() + ": " + std::strerror(rc);
      return {};
    }
    // The database goes first: if its rename fails, the sidecars are still beside it and the set
    // is whole.
    for (const char* suffix : kSidecars) {
      fs::path from = WithSuffix(file, suffix);
      if (!Exists(from)) continue;
      if (RenameNoReplace(from, WithSuffix(target, suffix)) == 0) continue;
      // A write-ahead log left beside the fresh file would be replayed into it, so
      // if it cannot go with the damaged file it has to go altogether.
      std::error_code ec;
      fs::remove(from, ec);
      // A leftover index is let pass, since it holds no progress of its own, but a leftover log is
      // a failure. The database has already moved by then, so the error names both places.
      if (ec && std::string(suffix) == "-wal") {
        error = "moved " + file.string() + " to " + target.string() + " but could not move " + from.string() + ": " +
                ec.message();
        return {};
      }
    }
    return target;
  }
  error = "no free name to move " + file.string() + " aside";
  return {};
}

// Here the log is the file being moved, to a name like "progress.db-wal.refused-TIME", while the
// database stays where it is.
fs::path MoveLogAside(const fs::path& file, std::string& error) {
  fs::path log = WithSuffix(file, "-wal");
  fs::path aside = MoveAside(log, error, "refused");
  if (aside.empty()) return {};
  // The index describes the refused log; SQLite rebuilds it for the next one.
  std::error_code ec;
  fs::remove(WithSuffix(file, "-shm"), ec);
  return aside;
}

fs::path FolderLock::FileIn(const fs::path& dir) { return dir / "progress.lock"; }

FolderLock::Result FolderLock::Acquire(const fs::path& dir) {
  Release();
  why_.clear();
  const fs::path file = FileIn(dir);
  // Never through a link (a dangling one would be created wherever it points),
  // never blocking on a FIFO put in its place.
  constexpr int kFlags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
  int fd = ::open(file.c_str(), O_RDWR | O_CREAT | kFlags, 0644);
  // A lock file left by an earlier run in a folder now read-only still locks.
  if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) fd = ::open(file.c_str(), O_RDONLY | kFlags);
  if (fd < 0) {
    why_ = errno == ELOOP    ? "it is a symbolic link, which the game does not follow"
           : errno == EISDIR ? "it is a folder"
                             : std::strerror(errno);
    return Result::Unavailable;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    why_ = S_ISDIR(st.st_mode) ? "it is a folder" : "it is not a regular file";
    ::close(fd);
    return Result::Unavailable;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const bool elsewhere = errno == EWOULDBLOCK;
    why_ = std::strerror(errno);
    ::close(fd);
    return elsewhere ? Result::HeldElsewhere : Result::Unavailable;
  }
  fd_ = fd;
  return Result::Held;
}

// Closing the descriptor gives up the lock. Resetting it to -1 makes a second call harmless, where
// closing the same number again could hit an unrelated file.
void FolderLock::Release() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

namespace {

// Asks with the effective user, as opening a file does. A missing path also answers false, so
// OpenOurs asks about the file only when it exists.
bool Writable(const fs::path& path) { return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0; }

// Why the player's progress in DIR cannot even be read, in words they can act
// on; empty when it can. A folder must be listable and enterable, the file readable.
std::string Unreadable(const fs::path& dir, const fs::path& file) {
  auto words = [](int error) {
    return error == EACCES || error == EPERM ? std::string("permission denied") : std::string(std::strerror(error));
  };
  if (::faccessat(AT_FDCWD, dir.c_str(), R_OK | X_OK, AT_EACCESS) != 0) return words(errno);
  struct stat st {};
  if (::lstat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
      ::faccessat(AT_FDCWD, file.c_str(), R_OK, AT_EACCESS) != 0)
    return words(errno);
  return {};
}

// SQLite's words for a disk that has no room left are "disk I/O error"; say what it is.
std::string Plain(const fs::path& dir, const std::string& detail) {
  struct statvfs fs {};
  if (::statvfs(dir.c_str(), &fs) == 0 && fs.f_bavail == 0 && fs.f_blocks > 0) return "the disk is full";
  return detail;
}

// Why the game must not play on DIR, or nothing when it may. A lock that cannot
// be taken is refused like one held by a running copy: either way another copy
// could be writing there. Only a folder nothing can be written to is played on
// without it, and then only read.
std::optional<std::string> TakeLock(const fs::path& dir, FolderLock& lock) {
  const FolderLock::Result taken = lock.Acquire(dir);
  if (taken == FolderLock::Result::Held) return std::nullopt;
  if (taken == FolderLock::Result::HeldElsewhere)
    return "Another copy of the game is already running with the data folder " + dir.string() + ".";
  if (!Writable(dir)) return std::nullopt;
  return "Another copy of the game may be running with the data folder " + dir.string() + ": its lock file " +
         FolderLock::FileIn(dir).string() + " cannot be used (" + lock.Why() +
         "). Remove it if no other copy is running.";
}

// Opens a file we have decided is ours; one that turns out damaged is moved aside.
StoreOpenReport OpenOurs(const fs::path& dir, SqliteStore& store, StoreOpenReport report, const StoreOptions& options,
                         std::string& note) {
  // Decided before SQLite opens anything: a file we may not write is only read.
  const bool exists = Exists(report.file);
  FileOpenResult opened{OpenError::Unavailable, {}};
  if (!Writable(dir) || (exists && !Writable(report.file))) {
    opened.detail = Writable(dir) ? "the file is read-only" : "the folder is read-only";
  } else {
    opened = store.OpenFile(report.file, options);
  }
  if (opened.error == OpenError::Unavailable) {
    opened.detail = Plain(dir, opened.detail);
    if (exists && store.OpenFileReadOnly(report.file).error == OpenError::None) {
      report.state = StoreState::ReadOnly;
      report.message = note + "Your progress was read from " + report.file.string() +
                       ", but it cannot be saved there (" + opened.detail +
                       "). You can play, but this session's progress will not be kept.";
      Debug::LogError(kTag, report.message);
      return report;
    }
    return Fallback(store, report,
                    note + "Could not open the progress file " + report.file.string() + " (" + opened.detail + ").");
  }
  if (opened.error == OpenError::Corrupt) {
    Debug::LogError(kTag, report.file.string() + " is damaged: " + opened.detail);
    std::string moveError;
    fs::path aside = MoveAside(report.file, moveError);
    if (aside.empty()) {
      return Fallback(store, report,
                      "The progress file " + report.file.string() + " is damaged and could not be moved aside (" +
                          moveError + ").");
    }
    report.movedAside = aside;
    opened = store.OpenFile(report.file, options);
    if (opened.error != OpenError::None) {
      return Fallback(store, report,
                      "The damaged progress file was moved to " + aside.string() +
                          ", but a new one could not be started at " + report.file.string() + " (" + opened.detail +
                          ").");
    }
    report.state = StoreState::File;
    report.message =
        "Your saved progress could not be read because the file was damaged. "
        "The damaged file was moved to " +
        aside.string() + " and a new progress file was started at " + report.file.string() + ".";
    Debug::LogError(kTag, report.message);
    return report;
  }
  report.state = StoreState::File;
  report.message = note + "Progress is saved in " + report.file.string() + ".";
  if (note.empty()) Debug::Log(kTag, report.message);
  else Debug::LogError(kTag, report.message);
  return report;
}

}  // namespace

StoreOpenReport OpenStoreIn(const fs::path& dir, SqliteStore& store, const StoreOptions& options) {
  StoreOpenReport report;
  report.file = dir / kFileName;
  store.Close();

  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) {
    return Fallback(store, report, "Could not create the save folder " + dir.string() + " (" + ec.message() + ").");
  }
  if (std::string why = Unreadable(dir, report.file); !why.empty()) {
    return Fallback(store, report, "Ridgeline cannot read its saved progress in " + dir.string() + ": " + why + ".");
  }
  if (std::optional<std::string> refused = TakeLock(dir, store.Lock())) {
    store.OpenMemory();
    report.state = StoreState::InUse;
    report.message = *refused;
    Debug::LogError(kTag, report.message);
    return report;
  }

  std::string note;
  // SQLite deletes a rollback journal it cannot use; like every file the store
  // refuses, it is kept aside instead.
  if (std::string why = RefusedJournal(WithSuffix(report.file, "-journal")); !why.empty()) {
    std::string moveError;
    fs::path aside = MoveAside(WithSuffix(report.file, "-journal"), moveError, "refused");
    if (aside.empty()) {
      return Fallback(store, report,
                      "A leftover save journal beside " + report.file.string() + " " + why +
                          " and could not be moved aside (" + moveError + ").");
    }
    report.journalMovedAside = aside;
    note = "A leftover save journal beside the progress file " + why + "; it was moved, untouched, to " +
           aside.string() + ". ";
    Debug::LogError(kTag, note);
  }
  FileInspection inspected = InspectStoreFile(report.file);
  if (inspected.verdict == FileVerdict::NotOurs || inspected.verdict == FileVerdict::Damaged) {
    const bool damaged = inspected.verdict == FileVerdict::Damaged;
    Debug::LogError(kTag, report.file.string() + (damaged ? " is damaged: " : " ") + inspected.detail);
    std::string moveError;
    fs::path aside = MoveAside(report.file, moveError, damaged ? "corrupt" : "not-ours");
    if (aside.empty()) {
      return Fallback(store, report,
                      "The progress file " + report.file.string() + (damaged ? " is damaged" : " is not ours") +
                          " and could not be moved aside (" + moveError + ").");
    }
    report.movedAside = aside;
    note += damaged ? "Your saved progress could not be read because the file was damaged. "
                      "The damaged file was moved to " +
                          aside.string() + ". "
                    : report.file.string() + " was not a progress file of this game (it " + inspected.detail +
                          "); it was moved, untouched, to " + aside.string() + ". ";
    inspected = {};
  } else if (LogInspection log = InspectLog(WithSuffix(report.file, "-wal"), inspected);
             log.verdict == LogVerdict::Refused) {
    std::string moveError;
    fs::path aside = MoveLogAside(report.file, moveError);
    if (aside.empty()) {
      return Fallback(store, report,
                      "A leftover save log beside " + report.file.string() + " " + log.detail +
                          " and could not be moved aside (" + moveError + ").");
    }
    report.logMovedAside = aside;
    note += "A leftover save log beside the progress file " + log.detail + "; it was moved to " + aside.string() +
            " and progress was read from the file alone. ";
  }
  report = OpenOurs(dir, store, report, options, note);
  if (const std::size_t unreadable = store.UnreadableCount(); unreadable > 0) {
    report.unreadableValues = unreadable;
    const std::string said =
        unreadable == 1 ? "1 saved value could not be read and is played as if never set; the file keeps it as it "
                          "is until it changes."
                        : std::to_string(unreadable) +
                              " saved values could not be read and are played as if never set; the file keeps them as "
                              "they are until they change.";
    report.message += " " + said;
    Debug::LogError(kTag, said);
  }
  return report;
}

}  // namespace platform::store_detail
