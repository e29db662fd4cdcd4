#pragma once
// Saved progress: a flat table of named integers (unlocks, best scores, settings),
// kept in one SQLite file in the player's data folder. This is the only store
// header the game includes; everything about SQLite stays behind it.
//
// Use from the main thread only. Reads come from a cache and cost about as much
// as a hash lookup; a write that changes a value goes to disk at once as its own
// transaction, so a crash loses nothing that SetInt already returned from.
// Nothing here throws: faults are logged under the "store" tag and the session goes on.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// How the store came up, for the message the player sees.
enum class StoreState {
  File,              // progress is kept in StoreOpenReport::file
  InMemoryFallback,  // the file could not be used; progress lasts only this session
  InMemory,          // asked for (tests, headless runs): nothing is kept
  ReadOnly,          // read from StoreOpenReport::file, which cannot be written: nothing new is kept
  InUse,             // another running copy of the game has this data folder; nothing was read
};

struct StoreOpenReport {
  StoreState state = StoreState::InMemory;
  // One or two plain sentences for the player: where progress is kept, or why it is not,
  // and where a damaged file was moved.
  std::string message;
  // The progress file that was (or would have been) used.
  std::filesystem::path file;
  // Where a damaged progress file was moved to; empty when nothing was moved.
  std::filesystem::path movedAside;
  // Where a leftover log that did not belong to the file was moved; empty when none was.
  std::filesystem::path logMovedAside;
  // Where a leftover rollback journal that was not one was moved; empty when none was.
  std::filesystem::path journalMovedAside;
  // Saved values that could not be read (not whole numbers): played as never set.
  std::size_t unreadableValues = 0;
  // True when the player should be told (on screen as well as in the log).
  bool worthTelling() const {
    return state == StoreState::InMemoryFallback || state == StoreState::ReadOnly || state == StoreState::InUse ||
           !movedAside.empty() || !logMovedAside.empty() || !journalMovedAside.empty() || unreadableValues > 0;
  }
};

// One kill as the hunter's record keeps it, in a table of its own beside the values.
struct KillRow {
  std::string species;    // "Stag", "Wolf" ...
  std::string zone;       // "head" or "body"
  double distance = 0;    // metres from the rifle to where the bullet struck
  int rifle = 0;          // the rifle's number, 1..7
  double flightTime = 0;  // seconds of game time from the muzzle to the strike
  std::string scene;      // the level's scene name
  std::string track;      // the track ("Stag" ...) or "Campaign"; empty where neither
  int level = 0;          // the track or campaign level number; 0 where none
  std::int64_t time = 0;  // seconds since 1970 (UTC) when the kill was counted
  friend bool operator==(const KillRow&, const KillRow&) = default;
};

// A level's best shot as the store lists it (the replay itself is read on demand).
struct BestShotInfo {
  std::string level;  // "Stag 3", "Campaign 12" ...
  double distance = 0;
  friend bool operator==(const BestShotInfo&, const BestShotInfo&) = default;
};

class Prefs {
 public:
  // A key never written reads 0. If no store is open yet, an in-memory one is
  // opened silently so early callers never crash.
  static int GetInt(const std::string& key);
  // Each changing write is its own transaction. Writing the value already stored
  // is skipped without touching SQLite. A write that fails (file busy past the
  // timeout, disk full) is logged, stays in the cache for this session, and is
  // retried at the next Checkpoint() and at Close().
  static void SetInt(const std::string& key, int value);
  // A purchase or an unlock: every pair is saved or none is, in one transaction,
  // and the log is folded back into the main file straight after. Returns false
  // when the set could not be saved now; it is then kept for this session and
  // retried as one set, like a failed SetInt.
  static bool SetInts(const std::vector<std::pair<std::string, int>>& pairs);
  // A kill for the record, with the values that change with it (PAIRS may be
  // empty): row and pairs reach the file in one transaction or not at all. A
  // failed write keeps both for this session and retries them as one set, like
  // SetInts; a row is written once, never twice.
  static bool AppendKill(const KillRow& row, const std::vector<std::pair<std::string, int>>& pairs = {});
  // Every kill on record, oldest first.
  static const std::vector<KillRow>& Kills();
  // A level's best shot, replacing the one it had: its own transaction. A failed
  // write keeps it for this session and retries it with the next write.
  static bool SetBestShot(const std::string& level, double distance, const std::string& replay);
  // Every level's best shot, the longest first.
  static std::vector<BestShotInfo> BestShots();
  static std::optional<std::string> BestShotReplay(const std::string& level);
  static bool HasKey(const std::string& key);
  // Everything one event changes, saved as one: from BeginTogether to the
  // matching EndTogether (they nest) writes only reach the cache, and the last
  // EndTogether saves every value, kill row and best shot of them in one
  // transaction, so a crash keeps all of them or none. SaveTogether below does
  // the pairing. EndTogether returns false when the set could not be saved now
  // (it is kept and retried as one set, like a failed SetInts).
  static void BeginTogether();
  static bool EndTogether();
  // Every stored pair, sorted by key, for dumps and debug screens.
  static std::vector<std::pair<std::string, int>> All();

  // Opens DIR/progress.db, creating DIR as needed; closes any store already open.
  // A damaged file is moved aside and a fresh one started; a folder that cannot
  // be used leaves the store running in memory. Either way the store is usable
  // afterwards and the report says what happened.
  static StoreOpenReport Open(const std::filesystem::path& dir);
  // An empty store that keeps nothing; closes any store already open.
  static void OpenInMemory();
  // Retries failed writes, checkpoints and closes. Afterwards reads see an empty
  // store again (a silent in-memory one, as before Open).
  static void Close();
  // Folds the write-ahead log back into the main file and empties it. The engine
  // calls it where a pause is expected: scene loads and exit (SetInts does too);
  // between those SQLite folds the log back by itself once it passes ~256 KB.
  static void Checkpoint();
  // True from Open/OpenInMemory (or the silent in-memory open) until Close.
  static bool IsOpen();

  // A store problem the player should see on screen: the file moved aside, this
  // session's progress not kept, a disk refusing writes. Empty when there is none,
  // and after DismissNotice until a new problem arises.
  static std::string Notice();
  static void DismissNotice();
};

// Gathers the writes made while it lives into one transaction (a mission's
// result: cash, progress, statistics, the record).
class SaveTogether {
 public:
  SaveTogether() { Prefs::BeginTogether(); }
  ~SaveTogether() { Prefs::EndTogether(); }
  SaveTogether(const SaveTogether&) = delete;
  SaveTogether& operator=(const SaveTogether&) = delete;
};

// Where progress lives unless the command line says otherwise:
// $XDG_DATA_HOME/ridgeline, else ~/.local/share/ridgeline (from $HOME, when that
// folder exists), else ./ridgeline-data.
std::filesystem::path DefaultDataDir();

}  // namespace platform
