// The static front the game sees: one process-wide store behind Prefs.
#include "platform/store/prefs.h"

#include <cstdlib>

#include "platform/store/sqlite_store.h"

namespace platform {
namespace {

using store_detail::SqliteStore;

// A function-local static so a Prefs call during another file's static
// initialisation still finds a constructed store; it closes (and checkpoints)
// at exit if the engine did not.
SqliteStore& Instance() {
  static SqliteStore store;
  return store;
}

// Early or late callers get a silent in-memory store rather than a crash.
SqliteStore& Live() {
  SqliteStore& store = Instance();
  if (!store.IsOpen()) [[unlikely]]
    store.OpenMemory();
  return store;
}

// What the player has been told already, so each problem is shown once.
struct NoticeState {
  std::string fromOpen;
  bool openShown = false;
  std::string writeShown;  // the write failure last shown
};
NoticeState& Notices() {
  static NoticeState state;
  return state;
}

}  // namespace

int Prefs::GetInt(const std::string& key) { return Live().Get(key); }

void Prefs::SetInt(const std::string& key, int value) { Live().Set(key, value); }

bool Prefs::SetInts(const std::vector<std::pair<std::string, int>>& pairs) {
  SqliteStore& store = Live();
  bool saved = store.SetBatch(pairs);
  store.Checkpoint();
  return saved;
}

bool Prefs::AppendKill(const KillRow& row, const std::vector<std::pair<std::string, int>>& pairs) {
  return Live().AppendKill(row, pairs);
}

const std::vector<KillRow>& Prefs::Kills() { return Live().Kills(); }

bool Prefs::SetBestShot(const std::string& level, double distance, const std::string& replay) {
  return Live().SetBestShot(level, distance, replay);
}

std::vector<BestShotInfo> Prefs::BestShots() { return Live().BestShots(); }

std::optional<std::string> Prefs::BestShotReplay(const std::string& level) { return Live().BestShotReplay(level); }

bool Prefs::HasKey(const std::string& key) { return Live().Has(key); }

void Prefs::BeginTogether() { Live().BeginTogether(); }

bool Prefs::EndTogether() { return Live().EndTogether(); }

std::vector<std::pair<std::string, int>> Prefs::All() { return Live().All(); }

StoreOpenReport Prefs::Open(const std::filesystem::path& dir) {
  StoreOpenReport report = store_detail::OpenStoreIn(dir, Instance());
  Notices() = {};
  if (report.worthTelling()) Notices().fromOpen = report.message;
  return report;
}

std::string Prefs::Notice() {
  NoticeState& n = Notices();
  if (!n.openShown && !n.fromOpen.empty()) return n.fromOpen;
  const std::string& failure = Instance().WriteFailure();
  if (failure.empty()) {
    n.writeShown.clear();  // saving works again: a later failure is news
    return {};
  }
  if (failure == n.writeShown) return {};
  return "Progress could not be saved (" + failure +
         "). It is kept while the game runs and saved as soon as that works again.";
}

void Prefs::DismissNotice() {
  NoticeState& n = Notices();
  if (!n.openShown && !n.fromOpen.empty()) {
    n.openShown = true;
    return;
  }
  n.writeShown = Instance().WriteFailure();
}

void Prefs::OpenInMemory() {
  Instance().Close();
  Instance().OpenMemory();
  Notices() = {};
}

void Prefs::Close() { Instance().Close(); }

void Prefs::Checkpoint() { Instance().Checkpoint(); }

bool Prefs::IsOpen() { return Instance().IsOpen(); }

std::filesystem::path DefaultDataDir() {
  // Relative values are ignored, as the XDG base directory rules ask.
  auto absoluteEnv = [](const char* name) -> std::filesystem::path {
    const char* value = std::getenv(name);
    if (!value || !*value) return {};
    std::filesystem::path p(value);
    return p.is_absolute() ? p : std::filesystem::path();
  };
  if (auto xdg = absoluteEnv("XDG_DATA_HOME"); !xdg.empty()) return xdg / "ridgeline";
  // The data folder is made under a home that exists, never a whole missing home.
  if (auto home = absoluteEnv("HOME"); !home.empty()) {
    std::error_code ec;
    if (std::filesystem::is_directory(home, ec)) return home / ".local" / "share" / "ridgeline";
  }
  return std::filesystem::path("ridgeline-data");
}

}  // namespace platform
