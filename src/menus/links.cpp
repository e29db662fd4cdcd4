/*
 * Turns a Link value into an address and hands it to the platform to open. Web links come straight
 * from constants, while the privacy page is searched for on disk at each request and becomes a
 * file address. OpenLink passes on whatever LinkAddress returns and reports the platform's answer.
 */
#include "menus/links.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/services/services.h"

#ifndef RIDGELINE_SOURCE_DIR
#define RIDGELINE_SOURCE_DIR "."
#endif

namespace game {

namespace {

// The settings: change an address here and every menu follows.
constexpr const char* kGameStore = "https://ridgeline.example.org/store/ridgeline";
constexpr const char* kDeveloperStore = "https://ridgeline.example.org/store/developer";
constexpr const char* kRateStore = "https://ridgeline.example.org/store/ridgeline/rate";
constexpr const char* kDeveloperPage = "https://ridgeline.example.org/";
constexpr const char* kPrivacyFile = "data/privacy.html";

std::string PrivacyPage() {
  namespace fs = std::filesystem;
  // The error_code overloads report a failed lookup instead of throwing; if the executable's path
  // can't be read, only the source tree is searched.
  std::error_code ec;
  std::vector<fs::path> places;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    places.push_back(exe.parent_path() / kPrivacyFile);
    // With the executable at /g/build/ridgeline, the first two places are
    // /g/build/data/privacy.html and /g/data/privacy.html.
    places.push_back(exe.parent_path().parent_path() / kPrivacyFile);
    // An installed game (scripts/install): PREFIX/bin/ridgeline beside PREFIX/share/ridgeline/data.
    places.push_back(exe.parent_path().parent_path() / "share" / "ridgeline" / kPrivacyFile);
  }
  places.push_back(fs::path(RIDGELINE_SOURCE_DIR) / kPrivacyFile);
  for (const fs::path& p : places) {
    const fs::path full = fs::weakly_canonical(p, ec);
    if (!ec && fs::is_regular_file(full, ec)) {
      // Allowed before the address is returned, so the permission is in place by the time OpenLink
      // hands it on.
      platform::Application::AllowShippedPage(full.string());
      return "file://" + full.string();
    }
  }
  platform::Debug::Log("menu", "the privacy page is missing beside the game");
  return "file://" + (fs::path(RIDGELINE_SOURCE_DIR) / kPrivacyFile).string();
}

}  // namespace

std::string LinkAddress(Link link) {
  switch (link) {
    case Link::PrivacyPolicy: return PrivacyPage();
    case Link::GameStore: return kGameStore;
    case Link::DeveloperStore: return kDeveloperStore;
    case Link::RateStore: return kRateStore;
    case Link::DeveloperPage: return kDeveloperPage;
  }
  return {};
}

bool OpenLink(Link link) { return platform::Application::OpenURL(LinkAddress(link).c_str()); }

}  // namespace game
