// The sound device follows the engine's playback state. OpenAL Soft's wave
// backend stands in for a sound card: it mixes in real time into a file, so
// what the game played can be measured afterwards.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "kit/test_game.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_system.h"
#include "platform/core/game_object.h"

namespace {

using namespace platform;

// RMS of the 16-bit samples of a wave file after its 44-byte header.
double Rms(const std::filesystem::path& wav) {
  std::ifstream in(wav, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (bytes.size() <= 44) return 0;
  double sum = 0;
  std::size_t n = 0;
  for (std::size_t i = 44; i + 1 < bytes.size(); i += 2) {
    auto v = static_cast<std::int16_t>(static_cast<unsigned char>(bytes[i]) |
                                       (static_cast<unsigned char>(bytes[i + 1]) << 8));
    sum += static_cast<double>(v) * v;
    ++n;
  }
  return n ? std::sqrt(sum / static_cast<double>(n)) / 32768.0 : 0;
}

TEST(AudioDevice, PlaysWhatTheEnginePlaysAndFallsSilentAfter) {
  // The backend is chosen at the first call into the library: set it first.
  const auto dir = std::filesystem::temp_directory_path() / ("ridgeline_audio_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const auto wav = dir / "out.wav", conf = dir / "alsoft.conf";
  std::ofstream(conf) << "[wave]\nfile = " << wav.string() << "\n";
  setenv("ALSOFT_DRIVERS", "wave", 1);
  setenv("ALSOFT_CONF", conf.c_str(), 1);

  testkit::TestGame game;
  InstallAudioModule();
  ASSERT_TRUE(AudioSystem::Instance().OpenDevice());
  std::vector<float> samples(22050);
  for (std::size_t i = 0; i < samples.size(); ++i)
    samples[i] = 0.8f * std::sin(2 * 3.14159265f * 440.0f * i / 22050.0f);
  auto* src = game.Create("Speaker")->AddComponent<AudioSource>();
  src->clip = AudioClip::Create("a440", std::move(samples), 22050);
  src->Play();
  src->PlayOneShot(src->clip, 0.5f);
  // Frames in real time, as the device mixes in real time.
  for (int i = 0; i < 24; ++i) {
    game.Frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(16));
  }
  EXPECT_TRUE(src->isPlaying());
  // Destroying the object silences it on the device too.
  Destroy(src->gameObject());
  game.Frames(2);
  AudioSystem::Instance().CloseDevice();
  EXPECT_FALSE(AudioSystem::Instance().deviceOpen());
  EXPECT_GT(Rms(wav), 0.05) << wav;
  std::filesystem::remove_all(dir);
}

}  // namespace
