/*
 * Packs a kill replay into one string of bytes and rebuilds it. Encode and Decode walk the same
 * fields in the same order and widths, so a change to one needs the same change in the other.
 * Values are copied as they lie in memory, which ties the format to the byte order and type
 * layouts of the build. Decode gives up at the first thing that doesn't fit, so its caller gets a
 * whole take or none.
 */
#include "mission/kill_replay.h"

#include <cstring>
#include <type_traits>

namespace game::record {

namespace {

// "RKR" and a version: a blob of another shape is refused, never misread.
constexpr std::uint32_t kMagic = 0x524b5201;
// Far more than any shot's camera work (30 s at 60 frames): a blob claiming
// more is damaged, and reading it would only allocate on its word.
constexpr std::uint32_t kMaxFrames = 1800;
constexpr std::uint32_t kMaxParts = 256;
constexpr std::uint32_t kMaxText = 256;

class Writer {
 public:
  template <typename T>
  void Put(const T& value) {
    // Raw bytes only mean something for such types; a std::string would store its pointer instead
    // of its text.
    static_assert(std::is_trivially_copyable_v<T>);
    const auto* p = reinterpret_cast<const char*>(&value);
    out_.append(p, sizeof value);
  }
  void Text(const std::string& s) {
    // The length goes first as four bytes, with no terminator after the text: "Stag" takes eight
    // bytes.
    Put(static_cast<std::uint32_t>(s.size()));
    out_ += s;
  }
  void Pose(const ReplayPose& p) {
    Put(p.position);
    Put(p.rotation);
  }
  std::string Take() { return std::move(out_); }

 private:
  std::string out_;
};

class Reader {
 public:
  explicit Reader(std::string_view in) : in_(in) {}
  template <typename T>
  bool Get(T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    // Checked before copying, so a short blob fails here and the value is left untouched.
    if (in_.size() < sizeof value) return false;
    std::memcpy(&value, in_.data(), sizeof value);
    in_.remove_prefix(sizeof value);
    return true;
  }
  bool Text(std::string& s) {
    std::uint32_t n = 0;
    if (!Get(n) || n > kMaxText || in_.size() < n) return false;
    s.assign(in_.data(), n);
    in_.remove_prefix(n);
    return true;
  }
  bool Pose(ReplayPose& p) { return Get(p.position) && Get(p.rotation); }
  bool AtEnd() const { return in_.empty(); }

 private:
  // A view only: the bytes must outlive the reader.
  std::string_view in_;
};

}  // namespace

float KillReplay::Duration() const {
  // Adds real time, so slow motion doesn't alter it: 60 frames of 0.05 s last 3 s at any
  // timeScale.
  float total = 0;
  for (const ReplayFrame& f : frames) total += f.realSeconds;
  return total;
}

std::size_t KillReplay::Bytes() const {
  std::size_t bytes = sizeof *this + scene.size() + track.size() + animal.size() + species.size();
  for (const std::string& p : parts) bytes += sizeof p + p.size();
  bytes += frames.size() * sizeof(ReplayFrame) + poses.size() * sizeof(ReplayPose);
  return bytes;
}

std::string BestShotKey(const KillReplay& replay) {
  // Track "Stag" at level 3 gives "Stag 3"; without a track the scene's name serves.
  if (replay.track.empty()) return replay.scene;
  return replay.track + " " + std::to_string(replay.level);
}

std::string Encode(const KillReplay& r) {
  Writer w;
  w.Put(kMagic);
  w.Text(r.scene);
  w.Text(r.track);
  w.Put(static_cast<std::int32_t>(r.level));
  w.Text(r.animal);
  w.Text(r.species);
  w.Put(r.distance);
  w.Put(static_cast<std::uint32_t>(r.parts.size()));
  for (const std::string& p : r.parts) w.Text(p);
  w.Put(static_cast<std::uint32_t>(r.frames.size()));
  // Poses lie in one flat list, one per part for each frame that shows the animal. With 4 parts
  // and only frames 0 and 2 showing it, frame 2 uses poses 4 to 7.
  std::size_t pose = 0;
  for (const ReplayFrame& f : r.frames) {
    w.Put(f.realSeconds);
    w.Put(f.timeScale);
    w.Pose(f.camera);
    w.Put(f.fieldOfView);
    // Tells Decode which optional blocks follow; both seen gives 3, the highest value it accepts.
    const std::uint8_t flags = (f.bulletSeen ? 1 : 0) | (f.animalSeen ? 2 : 0);
    w.Put(flags);
    if (f.bulletSeen) w.Put(f.bullet);
    if (f.animalSeen)
      for (std::size_t i = 0; i < r.parts.size(); ++i) w.Pose(r.poses[pose++]);
  }
  return w.Take();
}

std::optional<KillReplay> Decode(std::string_view bytes) {
  Reader in(bytes);
  KillReplay r;
  std::uint32_t magic = 0, partCount = 0, frameCount = 0;
  std::int32_t level = 0;
  if (!in.Get(magic) || magic != kMagic) return std::nullopt;
  if (!in.Text(r.scene) || !in.Text(r.track) || !in.Get(level) || !in.Text(r.animal) || !in.Text(r.species) ||
      !in.Get(r.distance) || !in.Get(partCount) || partCount > kMaxParts)
    return std::nullopt;
  r.level = level;
  // Sized only after the count has passed its limit.
  r.parts.resize(partCount);
  for (std::string& p : r.parts)
    if (!in.Text(p)) return std::nullopt;
  if (!in.Get(frameCount) || frameCount > kMaxFrames) return std::nullopt;
  r.frames.resize(frameCount);
  for (ReplayFrame& f : r.frames) {
    std::uint8_t flags = 0;
    if (!in.Get(f.realSeconds) || !in.Get(f.timeScale) || !in.Pose(f.camera) || !in.Get(f.fieldOfView) ||
        !in.Get(flags) || flags > 3)
      return std::nullopt;
    f.bulletSeen = flags & 1;
    f.animalSeen = flags & 2;
    if (f.bulletSeen && !in.Get(f.bullet)) return std::nullopt;
    if (f.animalSeen) {
      for (std::size_t i = 0; i < partCount; ++i) {
        ReplayPose p;
        if (!in.Pose(p)) return std::nullopt;
        r.poses.push_back(p);
      }
    }
  }
  // Leftover bytes mean the layout was misjudged, so the take is refused.
  if (!in.AtEnd()) return std::nullopt;
  return r;
}

}  // namespace game::record
