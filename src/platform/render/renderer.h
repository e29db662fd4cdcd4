#pragma once
// The render module. It is installed in every runner and keeps the scene's
// environment (it resets the render settings when a scene loads), but it draws
// only once a GL ES 3 context has been attached, which only the windowed runner
// and the render tests do: headless, nothing here touches GL.
#include <memory>
#include <optional>
#include <string>

#include "platform/core/engine_module.h"
#include "platform/core/texture.h"
#include "platform/render/antialias.h"

namespace platform {

class RendererImpl;

class Renderer : public EngineModule {
 public:
  static Renderer& Instance();
  ~Renderer() override;

  const char* moduleName() const override { return "render"; }

  // The GL ES 3 context is current on this thread: draw from now on, into a
  // drawable of this many pixels. False, with the reason, when GL is unusable.
  bool AttachContext(int drawableWidth, int drawableHeight, std::string* error = nullptr);
  // Frees every GL object made in the context (call while it is still current).
  void DetachContext();
  bool hasContext() const;
  void SetDrawableSize(int width, int height);
  // Waits at the end of each frame until GL has drawn it. A window's swap does
  // that by itself; the offscreen driver's does not, so without this frames
  // queue up in the driver (memory grows with each) and timings read too fast.
  void SetFinishEachFrame(bool on);
  // Leaves a frame undrawn when it would show just what the window shows now
  // (a pause screen, a menu whose backdrop stands still), so a still screen
  // costs next to nothing; the runner then does not swap either. Off unless
  // asked for: offscreen runs and tests draw every frame.
  void SetSkipUnchangedFrames(bool on);
  // Keeps the cameras' picture of a world that stood still over two frames (a
  // pause screen, a still backdrop) and copies it onto the screen each frame
  // instead of drawing the world again; the GUI is drawn over it as ever. Off
  // unless asked for, so tests see every frame drawn from the scene.
  void SetKeepStillWorld(bool on);
  // This frame was left undrawn: the window still shows the one before.
  bool frameSkipped() const;
  // The window lost its picture (uncovered, resized, shown again): the next
  // frame is drawn whatever it shows.
  void InvalidateWindow();
  // How the edges of the world are smoothed (antialias.h), from the next frame
  // on. Kept across contexts; Auto decides again in each.
  void SetAntialias(AntialiasSetting setting);
  AntialiasSetting antialias() const { return antialias_; }
  // What is done now on this driver: None without a context.
  AntialiasMethod antialiasMethod() const;
  // Does `method` whatever the setting and the driver, until given none: for
  // tests, and for timing a way on a renderer that would not choose it (the
  // environment's RIDGELINE_ANTIALIAS_METHOD=off|filter|multisample does the same).
  void ForceAntialias(std::optional<AntialiasMethod> method);
  // Where linked shader programs are kept between runs (empty: nowhere). Takes
  // effect at the next AttachContext.
  void SetProgramCacheFolder(std::string folder) { programFolder_ = std::move(folder); }

  // The frame drawn last (cameras, screen elements, GUI), top row first. Read it
  // before the window swaps; an empty texture without a context.
  TexturePtr ReadPixels();
  // Writes the frame being drawn to FILE.png when this frame's drawing ends.
  // Without a context (headless) it says so in the log and writes nothing.
  void RequestScreenshot(std::string path);
  // Screenshots that could not be written (a full disk, a folder that is not
  // there); the run then ends with exit code 1.
  int failedScreenshots() const;

  struct FrameStats {
    int cameras = 0;
    int drawCalls = 0;
    long long triangles = 0;
    int objects = 0;  // renderers drawn, summed over the cameras
  };
  const FrameStats& lastFrame() const;

  // Module hooks.
  void Render() override;
  void Present() override;
  void SceneLoaded(Scene& fresh) override;
  void ResetState() override;  // the environment settings as at start-up

  RendererImpl* impl() const { return impl_.get(); }

 private:
  Renderer();
  std::unique_ptr<RendererImpl> impl_;
  bool finishEachFrame_ = false;
  bool skipUnchanged_ = false;
  bool keepStill_ = false;
  AntialiasSetting antialias_ = AntialiasSetting::Auto;
  std::optional<AntialiasMethod> forcedAntialias_;
  std::string programFolder_;
};

// Plugs the render module into the engine (once; later calls do nothing).
void InstallRenderModule();

// Adds the script command `shot FILE.png` (the next frame drawn, as a PNG).
// Both runners need it before a script is read, so a scenario with a shot also
// runs headless (where it writes nothing and says so).
void RegisterRenderScriptCommands();

// Writes an RGBA texture (top row first) as a PNG; false when the file cannot be written.
bool WritePng(const std::string& path, const Texture& image, std::string* error = nullptr);

}  // namespace platform
