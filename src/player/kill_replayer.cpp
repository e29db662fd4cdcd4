#include "player/kill_replayer.h"

#include <cmath>
#include <cstdio>

#include "mission/mission_controller.h"
#include "mission/hunt_record.h"
#include "mission/kill_report.h"
#include "mission/replay_desk.h"
#include "platform/core/engine.h"
#include "platform/core/engine_module.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/services/services.h"
#include "player/action_camera.h"
#include "player/bullet.h"

namespace game {

using namespace platform;

namespace {

// A kill can be counted a little after the camera lets go of its shot: a bird
// is counted when it has fallen to the ground. A take waits this long for it.
constexpr double kLateKillSeconds = 5.0;

// The frame loop's two points the replayer needs, for whichever replayer the
// scene has: installed once, it outlives scenes and engine resets.
class ReplayHook : public EngineModule {
 public:
  Ref<KillReplayer> current;
  const char* moduleName() const override { return "kill replay"; }
  void BeginFrame() override {
    if (KillReplayer* r = current.get()) r->RestoreAnimal();
  }
  void AfterLateUpdate() override {
    if (KillReplayer* r = current.get()) r->AfterLateUpdate();
  }
};

ReplayHook& Hook() {
  static ReplayHook hook;
  if (!Engine::Instance().FindModule<ReplayHook>()) Engine::Instance().AddModule(&hook);
  return hook;
}

// Every transform under ROOT, depth first, with its path of child indices.
void Collect(Transform* t, const std::string& path, std::vector<std::string>& paths, std::vector<Ref<Transform>>& out) {
  paths.push_back(path);
  out.emplace_back(t);
  for (int i = 0; i < t->childCount(); ++i)
    Collect(t->GetChild(i), path.empty() ? std::to_string(i) : path + "/" + std::to_string(i), paths, out);
}

Transform* Walk(Transform* root, const std::string& path) {
  Transform* t = root;
  std::size_t at = 0;
  while (t && at < path.size()) {
    std::size_t end = path.find('/', at);
    if (end == std::string::npos) end = path.size();
    const int index = std::stoi(path.substr(at, end - at));
    t = index < t->childCount() ? t->GetChild(index) : nullptr;
    at = end + 1;
  }
  return t;
}

// The root in world space, every other part in its parent's.
record::ReplayPose PoseOf(const Transform& t, bool root) {
  if (root) return {t.position(), t.rotation()};
  return {t.localPosition, t.localRotation};
}

void SetPose(Transform& t, const record::ReplayPose& p, bool root) {
  if (root) {
    t.SetPosition(p.position);
    t.SetRotation(p.rotation);
  } else {
    t.localPosition = p.position;
    t.localRotation = p.rotation;
  }
}

void Adopt(record::KillReplay take) {
  const std::vector<record::Kill>& kills = HuntRecord::MissionKills();
  const record::Kill& kill = kills.back();
  take.scene = kill.scene;
  take.track = kill.track;
  take.level = kill.level;
  take.species = kill.species;
  take.distance = kill.distance;
  char line[160];
  std::snprintf(line, sizeof line, "kept the %s shot at %d m: %zu frames, %.2f s, %zu bytes", take.species.c_str(),
                record::WholeMetres(take.distance), take.frames.size(), static_cast<double>(take.Duration()),
                take.Bytes());
  Debug::Log("replay", line);
  HuntRecord::OfferBestShot(take);
  ReplayDesk::lastKill = std::move(take);
}

}  // namespace

KillReplayer* KillReplayer::Find() { return Hook().current.get(); }

void KillReplayer::Awake() {
  Hook().current = this;
  if (Camera* own = Own()) own->SetEnabled(false);
  if (GameObject* look = bulletLook.get()) look->SetActive(false);
}

void KillReplayer::Start() {
  if (GameObject* look = bulletLook.get()) look->SetActive(false);
  // A best shot asked for from the statistics screen plays as soon as its level is up.
  if (ReplayDesk::staged && ReplayDesk::staged->scene == SceneManager::GetActiveScene().name) {
    staged_ = true;
    // The level is only a stage here: no mission starts, its animals hold
    // still and the rifle's controls stay hidden.
    GUI_Controller::gameover = true;
    Play(*ReplayDesk::staged);
    // A shot that cannot be shown here goes straight back to where it was asked for.
    if (!playing_) LeaveStage();
  }
}

void KillReplayer::OnDestroy() {
  if (Hook().current.get() == this) Hook().current = nullptr;
  if (playing_) ReplayDesk::playing = false;
}

void KillReplayer::AfterLateUpdate() {
  if (ReplayDesk::requested) {
    ReplayDesk::requested = false;
    if (!playing_ && ReplayDesk::lastKill) Play(*ReplayDesk::lastKill);
  }
  if (playing_ && ReplayDesk::skip) Stop();
  ReplayDesk::skip = false;
  if (playing_) {
    ShowFrame();
    return;
  }
  if (AS_ActionCamera* action = AS_ActionCamera::Find()) Record(*action);
}

// ---------------------------------------------------------------- recording

void KillReplayer::Record(AS_ActionCamera& action) {
  if (lateWaiting_) {
    lateSince_ += Time::unscaledDeltaTime;
    if (HuntRecord::MissionKills().size() > killsAtStart_) {
      lateWaiting_ = false;
      Adopt(std::move(take_));
      take_ = {};
    } else if (lateSince_ > kLateKillSeconds || action.InAction) {
      lateWaiting_ = false;
    }
  }
  if (action.InAction && !taking_) BeginTake();
  if (!action.InAction && taking_) EndTake();
  if (taking_) Capture(action);
}

void KillReplayer::BeginTake() {
  taking_ = true;
  lateWaiting_ = false;
  killsAtStart_ = HuntRecord::MissionKills().size();
  take_ = {};
  takeAnimal_ = nullptr;
  takeParts_.clear();
}

void KillReplayer::EndTake() {
  taking_ = false;
  if (take_.frames.empty() || take_.animal.empty()) return;
  if (HuntRecord::MissionKills().size() > killsAtStart_) {
    Adopt(std::move(take_));
    take_ = {};
    return;
  }
  // Kept a little longer, in case its kill is still on its way.
  lateWaiting_ = true;
  lateSince_ = 0;
}

void KillReplayer::FollowAnimal(GameObject* root) {
  // The camera turned to another animal: the take follows the new one from here.
  takeAnimal_ = root;
  takeParts_.clear();
  take_.parts.clear();
  take_.poses.clear();
  for (record::ReplayFrame& f : take_.frames) f.animalSeen = false;
  take_.animal = root->name;
  Collect(root->transform(), "", take_.parts, takeParts_);
}

void KillReplayer::Capture(AS_ActionCamera& action) {
  if (take_.frames.size() >= kMaxFrames) return;
  record::ReplayFrame f;
  f.realSeconds = Time::unscaledDeltaTime;
  f.timeScale = Time::timeScale;
  const Transform* cam = action.transform();
  f.camera = {cam->position(), cam->rotation()};
  if (auto* c = action.GetComponent<Camera>()) f.fieldOfView = c->fieldOfView;
  if (GameObject* bullet = AS_Bullet::latest.get()) {
    f.bulletSeen = true;
    f.bullet = bullet->transform()->position();
  }
  GameObject* root = action.ObjectTargetRoot.get();
  if (root && root != takeAnimal_.get()) FollowAnimal(root);
  if (takeAnimal_) {
    f.animalSeen = true;
    for (std::size_t i = 0; i < takeParts_.size(); ++i) {
      const Transform* t = takeParts_[i].get();
      take_.poses.push_back(t ? PoseOf(*t, i == 0) : record::ReplayPose{});
    }
  }
  take_.frames.push_back(f);
}

// ---------------------------------------------------------------- playback

void KillReplayer::ResolveAnimal() {
  showParts_.clear();
  GameObject* animal = Engine::Instance().scene().FindObject(
      [&](GameObject& go) { return go.name == show_.animal && go.transform()->parent() == nullptr; });
  if (!animal) animal = Engine::Instance().scene().FindObject([&](GameObject& go) { return go.name == show_.animal; });
  if (!animal) {
    Debug::Log("replay", "no " + show_.animal + " in this scene; the replay shows the shot without it");
    return;
  }
  for (const std::string& path : show_.parts) showParts_.emplace_back(Walk(animal->transform(), path));
}

void KillReplayer::Play(const record::KillReplay& replay) {
  if (replay.frames.empty() || playing_) return;
  show_ = replay;
  poseAt_.clear();
  std::size_t at = 0;
  for (const record::ReplayFrame& f : show_.frames) {
    poseAt_.push_back(at);
    if (f.animalSeen) at += show_.parts.size();
  }
  if (at > show_.poses.size()) {
    Debug::LogError("replay", "a replay with fewer poses than its frames name; not played");
    return;
  }
  ResolveAnimal();
  // The replay's own camera holds the view; every other camera is put back as it was.
  cams_.clear();
  camsOn_.clear();
  Camera* own = Own();
  for (Camera* c : Camera::All()) {
    if (c == own) continue;
    cams_.emplace_back(c);
    camsOn_.push_back(c->enabled());
    c->SetEnabled(false);
  }
  if (own) own->SetEnabled(true);
  playing_ = true;
  ReplayDesk::playing = true;
  shown_ = -1;
  clock_ = frameStart_ = 0;
}

void KillReplayer::Stop() {
  if (!playing_) return;
  RestoreAnimal();
  playing_ = false;
  ReplayDesk::playing = false;
  if (Camera* own = Own()) own->SetEnabled(false);
  for (std::size_t i = 0; i < cams_.size(); ++i)
    if (Camera* c = cams_[i].get()) c->SetEnabled(camsOn_[i]);
  cams_.clear();
  if (GameObject* look = bulletLook.get()) look->SetActive(false);
  if (staged_) LeaveStage();
}

void KillReplayer::LeaveStage() {
  staged_ = false;
  ReplayDesk::staged.reset();
  SceneManager::LoadScene(ReplayDesk::returnScene.empty() ? std::string("Newmenu") : ReplayDesk::returnScene);
}

void KillReplayer::RestoreAnimal() {
  if (!savedDue_) return;
  savedDue_ = false;
  for (std::size_t i = 0; i < showParts_.size() && i < saved_.size(); ++i)
    if (Transform* t = showParts_[i].get()) SetPose(*t, saved_[i], i == 0);
}

void KillReplayer::ShowFrame() {
  const int count = static_cast<int>(show_.frames.size());
  if (shown_ < 0) {
    shown_ = 0;
  } else {
    // The recorded frames at the pace they were seen: in slow motion a frame
    // stood for a sliver of game time but a whole frame of real time.
    clock_ += Time::unscaledDeltaTime;
    // A tenth of a millisecond of slack: a frame recorded as three frames' time
    // is over after three frames, whatever the rounding of the sums.
    constexpr double kSlack = 1e-4;
    while (shown_ < count &&
           clock_ + kSlack >= frameStart_ + show_.frames[static_cast<std::size_t>(shown_)].realSeconds) {
      frameStart_ += show_.frames[static_cast<std::size_t>(shown_)].realSeconds;
      ++shown_;
    }
  }
  if (shown_ >= count) {
    shown_ = count - 1;
    Stop();
    return;
  }
  const std::size_t i = static_cast<std::size_t>(shown_);
  const record::ReplayFrame& f = show_.frames[i];
  Transform* t = transform();
  t->SetPosition(f.camera.position);
  t->SetRotation(f.camera.rotation);
  if (Camera* own = Own()) own->fieldOfView = f.fieldOfView;

  if (GameObject* look = bulletLook.get()) {
    look->SetActive(f.bulletSeen);
    if (f.bulletSeen) {
      look->transform()->SetPosition(f.bullet);
      // Nose along the flight: toward the next place it was seen, or away from the last.
      Vector3 along(0);
      if (i + 1 < show_.frames.size() && show_.frames[i + 1].bulletSeen) along = show_.frames[i + 1].bullet - f.bullet;
      else if (i > 0 && show_.frames[i - 1].bulletSeen) along = f.bullet - show_.frames[i - 1].bullet;
      if (glm::length(along) > 1e-5f) look->transform()->SetForward(glm::normalize(along));
    }
  }

  if (f.animalSeen && !showParts_.empty()) {
    saved_.resize(showParts_.size());
    for (std::size_t p = 0; p < showParts_.size(); ++p)
      if (Transform* part = showParts_[p].get()) {
        saved_[p] = PoseOf(*part, p == 0);
        SetPose(*part, show_.poses[poseAt_[i] + p], p == 0);
      }
    savedDue_ = true;
  }
}

}  // namespace game
