#pragma once
// The audio module: after LateUpdate it moves every source's playback state on
// by the frame's real time, then, when a sound device is open, makes the device
// play what that state says (OpenAL Soft). No device is opened unless asked:
// the windowed runner opens one unless --mute; headless and tests open none.
#include <memory>

#include "platform/core/engine_module.h"

namespace platform {

class AudioDevice;

class AudioSystem : public EngineModule {
 public:
  static AudioSystem& Instance();
  ~AudioSystem() override;

  const char* moduleName() const override { return "audio"; }
  void AfterLateUpdate() override;
  void ResetState() override;  // the listener's volume and pause as at start-up

  // Opens the default sound device. Without one the game runs silent; that is
  // said once (in the log and on standard error) and false is returned.
  bool OpenDevice();
  void CloseDevice();
  bool deviceOpen() const;

  // A run that plays no sound at all (--mute), known before the first scene is
  // built: the game then makes no clip's samples, since no one would hear them.
  void SetSilentRun(bool silent) { silentRun_ = silent; }
  bool silentRun() const { return silentRun_; }

 private:
  AudioSystem();
  std::unique_ptr<AudioDevice> device_;
  bool saidSilent_ = false;
  bool silentRun_ = false;
};

// Plugs the audio module into the engine (once; later calls do nothing).
void InstallAudioModule();

}  // namespace platform
