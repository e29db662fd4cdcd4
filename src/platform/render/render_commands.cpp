// The renderer's scenario-script command:
//   shot FILE.png   writes the next frame drawn (GUI included) to FILE.png.
// Headless nothing is drawn: the command says so and the script goes on.
#include <ostream>

#include "platform/core/script_command.h"
#include "platform/render/renderer.h"

namespace platform {

void RegisterRenderScriptCommands() {
  RegisterScriptCommand("shot", "shot FILE.png", [](const ScriptArgs& args, std::string& error) -> ScriptAction {
    std::string path;
    if (!args.Word(0, "FILE.png", path, error) || !args.AtMost(1, error)) return {};
    return [path](ScriptContext& ctx, int call) {
      if (call > 0) return StepResult::Done;  // the frame it asked for has been drawn
      if (!Renderer::Instance().hasContext()) {
        ctx.out() << "shot " << path << ": nothing is drawn headless; no file written\n";
        return StepResult::Done;
      }
      Renderer::Instance().RequestScreenshot(path);
      return StepResult::NextFrame;
    };
  });
}

}  // namespace platform
