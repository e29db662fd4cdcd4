#pragma once
// SIGINT and SIGTERM end a run the way quitting does: the frame loop stops at
// the end of its frame, the store is closed with everything saved, and the
// game exits with 128 + the signal's number (130, 143), as shells expect.
namespace platform {

// Installs the handlers. A second signal while the game is closing kills it at once.
void CatchInterrupts();
bool Interrupted();
// 128 + the signal that came, 0 when none did.
int InterruptExitCode();

}  // namespace platform
