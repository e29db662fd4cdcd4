#include "platform/app/driver_warmup.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <dlfcn.h>
#include <link.h>

#include <string>
#include <thread>
#include <vector>

namespace platform {
namespace {

// Every loaded object whose file name ends in `suffix`.
std::vector<std::string> LoadedNamed(const std::string& suffix) {
  struct Search {
    const std::string& suffix;
    std::vector<std::string> found;
  } search{suffix, {}};
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* data) {
        auto& s = *static_cast<Search*>(data);
        const std::string name = info->dlpi_name ? info->dlpi_name : "";
        if (name.size() > s.suffix.size() &&
            name.compare(name.size() - s.suffix.size(), s.suffix.size(), s.suffix) == 0)
          s.found.push_back(name);
        return 0;
      },
      &search);
  return search.found;
}

struct Warmup {
  std::thread worker;
  std::vector<void*> held;  // dlopen handles
  bool started = false;
  // A run that ends before its window opens (a refused output path, a bad
  // option) only waits for the worker: unloading the driver at exit would gain
  // nothing and would hide what it still holds from the leak checker, which
  // then reports it as lost.
  ~Warmup() { Join(); }
  void Join() {
    if (worker.joinable()) worker.join();
  }
  void Finish() {
    Join();
    for (auto it = held.rbegin(); it != held.rend(); ++it) dlclose(*it);
    held.clear();
  }
};

Warmup& TheWarmup() {
  static Warmup w;
  return w;
}

}  // namespace

void StartDriverWarmup() {
  Warmup& w = TheWarmup();
  if (w.started) return;
  w.started = true;
  std::vector<void*>& held = w.held;
  w.worker = std::thread([&held] {
    // The library SDL opens too, so its own open finds it loaded.
    void* egl = dlopen("libEGL.so.1", RTLD_NOW | RTLD_LOCAL);
    if (!egl) return;
    held.push_back(egl);
    auto getDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYPROC>(dlsym(egl, "eglGetPlatformDisplay"));
    auto initialize = reinterpret_cast<PFNEGLINITIALIZEPROC>(dlsym(egl, "eglInitialize"));
    auto terminate = reinterpret_cast<PFNEGLTERMINATEPROC>(dlsym(egl, "eglTerminate"));
    if (!getDisplay || !initialize || !terminate) return;
    // A display on no window system: the driver it loads, and that driver's
    // compiler, are the ones the window's display loads whichever system it is on.
    EGLDisplay display = getDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLint major = 0, minor = 0;
    if (display == EGL_NO_DISPLAY || !initialize(display, &major, &minor)) return;
    // Letting the display go would unload the driver again: a reference of our
    // own keeps it (and what it links) in memory for the window.
    for (const std::string& driver : LoadedNamed("_dri.so"))
      if (void* h = dlopen(driver.c_str(), RTLD_NOW | RTLD_NOLOAD)) held.push_back(h);
    terminate(display);
  });
}

void FinishDriverWarmup() { TheWarmup().Finish(); }
void JoinDriverWarmup() { TheWarmup().Join(); }

}  // namespace platform
