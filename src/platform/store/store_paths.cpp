#include "platform/store/store_paths.h"

#include <sys/stat.h>

#include <string>
#include <system_error>

namespace platform {
namespace {

namespace fs = std::filesystem;

struct Identity {
  dev_t dev = 0;
  ino_t ino = 0;
  bool operator==(const Identity&) const = default;
};

std::optional<Identity> IdentityOf(const fs::path& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  return Identity{st.st_dev, st.st_ino};
}

// Every name the store gives a file of its own, the kept-aside ones included.
bool IsStoreName(const std::string& name) { return name == "progress.lock" || name.starts_with("progress.db"); }

}  // namespace

std::optional<fs::path> StoreFileAt(const fs::path& dir, const fs::path& path) {
  const std::optional<Identity> folder = IdentityOf(dir);
  if (!folder) return std::nullopt;  // no folder yet, so no store file either
  std::error_code ec;
  // An existing file (or a link to one) is one of the store's when it is the
  // same file as any store-named file in the folder.
  if (const std::optional<Identity> target = IdentityOf(path)) {
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
      const std::string name = it->path().filename().string();
      if (IsStoreName(name) && IdentityOf(it->path()) == target) return it->path();
    }
  }
  // A file that would be made (or one under a name the store would give one):
  // its folder, resolved through any links, against the store's folder.
  fs::path absolute = fs::absolute(path, ec);
  if (ec) return std::nullopt;
  // A dangling link is written through to wherever it points.
  for (int hops = 0; hops < 40 && fs::is_symlink(fs::symlink_status(absolute, ec)); ++hops) {
    const fs::path to = fs::read_symlink(absolute, ec);
    if (ec) break;
    absolute = to.is_absolute() ? to : absolute.parent_path() / to;
  }
  fs::path resolved = fs::weakly_canonical(absolute, ec);
  if (ec) resolved = absolute.lexically_normal();
  const std::string name = resolved.filename().string();
  if (IsStoreName(name) && IdentityOf(resolved.parent_path()) == folder) return dir / name;
  return std::nullopt;
}

}  // namespace platform
