// Application services that talk to the operating system.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include <cstring>
#include <string>

#include "platform/core/log.h"
#include "platform/services/application.h"
#include "platform/services/url_policy.h"
#include "platform/store/prefs.h"

namespace platform {
namespace {

// Marks every descriptor from FIRST up close-on-exec.
void CloseOnExecFrom(int first) {
#ifdef SYS_close_range
  if (::syscall(SYS_close_range, first, ~0U, 4 /* CLOSE_RANGE_CLOEXEC */) == 0) return;
#endif
  const long most = ::sysconf(_SC_OPEN_MAX);
  for (int fd = first; fd < (most > 0 ? most : 1024); ++fd) ::fcntl(fd, F_SETFD, FD_CLOEXEC);
}

}  // namespace

std::string FindProgram(const std::string& name, const char* search) {
  std::string path = search ? search : "";
  if (path.empty()) {
    // What the C library itself falls back to.
    const std::size_t size = ::confstr(_CS_PATH, nullptr, 0);
    path.resize(size > 0 ? size : 1);
    if (size == 0 || ::confstr(_CS_PATH, path.data(), size) == 0) path = "/bin:/usr/bin";
    path.resize(std::strlen(path.c_str()));
  }
  for (std::size_t at = 0; at <= path.size();) {
    std::size_t end = path.find(':', at);
    if (end == std::string::npos) end = path.size();
    const std::string entry = path.substr(at, end - at);
    at = end + 1;
    if (entry.empty() || entry[0] != '/') continue;
    const std::string candidate = entry + "/" + name;
    struct stat st {};
    if (::stat(candidate.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(candidate.c_str(), X_OK) == 0)
      return candidate;
  }
  return {};
}

void Application::NoteFullscreen(bool on, bool keep) {
  fullscreen_ = on;
  if (keep && Prefs::IsOpen()) Prefs::SetInt(kFullscreenKey, on ? 1 : 0);
}

void Application::SetFullscreen(bool on) {
  const bool changed = on != fullscreen_;
  NoteFullscreen(on);
  if (changed && fullscreenHandler) fullscreenHandler(on);
}

void Application::Quit() { quitRequested_ = true; }
bool Application::IsQuitRequested() { return quitRequested_; }
void Application::ClearQuit() { quitRequested_ = false; }

bool Application::OpenURL(const char* url) {
  std::string why;
  if (!IsOpenableUrl(url ? url : "", &why)) {
    Debug::Log("app", "refused to open address: " + why);
    return false;
  }
  if (urlOpener) {
    urlOpener(url);
    return true;
  }
  // Launched by fork and exec, never through a shell, so nothing in the address
  // is interpreted. The pipe closes on exec, so a word back means exec failed.
  const std::string opener = FindProgram("xdg-open", std::getenv("PATH"));
  if (opener.empty()) {
    Debug::LogError("app", std::string("could not open ") + url + ": xdg-open is not installed");
    return false;
  }
  int report[2];
  if (::pipe2(report, O_CLOEXEC) != 0) {
    Debug::LogError("app", std::string("could not open ") + url + ": " + std::strerror(errno));
    return false;
  }
  pid_t child = fork();
  if (child < 0) {
    ::close(report[0]);
    ::close(report[1]);
    Debug::LogError("app", std::string("could not start xdg-open: ") + std::strerror(errno));
    return false;
  }
  if (child == 0) {
    // Grandchild does the work so xdg-open never lingers as our zombie.
    pid_t grandchild = fork();
    if (grandchild == 0) {
      // None of the game's files (the log, the store) go along to the browser.
      CloseOnExecFrom(3);
      execl(opener.c_str(), "xdg-open", url, static_cast<char*>(nullptr));
      const int error = errno;
      if (::write(report[1], &error, sizeof error) < 0) _exit(126);
      _exit(127);
    }
    _exit(grandchild < 0 ? 1 : 0);
  }
  ::close(report[1]);
  int status = 0;
  waitpid(child, &status, 0);
  int error = 0;
  ssize_t n;
  while ((n = ::read(report[0], &error, sizeof error)) < 0 && errno == EINTR) {
  }
  ::close(report[0]);
  if (n == static_cast<ssize_t>(sizeof error)) {
    Debug::LogError("app", std::string("could not open ") + url + ": xdg-open " +
                               (error == ENOENT ? "is not installed" : std::string("failed: ") + std::strerror(error)));
    return false;
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    Debug::LogError("app", std::string("could not open ") + url + ": could not start xdg-open");
    return false;
  }
  Debug::Log("app", std::string("opening ") + url);
  return true;
}

void Application::AllowShippedPage(const std::string& path) { platform::AllowShippedPage(path); }

}  // namespace platform
