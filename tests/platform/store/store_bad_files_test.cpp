// Whatever a player (or a broken disk) leaves where the progress file should be:
// what the game says on screen, which values it plays with, and what is kept.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/store/prefs.h"
#include "platform/store/sqlite_store.h"
#include "store_test_util.h"

namespace {

using platform::Prefs;
using platform::StoreState;
using platform::store_detail::OpenError;
using platform::store_detail::OpenStoreIn;
using platform::store_detail::SqliteStore;
using namespace store_test;

// Builds damaged, foreign, read-only or mismatched save folders, plays a short session on each and
// compares what it reported and saved with a table. A builder fills the folder, PlaySession runs
// Prefs in a forked child that sends its findings back over a pipe, and KeptCash then opens the
// folder in the test process to see what the next start finds. The fork keeps the process-wide
// Prefs state and any change of user out of the parent. Two more tests cover a second store on a
// folder in use and a write that fails while the file is locked.
constexpr const char* kCash = "Earnings";

fs::path FileIn(const fs::path& dir) { return dir / "progress.db"; }
// Appends to the whole name instead of replacing the extension: progress.db with "-wal" gives
// progress.db-wal, the name SQLite uses for its log.
fs::path Sidecar(const fs::path& file, const char* suffix) {
  fs::path p = file;
  p += suffix;
  return p;
}

// A progress file of this game, closed cleanly, holding CASH.
void GoodFile(const fs::path& dir, int cash) {
  fs::create_directories(dir);
  SqliteStore store;
  // A fatal assertion leaves only this helper, so a builder that called it still goes on to its
  // next step.
  ASSERT_EQ(store.OpenFile(FileIn(dir)).error, OpenError::None);
  store.Set(kCash, cash);
  // Three hundred keys of over 40 characters take well over 8192 bytes, so the truncated row
  // really cuts data off.
  for (int i = 0; i < 300; ++i) store.Set("filler." + std::to_string(i) + std::string(40, 'f'), i);
}

// A game on DIR that saved CASH and was killed: its log is left beside the file.
// With CHECKPOINTED it folded one earlier write back first, as a scene load would.
void KilledGame(const fs::path& dir, int cash, bool checkpointed) {
  pid_t child = fork();
  if (child == 0) {
    SqliteStore store;
    // Failures travel as exit codes, because a gtest failure recorded in the child would vanish
    // with its memory.
    if (OpenStoreIn(dir, store).state != StoreState::File) _exit(2);
    // The checkpoint puts a row into the main file that an earlier copy lacks. The backup row
    // below needs this to get a log that does not fit its file.
    if (checkpointed) {
      store.Set("played", 1);
      store.Checkpoint();
    }
    store.Set(kCash, cash);
    _exit(0);  // no close, no checkpoint: as if killed
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  // Without a log left behind, the rows built on this helper would prove nothing.
  ASSERT_GT(fs::file_size(Sidecar(FileIn(dir), "-wal")), 0u);
}

// Another program's SQLite file, written without a log.
void ForeignDatabase(const fs::path& file, const char* sql) {
  // sqlite3_open creates a missing file and opens an existing one, so this helper also edits files
  // that GoodFile has just closed.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// How the session's process may reach the folder. All but Normal play as another
// user when the tests run as root; ForeignLock needs root to make that user's lock.
enum class Access { Normal, ReadOnlyFile, ReadOnlyFolder, NoAccessFile, NoAccessFolder, ForeignLock };

// What the session of one row saw, sent back from the process that played it.
struct Seen {
  // No row expects this state or a cash of -1, so a session that sent nothing back fails the
  // checks.
  StoreState state = StoreState::InMemory;
  int cash = -1;
  int typeWarnings = 0;
  std::string notice;
  std::string movedAside;
  std::string logMovedAside;
};

// Plays one session on DIR in a child process: read the cash, earn 100, close.
// As root the child gives up root for the read-only rows, since root may write anywhere.
Seen PlaySession(const fs::path& dir, Access access) {
  int fds[2];
  EXPECT_EQ(pipe(fds), 0);
  pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    // The group goes first, since a process that has given up root may no longer change it.
    if (access != Access::Normal && geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(5);
    LogCapture log;
    auto report = Prefs::Open(dir);
    const int cash = Prefs::GetInt(kCash);
    Prefs::SetInt(kCash, cash + 100);
    const std::string notice = Prefs::Notice();
    Prefs::Close();
    // The order must match the indexes 0 to 5 that the parent reads. Each field ends with the
    // separator, so an empty one still holds its place.
    const std::string fields[] = {std::to_string(static_cast<int>(report.state)),
                                  std::to_string(cash),
                                  std::to_string(log.Count({"not a whole number"})),
                                  report.movedAside.string(),
                                  report.logMovedAside.string(),
                                  notice};
    std::string out;
    for (const std::string& field : fields) out += field + '\x1f';
    if (write(fds[1], out.data(), out.size()) != static_cast<ssize_t>(out.size())) _exit(4);
    // Without this the child would return to the caller's loop and play the remaining rows as
    // well.
    _exit(0);
  }
  // The parent must drop its copy of the write end, or the read loop would never see the end of
  // the data.
  close(fds[1]);
  std::string text;
  char buffer[4096];
  ssize_t n;
  while ((n = read(fds[0], buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<std::size_t>(n));
  close(fds[0]);
  int status = 0;
  // Waited for only once the pipe is drained: a child stuck writing to a full pipe would never
  // exit.
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "session process failed";
  std::vector<std::string> fields;
  // Takes the text before each separator: "1", separator, "700", separator gives "1" and "700". An
  // unterminated tail is dropped, which leaves too few fields.
  for (std::size_t at = 0, end; (end = text.find('\x1f', at)) != std::string::npos; at = end + 1) {
    fields.push_back(text.substr(at, end - at));
  }
  Seen seen;
  // Must equal the number of fields the child joins. On a mismatch the defaults go back and stoi
  // is not reached.
  if (fields.size() != 6) return seen;
  seen.state = static_cast<StoreState>(std::stoi(fields[0]));
  seen.cash = std::stoi(fields[1]);
  seen.typeWarnings = std::stoi(fields[2]);
  seen.movedAside = fields[3];
  seen.logMovedAside = fields[4];
  seen.notice = fields[5];
  return seen;
}

// Expects a writable store even after the read-only rows, so the caller must restore the
// permissions first.
int KeptCash(const fs::path& dir) {
  SqliteStore store;
  auto report = OpenStoreIn(dir, store);
  EXPECT_EQ(report.state, StoreState::File) << report.message;
  return store.Get(kCash);
}

TEST(StoreBadFiles, EachCaseSaysWhatHappenedPlaysWhatCanBeReadAndKeepsWhatItCan) {
  enum class Aside { Nothing, File, Log };
  struct Row {
    const char* name;
    // Builds the case in DIR and returns the path whose bytes must survive untouched
    // (moved aside or left in place), or an empty path.
    fs::path (*make)(const fs::path& dir);
    Access access;
    StoreState state;
    const char* notice;  // what the player reads on screen; "" for nothing to read
    int seen;            // the cash the session plays with
    int kept;            // the cash the next start finds
    Aside aside;
  };
  const Row rows[] = {
      {"zero bytes",
       [](const fs::path& dir) {
         WriteBytes(FileIn(dir), "");
         return fs::path();
       },
       Access::Normal, StoreState::File, "", 0, 100, Aside::Nothing},
      {"truncated",
       [](const fs::path& dir) {
         GoodFile(dir, 700);
         std::string bytes = ReadBytes(FileIn(dir));
         WriteBytes(FileIn(dir), bytes.substr(0, 2 * 4096));
         return FileIn(dir);
       },
       Access::Normal, StoreState::File, "was damaged", 0, 100, Aside::File},
      {"garbage",
       [](const fs::path& dir) {
         WriteBytes(FileIn(dir), Garbage(9000, 3));
         return FileIn(dir);
       },
       Access::Normal, StoreState::File, "was damaged", 0, 100, Aside::File},
      {"another program's database",
       [](const fs::path& dir) {
         ForeignDatabase(FileIn(dir),
                         "CREATE TABLE accounts(id INTEGER PRIMARY KEY, owner TEXT);"
                         "INSERT INTO accounts(owner) VALUES('pat')");
         return FileIn(dir);
       },
       Access::Normal, StoreState::File, "was not a progress file of this game", 0, 100, Aside::File},
      {"another program's database with a table like ours",
       [](const fs::path& dir) {
         ForeignDatabase(FileIn(dir),
                         "PRAGMA application_id=1234;"
                         "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL)"
                         " WITHOUT ROWID; INSERT INTO prefs VALUES('Earnings', 9)");
         return FileIn(dir);
       },
       Access::Normal, StoreState::File, "was not a progress file of this game", 0, 100, Aside::File},
      {"wrong schema",
       [](const fs::path& dir) {
         ForeignDatabase(FileIn(dir),
                         "CREATE TABLE prefs(name TEXT, value TEXT, changed REAL);"
                         "INSERT INTO prefs VALUES('Earnings', '700', 1.5)");
         return FileIn(dir);
       },
       Access::Normal, StoreState::File, "shaped unlike ours", 0, 100, Aside::File},
      {"a file from before the kill record",
       [](const fs::path& dir) {
         ForeignDatabase(FileIn(dir),
                         "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL)"
                         " WITHOUT ROWID; INSERT INTO prefs VALUES('Earnings', 700)");
         return fs::path();
       },
       Access::Normal, StoreState::File, "", 700, 800, Aside::Nothing},
      {"a kill table shaped unlike ours",
       [](const fs::path& dir) {
         GoodFile(dir, 700);
         ForeignDatabase(FileIn(dir), "DROP TABLE kills; CREATE TABLE kills(id INTEGER PRIMARY KEY, note TEXT)");
         return FileIn(dir);
       },
       Access::Normal, StoreState::File, "was not a progress file of this game", 0, 100, Aside::File},
      {"a file from before the best shots",
       [](const fs::path& dir) {
         GoodFile(dir, 700);
         ForeignDatabase(FileIn(dir), "DROP TABLE best_shots");
         return fs::path();
       },
       Access::Normal, StoreState::File, "", 700, 800, Aside::Nothing},
      {"a best-shot table shaped unlike ours",
       [](const fs::path& dir) {
         GoodFile(dir, 700);
         ForeignDatabase(FileIn(dir), "DROP TABLE best_shots; CREATE TABLE best_shots(level TEXT, replay TEXT)");
         return FileIn(dir);
       },
       Access::Normal, StoreState::File, "was not a progress file of this game", 0, 100, Aside::File},
      {"wrong types",
       [](const fs::path& dir) {
         GoodFile(dir, 700);
         ForeignDatabase(FileIn(dir),
                         "UPDATE prefs SET value = 'lots' WHERE key = 'Earnings';"
                         "INSERT INTO prefs VALUES('gun2', 2.5), ('gun3', x'00ff')");
         return fs::path();
       },
       Access::Normal, StoreState::File, "3 saved values could not be read", 0, 100, Aside::Nothing},
      {"read-only file",
       [](const fs::path& dir) {
         GoodFile(dir, 700);
         return FileIn(dir);
       },
       Access::ReadOnlyFile, StoreState::ReadOnly, "this session's progress will not be kept", 700, 700,
       Aside::Nothing},
      {"read-only folder",
       [](const fs::path& dir) {
         GoodFile(dir, 700);
         return FileIn(dir);
       },
       Access::ReadOnlyFolder, StoreState::ReadOnly, "this session's progress will not be kept", 700, 700,
       Aside::Nothing},
      {"a file nobody may read",
       [](const fs::path& dir) {
         GoodFile(dir, 700);
         return FileIn(dir);
       },
       Access::NoAccessFile, StoreState::InMemoryFallback, "cannot read its saved progress in", 0, 700, Aside::Nothing},
      {"a folder nobody may enter",
       [](const fs::path& dir) {
         GoodFile(dir, 700);
         return FileIn(dir);
       },
       Access::NoAccessFolder, StoreState::InMemoryFallback, "permission denied", 0, 700, Aside::Nothing},
      {"another user's lock file",
       [](const fs::path& dir) {
         GoodFile(dir, 700);
         WriteBytes(dir / "progress.lock", "");
         return FileIn(dir);
       },
       Access::ForeignLock, StoreState::InUse, "may be running", 0, 700, Aside::Nothing},
      {"a folder in its place",
       [](const fs::path& dir) {
         fs::create_directories(FileIn(dir));
         WriteBytes(FileIn(dir) / "notes.txt", "mine");
         return fs::path();
       },
       Access::Normal, StoreState::File, "is a folder", 0, 100, Aside::File},
      {"a symbolic link to a progress file elsewhere",
       [](const fs::path& dir) {
         GoodFile(dir / "elsewhere", 700);
         fs::create_symlink(FileIn(dir / "elsewhere"), FileIn(dir));
         return FileIn(dir / "elsewhere");
       },
       Access::Normal, StoreState::File, "symbolic link", 0, 100, Aside::File},
      {"a log left by a killed game on this file",
       [](const fs::path& dir) {
         GoodFile(dir, 700);
         KilledGame(dir, 5, true);
         return fs::path();
       },
       Access::Normal, StoreState::File, "", 5, 105, Aside::Nothing},
      {"a killed game's log under a backup copied over its file",
       [](const fs::path& dir) {
         GoodFile(dir, 700);
         const std::string backup = ReadBytes(FileIn(dir));
         KilledGame(dir, 5, true);
         WriteBytes(FileIn(dir), backup);
         return Sidecar(FileIn(dir), "-wal");
       },
       Access::Normal, StoreState::File, "leftover save log", 700, 800, Aside::Log},
      {"a log from another player's progress file",
       [](const fs::path& dir) {
         KilledGame(dir / "other", 5, false);
         GoodFile(dir, 700);
         fs::copy_file(Sidecar(FileIn(dir / "other"), "-wal"), Sidecar(FileIn(dir), "-wal"));
         return Sidecar(FileIn(dir), "-wal");
       },
       Access::Normal, StoreState::File, "leftover save log", 700, 800, Aside::Log},
      {"a log from another program's database",
       [](const fs::path& dir) {
         GoodFile(dir, 700);
         WriteBytes(Sidecar(FileIn(dir), "-wal"), Garbage(5000, 8));
         return Sidecar(FileIn(dir), "-wal");
       },
       Access::Normal, StoreState::File, "leftover save log", 700, 800, Aside::Log},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TempDir tmp;
    const fs::path dir = tmp.path() / "save";
    fs::create_directories(dir);
    const fs::path watched = row.make(dir);
    const std::string before = watched.empty() ? "" : ReadBytes(watched);
    const bool watchedHadLog = !watched.empty() && fs::exists(Sidecar(watched, "-wal"));

    const bool root = geteuid() == 0;
    if (row.access == Access::ReadOnlyFile) {
      fs::permissions(FileIn(dir), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
      if (root) fs::permissions(dir, fs::perms::all);
    } else if (row.access == Access::ReadOnlyFolder) {
      if (!root) fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
      else fs::permissions(FileIn(dir), fs::perms::all);
    } else if (row.access == Access::NoAccessFile) {
      fs::permissions(FileIn(dir), fs::perms::none);
    } else if (row.access == Access::NoAccessFolder) {
      fs::permissions(dir, fs::perms::none);
    } else if (row.access == Access::ForeignLock) {
      if (!root) continue;
      // The folder and the progress are the player's to use; the lock is not.
      fs::permissions(dir, fs::perms::all);
      fs::permissions(FileIn(dir), fs::perms::all);
      fs::permissions(dir / "progress.lock", fs::perms::owner_read | fs::perms::owner_write);
    }
    const Seen seen = PlaySession(dir, row.access);
    fs::permissions(dir, fs::perms::owner_all);
    if (fs::exists(FileIn(dir))) fs::permissions(FileIn(dir), fs::perms::owner_read | fs::perms::owner_write);

    EXPECT_EQ(seen.state, row.state);
    EXPECT_EQ(seen.cash, row.seen);
    if (*row.notice == '\0') {
      EXPECT_EQ(seen.notice, "");
    } else {
      EXPECT_NE(seen.notice.find(row.notice), std::string::npos) << seen.notice;
    }
    EXPECT_EQ(!seen.movedAside.empty(), row.aside == Aside::File) << seen.movedAside;
    EXPECT_EQ(!seen.logMovedAside.empty(), row.aside == Aside::Log) << seen.logMovedAside;
    if (!seen.movedAside.empty()) {
      EXPECT_NE(seen.notice.find(seen.movedAside), std::string::npos);
    }
    // Each value of the wrong type is named in the log.
    EXPECT_EQ(seen.typeWarnings, std::string(row.name) == "wrong types" ? 3 : 0);

    // What was set aside or left alone is byte for byte what was there, with no
    // log or index SQLite would have made beside it.
    if (!watched.empty()) {
      const fs::path now = row.aside == Aside::Log                              ? fs::path(seen.logMovedAside)
                           : row.aside == Aside::File && watched == FileIn(dir) ? fs::path(seen.movedAside)
                                                                                : watched;
      EXPECT_TRUE(SameBytes(ReadBytes(now), before)) << now;
      if (row.aside != Aside::Log && !watchedHadLog) {
        EXPECT_FALSE(fs::exists(Sidecar(now, "-wal"))) << now;
        EXPECT_FALSE(fs::exists(Sidecar(now, "-shm"))) << now;
      }
    }
    EXPECT_EQ(KeptCash(dir), row.kept);
  }
}

TEST(StoreBadFiles, SecondGameOnTheSameFolderIsTurnedAwayAndTheFirstKeepsSaving) {
  TempDir tmp;
  LogCapture log;
  SqliteStore first;
  ASSERT_EQ(OpenStoreIn(tmp.path(), first).state, StoreState::File);
  first.Set(kCash, 100);
  // Both stores live in one process, so the exclusion has to hold between two stores and not just
  // between two processes.
  SqliteStore second;
  auto report = OpenStoreIn(tmp.path(), second);
  EXPECT_EQ(report.state, StoreState::InUse);
  EXPECT_NE(report.message.find("already running"), std::string::npos) << report.message;
  EXPECT_EQ(second.Get(kCash), 0) << "nothing read by the copy that was turned away";
  EXPECT_TRUE(first.Set(kCash, 400));
  first.Close();
  // Once the first game is gone the folder is free again.
  EXPECT_EQ(OpenStoreIn(tmp.path(), second).state, StoreState::File);
  // The store that was refused opens normally on a retry, and 400 shows that the write made after
  // the refusal reached the file.
  EXPECT_EQ(second.Get(kCash), 400);
}

TEST(StoreBadFiles, ALockFileThatCannotBeTakenTurnsTheGameAwayAndIsNeverFollowed) {
  struct Case {
    const char* name;
    const char* says;
    void (*make)(const fs::path& lock, const fs::path& elsewhere);
  };
  const Case cases[] = {
      {"a dangling link", "symbolic link",
       [](const fs::path& lock, const fs::path& elsewhere) { fs::create_symlink(elsewhere, lock); }},
      {"a link to a file elsewhere", "symbolic link",
       [](const fs::path& lock, const fs::path& elsewhere) {
         WriteBytes(elsewhere, "someone else's\n");
         fs::create_symlink(elsewhere, lock);
       }},
      {"a folder", "is a folder", [](const fs::path& lock, const fs::path&) { fs::create_directory(lock); }},
      {"a FIFO", "not a regular file",
       [](const fs::path& lock, const fs::path&) { ASSERT_EQ(mkfifo(lock.c_str(), 0600), 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir tmp;
    LogCapture log;
    const fs::path dir = tmp.path() / "data";
    GoodFile(dir, 700);
    const fs::path elsewhere = tmp.path() / "elsewhere";
    c.make(dir / "progress.lock", elsewhere);
    const std::string before = fs::exists(elsewhere) ? ReadBytes(elsewhere) : "";
    SqliteStore store;
    const auto report = OpenStoreIn(dir, store);
    EXPECT_EQ(report.state, StoreState::InUse);
    EXPECT_TRUE(report.worthTelling());
    EXPECT_NE(report.message.find("Another copy of the game may be running"), std::string::npos) << report.message;
    EXPECT_NE(report.message.find(c.says), std::string::npos) << report.message;
    EXPECT_EQ(store.Get(kCash), 0) << "nothing read without the lock";
    EXPECT_EQ(log.Count({"progress.lock"}), 1);
    // Neither made through the link nor written through it.
    EXPECT_EQ(fs::exists(elsewhere) ? ReadBytes(elsewhere) : "", before);
    store.Close();
    // With the bad lock gone the progress is all there.
    fs::remove(dir / "progress.lock");
    EXPECT_EQ(KeptCash(dir), 700);
  }
}

TEST(StoreBadFiles, AValueOfTheWrongTypeIsKeptUntilTheGameGivesThatKeyOneOfItsOwn) {
  TempDir tmp;
  LogCapture log;
  GoodFile(tmp.path(), 700);
  ForeignDatabase(FileIn(tmp.path()),
                  "INSERT INTO prefs VALUES('SettingFxVolume', 'abc'), ('Staglevel3', 2.5), ('Gun4', x'01')");
  auto raw = [&](const char* key) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(FileIn(tmp.path()).c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "SELECT quote(value) FROM prefs WHERE key = ?1", -1, &stmt, nullptr);
    sqlite3_bind_text(stmt, 1, key, -1, SQLITE_STATIC);
    std::string out =
        sqlite3_step(stmt) == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)) : "";
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return out;
  };
  {
    SqliteStore store;
    const auto report = OpenStoreIn(tmp.path(), store);
    EXPECT_EQ(report.unreadableValues, 3u);
    EXPECT_TRUE(report.worthTelling());
    EXPECT_NE(report.message.find("3 saved values could not be read"), std::string::npos) << report.message;
    // Read as never set, so a setting falls back to its default.
    EXPECT_FALSE(store.Has("SettingFxVolume"));
    EXPECT_EQ(store.Get("SettingFxVolume"), 0);
    EXPECT_EQ(store.Get(kCash), 700);
    // Writing what the key already reads changes nothing; a value of its own replaces the row.
    EXPECT_TRUE(store.Set("Staglevel3", 0));
    EXPECT_TRUE(store.SetBatch({{"Gun4", 0}, {kCash, 710}}));
    EXPECT_TRUE(store.Set("SettingFxVolume", 40));
    store.Close();
  }
  EXPECT_EQ(raw("Staglevel3"), "2.5");
  EXPECT_EQ(raw("Gun4"), "X'01'");
  EXPECT_EQ(raw("SettingFxVolume"), "40");
  SqliteStore again;
  const auto report = OpenStoreIn(tmp.path(), again);
  EXPECT_EQ(report.unreadableValues, 2u);
  EXPECT_EQ(again.Get("SettingFxVolume"), 40);
}

TEST(StoreBadFiles, AJournalThatIsNotOneIsKeptAsideNotDeleted) {
  TempDir tmp;
  LogCapture log;
  GoodFile(tmp.path(), 700);
  const fs::path journal = Sidecar(FileIn(tmp.path()), "-journal");
  const std::string garbage = Garbage(3000, 7);
  WriteBytes(journal, garbage);
  SqliteStore store;
  const auto report = OpenStoreIn(tmp.path(), store);
  EXPECT_EQ(report.state, StoreState::File);
  EXPECT_TRUE(report.worthTelling());
  EXPECT_NE(report.message.find("is not a save journal"), std::string::npos) << report.message;
  ASSERT_FALSE(report.journalMovedAside.empty());
  EXPECT_NE(report.message.find(report.journalMovedAside.string()), std::string::npos) << report.message;
  EXPECT_TRUE(SameBytes(ReadBytes(report.journalMovedAside), garbage));
  EXPECT_FALSE(fs::exists(journal));
  EXPECT_EQ(store.Get(kCash), 700);
}

TEST(StoreBadFiles, AWriteFailureIsShownOnceUntilSavingWorksAgain) {
  TempDir tmp;
  PrefsClosed guard;
  LogCapture log;
  ASSERT_EQ(Prefs::Open(tmp.path()).state, StoreState::File);
  EXPECT_EQ(Prefs::Notice(), "");
  {
    // Plays the part of another program holding the file. The lock ends with this block, which the
    // later SetInt needs in order to succeed.
    platform::store_detail::WriteLock other(FileIn(tmp.path()));
    ASSERT_TRUE(other.Held());
    Prefs::SetInt(kCash, 5);  // waits out the busy timeout, then fails
  }
  const std::string notice = Prefs::Notice();
  EXPECT_NE(notice.find("could not be saved"), std::string::npos) << notice;
  Prefs::DismissNotice();
  EXPECT_EQ(Prefs::Notice(), "");
  Prefs::SetInt(kCash, 6);
  EXPECT_EQ(Prefs::Notice(), "");
}

}  // namespace
