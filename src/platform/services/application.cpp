// Application services that talk to the operating system.
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/services/url_policy.h"

namespace platform {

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
  // Launched by fork and exec, never through a shell, so nothing in the address is interpreted.
  pid_t child = fork();
  if (child < 0) {
    Debug::Log("app", std::string("could not start xdg-open: ") + std::strerror(errno));
    return false;
  }
  if (child == 0) {
    // Grandchild does the work so xdg-open never lingers as our zombie.
    if (fork() == 0) {
      execlp("xdg-open", "xdg-open", url, static_cast<char*>(nullptr));
      _exit(127);
    }
    _exit(0);
  }
  waitpid(child, nullptr, 0);
  Debug::Log("app", std::string("opening ") + url);
  return true;
}

}  // namespace platform
