#pragma once
// Private to the store: looking at a progress file and its write-ahead log before
// SQLite is let near them. Everything here only reads, never follows a symbolic
// link, and never creates a file, so a file we refuse is left exactly as found.
#include <cstdint>
#include <filesystem>
#include <string>

namespace platform::store_detail {

// Written into every progress file we create ("RDLN"); a file with another id
// belongs to some other program.
constexpr std::uint32_t kApplicationId = 0x52444c4e;

// The hunter's record, beside the values' table. The schema check in
// InspectStoreFile knows this shape: change both together.
constexpr const char* kCreateKillsTable =
    "CREATE TABLE IF NOT EXISTS kills ("
    " id INTEGER PRIMARY KEY,"
    " species TEXT NOT NULL,"
    " zone TEXT NOT NULL,"
    " distance REAL NOT NULL,"
    " rifle INTEGER NOT NULL,"
    " flight REAL NOT NULL,"
    " scene TEXT NOT NULL,"
    " track TEXT NOT NULL,"
    " level INTEGER NOT NULL,"
    " time INTEGER NOT NULL"
    ")";

// Each level's longest kill shot as a replay the game encodes, beside the kills.
// The schema check in InspectStoreFile knows this shape too.
constexpr const char* kCreateBestShotsTable =
    "CREATE TABLE IF NOT EXISTS best_shots ("
    " level TEXT PRIMARY KEY NOT NULL,"
    " distance REAL NOT NULL,"
    " replay BLOB NOT NULL"
    ") WITHOUT ROWID";

enum class FileVerdict {
  Missing,  // nothing there: a new file is started
  Empty,    // zero bytes: nothing to lose, started afresh in place
  Ours,     // carries our id and our table
  Legacy,   // no id yet, but only our table (or none): written by an older build
  NotOurs,  // another program's database, a link, a folder, a table not shaped like ours
  Damaged,  // not a database at all, or cut short
};

struct FileInspection {
  FileVerdict verdict = FileVerdict::Missing;
  std::string detail;          // why, for the log and the player
  std::uint32_t pageSize = 0;  // from the header, when there is one
  std::uint32_t applicationId = 0;
  std::uint32_t generation = 0;  // the header's user version: which log may follow it
};

FileInspection InspectStoreFile(const std::filesystem::path& file);

enum class LogVerdict {
  None,     // no log, or one that holds no committed change
  Belongs,  // written on top of this very file: replaying it is right
  Refused,  // from another file, another program, or not a log at all
};

struct LogInspection {
  LogVerdict verdict = LogVerdict::None;
  std::string detail;
};

// A log carries copies of the file's first page. Every log we write starts with
// one stamped with the file's generation plus one (see SqliteStore), so a log
// whose first page shows another id or generation was not written on top of FILE.
LogInspection InspectLog(const std::filesystem::path& log, const FileInspection& file);

// Why the rollback journal JOURNAL cannot be one SQLite wrote (not a file, or
// without a journal's header), for the player; empty when there is none or it is
// one. An empty journal holds nothing and is left to SQLite.
std::string RefusedJournal(const std::filesystem::path& journal);

// FILE with its path made safe for an SQLite "file:" URI.
std::string FileUri(const std::filesystem::path& file, const char* query);

}  // namespace platform::store_detail
