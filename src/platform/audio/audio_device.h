#pragma once
// The sound device (OpenAL Soft): a context, one device source per playing
// clip and per one-shot, and a buffer per clip. Each frame it is told the
// engine's playback state and makes the device match it. Private to the audio folder.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform {

class AudioSource;

class AudioDevice {
 public:
  // Opens the default device; null, with the reason, when there is none.
  static std::unique_ptr<AudioDevice> Open(std::string& why);
  ~AudioDevice();

  // Makes the device play what the sources' state says, heard from the current listener.
  void Sync();
  const std::string& name() const { return name_; }

  // A clip's buffer on a device that is gone or about to go: freed if its device is still open.
  static void ReleaseBuffer(std::uint32_t buffer, std::uint32_t generation);

 private:
  AudioDevice() = default;
  std::uint32_t BufferFor(const class AudioClip& clip);
  std::uint32_t TakeSource();
  void GiveBack(std::uint32_t source);
  void SyncListener();
  void SyncSources();

  void* device_ = nullptr;
  void* context_ = nullptr;
  std::string name_;
  std::uint32_t generation_ = 0;
  struct Playing {
    std::uint32_t source = 0;
    std::uint64_t voice = 0;  // the engine voice it plays
    long long seen = 0;
  };
  // Per engine source (by instance id): its clip's device source and its one-shots'.
  struct Mirror {
    Playing main;
    std::unordered_map<std::uint64_t, Playing> shots;
    long long seen = 0;
  };
  // Moves the device source already playing engine voice `voice` (music carried
  // between scenes) into `into`; false when no device source plays it.
  bool TakeOver(Playing& into, std::uint64_t voice);
  std::unordered_map<std::uint64_t, Mirror> mirrors_;
  Playing carried_;  // the music's device source while it is carried between scenes
  std::vector<std::uint32_t> freeSources_;
  long long frame_ = 0;
};

}  // namespace platform
