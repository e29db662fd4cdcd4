#include "scenes/marksman.h"

#include <algorithm>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cmath>
#include <deque>
#include <map>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "dino/dino_mission_controller.h"
#include "dino/flying_dino.h"
#include "mission/hunt_record.h"
#include "mission/mission_controller.h"
#include "mission/player_health.h"
#include "platform/anim/anim.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/script_command.h"
#include "platform/core/shared_state.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/gui/gui.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/render.h"
#include "platform/store/prefs.h"
#include "player/action_camera.h"
#include "player/ballistics.h"
#include "player/bullet.h"
#include "player/first_person_look.h"
#include "player/hit_body.h"
#include "player/hit_head.h"
#include "player/hunt_touch_controls.h"
#include "player/rifle_holder.h"
#include "progress/game_settings.h"
#include "progress/progress_rules.h"
#include "scenes/collider_box.h"
#include "scenes/game_setup.h"
#include "scenes/marksman_rules.h"

namespace game {
namespace {

using namespace platform;
using namespace marksman;

// The bullet's mass in the rifle's bullet and the physics step it is pushed in:
// its speed before the first shot shows it (afterwards the tracer is watched).
constexpr float kBulletMass = 0.05f, kPushStep = 0.02f;
// The shot leaves on the next frame and is pushed on the one after.
constexpr float kShotLatency = 2.0f / 60.0f;
// How far short of the target a flight ends: the bullet strikes whatever its
// ray, this long at full speed, meets ahead of it. Against the sky the slow
// motion that sets in as it closes shortens the ray, and the strike comes
// nearer; with the ground close behind the animal the ray would meet the
// ground first, so the animal must be on the line by the time the ray reaches
// that far.
constexpr float kStrikeRay = 20, kSkyReach = 8;
// Watching an animal this long gives its course: velocity and steadiness.
constexpr double kCourseWindow = 0.3;
// A charge: closing on the hunter this fast from this near.
constexpr float kThreatClosing = 1.5f, kThreatRange = 80, kThreatHeight = 8;
constexpr double kThreatMemory = 1.5;
// A charge this many seconds off comes before every other target.
constexpr float kUrgentSeconds = 10;
// Past this many strikes on one animal without it falling, it is left alone for a while.
constexpr int kMostStrikesPerAnimal = 4;
// Clearance from the edges of the look area for the dragging finger.
constexpr float kFingerMargin = 24;
// Without an end this long after the mission's own time, the run gives up.
constexpr double kOvertime = 120;

const char* const kDeathClips[] = {
    "death",     "Death",       "die",       "Die",       "ToDie",   "WolfDeath",           "StagDeath",
    "BoarDeath", "RabbitDeath", "LionDeath", "BearDeath", "falling", "FallingToHitTheFloor"};

struct Sample {
  double time;
  Vector3 body, head;
};

// One animal as the marksman sees it this frame.
struct Sight {
  GameObject* creature = nullptr;
  GameObject* body = nullptr;  // zone objects, either may be missing
  GameObject* head = nullptr;
  ColliderBox bodyBox, headBox;
  Vector3 velocity{0, 0, 0}, headVelocity{0, 0, 0};
  float headWobble = 0;  // how far the head strays from a steady course
  float distance = 0;
  bool threat = false;
  float timeToReach = 1e9f;
  bool wanted = true;   // the species the mission counts
  bool flying = false;  // above the hunter and on the move
};

struct Finger {
  long long id = 0;
  bool down = false;
  Vector2 at{0, 0}, reference{0, 0};  // the look's drag reference, as it moves it
};

bool IsDead(GameObject& creature, GameObject* zone) {
  for (Transform* t = zone ? zone->transform() : nullptr; t; t = t->parent()) {
    if (t->gameObject()->CompareTag("deadbody")) return true;
    if (t->gameObject() == &creature) break;
  }
  if (creature.CompareTag("deadbody")) return true;
  for (Animation* a : creature.GetComponentsInChildren<Animation>())
    for (const char* clip : kDeathClips)
      if (a->IsPlaying(clip)) return true;
  if (FlyingDino* f = creature.GetComponentInChildren<FlyingDino>(); f && f->hitCheck) return true;
  return false;
}

GameObject* CreatureOf(AS_BulletHiter& zone) {
  GameObject* root = nullptr;
  if (auto* b = dynamic_cast<Hit_Body*>(&zone)) root = b->rootParent.get();
  if (auto* h = dynamic_cast<Hit_Head*>(&zone)) root = h->rootParent.get();
  if (!root) root = zone.RootObject.get();
  return root ? root : zone.gameObject();
}

bool Within(const GameObject& part, const GameObject& creature) {
  for (const Transform* t = part.transform(); t; t = t->parent())
    if (t->gameObject() == &creature) return true;
  return false;
}

float Yaw(Vector3 d) { return std::atan2(d.x, d.z) * Mathf::Rad2Deg; }
float Pitch(Vector3 d) { return std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z)) * Mathf::Rad2Deg; }

class Marksman {
 public:
  Marksman(float aimError, bool trace) : aimError_(aimError), trace_(trace) {}

  StepResult Step(ScriptContext& c, int call);

 private:
  enum class Mode { Hunt, Dino };
  bool Begin(ScriptContext& c);
  bool Ended(std::string& result) const;
  void Finish(ScriptContext& c, const std::string& result);
  void Look(InputModule& in, float yawStep, float pitchStep, FPSController& look);
  void LiftLook(InputModule& in);
  void Tap(InputModule& in, Vector2 at);
  std::vector<Sight> See(const Vector3& eye);
  const Sight* Choose(const std::vector<Sight>& sights, const Vector3& eye, const Vector3& forward);
  bool ClearLine(const Vector3& eye, const Vector3& point, const GameObject& creature) const;
  // How far beyond `point` the line from the eye meets something else (at
  // most the bullet's strike ray).
  float GapBehind(const Vector3& eye, const Vector3& point, const GameObject& creature) const;
  // The part of `creature` a bullet toward `point` meets first, or null when
  // it meets something else first (or nothing).
  GameObject* FirstStruck(const Vector3& eye, const Vector3& point, const GameObject& creature) const;
  float BulletSpeed();
  void DrawAimError();

  // One line of what the marksman chose and did, for watching a mission go wrong.
  void Trace(const char* format, ...) const;

  float aimError_;
  bool trace_;
  ScriptContext* context_ = nullptr;  // the running step's
  Mode mode_ = Mode::Hunt;
  bool begun_ = false;
  std::mt19937 rng_;
  int shotsBefore_ = 0, hitsBefore_ = 0;
  double deadline_ = 0;
  Finger look_;
  long long tapFinger_ = 0;
  bool tapDown_ = false;
  Vector2 tapAt_{0, 0};
  bool gogglesPressed_ = false;
  double lastZoomPress_ = -10, startPressedAt_ = -10;
  Ref<GameObject> target_;
  double reactionUntil_ = 0;
  double onTargetSince_ = -1;
  Vector2 errorOffset_{0, 0};  // this shot's aim error, degrees (yaw, pitch)
  float bulletSpeed_ = 0;
  double lastShotAt_ = -1;
  GameObject* lastShotAtCreature_ = nullptr;
  int hitsAtShot_ = 0;
  int missesAtShot_ = 0;                     // the misses counted when it left
  std::map<GameObject*, int> strikes_;       // hits on animals that did not fall
  std::map<GameObject*, double> leftAlone_;  // until this game time
  struct Track {
    Ref<GameObject> creature;
    std::deque<Sample> samples;
  };
  std::map<GameObject*, Track> tracks_;
  std::map<GameObject*, double> threatUntil_;
  std::map<GameObject*, float> lastClosing_;
};

bool Marksman::Begin(ScriptContext& c) {
  if (GUI_Controller::InScene()) {
    mode_ = Mode::Hunt;
  } else if (GameplayController::Find()) {
    mode_ = Mode::Dino;
  } else {
    c.Error("marksman: this scene holds no mission");
    return false;
  }
  rng_.seed(static_cast<std::uint32_t>(Random::Range(0, INT_MAX)));
  shotsBefore_ = Prefs::GetInt(HuntRecord::kShotsKey);
  hitsBefore_ = Prefs::GetInt(HuntRecord::kHitsKey);
  const double limit = mode_ == Mode::Hunt ? GUI_Controller::time_Limit : GameplayController::watch.timeLeft;
  deadline_ = Time::time + std::max(60.0, limit) + kOvertime;
  DrawAimError();
  begun_ = true;
  return true;
}

bool Marksman::Ended(std::string& result) const {
  if (mode_ == Mode::Hunt) {
    if (GUI_Controller::missionsuccess) return result = "won", true;
    if (GUI_Controller::missionfailed) return result = "lost", true;
  } else {
    const std::string& r = GameplayController::watch.result;
    if (r == "completed") return result = "won", true;
    if (r == "failed") return result = "lost", true;
  }
  if (Time::time > deadline_) return result = "undecided", true;
  return false;
}

void Marksman::Finish(ScriptContext& c, const std::string& result) {
  int timeLeft = 0;
  if (mode_ == Mode::Hunt) {
    if (GUI_Controller* mission = GUI_Controller::InScene()) timeLeft = mission->timeCount;
  } else {
    timeLeft = GameplayController::watch.timeLeft;
  }
  c.out() << "marksman: " << result << " with rifle " << progress::EquippedRifle() << ", time left " << timeLeft
          << ", health " << static_cast<int>(std::lround(PlayerHealth::playerhealth)) << ", shots "
          << Prefs::GetInt(HuntRecord::kShotsKey) - shotsBefore_ << ", hits "
          << Prefs::GetInt(HuntRecord::kHitsKey) - hitsBefore_ << "\n";
}

void Marksman::Trace(const char* format, ...) const {
  char line[256];
  va_list args;
  va_start(args, format);
  std::vsnprintf(line, sizeof line, format, args);
  va_end(args);
  context_->out() << "marksman " << FormatFloat(Time::time) << ": " << line;
}

void Marksman::DrawAimError() {
  std::normal_distribution<float> n(0, aimError_);
  errorOffset_ = aimError_ > 0 ? Vector2(n(rng_), n(rng_)) : Vector2(0, 0);
}

float Marksman::BulletSpeed() {
  // The tracer of the last bullet shows how fast this rifle shoots.
  if (GameObject* b = AS_Bullet::latest.get())
    if (auto* body = b->GetComponent<Rigidbody>()) {
      const float v = glm::length(body->velocity());
      if (v > 1 && Time::timeScale > 0.9f) bulletSpeed_ = v;
    }
  if (bulletSpeed_ > 0) return bulletSpeed_;
  return ballistics::ForRifle(progress::EquippedRifle()).forceShoot * kPushStep / kBulletMass;
}

void Marksman::Tap(InputModule& in, Vector2 at) {
  tapFinger_ = context_->NextFingerId();
  tapAt_ = at;
  tapDown_ = true;
  in.TouchDown(tapFinger_, at.x, at.y);
}

// The finger leaves where the look's reference point is, so lifting it turns nothing.
void Marksman::LiftLook(InputModule& in) {
  if (!look_.down) return;
  in.TouchUp(look_.id, look_.reference.x, look_.reference.y);
  look_.down = false;
}

// Moves the dragging finger so that the look turns by the steps given this
// frame: the look turns by the finger's distance from its reference point,
// which then follows the finger halfway.
void Marksman::Look(InputModule& in, float yawStep, float pitchStep, FPSController& look) {
  FPSInputController* input = look.GetComponent<FPSInputController>();
  if (!input) return;
  const float W = static_cast<float>(Screen::width), H = static_cast<float>(Screen::height);
  const Rect area = input->touchMove.AreaTouch;  // lower-left origin
  const float x0 = area.x + kFingerMargin, x1 = area.x + area.width - kFingerMargin;
  const float y0 = H - (area.y + area.height) + kFingerMargin, y1 = H - area.y - kFingerMargin;
  if (!look_.down) {
    look_.id = context_->NextFingerId();
    look_.at = look_.reference = {(x0 + x1) / 2, (y0 + y1) / 2};
    in.TouchDown(look_.id, look_.at.x, look_.at.y);
    look_.down = true;
    return;  // a finger coming down turns nothing yet
  }
  const GameSettings prefs = settings::Read();
  const float dt = (1.0f / 60.0f) * Time::timeScale;
  const float kx = prefs.lookDragScale() * look.sensitivityX * look.sensitivityXMult * dt;
  const float ky = prefs.lookDragScale() * look.sensitivityY * look.sensitivityYMult * dt;
  if (kx <= 0 || ky <= 0) return;
  Vector2 move{yawStep / kx, -pitchStep / ky};
  if (prefs.invertLook) move.y = -move.y;
  const Vector2 next = look_.reference + move;
  if (next.x < x0 || next.x > x1 || next.y < y0 || next.y > y1 || W <= 0) {
    // The edge of the look area: lift and put the finger down again.
    LiftLook(in);
    return;
  }
  look_.at = next;
  in.TouchMove(look_.id, next.x, next.y);
  look_.reference += (next - look_.reference) * 0.5f;
}

std::vector<Sight> Marksman::See(const Vector3& eye) {
  std::map<GameObject*, Sight> byCreature;
  for (GameObject* go : Engine::Instance().scene().objects()) {
    if (!go->activeInHierarchy()) continue;
    auto* zone = go->GetComponent<AS_BulletHiter>();
    const bool body = dynamic_cast<Hit_Body*>(zone) != nullptr, head = dynamic_cast<Hit_Head*>(zone) != nullptr;
    if (!body && !head) continue;
    GameObject* creature = CreatureOf(*zone);
    if (!creature->activeInHierarchy() || IsDead(*creature, go)) continue;
    ColliderBox box;
    if (!BoxRoundColliders(go->GetComponents<Collider>(), box)) continue;
    Sight& s = byCreature[creature];
    s.creature = creature;
    (body ? s.body : s.head) = go;
    (body ? s.bodyBox : s.headBox) = box;
  }
  const std::string species = SpeciesInHint(mode_ == Mode::Hunt ? GUI_Controller::hint : "");
  bool anyWanted = false;
  std::vector<Sight> out;
  const double now = Time::time;
  for (auto& [creature, s] : byCreature) {
    if (!s.body && !s.head) continue;
    if (auto it = leftAlone_.find(creature); it != leftAlone_.end() && it->second > now) continue;
    const Vector3 bodyAt = s.body ? s.bodyBox.centre : s.headBox.centre;
    const Vector3 headAt = s.head ? s.headBox.centre : bodyAt;
    Track& track = tracks_[creature];
    track.creature = creature;
    track.samples.push_back({now, bodyAt, headAt});
    while (track.samples.size() > 2 && track.samples.front().time < now - kCourseWindow) track.samples.pop_front();
    std::vector<TimedPoint> bodyCourse, headCourse;
    for (const Sample& sample : track.samples) {
      bodyCourse.push_back({sample.time, sample.body});
      headCourse.push_back({sample.time, sample.head});
    }
    const Course body = FitCourse(bodyCourse, now), head = FitCourse(headCourse, now);
    s.velocity = body.velocity;
    s.headVelocity = head.velocity;
    s.headWobble = head.wobble;
    // Aimed at: where each part's steady course is now.
    (s.body ? s.bodyBox : s.headBox).centre = body.at;
    if (s.head && s.body) s.headBox.centre = head.at;
    const Vector3 toHunter = eye - bodyAt;
    s.distance = glm::length(toHunter);
    const float closing = s.distance > 0.01f ? glm::dot(s.velocity, toHunter / s.distance) : 0;
    // A charge comes over the ground; a flyer passing overhead is game, not a threat.
    const bool charging =
        closing > kThreatClosing && s.distance < kThreatRange && std::abs(bodyAt.y - eye.y) < kThreatHeight;
    // A charger that stops to bite or turns for a moment is still charging.
    if (charging) {
      threatUntil_[creature] = now + kThreatMemory;
      lastClosing_[creature] = closing;
    }
    s.threat = charging || (threatUntil_.count(creature) && threatUntil_[creature] > now);
    if (s.threat) s.timeToReach = s.distance / std::max(charging ? closing : lastClosing_[creature], kThreatClosing);
    s.flying = bodyAt.y - eye.y > kThreatHeight && glm::length(s.velocity) > 2;
    s.wanted = species.empty() || NameIsSpecies(creature->name, species);
    anyWanted = anyWanted || s.wanted;
    out.push_back(s);
  }
  // A mission whose animal goes by another name than its text's takes any.
  if (!anyWanted)
    for (Sight& s : out) s.wanted = true;
  // Forget the animals no longer seen.
  for (auto it = tracks_.begin(); it != tracks_.end();)
    it = it->second.creature.get() ? std::next(it) : tracks_.erase(it);
  return out;
}

GameObject* Marksman::FirstStruck(const Vector3& eye, const Vector3& point, const GameObject& creature) const {
  const Vector3 d = point - eye;
  const float length = glm::length(d);
  if (length < 0.01f) return nullptr;
  GameObject* first = nullptr;
  float nearest = length + 1;
  for (const RaycastHit& hit : Physics::RaycastAll(eye, d / length, length + 0.5f, AS_Bullet::ignoreWalkThru)) {
    const Collider* collider = hit.collider.get();
    if (!collider || collider->CompareTag("Player") || collider->CompareTag("Bullet")) continue;
    if (hit.distance < nearest) {
      nearest = hit.distance;
      first = collider->gameObject();
    }
  }
  return first && Within(*first, creature) ? first : nullptr;
}

float Marksman::GapBehind(const Vector3& eye, const Vector3& point, const GameObject& creature) const {
  const Vector3 d = point - eye;
  const float length = glm::length(d);
  if (length < 0.01f) return kStrikeRay;
  float nearest = kStrikeRay;
  for (const RaycastHit& hit : Physics::RaycastAll(eye, d / length, length + kStrikeRay, AS_Bullet::ignoreWalkThru)) {
    const Collider* collider = hit.collider.get();
    if (!collider || collider->CompareTag("Player") || collider->CompareTag("Bullet")) continue;
    if (Within(*collider->gameObject(), creature) || hit.distance < length) continue;
    nearest = std::min(nearest, hit.distance - length);
  }
  return nearest;
}

bool Marksman::ClearLine(const Vector3& eye, const Vector3& point, const GameObject& creature) const {
  const Vector3 d = point - eye;
  const float length = glm::length(d);
  if (length < 0.01f) return true;
  for (const RaycastHit& hit : Physics::RaycastAll(eye, d / length, length, AS_Bullet::ignoreWalkThru)) {
    const Collider* collider = hit.collider.get();
    if (!collider || collider->CompareTag("Player") || collider->CompareTag("Bullet")) continue;
    if (Within(*collider->gameObject(), creature)) continue;
    if (hit.distance >= length - 0.3f) continue;
    // Another animal in the way takes the shot instead: still a shot at game.
    if (collider->gameObject()->GetComponent<AS_BulletHiter>()) continue;
    if (trace_)
      Trace("the line is blocked by %s at %.1f of %.1f\n", collider->gameObject()->name.c_str(), hit.distance, length);
    return false;
  }
  return true;
}

const Sight* Marksman::Choose(const std::vector<Sight>& sights, const Vector3& eye, const Vector3& forward) {
  const Sight* best = nullptr;
  float bestCost = 1e30f;
  const GameObject* current = target_.get();
  for (const Sight& s : sights) {
    const Vector3 at = s.body ? s.bodyBox.centre : s.headBox.centre;
    const Vector3 d = at - eye;
    const float len = std::max(glm::length(d), 0.01f);
    const float angle = std::acos(std::clamp(glm::dot(d / len, forward), -1.0f, 1.0f)) * Mathf::Rad2Deg;
    // Threats first, the nearest charge foremost; then the mission's own
    // animals, nearest the crosshair; the animal in hand keeps its place.
    float cost = angle / 60 + s.distance / 100;
    if (s.creature == current) cost -= 0.5f;
    if (!s.wanted) cost += 100;
    // A flyer passes once; the walkers will still be there.
    if (s.flying) cost -= 1;
    // A charge that will arrive soon comes before everything. Between two the
    // one in hand is kept unless the other is much closer to arriving:
    // swinging back and forth would miss both.
    if (s.threat && s.timeToReach < kUrgentSeconds)
      cost = -1000 + s.timeToReach - (s.creature == current ? 2.0f : 0.0f);
    else if (s.threat) cost -= 0.3f;
    if (!ClearLine(eye, at, *s.creature) && !(s.head && ClearLine(eye, s.headBox.centre, *s.creature))) cost += 50;
    if (trace_ && current && s.creature != current && cost < bestCost && best && best->creature == current)
      Trace("  %s costs %.2f against %.2f (angle %.1f)\n", s.creature->name.c_str(), cost, bestCost, angle);
    if (cost < bestCost) {
      bestCost = cost;
      best = &s;
    }
  }
  return best;
}

StepResult Marksman::Step(ScriptContext& c, int call) {
  InputModule* in = InputModule::Get();
  if (!in) return c.Error("no input module is installed, so the marksman has no hands"), StepResult::Done;
  context_ = &c;
  if (call == 0 && !Begin(c)) return StepResult::Done;
  // A tap lasts one frame: down, then up before the next; no new one starts
  // in the frame one ends.
  bool handsBusy = false;
  if (tapDown_) {
    in->TouchUp(tapFinger_, tapAt_.x, tapAt_.y);
    tapDown_ = false;
    handsBusy = true;
  }
  std::string result;
  if (Ended(result)) {
    LiftLook(*in);
    Finish(c, result);
    return StepResult::Done;
  }

  GameObject* player = GameObject::FindWithTag("Player");
  FPSInputController* input = player ? player->GetComponent<FPSInputController>() : nullptr;
  FPSController* look = input ? input->FPSmotor.get() : nullptr;
  GunHanddle* holder = input ? input->gunHanddle.get() : nullptr;
  Gun* gun = holder ? holder->CurrentGun.get() : nullptr;
  Camera* cam = look ? look->FPSCamera.get() : nullptr;
  if (!input || !look || !gun || !cam) return StepResult::NextFrame;  // a scene still coming up

  // The start panel: Start, as a player reads the task and presses it.
  if (mode_ == Mode::Hunt) {
    GUI_Controller* mission = GUI_Controller::InScene();
    if (mission && mission->start) {
      if (!handsBusy && Time::time - startPressedAt_ > 1.0) {
        if (auto at = FindPressTarget("mission.start")) {
          Tap(*in, *at);
          startPressedAt_ = Time::time;
        }
      }
      return StepResult::NextFrame;
    }
  }
  if (!gogglesPressed_ && !handsBusy) {
    if (auto at = FindPressTarget("level.nightvision")) {
      gogglesPressed_ = true;
      LiftLook(*in);
      Tap(*in, *at);
      return StepResult::NextFrame;
    }
  }

  // While the bullet's camera has the screen, or the game crawls in slow
  // motion, the hunter waits for the view to come back.
  if (AS_ActionCamera::viewTaken || !cam->isActiveAndEnabled() || Time::timeScale < 0.9f || GUI_Controller::pause) {
    LiftLook(*in);
    onTargetSince_ = -1;
    return StepResult::NextFrame;
  }

  // What came of the last shot, once it has come.
  const int hitsNow = Prefs::GetInt(HuntRecord::kHitsKey);
  if (lastShotAtCreature_ && hitsNow > hitsAtShot_) {
    if (trace_)
      if (const auto& hit = HuntRecord::LastHit())
        Trace("struck the %s at %.1f\n", hit->zone == record::KillZone::Head ? "head" : "body", hit->distance);
    if (++strikes_[lastShotAtCreature_] >= kMostStrikesPerAnimal) {
      leftAlone_[lastShotAtCreature_] = Time::time + 10;
      strikes_[lastShotAtCreature_] = 0;
    }
    lastShotAtCreature_ = nullptr;
  }

  const Vector3 eye = cam->transform()->position();
  const Vector3 forward = cam->transform()->forward();
  const std::vector<Sight> sights = See(eye);
  const Sight* s = Choose(sights, eye, forward);
  if (!s) {
    LiftLook(*in);
    return StepResult::NextFrame;
  }
  if (s->creature != target_.get()) {
    if (trace_)
      Trace("target %s at %.1f, threat %d (arrives in %.1f s), wanted %d, of %zu\n", s->creature->name.c_str(),
            s->distance, s->threat, s->timeToReach, s->wanted, sights.size());
    target_ = s->creature;
    reactionUntil_ = Time::time + kReactionSeconds;
    onTargetSince_ = -1;
  }

  // Where to aim: the head when it holds still, else the body, led by the
  // bullet's flight.
  const float speed = BulletSpeed();
  const ColliderBox* zone = s->body ? &s->bodyBox : &s->headBox;
  Vector3 velocity = s->velocity;
  if (s->head) {
    // The head only when the lead can follow it and the body does not stand
    // in front of it.
    const float headDistance = glm::length(s->headBox.centre - eye);
    if (!s->body || (FirstStruck(eye, s->headBox.centre, *s->creature) == s->head &&
                     HeadIsWorthIt(s->headBox.radius(), s->headWobble, headDistance, aimError_))) {
      zone = &s->headBox;
      // Led by the body's course: a head nods and turns on its neck, the body carries it.
      if (!s->body) velocity = s->headVelocity;
    }
  }
  auto lead = Lead(eye, zone->centre, velocity, speed, kShotLatency, kSkyReach);
  if (lead) {
    const float gap = GapBehind(eye, lead->point, *s->creature);
    if (gap < kStrikeRay - kSkyReach)
      if (auto near = Lead(eye, zone->centre, velocity, speed, kShotLatency, kStrikeRay - gap)) lead = near;
  }
  const Vector3 point = lead ? lead->point : zone->centre;
  const Vector3 d = point - eye;
  const float distance = glm::length(d);
  const float wantYaw = Yaw(d) + errorOffset_.x, wantPitch = Pitch(d) + errorOffset_.y;
  const float yawError = Mathf::DeltaAngle(Yaw(forward), wantYaw);
  const float pitchError = wantPitch - Pitch(forward);

  if (trace_ && Time::frameCount % 60 == 0)
    Trace("aiming at %s: off %.2f, %.2f degrees, pitch %.1f, %.1f off, clear %d, at %.0f %.0f %.0f\n",
          s->creature->name.c_str(), yawError, pitchError, wantPitch, distance,
          ClearLine(eye, zone->centre, *s->creature), zone->centre.x, zone->centre.y, zone->centre.z);
  // The scope: up for far animals, down for a charge at close quarters.
  const bool scope = WantsScope(distance, s->threat);
  if (!handsBusy && gun->Zooming != scope && Time::time - lastZoomPress_ > 0.5 &&
      (gun->gunState == 0 || gun->gunState == 1)) {
    lastZoomPress_ = Time::time;
    const Rect r = input->ZoomRect();
    const float sx = Screen::width / input->originalWidth, sy = Screen::height / input->originalHeight;
    LiftLook(*in);
    Tap(*in, {(r.x + r.width / 2) * sx, (r.y + r.height / 2) * sy});
    return StepResult::NextFrame;
  }

  if (Time::time < reactionUntil_) {
    LiftLook(*in);
    return StepResult::NextFrame;
  }
  // The turn of this frame, no faster than a thumb can swing.
  const float frame = (1.0f / 60.0f) * Time::timeScale;
  // The thumb follows the target's motion as well as closing the gap, so the
  // crosshair sits on the aim point at the end of the frame, not a frame behind.
  const Vector3 ahead = point + velocity * frame - eye;
  const float yawTurn = Mathf::DeltaAngle(Yaw(forward), Yaw(ahead) + errorOffset_.x);
  const float pitchTurn = Pitch(ahead) + errorOffset_.y - Pitch(forward);
  const float turn = std::hypot(yawTurn, pitchTurn);
  const float scale = turn > 0 ? TurnStep(turn, frame) / turn : 0.0f;
  Look(*in, yawTurn * scale, pitchTurn * scale, *look);
  const float size = std::hypot(yawError, pitchError);

  // Fire when the crosshair sits on the aim point, the rifle is ready and
  // nothing stands in the line.
  const float tolerance = std::max(0.03f, 0.3f * AngularRadius(zone->radius(), distance));
  const bool onTarget = size < tolerance;
  if (!onTarget) {
    onTargetSince_ = -1;
    return StepResult::NextFrame;
  }
  if (onTargetSince_ < 0) onTargetSince_ = Time::time;
  const bool ready = gun->gunState == 0 && gun->AmmoIn >= 1 && Time::time > gun->timefire + gun->FireRate;
  const bool settled = Time::time - onTargetSince_ >= 1.5 / 60;
  // The line must be clear to where the animal will be as well as to where it is.
  if (!handsBusy && ready && settled && ClearLine(eye, zone->centre, *s->creature) &&
      ClearLine(eye, point, *s->creature)) {
    if (ScreenPicture* button = input->btn_GUITexture.get()) {
      const Rect r = button->GetScreenRect();
      Tap(*in, {r.x + r.width / 2, r.y + r.height / 2});
      if (trace_ && lastShotAtCreature_)
        Trace(FPSInputController::firecount > missesAtShot_ ? "the last shot struck the ground or a rock\n"
                                                            : "the last shot struck nothing\n");
      missesAtShot_ = FPSInputController::firecount;
      if (trace_)
        Trace("shot at %s %s, %.1f off, moving %.1f, bullet %.0f, size %.2f, wobble %.2f, off %.3f %.3f, kick %.2f\n",
              s->creature->name.c_str(), zone == &s->headBox ? "head" : "body", distance, glm::length(velocity), speed,
              zone->radius(), s->headWobble, yawError, pitchError, look->stunY);
      lastShotAt_ = Time::time;
      lastShotAtCreature_ = s->creature;
      hitsAtShot_ = hitsNow;
      DrawAimError();
      onTargetSince_ = -1;
    }
  }
  return StepResult::NextFrame;
}

ScriptAction ParseMarksman(const ScriptArgs& a, std::string& e) {
  double error = kDefaultAimErrorDegrees;
  bool trace = false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    std::string word;
    if (!a.Word(i, "error or trace", word, e)) return {};
    if (word == "trace") {
      trace = true;
    } else if (word == "error") {
      if (!a.Number(++i, "DEG", error, e)) return {};
      if (error < 0 || error > 10) return e = "DEG must be from 0 to 10 degrees", ScriptAction{};
    } else {
      return e = "after marksman only \"error DEG\" and \"trace\" may follow, not " + word, ScriptAction{};
    }
  }
  auto marksman = std::make_shared<Marksman>(static_cast<float>(error), trace);
  return [marksman](ScriptContext& c, int call) { return marksman->Step(c, call); };
}

}  // namespace

void RegisterMarksmanScriptCommand() {
  RegisterScriptCommand("marksman", "marksman [error DEG] [trace]", ParseMarksman);
}

}  // namespace game
