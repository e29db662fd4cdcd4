#include "platform/store/sqlite_store.h"

#include <sqlite3.h>

#include <algorithm>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string_view>

#include "platform/core/log.h"
#include "platform/store/store_files.h"

namespace platform::store_detail {
namespace {

constexpr const char* kTag = "store";

// WITHOUT ROWID: the key is the only index we ever use, so the rows live in it.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " value INTEGER NOT NULL"
    ") WITHOUT ROWID";
constexpr const char* kUpsert =
    "INSERT INTO prefs(key, value) VALUES(?1, ?2)"
    " ON CONFLICT(key) DO UPDATE SET value = excluded.value";
constexpr const char* kSelectAll = "SELECT key, value FROM prefs";
constexpr const char* kInsertKill =
    "INSERT INTO kills(species, zone, distance, rifle, flight, scene, track, level, time)"
    " VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)";
constexpr const char* kSelectKills =
    "SELECT species, zone, distance, rifle, flight, scene, track, level, time FROM kills ORDER BY id";
// About 256 KB of log at the default page size; a write adds a page or two.
constexpr int kAutoCheckpointPages = 64;

// Faults of the file's contents move it aside; faults of the disk, permissions
// or locking leave it alone, since a later run may well succeed with it.
OpenError Classify(int rc) {
  switch (rc & 0xff) {
    case SQLITE_CANTOPEN:
    case SQLITE_READONLY:
    case SQLITE_IOERR:
    case SQLITE_PERM:
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_FULL:
    case SQLITE_NOMEM:
    case SQLITE_AUTH: return OpenError::Unavailable;
    default:
      // CORRUPT, NOTADB, and ERROR from a "prefs" table shaped unlike ours.
      return OpenError::Corrupt;
  }
}

std::string Describe(sqlite3* db, int rc) {
  std::string text = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  text += " (code " + std::to_string(rc) + ")";
  return text;
}

// Runs SQL to completion, collecting the first column of every row as text.
int Run(sqlite3* db, const char* sql, std::vector<std::string>* rows = nullptr) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
  if (rc != SQLITE_OK) return rc;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    if (rows) {
      const unsigned char* text = sqlite3_column_text(stmt, 0);
      rows->emplace_back(text ? reinterpret_cast<const char*>(text) : "");
    }
  }
  sqlite3_finalize(stmt);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// quick_check reports damage either as an error or as rows of findings.
int QuickCheck(sqlite3* db, std::string& finding) {
  std::vector<std::string> rows;
  int rc = Run(db, "PRAGMA quick_check", &rows);
  if (rc != SQLITE_OK) return rc;
  if (rows.size() == 1 && rows[0] == "ok") return SQLITE_OK;
  finding = rows.empty() ? "no result" : rows[0];
  return SQLITE_CORRUPT;
}

// A non-empty file without SQLite's header is damaged, and saying so without
// SQLite opening it keeps SQLite from touching the file or its sidecars first.
bool HeaderIsForeign(const std::filesystem::path& file) {
  static constexpr char kMagic[] = "SQLite format 3";  // 16 bytes with the NUL
  std::FILE* f = std::fopen(file.c_str(), "rb");
  if (!f) return false;  // missing or unreadable: SQLite gives the better reason
  char head[sizeof kMagic] = {};
  std::size_t got = std::fread(head, 1, sizeof head, f);
  std::fclose(f);
  return got > 0 && (got < sizeof head || std::memcmp(head, kMagic, sizeof head) != 0);
}

// Until a file has passed its check, closing must not fold its log into it: a
// damaged file is moved aside exactly as it was found.
void SetCheckpointOnClose(sqlite3* db, bool on) {
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, on ? 0 : 1, nullptr);
}

}  // namespace

SqliteStore::~SqliteStore() { Close(); }

FileOpenResult SqliteStore::OpenFile(const std::filesystem::path& file, const StoreOptions& options) {
  CloseFile();
  if (HeaderIsForeign(file)) return {OpenError::Corrupt, "file is not a database"};
  sqlite3* db = nullptr;
  int rc =
      sqlite3_open_v2(file.c_str(), &db,
                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_NOFOLLOW, nullptr);
  if (rc != SQLITE_OK) {
    FileOpenResult result{OpenError::Unavailable, Describe(db, rc)};
    sqlite3_close(db);
    return result;
  }
  db_ = db;
  file_ = file;
  SetCheckpointOnClose(db, false);
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, options.busyTimeoutMs);
  // The log is kept small and short-lived, so little is ever replayed from it:
  // we fold it back with truncation at scene loads, after purchases, at exit and
  // whenever it passes a few hundred KB. SQLite's own checkpoints are off since
  // they would start logs without the generation stamp.
  sqlite3_wal_hook(db, &SqliteStore::OnLogGrew, this);

  auto fail = [&](int code, std::string detail) {
    FileOpenResult result{Classify(code), std::move(detail)};
    Release();
    return result;
  };

  // Checked before anything writes: switching the journal mode rewrites the header.
  std::string finding;
  rc = QuickCheck(db, finding);
  if (rc != SQLITE_OK) {
    return fail(rc, finding.empty() ? Describe(db, rc) : "quick_check: " + finding);
  }
  if (sqlite3_db_readonly(db, "main") == 1) return fail(SQLITE_READONLY, "the file is read-only");
  std::vector<std::string> header;
  rc = Run(db, "SELECT application_id || ' ' || user_version FROM pragma_application_id, pragma_user_version", &header);
  if (rc != SQLITE_OK || header.empty()) return fail(rc, Describe(db, rc));
  std::uint32_t id = 0;
  std::int64_t generation = 0;
  std::sscanf(header[0].c_str(), "%u %" SCNd64, &id, &generation);
  if (id != kApplicationId) {
    rc = Run(db, ("PRAGMA application_id=" + std::to_string(static_cast<std::int32_t>(kApplicationId))).c_str());
    if (rc != SQLITE_OK) return fail(rc, Describe(db, rc));
  }
  if (generation == 0) {
    // Generations start at random, so two players' files never share one.
    std::random_device seed;
    generation = std::uniform_int_distribution<std::int64_t>(1, 1 << 30)(seed);
    rc = Run(db, ("PRAGMA user_version=" + std::to_string(generation)).c_str());
    if (rc != SQLITE_OK) return fail(rc, Describe(db, rc));
  }
  std::vector<std::string> mode;
  rc = Run(db, "PRAGMA journal_mode=WAL", &mode);
  if (rc != SQLITE_OK) return fail(rc, Describe(db, rc));
  if (mode.empty() || mode[0] != "wal") {
    return fail(SQLITE_CANTOPEN, "write-ahead logging is not available for this file");
  }
  // In WAL mode NORMAL still survives a crash of the game; only a power cut can
  // lose the newest writes, and it never corrupts the file.
  rc = Run(db, "PRAGMA synchronous=NORMAL");
  if (rc != SQLITE_OK) return fail(rc, Describe(db, rc));
  rc = Run(db, kCreateTable);
  if (rc != SQLITE_OK) return fail(rc, Describe(db, rc));
  // A file from before the kill record gains the table here, folded into the file
  // by the checkpoint below like the values' table of a new file.
  rc = Run(db, kCreateKillsTable);
  if (rc != SQLITE_OK) return fail(rc, Describe(db, rc));
  rc = Run(db, kCreateBestShotsTable);
  if (rc != SQLITE_OK) return fail(rc, Describe(db, rc));
  rc = sqlite3_prepare_v3(db, kUpsert, -1, SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr);
  if (rc != SQLITE_OK) return fail(rc, Describe(db, rc));
  rc = sqlite3_prepare_v3(db, kInsertKill, -1, SQLITE_PREPARE_PERSISTENT, &insertKill_, nullptr);
  if (rc != SQLITE_OK) return fail(rc, Describe(db, rc));
  std::string detail;
  if (!LoadRows(db, detail) || !LoadKills(db, detail) || !LoadBestShots(db, detail))
    return fail(SQLITE_CORRUPT, detail);

  // Start with an empty log, so what a kill leaves behind is this session's alone.
  rc = sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
  if (rc != SQLITE_OK) return fail(rc, Describe(db, rc));
  generation_ = static_cast<std::uint32_t>(generation);
  stampDue_ = true;
  logPages_ = 0;
  SetCheckpointOnClose(db, true);
  open_ = true;
  return {};
}

bool SqliteStore::LoadRows(sqlite3* db, std::string& detail) {
  sqlite3_stmt* select = nullptr;
  int rc = sqlite3_prepare_v2(db, kSelectAll, -1, &select, nullptr);
  if (rc != SQLITE_OK) {
    detail = Describe(db, rc);
    return false;
  }
  while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
    const char* key = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
    std::string keyText(key ? key : "", static_cast<std::size_t>(sqlite3_column_bytes(select, 0)));
    if (sqlite3_column_type(select, 1) != SQLITE_INTEGER) {
      // Only a hand-edited file holds text or fractions. The key reads as never
      // written (a setting falls back to its default) and its row is left as it
      // is until the game writes that key a value of its own.
      const unsigned char* text = sqlite3_column_text(select, 1);
      Debug::Log(kTag, "\"" + keyText + "\" holds '" +
                           std::string(text ? reinterpret_cast<const char*>(text) : "").substr(0, 40) +
                           "', not a whole number; read as never set and kept as it is until changed");
      unreadable_.insert(std::move(keyText));
      continue;
    }
    std::int64_t raw = sqlite3_column_int64(select, 1);
    // Only a hand-edited file holds more than 32 bits; keep the nearest value we can.
    std::int64_t clamped =
        std::clamp<std::int64_t>(raw, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    if (clamped != raw) {
      Debug::Log(kTag, "\"" + keyText + "\" holds " + std::to_string(raw) + ", outside the 32-bit range; read as " +
                           std::to_string(clamped));
    }
    cache_[std::move(keyText)] = static_cast<int>(clamped);
  }
  sqlite3_finalize(select);
  if (rc != SQLITE_DONE) {
    detail = Describe(db, rc);
    cache_.clear();
    unreadable_.clear();
    return false;
  }
  return true;
}

bool SqliteStore::LoadKills(sqlite3* db, std::string& detail) {
  kills_.clear();
  // A read-only file from before the kill record has no table: no kills yet.
  std::vector<std::string> found;
  int rc = Run(db, "SELECT name FROM sqlite_schema WHERE type = 'table' AND name = 'kills'", &found);
  if (rc != SQLITE_OK) {
    detail = Describe(db, rc);
    return false;
  }
  if (found.empty()) return true;
  sqlite3_stmt* select = nullptr;
  rc = sqlite3_prepare_v2(db, kSelectKills, -1, &select, nullptr);
  if (rc != SQLITE_OK) {
    detail = Describe(db, rc);
    return false;
  }
  auto text = [select](int column) {
    const unsigned char* t = sqlite3_column_text(select, column);
    return std::string(t ? reinterpret_cast<const char*>(t) : "");
  };
  while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
    KillRow row;
    row.species = text(0);
    row.zone = text(1);
    row.distance = sqlite3_column_double(select, 2);
    row.rifle = sqlite3_column_int(select, 3);
    row.flightTime = sqlite3_column_double(select, 4);
    row.scene = text(5);
    row.track = text(6);
    row.level = sqlite3_column_int(select, 7);
    row.time = sqlite3_column_int64(select, 8);
    kills_.push_back(std::move(row));
  }
  sqlite3_finalize(select);
  if (rc != SQLITE_DONE) {
    detail = Describe(db, rc);
    kills_.clear();
    return false;
  }
  return true;
}

bool SqliteStore::LoadBestShots(sqlite3* db, std::string& detail) {
  shots_.clear();
  // A file from before the best shots (read-only, so not given the table) has none.
  std::vector<std::string> found;
  int rc = Run(db, "SELECT name FROM sqlite_schema WHERE type = 'table' AND name = 'best_shots'", &found);
  if (rc != SQLITE_OK) {
    detail = Describe(db, rc);
    return false;
  }
  if (found.empty()) return true;
  sqlite3_stmt* select = nullptr;
  rc = sqlite3_prepare_v2(db, "SELECT level, distance, replay FROM best_shots", -1, &select, nullptr);
  if (rc != SQLITE_OK) {
    detail = Describe(db, rc);
    return false;
  }
  while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
    const unsigned char* level = sqlite3_column_text(select, 0);
    const void* blob = sqlite3_column_blob(select, 2);
    const int size = sqlite3_column_bytes(select, 2);
    Shot shot{sqlite3_column_double(select, 1), blob ? std::string(static_cast<const char*>(blob), size) : ""};
    shots_[level ? reinterpret_cast<const char*>(level) : ""] = std::move(shot);
  }
  sqlite3_finalize(select);
  if (rc != SQLITE_DONE) {
    detail = Describe(db, rc);
    shots_.clear();
    return false;
  }
  return true;
}

bool SqliteStore::SetBestShot(const std::string& level, double distance, const std::string& replay) {
  shots_[level] = Shot{distance, replay};
  if (!db_) return true;
  if (together_ == 0 && WriteAll({}, {}, {level})) {
    pendingShots_.erase(level);
    return true;
  }
  pendingShots_.insert(level);
  return together_ > 0;
}

int SqliteStore::UpsertShot(const std::string& level) {
  const auto it = shots_.find(level);
  if (it == shots_.end()) return SQLITE_OK;
  sqlite3_stmt* upsert = nullptr;
  int rc =
      sqlite3_prepare_v2(db_,
                         "INSERT INTO best_shots(level, distance, replay) VALUES(?1, ?2, ?3)"
                         " ON CONFLICT(level) DO UPDATE SET distance = excluded.distance, replay = excluded.replay",
                         -1, &upsert, nullptr);
  if (rc == SQLITE_OK) {
    sqlite3_bind_text(upsert, 1, level.data(), static_cast<int>(level.size()), SQLITE_STATIC);
    sqlite3_bind_double(upsert, 2, it->second.distance);
    sqlite3_bind_blob(upsert, 3, it->second.replay.data(), static_cast<int>(it->second.replay.size()), SQLITE_STATIC);
    const int step = sqlite3_step(upsert);
    rc = step == SQLITE_DONE ? SQLITE_OK : step;
  }
  sqlite3_finalize(upsert);
  return rc;
}

bool SqliteStore::EndTogether() {
  if (together_ == 0 || --together_ > 0) return true;
  if (!db_) return true;
  const bool saved = FlushPending();
  if (saved && logPages_ > kAutoCheckpointPages) Checkpoint();
  return saved;
}

std::vector<BestShotInfo> SqliteStore::BestShots() const {
  std::vector<BestShotInfo> out;
  for (const auto& [level, shot] : shots_) out.push_back({level, shot.distance});
  std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.distance > b.distance; });
  return out;
}

std::optional<std::string> SqliteStore::BestShotReplay(const std::string& level) const {
  const auto it = shots_.find(level);
  if (it == shots_.end()) return std::nullopt;
  return it->second.replay;
}

FileOpenResult SqliteStore::OpenFileReadOnly(const std::filesystem::path& file) {
  CloseFile();
  // Without a log beside it the file is read as it stands, which makes no
  // sidecar files. A log is replayed through a plain read-only open if SQLite can
  // make its index; where it cannot (a read-only folder) the file alone is read.
  std::error_code ec;
  const bool hasLog = std::filesystem::exists(std::filesystem::symlink_status(file.string() + "-wal", ec));
  const std::string asItStands = FileUri(file, "immutable=1");
  const std::string withLog = FileUri(file, "mode=ro");
  std::vector<const std::string*> uris = {&asItStands};
  if (hasLog) uris.insert(uris.begin(), &withLog);
  std::string detail;
  for (const std::string* uri : uris) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(uri->c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOFOLLOW, nullptr);
    if (rc == SQLITE_OK) SetCheckpointOnClose(db, false);
    std::string finding;
    bool ok = rc == SQLITE_OK && QuickCheck(db, finding) == SQLITE_OK && LoadRows(db, detail) &&
              LoadKills(db, detail) && LoadBestShots(db, detail);
    if (!ok && detail.empty()) detail = finding.empty() ? Describe(db, rc) : "quick_check: " + finding;
    sqlite3_close(db);
    if (ok) {
      file_ = file;
      readOnly_ = true;
      open_ = true;
      return {};
    }
    cache_.clear();
    unreadable_.clear();
    kills_.clear();
    shots_.clear();
  }
  return {OpenError::Unavailable, detail};
}

int SqliteStore::OnLogGrew(void* self, sqlite3*, const char*, int pages) {
  static_cast<SqliteStore*>(self)->logPages_ = pages;
  return SQLITE_OK;
}

void SqliteStore::OpenMemory() {
  CloseFile();
  open_ = true;
}

bool SqliteStore::KeepsUnreadable(const std::string& key, int value) {
  if (unreadable_.empty() || !unreadable_.contains(key)) return false;
  // The key reads 0, so writing 0 changes nothing the game can see.
  if (value == 0) return true;
  unreadable_.erase(key);
  return false;
}

bool SqliteStore::Set(const std::string& key, int value) {
  if (KeepsUnreadable(key, value)) return true;
  auto [it, inserted] = cache_.try_emplace(key, value);
  if (!inserted) {
    // A pending key still has to reach the file even if the value is unchanged.
    if (it->second == value && (pending_.empty() || !pending_.contains(key))) return true;
    it->second = value;
  }
  if (!db_) return true;
  if (together_ > 0) {
    pending_.insert(key);
    return true;
  }
  if (Write(key, value)) {
    if (!pending_.empty()) pending_.erase(key);
    if (logPages_ > kAutoCheckpointPages) Checkpoint();
    return true;
  }
  pending_.insert(key);
  return false;
}

bool SqliteStore::SetBatch(const std::vector<std::pair<std::string, int>>& pairs) {
  std::vector<std::string> changed;
  changed.reserve(pairs.size());
  for (const auto& [key, value] : pairs) {
    if (KeepsUnreadable(key, value)) continue;
    auto [it, inserted] = cache_.try_emplace(key, value);
    if (!inserted) {
      if (it->second == value && (pending_.empty() || !pending_.contains(key))) continue;
      it->second = value;
    }
    changed.push_back(key);
  }
  if (!db_ || changed.empty()) return true;
  if (together_ > 0) {
    pending_.insert(changed.begin(), changed.end());
    return true;
  }
  if (WriteAll(changed)) {
    for (const std::string& key : changed) pending_.erase(key);
    if (logPages_ > kAutoCheckpointPages) Checkpoint();
    return true;
  }
  pending_.insert(changed.begin(), changed.end());
  return false;
}

bool SqliteStore::AppendKill(const KillRow& row, const std::vector<std::pair<std::string, int>>& pairs) {
  std::vector<std::string> changed;
  for (const auto& [key, value] : pairs) {
    if (KeepsUnreadable(key, value)) continue;
    auto [it, inserted] = cache_.try_emplace(key, value);
    if (!inserted) {
      if (it->second == value && (pending_.empty() || !pending_.contains(key))) continue;
      it->second = value;
    }
    changed.push_back(key);
  }
  kills_.push_back(row);
  if (!db_) return true;
  if (together_ > 0) {
    pending_.insert(changed.begin(), changed.end());
    pendingKills_.push_back(row);
    return true;
  }
  // Rows still pending go first, so the record keeps the order the kills came in.
  std::vector<KillRow> rows = pendingKills_;
  rows.push_back(row);
  std::vector<std::string> keys = changed;
  for (const std::string& key : pending_)
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
  if (WriteAll(keys, rows)) {
    pending_.clear();
    pendingKills_.clear();
    if (logPages_ > kAutoCheckpointPages) Checkpoint();
    return true;
  }
  pending_.insert(changed.begin(), changed.end());
  pendingKills_.push_back(row);
  return false;
}

int SqliteStore::InsertKill(const KillRow& row) {
  sqlite3_bind_text(insertKill_, 1, row.species.data(), static_cast<int>(row.species.size()), SQLITE_STATIC);
  sqlite3_bind_text(insertKill_, 2, row.zone.data(), static_cast<int>(row.zone.size()), SQLITE_STATIC);
  sqlite3_bind_double(insertKill_, 3, row.distance);
  sqlite3_bind_int(insertKill_, 4, row.rifle);
  sqlite3_bind_double(insertKill_, 5, row.flightTime);
  sqlite3_bind_text(insertKill_, 6, row.scene.data(), static_cast<int>(row.scene.size()), SQLITE_STATIC);
  sqlite3_bind_text(insertKill_, 7, row.track.data(), static_cast<int>(row.track.size()), SQLITE_STATIC);
  sqlite3_bind_int(insertKill_, 8, row.level);
  sqlite3_bind_int64(insertKill_, 9, row.time);
  int step = sqlite3_step(insertKill_);
  sqlite3_reset(insertKill_);
  sqlite3_clear_bindings(insertKill_);
  return step;
}

// One autocommit statement: its own transaction, durable once step returns DONE.
bool SqliteStore::Write(const std::string& key, int value) {
  if (stampDue_) return WriteAll({key});
  // SQLITE_STATIC is safe: the binding is cleared before KEY can go away.
  sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  sqlite3_bind_int(upsert_, 2, value);
  int rc = sqlite3_step(upsert_);
  sqlite3_reset(upsert_);
  sqlite3_clear_bindings(upsert_);
  NoteWrite(rc, key);
  return rc == SQLITE_DONE;
}

bool SqliteStore::WriteAll(const std::vector<std::string>& keys, const std::vector<KillRow>& kills,
                           const std::vector<std::string>& shots) {
  if (keys.empty() && kills.empty() && shots.empty()) return true;
  if (keys.size() == 1 && kills.empty() && shots.empty() && !stampDue_) return Write(keys[0], cache_[keys[0]]);
  // IMMEDIATE takes the write lock up front, so a busy file fails before any row.
  int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  const std::uint32_t next = generation_ + 1;
  if (rc == SQLITE_OK && stampDue_) {
    // The first change of a fresh log carries the file's first page, stamped.
    const std::string stamp = "PRAGMA user_version=" + std::to_string(static_cast<std::int32_t>(next));
    rc = sqlite3_exec(db_, stamp.c_str(), nullptr, nullptr, nullptr);
  }
  for (std::size_t i = 0; rc == SQLITE_OK && i < keys.size(); ++i) {
    const std::string& key = keys[i];
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(upsert_, 2, cache_[key]);
    int step = sqlite3_step(upsert_);
    sqlite3_reset(upsert_);
    sqlite3_clear_bindings(upsert_);
    rc = step == SQLITE_DONE ? SQLITE_OK : step;
  }
  for (std::size_t i = 0; rc == SQLITE_OK && i < kills.size(); ++i) {
    const int step = InsertKill(kills[i]);
    rc = step == SQLITE_DONE ? SQLITE_OK : (step == SQLITE_OK ? SQLITE_ERROR : step);
  }
  for (std::size_t i = 0; rc == SQLITE_OK && i < shots.size(); ++i) rc = UpsertShot(shots[i]);
  if (rc == SQLITE_OK) rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK && !sqlite3_get_autocommit(db_)) {
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  }
  if (rc == SQLITE_OK && stampDue_) {
    generation_ = next;
    stampDue_ = false;
  }
  NoteWrite(rc == SQLITE_OK ? SQLITE_DONE : rc, !keys.empty()    ? keys[0]
                                                : !kills.empty() ? std::string("a kill")
                                                                 : "best shot " + shots[0]);
  return rc == SQLITE_OK;
}

void SqliteStore::NoteWrite(int rc, const std::string& key) {
  if (rc == SQLITE_DONE) {
    if (failing_) {
      Debug::Log(kTag, "saving to " + file_.string() + " works again after " + std::to_string(failedWrites_) +
                           " failed write(s)");
      failing_ = false;
      failedWrites_ = 0;
      writeFailure_.clear();
    }
    return;
  }
  ++failedWrites_;
  if (!failing_) {
    failing_ = true;
    writeFailure_ = (rc & 0xff) == SQLITE_FULL ? "the disk is full" : sqlite3_errstr(rc);
    Debug::LogError(kTag, "could not save \"" + key + "\" to " + file_.string() + ": " + Describe(db_, rc) +
                              ". The value is kept for this session and saving is retried at "
                              "the next checkpoint; further failures are counted, not logged.");
  }
}

bool SqliteStore::FlushPending() {
  if (!db_) return true;
  if (pending_.empty() && pendingKills_.empty() && pendingShots_.empty()) return true;
  // One transaction, so a set that failed together (or was gathered to go
  // together) is saved together.
  std::vector<std::string> keys(pending_.begin(), pending_.end());
  std::sort(keys.begin(), keys.end());
  const std::vector<std::string> shots(pendingShots_.begin(), pendingShots_.end());
  if (!WriteAll(keys, pendingKills_, shots)) return false;
  pending_.clear();
  pendingKills_.clear();
  pendingShots_.clear();
  return true;
}

std::vector<std::pair<std::string, int>> SqliteStore::All() const {
  std::vector<std::pair<std::string, int>> rows(cache_.begin(), cache_.end());
  std::sort(rows.begin(), rows.end());
  return rows;
}

void SqliteStore::Checkpoint() {
  if (!db_ || together_ > 0) return;
  FlushPending();
  // TRUNCATE leaves an empty log behind, so nothing of this session is left to
  // replay; only one game runs per data folder, so nobody else holds it open.
  int logFrames = -1;
  int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, &logFrames, nullptr);
  if (rc == SQLITE_OK && logFrames == 0) {
    stampDue_ = true;
    logPages_ = 0;
  }
  if (rc != SQLITE_OK) {
    Debug::Log(kTag, "checkpoint of " + file_.string() + " did not run: " + Describe(db_, rc));
  }
}

void SqliteStore::Close() {
  CloseFile();
  lock_.Release();
}

void SqliteStore::CloseFile() {
  // Whatever was being gathered is saved with the rest.
  together_ = 0;
  if (db_) {
    Checkpoint();
    if (PendingCount() > 0) {
      Debug::LogError(kTag, std::to_string(PendingCount()) + " value(s) or kill(s) could not be saved to " +
                                file_.string() + " and are lost with this session");
    }
  }
  Release();
  cache_.clear();
  unreadable_.clear();
  pending_.clear();
  kills_.clear();
  pendingKills_.clear();
  shots_.clear();
  pendingShots_.clear();
  open_ = false;
  failing_ = false;
  failedWrites_ = 0;
  writeFailure_.clear();
  readOnly_ = false;
  stampDue_ = false;
  logPages_ = 0;
}

void SqliteStore::Release() {
  if (upsert_) sqlite3_finalize(upsert_);
  upsert_ = nullptr;
  if (insertKill_) sqlite3_finalize(insertKill_);
  insertKill_ = nullptr;
  // Every statement is finalized, so close cannot be refused; the last
  // connection to go also folds the log back and removes it.
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
  cache_.clear();
  kills_.clear();
  shots_.clear();
}

bool QuickCheckFile(const std::filesystem::path& file) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec) || HeaderIsForeign(file)) return false;
  sqlite3* db = nullptr;
  // Read-write without create: a pending WAL has to be recovered before it can be
  // checked. Checking leaves the file and its log as they were.
  int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
  if (rc == SQLITE_OK) SetCheckpointOnClose(db, false);
  std::string finding;
  bool ok = rc == SQLITE_OK && QuickCheck(db, finding) == SQLITE_OK;
  sqlite3_close(db);
  return ok;
}

WriteLock::WriteLock(const std::filesystem::path& file) {
  if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) return;
  held_ = Run(db_, "BEGIN IMMEDIATE") == SQLITE_OK;
}

WriteLock::~WriteLock() {
  if (held_) Run(db_, "ROLLBACK");
  sqlite3_close(db_);
}

}  // namespace platform::store_detail
