#include "platform/store/store_files.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <cstring>
#include <vector>

namespace platform::store_detail {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kHeaderSize = 100;
constexpr char kMagic[] = "SQLite format 3";  // 16 bytes with the NUL
constexpr std::size_t kLogHeaderSize = 32;
constexpr std::size_t kFrameHeaderSize = 24;

std::uint32_t Big32(const unsigned char* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// Opens for reading without following a link, without blocking on a FIFO, and
// without handing the descriptor to anything the game starts.
class ReadOnlyFd {
 public:
  explicit ReadOnlyFd(const fs::path& file)
      : fd_(::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC)) {}
  ~ReadOnlyFd() {
    if (fd_ >= 0) ::close(fd_);
  }
  ReadOnlyFd(const ReadOnlyFd&) = delete;
  ReadOnlyFd& operator=(const ReadOnlyFd&) = delete;
  int get() const { return fd_; }
  // Reads up to SIZE bytes; returns how many arrived.
  std::size_t Read(unsigned char* into, std::size_t size) const {
    std::size_t got = 0;
    while (got < size) {
      ssize_t n = ::read(fd_, into + got, size - got);
      if (n <= 0) break;
      got += static_cast<std::size_t>(n);
    }
    return got;
  }

 private:
  int fd_;
};

// Whatever stands at PATH, named for the player; empty for a regular file.
std::string NotAFile(const fs::path& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return {};
  if (S_ISLNK(st.st_mode)) return "is a symbolic link, which the game does not follow";
  if (S_ISDIR(st.st_mode)) return "is a folder";
  if (!S_ISREG(st.st_mode)) return "is not a regular file";
  return {};
}

// Our table exactly as we create it, and nothing else beside it. Read through an
// immutable connection: SQLite then takes no lock and creates no file.
FileInspection CheckSchema(const fs::path& file, FileInspection in, bool quickCheck) {
  sqlite3* db = nullptr;
  const std::string uri = FileUri(file, "immutable=1");
  int rc = sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOFOLLOW, nullptr);
  std::vector<std::string> objects;
  std::vector<std::string> columns;
  std::vector<std::string> killColumns;
  std::vector<std::string> shotColumns;
  auto collect = [&](const char* sql, std::vector<std::string>& out) {
    sqlite3_stmt* stmt = nullptr;
    int r = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (r != SQLITE_OK) return r;
    while ((r = sqlite3_step(stmt)) == SQLITE_ROW) {
      std::string row;
      for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
        const unsigned char* text = sqlite3_column_text(stmt, c);
        row += (c ? "|" : "") + std::string(text ? reinterpret_cast<const char*>(text) : "");
      }
      out.push_back(row);
    }
    sqlite3_finalize(stmt);
    return r == SQLITE_DONE ? SQLITE_OK : r;
  };
  // Without a log beside it the file alone is the whole store, so damage can be
  // found here, before SQLite makes its sidecar files for a real open.
  std::vector<std::string> check;
  if (rc == SQLITE_OK && quickCheck) rc = collect("PRAGMA quick_check", check);
  if (rc == SQLITE_OK && quickCheck && check != std::vector<std::string>{"ok"}) {
    sqlite3_close(db);
    in.verdict = FileVerdict::Damaged;
    in.detail = "quick_check: " + (check.empty() ? std::string("no result") : check[0]);
    return in;
  }
  if (rc == SQLITE_OK) rc = collect("SELECT type, name FROM sqlite_schema ORDER BY name", objects);
  if (rc == SQLITE_OK && !objects.empty()) {
    rc = collect("SELECT name, upper(type), pk, \"notnull\" FROM pragma_table_info('prefs')", columns);
  }
  if (rc == SQLITE_OK && !objects.empty()) {
    rc = collect("SELECT name, upper(type), pk, \"notnull\" FROM pragma_table_info('kills')", killColumns);
  }
  if (rc == SQLITE_OK && !objects.empty()) {
    rc = collect("SELECT name, upper(type), pk, \"notnull\" FROM pragma_table_info('best_shots')", shotColumns);
  }
  sqlite3_close(db);
  if (rc != SQLITE_OK) {
    if (quickCheck && (rc & 0xff) != SQLITE_CANTOPEN && (rc & 0xff) != SQLITE_NOMEM) {
      in.verdict = FileVerdict::Damaged;
      in.detail = sqlite3_errstr(rc);
    }
    // With a log beside it, quick_check on the real open says what is wrong.
    return in;
  }
  // The values' table alone (a file from before the kill record), with the kill
  // record beside it, and with the best shots too; each exactly as we create it.
  static const std::vector<std::string> kOurKillColumns = {
      "id|INTEGER|1|0",  "species|TEXT|0|1", "zone|TEXT|0|1",  "distance|REAL|0|1", "rifle|INTEGER|0|1",
      "flight|REAL|0|1", "scene|TEXT|0|1",   "track|TEXT|0|1", "level|INTEGER|0|1", "time|INTEGER|0|1"};
  static const std::vector<std::string> kOurShotColumns = {"level|TEXT|1|1", "distance|REAL|0|1", "replay|BLOB|0|1"};
  const bool prefsOnly = objects == std::vector<std::string>{"table|prefs"};
  const bool withKills = objects == std::vector<std::string>{"table|kills", "table|prefs"};
  const bool withShots = objects == std::vector<std::string>{"table|best_shots", "table|kills", "table|prefs"};
  const bool prefsShaped = columns == std::vector<std::string>{"key|TEXT|1|1", "value|INTEGER|0|1"};
  const bool killsShaped = killColumns == kOurKillColumns;
  const bool shotsShaped = shotColumns == kOurShotColumns;
  const bool ourTable = objects.empty() || (prefsOnly && prefsShaped) || (withKills && prefsShaped && killsShaped) ||
                        (withShots && prefsShaped && killsShaped && shotsShaped);
  if (!ourTable) {
    in.verdict = FileVerdict::NotOurs;
    const bool ourNames = prefsOnly || withKills || withShots;
    in.detail = ourNames && !prefsShaped   ? "holds a table of saved values shaped unlike ours"
                : ourNames && !killsShaped ? "holds a table of kills shaped unlike ours"
                : ourNames                 ? "holds a table of best shots shaped unlike ours"
                                           : "is another program's database";
  }
  return in;
}

// SQLite's log checksum: pairs of 32-bit words, in the byte order the log's magic names.
void LogChecksum(bool bigEndian, const unsigned char* data, std::size_t size, std::uint32_t sum[2]) {
  for (std::size_t at = 0; at + 8 <= size; at += 8) {
    std::uint32_t x0, x1;
    if (bigEndian) {
      x0 = Big32(data + at);
      x1 = Big32(data + at + 4);
    } else {
      std::memcpy(&x0, data + at, 4);
      std::memcpy(&x1, data + at + 4, 4);
    }
    sum[0] += x0 + sum[1];
    sum[1] += x1 + sum[0];
  }
}

}  // namespace

std::string RefusedJournal(const fs::path& journal) {
  struct stat st {};
  if (::lstat(journal.c_str(), &st) != 0) return {};
  if (std::string why = NotAFile(journal); !why.empty()) return why;
  if (st.st_size == 0) return {};
  static constexpr unsigned char kJournalMagic[8] = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
  ReadOnlyFd fd(journal);
  unsigned char head[sizeof kJournalMagic] = {};
  if (fd.get() < 0) return {};  // SQLite will say it cannot use it
  if (fd.Read(head, sizeof head) < sizeof head || std::memcmp(head, kJournalMagic, sizeof head) != 0)
    return "is not a save journal";
  return {};
}

std::string FileUri(const fs::path& file, const char* query) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string uri = "file:";
  for (unsigned char c : fs::absolute(file).string()) {
    if (std::isalnum(c) || std::strchr("/._-~", c)) {
      uri += static_cast<char>(c);
    } else {
      uri += '%';
      uri += kHex[c >> 4];
      uri += kHex[c & 15];
    }
  }
  return uri + "?" + query;
}

FileInspection InspectStoreFile(const fs::path& file) {
  FileInspection in;
  struct stat st {};
  if (::lstat(file.c_str(), &st) != 0) return in;  // Missing
  if (std::string why = NotAFile(file); !why.empty()) {
    in.verdict = FileVerdict::NotOurs;
    in.detail = why;
    return in;
  }
  if (st.st_size == 0) {
    in.verdict = FileVerdict::Empty;
    return in;
  }
  ReadOnlyFd fd(file);
  std::array<unsigned char, kHeaderSize> head{};
  if (fd.get() < 0) {
    // Unreadable: SQLite's open gives the better reason, and nothing is moved.
    in.verdict = FileVerdict::Ours;
    return in;
  }
  const std::size_t got = fd.Read(head.data(), head.size());
  if (got < sizeof kMagic || std::memcmp(head.data(), kMagic, sizeof kMagic) != 0) {
    in.verdict = FileVerdict::Damaged;
    in.detail = "file is not a database";
    return in;
  }
  if (got < kHeaderSize) {
    in.verdict = FileVerdict::Damaged;
    in.detail = "file is cut short";
    return in;
  }
  const std::uint32_t pageSize = (std::uint32_t{head[16]} << 8) | head[17];
  in.pageSize = pageSize == 1 ? 65536 : pageSize;
  in.generation = Big32(&head[60]);
  in.applicationId = Big32(&head[68]);
  if (in.applicationId != 0 && in.applicationId != kApplicationId) {
    in.verdict = FileVerdict::NotOurs;
    in.detail = "is another program's database";
    return in;
  }
  in.verdict = in.applicationId == kApplicationId ? FileVerdict::Ours : FileVerdict::Legacy;
  struct stat log {};
  return CheckSchema(file, in, ::lstat((file.string() + "-wal").c_str(), &log) != 0);
}

LogInspection InspectLog(const fs::path& log, const FileInspection& file) {
  struct stat st {};
  if (::lstat(log.c_str(), &st) != 0) return {};
  if (std::string why = NotAFile(log); !why.empty()) return {LogVerdict::Refused, why};
  if (st.st_size == 0) return {};
  ReadOnlyFd fd(log);
  if (fd.get() < 0) return {};  // SQLite will say it cannot use it
  unsigned char head[kLogHeaderSize];
  if (fd.Read(head, sizeof head) < sizeof head) return {LogVerdict::Refused, "is not a save log"};
  const std::uint32_t magic = Big32(head);
  const bool bigEndian = (magic & 1) != 0;
  std::uint32_t sum[2] = {0, 0};
  LogChecksum(bigEndian, head, 24, sum);
  if ((magic & ~1u) != 0x377f0682 || Big32(head + 4) != 3007000 || sum[0] != Big32(head + 24) ||
      sum[1] != Big32(head + 28)) {
    return {LogVerdict::Refused, "is not a save log"};
  }
  const std::uint32_t pageSize = Big32(head + 8);
  if (file.pageSize != 0 && pageSize != file.pageSize) {
    return {LogVerdict::Refused, "was written for a database with other page sizes"};
  }
  if (pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) != 0) {
    return {LogVerdict::Refused, "is not a save log"};
  }

  // Walk the frames SQLite would replay: matching salts, an unbroken checksum
  // chain, up to the last commit. Note the first copy of page 1 among them.
  std::vector<unsigned char> frame(kFrameHeaderSize + pageSize);
  bool committed = false;
  bool firstPageSeen = false;
  bool firstPageCommitted = false;
  std::uint32_t firstId = 0;
  std::uint32_t firstGeneration = 0;
  while (fd.Read(frame.data(), frame.size()) == frame.size()) {
    const unsigned char* h = frame.data();
    if (std::memcmp(h + 8, head + 16, 8) != 0 || Big32(h) == 0) break;
    std::uint32_t next[2] = {sum[0], sum[1]};
    LogChecksum(bigEndian, h, 8, next);
    LogChecksum(bigEndian, h + kFrameHeaderSize, pageSize, next);
    if (next[0] != Big32(h + 16) || next[1] != Big32(h + 20)) break;
    sum[0] = next[0];
    sum[1] = next[1];
    if (Big32(h) == 1 && !firstPageSeen) {
      firstPageSeen = true;
      firstId = Big32(h + kFrameHeaderSize + 68);
      firstGeneration = Big32(h + kFrameHeaderSize + 60);
    }
    if (Big32(h + 4) != 0) {
      committed = true;
      firstPageCommitted = firstPageSeen;
    }
  }
  if (!committed) return {};
  if (file.applicationId != kApplicationId) {
    // A file from before ids: only a log that names another program is refused.
    if (firstPageCommitted && firstId != 0 && firstId != kApplicationId) {
      return {LogVerdict::Refused, "belongs to another program's database"};
    }
    return {LogVerdict::Belongs, {}};
  }
  if (!firstPageCommitted) return {LogVerdict::Refused, "was not written on top of this progress file"};
  if (firstId != kApplicationId) return {LogVerdict::Refused, "belongs to another program's database"};
  // The page may already have been copied into the file by a checkpoint cut short.
  if (firstGeneration != file.generation + 1 && firstGeneration != file.generation) {
    return {LogVerdict::Refused, "was not written on top of this progress file"};
  }
  return {LogVerdict::Belongs, {}};
}

}  // namespace platform::store_detail
