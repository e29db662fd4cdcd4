#include "platform/audio/audio_device.h"
#include "platform/audio/audio_mixer.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/music_carry.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"

namespace platform {
namespace {
std::uint32_t g_generation = 0;      // bumps with every device opened
std::uint32_t g_openGeneration = 0;  // the device open now, 0 for none
// With these, a frame's changes reach the mix together: a shot that starts in
// the same frame as the limiter lowers the mix is never heard before it is lowered.
LPALDEFERUPDATESSOFT g_deferUpdates = nullptr;
LPALPROCESSUPDATESSOFT g_processUpdates = nullptr;
bool g_airAbsorption = false;
std::vector<ALuint>& DeadBuffers() {
  static auto* v = new std::vector<ALuint>();
  return *v;
}
// The game is left-handed (+Z forward); OpenAL is right-handed.
void ToAl(const Vector3& v, ALfloat out[3]) {
  out[0] = v.x;
  out[1] = v.y;
  out[2] = -v.z;
}
// OpenAL Soft reads the whole file ALSOFT_CONF names at its first call, on the
// calling thread; a device or FIFO there (/dev/zero) never ends, so the game
// would hang before its first frame, its memory growing. Such a value is
// dropped for this run (OpenAL then reads its usual files) and said once.
void DropEndlessAudioConfig() {
  const char* conf = std::getenv("ALSOFT_CONF");
  if (!conf || !*conf) return;
  struct stat st {};
  if (::stat(conf, &st) != 0 || S_ISREG(st.st_mode)) return;
  Debug::LogError("audio", std::string("ALSOFT_CONF names ") + conf +
                               (S_ISDIR(st.st_mode) ? ", a folder" : ", which is not a regular file") +
                               "; the sound starts without it");
  ::unsetenv("ALSOFT_CONF");
}
}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::Open(std::string& why) {
  DropEndlessAudioConfig();
  ALCdevice* device = alcOpenDevice(nullptr);
  if (!device) {
    why = "no sound device could be opened";
    return nullptr;
  }
  ALCcontext* context = alcCreateContext(device, nullptr);
  if (!context || !alcMakeContextCurrent(context)) {
    why = "the sound device gave no context";
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    return nullptr;
  }
  std::unique_ptr<AudioDevice> d(new AudioDevice());
  d->device_ = device;
  d->context_ = context;
  const ALCchar* name = alcGetString(device, ALC_DEVICE_SPECIFIER);
  d->name_ = name ? name : "sound device";
  d->generation_ = ++g_generation;
  g_openGeneration = d->generation_;
  alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
  if (alIsExtensionPresent("AL_SOFT_deferred_updates")) {
    g_deferUpdates = reinterpret_cast<LPALDEFERUPDATESSOFT>(alGetProcAddress("alDeferUpdatesSOFT"));
    g_processUpdates = reinterpret_cast<LPALPROCESSUPDATESSOFT>(alGetProcAddress("alProcessUpdatesSOFT"));
  }
  g_airAbsorption = alcIsExtensionPresent(device, "ALC_EXT_EFX") == ALC_TRUE;
  return d;
}

AudioDevice::~AudioDevice() {
  for (auto& [id, m] : mirrors_) {
    if (m.main.source) GiveBack(m.main.source);
    for (auto& [v, p] : m.shots) GiveBack(p.source);
  }
  GiveBack(carried_.source);
  for (ALuint s : freeSources_) alDeleteSources(1, &s);
  // Clips keep their buffer names; they are dead with the device.
  for (ALuint b : DeadBuffers()) alDeleteBuffers(1, &b);
  DeadBuffers().clear();
  g_openGeneration = 0;
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(static_cast<ALCcontext*>(context_));
  alcCloseDevice(static_cast<ALCdevice*>(device_));
}

// Only queues the name; the next Sync or the destructor deletes it. Names from an earlier device
// are dropped, because the open device may have given the same number to another clip.
void AudioDevice::ReleaseBuffer(std::uint32_t buffer, std::uint32_t generation) {
  if (buffer && generation && generation == g_openGeneration) DeadBuffers().push_back(buffer);
}

std::uint32_t AudioDevice::BufferFor(const AudioClip& clip) {
  if (clip.deviceGeneration == generation_ && clip.deviceBuffer) return clip.deviceBuffer;
  ALuint b = 0;
  alGenBuffers(1, &b);
  // Samples are clamped before scaling so that loud ones cannot wrap around in 16 bits: 1.5
  // becomes 32767, and 0.5 becomes 16384 after rounding.
  std::vector<std::int16_t> pcm(clip.data().size());
  for (std::size_t i = 0; i < pcm.size(); ++i)
    pcm[i] = static_cast<std::int16_t>(std::lround(std::clamp(clip.data()[i], -1.0f, 1.0f) * 32767.0f));
  alBufferData(b, AL_FORMAT_MONO16, pcm.data(), static_cast<ALsizei>(pcm.size() * 2), clip.frequency());
  clip.deviceBuffer = b;
  clip.deviceGeneration = generation_;
  return b;
}

std::uint32_t AudioDevice::TakeSource() {
  if (!freeSources_.empty()) {
    ALuint s = freeSources_.back();
    freeSources_.pop_back();
    return s;
  }
  ALuint s = 0;
  alGenSources(1, &s);
  return s;
}

void AudioDevice::GiveBack(std::uint32_t source) {
  if (!source) return;
  alSourceStop(source);
  alSourcei(source, AL_BUFFER, 0);  // a buffer still attached could not be freed
  freeSources_.push_back(source);
}

void AudioDevice::SyncListener() {
  // The limiter's gain rides on the master volume, so one call moves the whole mix.
  alListenerf(AL_GAIN,
              AudioListener::pause ? 0.0f : std::clamp(AudioListener::volume, 0.0f, 1.0f) * AudioMixer::LimiterGain());
  const Transform* at = AudioListener::Hearing();
  if (!at) return;
  ALfloat p[3], o[6];
  ToAl(at->position(), p);
  ToAl(at->forward(), o);
  ToAl(at->up(), o + 3);
  alListenerfv(AL_POSITION, p);
  alListenerfv(AL_ORIENTATION, o);
}

void AudioDevice::Sync() {
  if (g_deferUpdates && g_processUpdates) g_deferUpdates();
  SyncSources();
  if (g_deferUpdates && g_processUpdates) g_processUpdates();
}

void AudioDevice::SyncSources() {
  ++frame_;
  for (ALuint b : DeadBuffers()) alDeleteBuffers(1, &b);
  DeadBuffers().clear();
  SyncListener();

  auto place = [](ALuint s, const AudioSource& src, float volumeScale) {
    const bool is3d = src.spatialBlend >= 0.5f;
    alSourcei(s, AL_SOURCE_RELATIVE, is3d ? AL_FALSE : AL_TRUE);
    ALfloat p[3] = {0, 0, 0};
    if (is3d) ToAl(src.transform()->position(), p);
    alSourcefv(s, AL_POSITION, p);
    alSourcef(s, AL_REFERENCE_DISTANCE, std::max(0.01f, src.minDistance));
    alSourcef(s, AL_MAX_DISTANCE, std::max(src.minDistance, src.maxDistance));
    alSourcef(s, AL_ROLLOFF_FACTOR, std::max(0.0f, src.rolloff));
    // The air takes the highs off a far sound, so a far shot or cry sounds far as well as quiet.
    if (g_airAbsorption) alSourcef(s, AL_AIR_ABSORPTION_FACTOR, is3d ? 1.0f : 0.0f);
    alSourcef(s, AL_GAIN, AudioMixer::VoiceGain(src, volumeScale));
    alSourcef(s, AL_PITCH, std::clamp(src.pitch, 0.01f, 10.0f));
  };
  auto start = [&](Playing& p, const AudioSource::Voice& v, bool looping) {
    if (!p.source) p.source = TakeSource();
    alSourceStop(p.source);
    alSourcei(p.source, AL_BUFFER, static_cast<ALint>(BufferFor(*v.clip)));
    alSourcei(p.source, AL_LOOPING, looping ? AL_TRUE : AL_FALSE);
    alSourcef(p.source, AL_SEC_OFFSET, v.time);
    alSourcePlay(p.source);
    p.voice = v.id;
  };

  for (AudioSource* src : AudioSource::All()) {
    Mirror& m = mirrors_[src->GetInstanceID()];
    m.seen = frame_;
    const AudioSource::Voice& main = src->mainVoice();
    const bool paused = src->isPaused();
    if (main.playing && main.clip) {
      if (m.main.voice != main.id && !TakeOver(m.main, main.id)) start(m.main, main, src->loop);
      place(m.main.source, *src, main.fade);
      alSourcei(m.main.source, AL_LOOPING, src->loop ? AL_TRUE : AL_FALSE);
      ALint state = 0;
      alGetSourcei(m.main.source, AL_SOURCE_STATE, &state);
      if (paused && state == AL_PLAYING) alSourcePause(m.main.source);
      if (!paused && state == AL_PAUSED) alSourcePlay(m.main.source);
    } else if (m.main.source) {
      GiveBack(m.main.source);
      m.main = {};
    }
    for (const AudioSource::Voice& v : src->oneShots()) {
      Playing& p = m.shots[v.id];
      p.seen = frame_;
      if (p.voice != v.id) start(p, v, false);
      place(p.source, *src, v.volumeScale);
      ALint state = 0;
      alGetSourcei(p.source, AL_SOURCE_STATE, &state);
      if (paused && state == AL_PLAYING) alSourcePause(p.source);
      if (!paused && state == AL_PAUSED) alSourcePlay(p.source);
    }
    for (auto it = m.shots.begin(); it != m.shots.end();) {
      if (it->second.seen == frame_) {
        ++it;
        continue;
      }
      GiveBack(it->second.source);
      it = m.shots.erase(it);
    }
  }
  // Sources destroyed since the last frame fall silent, but for music
  // carried on to the next scene, which keeps its device source.
  const CarriedMusic* carried = MusicCarry::Current();
  for (auto it = mirrors_.begin(); it != mirrors_.end();) {
    if (it->second.seen == frame_) {
      ++it;
      continue;
    }
    if (carried && it->second.main.source && it->second.main.voice == carried->voice.id) {
      GiveBack(carried_.source);
      carried_ = it->second.main;
      it->second.main = {};
    }
    GiveBack(it->second.main.source);
    for (auto& [v, p] : it->second.shots) GiveBack(p.source);
    it = mirrors_.erase(it);
  }
  if (carried_.source) {
    if (carried && carried->voice.id == carried_.voice) {
      alSourcef(carried_.source, AL_GAIN, AudioMixer::CarriedGain(*carried));
    } else {
      GiveBack(carried_.source);  // faded out, or the switch turned the music off
      carried_ = {};
    }
  }
}

bool AudioDevice::TakeOver(Playing& into, std::uint64_t voice) {
  if (carried_.source && carried_.voice == voice) {
    GiveBack(into.source);
    into = carried_;
    carried_ = {};
    return true;
  }
  // Handed over within the frame: the old source's mirror still holds it.
  for (auto& [id, m] : mirrors_) {
    if (&m.main == &into || !m.main.source || m.main.voice != voice) continue;
    GiveBack(into.source);
    into = m.main;
    m.main = {};
    return true;
  }
  return false;
}

}  // namespace platform
