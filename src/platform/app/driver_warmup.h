#pragma once
// Loading the GL driver is one of the largest parts of start-up (Mesa's
// software renderer brings LLVM: some 50 ms warm, twice that from a cold disk)
// and needs nothing of the game. A worker loads it through EGL while the first
// scene is built, and holds it loaded until the window's own context has it.
// Private to the app folder.
namespace platform {

// Starts the worker (once; later calls do nothing).
void StartDriverWarmup();
// Waits for the worker and lets go of what it loaded, which stays for as long
// as the window's context uses it. Call once the window is open.
void FinishDriverWarmup();
// Only waits for the worker. A run that ends before its window must call it
// before exit: the driver registers its own exit handlers from the worker, and
// they would otherwise run while the worker is still inside the driver.
void JoinDriverWarmup();

}  // namespace platform
