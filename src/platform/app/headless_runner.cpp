// The headless runner: the same game, no window, no GL, no sound, fixed frames of
// 1/60 s stepped as fast as the machine allows. With --script the script drives
// it and decides the exit code; without one it runs until the game quits (or
// for --frames frames).
#include "platform/app/game_app.h"
#include "platform/app/interrupt.h"
#include "platform/app/script_session.h"
#include "platform/core/engine.h"
#include "platform/core/time.h"
#include "platform/services/application.h"

namespace platform {

int RunHeadless(const CommandLine& options) {
  Engine& engine = Engine::Instance();

  if (options.script) {
    ScriptSession script = ScriptSession::FromFile(*options.script);
    while (script.Step()) {
      if (Interrupted()) {
        script.Stop("an interrupt");
        break;
      }
      engine.Frame(1.0);
    }
    return script.exitCode();
  }

  long long frames = 0;
  while (!Application::IsQuitRequested() && !Interrupted()) {
    if (options.frames && frames >= *options.frames) break;
    engine.Frame(1.0);
    ++frames;
  }
  return 0;
}

}  // namespace platform
