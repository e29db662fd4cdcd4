#include "platform/app/interrupt.h"

#include <csignal>

namespace platform {
namespace {

volatile std::sig_atomic_t g_signal = 0;

void OnSignal(int sig) {
  g_signal = sig;
  // The next one is not waited for: a game stuck in closing can still be stopped.
  std::signal(sig, SIG_DFL);
}

}  // namespace

void CatchInterrupts() {
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
}

bool Interrupted() { return g_signal != 0; }

int InterruptExitCode() { return g_signal ? 128 + g_signal : 0; }

}  // namespace platform
