#pragma once
// The engine modules, in the one order the frame loop meets them. Start-up and
// the test kit both install this list, so a test runs the modules the game runs.
namespace platform {

// Plugs in, once and in this order: input; the GUI, which reads it; physics,
// navigation and animation; rendering (it draws nothing until a window gives it
// a context); sound; the services. A module some earlier call plugged in on its own is moved
// to its place in the order.
void InstallModules();

// Puts every installed module, and the screen and service state beside them,
// back as start-up leaves it. The test kit calls it between tests, so no test
// sees what another left behind; a scene change never does.
void ResetModules();

}  // namespace platform
