#pragma once
// Private to the store: the SQLite-backed table behind Prefs and the file
// handling around it. Game code includes prefs.h only; tests may include this
// to drive several connections and to check files.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/store/prefs.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform::store_detail {

struct StoreOptions {
  // How long a write waits for another running copy of the game to release the file.
  int busyTimeoutMs = 2000;
};

// Why a file could not be opened; decides whether Open moves it aside or falls back to memory.
enum class OpenError {
  None,
  Corrupt,      // not a database, fails quick_check, or holds a table we cannot use
  Unavailable,  // cannot be created, written or locked: leave it alone
};

struct FileOpenResult {
  OpenError error = OpenError::None;
  std::string detail;  // SQLite's own words, for the log
};

// One running game per data folder: an advisory lock on DIR/progress.lock, held
// until Release or destruction and let go by the kernel if the game dies.
class FolderLock {
 public:
  FolderLock() = default;
  ~FolderLock() { Release(); }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  enum class Result { Held, HeldElsewhere, Unavailable };
  // Unavailable: the lock file cannot be opened or locked (it is a link, not a
  // file, another user's, or the folder is read-only); Why() says which. Without
  // the lock a second copy could overwrite this one's progress, so the caller
  // plays on the folder only when nothing can be written there anyway.
  Result Acquire(const std::filesystem::path& dir);
  void Release();
  const std::string& Why() const { return why_; }
  // The lock file of the store in DIR.
  static std::filesystem::path FileIn(const std::filesystem::path& dir);

 private:
  int fd_ = -1;
  std::string why_;
};

// One connection plus the cache of every row. Without a file (OpenMemory) it is
// the cache alone. The cache is loaded once at open and never re-read, so a second
// running copy's writes are not seen here; our own writes always go through.
class SqliteStore {
 public:
  SqliteStore() = default;
  ~SqliteStore();
  SqliteStore(const SqliteStore&) = delete;
  SqliteStore& operator=(const SqliteStore&) = delete;

  // Opens (creating) FILE in WAL mode, checks it and loads every row. On failure
  // the store is left closed and the file is not touched.
  FileOpenResult OpenFile(const std::filesystem::path& file, const StoreOptions& options = {});
  // Loads every row of a file that cannot be written (read-only file or folder,
  // full disk) and then lets go of it: the values are played with, writes stay
  // in the cache, and nothing on disk changes.
  FileOpenResult OpenFileReadOnly(const std::filesystem::path& file);
  void OpenMemory();
  // Retries pending writes, checkpoints, and closes; the cache is emptied.
  void Close();

  bool IsOpen() const { return open_; }
  bool HasFile() const { return db_ != nullptr; }
  bool ReadOnly() const { return readOnly_; }
  // Taken by OpenStoreIn for the store's folder; let go at Close.
  FolderLock& Lock() { return lock_; }
  // The first failed write since saving last worked, for the player; empty while writes work.
  const std::string& WriteFailure() const { return writeFailure_; }

  // Inline: these are the frame-path reads.
  int Get(const std::string& key) const {
    auto it = cache_.find(key);
    return it == cache_.end() ? 0 : it->second;
  }
  bool Has(const std::string& key) const { return cache_.find(key) != cache_.end(); }

  // False when the write failed and the value lives only in the cache (it is
  // then pending and retried by Checkpoint and Close). Equal values write nothing.
  bool Set(const std::string& key, int value);
  // Every pair or none reaches the file, in one transaction; the cache takes them all
  // either way. On failure the whole set is pending and is retried as one set.
  bool SetBatch(const std::vector<std::pair<std::string, int>>& pairs);
  std::vector<std::pair<std::string, int>> All() const;
  // The kill row and PAIRS in one transaction; on failure both are pending as one set.
  bool AppendKill(const KillRow& row, const std::vector<std::pair<std::string, int>>& pairs);
  const std::vector<KillRow>& Kills() const { return kills_; }
  // The level's best shot in its own transaction; pending (and retried with the
  // next write) when the file refuses it.
  bool SetBestShot(const std::string& level, double distance, const std::string& replay);
  std::vector<BestShotInfo> BestShots() const;
  std::optional<std::string> BestShotReplay(const std::string& level) const;

  // From the first Begin to the matching End every write (values, kill rows,
  // best shots) stays in the cache; the last End saves them all in one
  // transaction, so a crash keeps all of them or none. Nests. End returns false
  // when the set could not be saved (it is then pending as one set).
  void BeginTogether() { ++together_; }
  bool EndTogether();

  // Retries pending writes, then folds the log back and truncates it. Held off
  // while writes are being gathered to go together.
  void Checkpoint();
  std::size_t PendingCount() const { return pending_.size() + pendingKills_.size() + pendingShots_.size(); }
  // Rows whose value is not a whole number: read as never set, left in the file
  // until the game writes the key a value other than 0.
  std::size_t UnreadableCount() const { return unreadable_.size(); }

 private:
  bool Write(const std::string& key, int value);
  // True when writing VALUE to KEY, a key whose row could not be read, changes
  // nothing (the row then stays as it is); otherwise the key is an ordinary one again.
  bool KeepsUnreadable(const std::string& key, int value);
  // Writes the cached values of KEYS, the kill rows KILLS and the cached best
  // shots of SHOTS in one transaction.
  bool WriteAll(const std::vector<std::string>& keys, const std::vector<KillRow>& kills = {},
                const std::vector<std::string>& shots = {});
  // SQLite's result of saving the cached best shot of LEVEL (SQLITE_OK when it went in).
  int UpsertShot(const std::string& level);
  // SQLite's result of the insert (SQLITE_DONE when the row went in).
  int InsertKill(const KillRow& row);
  void NoteWrite(int rc, const std::string& key);
  // False when the pending set could not be saved (it stays pending).
  bool FlushPending();
  void Release();
  // Close without letting go of the folder lock.
  void CloseFile();
  bool LoadRows(sqlite3* db, std::string& detail);
  bool LoadKills(sqlite3* db, std::string& detail);
  bool LoadBestShots(sqlite3* db, std::string& detail);
  static int OnLogGrew(void* self, sqlite3*, const char*, int pages);

  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* insertKill_ = nullptr;
  bool open_ = false;
  std::filesystem::path file_;
  std::unordered_map<std::string, int> cache_;
  std::unordered_set<std::string> unreadable_;
  // Keys whose cached value did not reach the file.
  std::unordered_set<std::string> pending_;
  std::vector<KillRow> kills_;
  // Rows in kills_ that did not reach the file, oldest first.
  std::vector<KillRow> pendingKills_;
  struct Shot {
    double distance = 0;
    std::string replay;
  };
  // Every level's best shot, replays included: a few tens of kilobytes each.
  std::map<std::string, Shot> shots_;
  std::set<std::string> pendingShots_;
  // A failing disk fails every write: log the first, count the rest.
  bool failing_ = false;
  std::size_t failedWrites_ = 0;
  std::string writeFailure_;
  bool readOnly_ = false;
  // Every log starts with the file's first page stamped generation_ + 1, which is
  // how the next start tells a log written on top of this file from any other.
  std::uint32_t generation_ = 0;
  bool stampDue_ = false;
  int logPages_ = 0;
  // Open BeginTogether calls.
  int together_ = 0;
  FolderLock lock_;
};

// Opens DIR/progress.db into STORE, moving a damaged file aside or falling back
// to memory as needed, and logs what happened. This is Prefs::Open without the global.
StoreOpenReport OpenStoreIn(const std::filesystem::path& dir, SqliteStore& store, const StoreOptions& options = {});

// Moves FILE and its -wal/-shm sidecars to FILE.corrupt-YYYYMMDD-HHMMSS (with -2,
// -3... when taken), never replacing an existing file. Returns the new path of
// FILE, or an empty path with ERROR filled when FILE could not be moved.
// LABEL names why ("corrupt", "not-ours"; "refused" for a log moved alone).
std::filesystem::path MoveAside(const std::filesystem::path& file, std::string& error,
                                const std::string& label = "corrupt");
// Moves a refused log (and the index SQLite keeps of it) aside, leaving FILE.
std::filesystem::path MoveLogAside(const std::filesystem::path& file, std::string& error);

// True when FILE exists, opens as a database and PRAGMA quick_check says "ok".
bool QuickCheckFile(const std::filesystem::path& file);

// For the crash tests: every write SQLite makes through connections opened from
// now on is counted, and the Nth counted from this call ends the process with
// SIGKILL before it reaches the disk, as a crash at that moment would (0 only
// counts). Returns the writes counted since the previous call.
long DieAtWrite(long n);

// Holds the write lock on FILE for its lifetime, as another copy of the game
// would in the middle of a write. Lets tests reproduce a busy file.
class WriteLock {
 public:
  explicit WriteLock(const std::filesystem::path& file);
  ~WriteLock();
  WriteLock(const WriteLock&) = delete;
  WriteLock& operator=(const WriteLock&) = delete;
  bool Held() const { return held_; }

 private:
  sqlite3* db_ = nullptr;
  bool held_ = false;
};

}  // namespace platform::store_detail
