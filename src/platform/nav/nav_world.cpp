/*
 * Keeps one navigation mesh, its path query and a Detour crowd, and drives the agents through
 * them. Every frame each agent is first prepared: placed on the mesh, given changed settings and
 * its new destination. Then the crowd takes one step, and each moving agent is finished: its last
 * run is steered here, its path state updated and its object moved. The mesh is built on first
 * need and at most once per scene unless asked for again. Whenever the crowd is replaced, agents
 * lose their index in it, and those still under way ask for their path anew.
 */
#include "platform/nav/nav_world.h"

#include <DetourCommon.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/nav/nav_mesh_builder.h"
#include "platform/nav/nav_module.h"
#include "platform/physics/physics_module.h"
#include "platform/physics/terrain.h"

namespace platform {
namespace nav_detail {
namespace {

// Returned by reference so that Get can fill it in, while Existing can look without creating a
// world.
NavWorld*& Instance() {
  static NavWorld* world = nullptr;
  return world;
}

// How far from the mesh an agent may stand, or a destination lie, and still be found on it.
constexpr float kPlaceAcross = 2.0f, kPlaceUp = 8.0f;
constexpr float kTargetAcross = 10.0f, kTargetUp = 40.0f;
// An agent whose mesh height is this close to the terrain's stands on the terrain
// itself: the mesh's detail only approximates the ground.
constexpr float kOnTerrain = 0.6f;

// Height is left out: ground distances are compared on the x and z axes only.
float Dist2D(const float* a, const float* b) { return std::hypot(a[0] - b[0], a[2] - b[2]); }

bool Waiting(unsigned char state) {
  return state == DT_CROWDAGENT_TARGET_REQUESTING || state == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
         state == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

}  // namespace

// Creates the world on first use and makes sure the module that updates it is installed. The
// module's own hooks use Existing, so a program without navigation never gets a world.
NavWorld& NavWorld::Get() {
  NavWorld*& w = Instance();
  if (!w) w = new NavWorld();  // never freed: agents leave it while the engine is torn down at exit
  NavModule::Install();
  return *w;
}

NavWorld* NavWorld::Existing() { return Instance(); }

// --- the mesh ------------------------------------------------------------------

bool NavWorld::Build(const NavMeshBuildSettings& settings) {
  const auto start = std::chrono::steady_clock::now();
  Clear();
  // Set before the outcome is known, so a scene without walkable ground is not built again every
  // frame.
  attempted_ = true;
  const NavGeometry geometry = CollectSceneGeometry();
  BuildResult r = BuildNavMesh(geometry, settings);
  stats_.tiles = r.tiles;
  stats_.polygons = r.polygons;
  stats_.milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  if (!r.mesh) {
    Debug::Log("nav", "scene '" + Engine::Instance().scene().name() +
                          "' has no walkable ground for a navigation mesh; its agents stand still");
    return false;
  }
  mesh_ = r.mesh;
  query_ = dtAllocNavMeshQuery();
  query_->init(mesh_, 4096);
  // Leaves room to grow before the crowd must be replaced: 10 agents get 64 places, 50 get 100.
  MakeCrowd(std::max<int>(64, static_cast<int>(agents_.size()) * 2));
  return true;
}

// Agents stay registered but leave the crowd, and one still under way is marked to ask again once
// a mesh exists. The crowd and query point into the mesh, so the mesh is freed last.
void NavWorld::Clear() {
  for (NavMeshAgent* a : agents_) {
    if (a->crowdIndex_ >= 0 && a->hasDestination_ && !a->arrived_) a->requested_ = true;
    a->crowdIndex_ = -1;
  }
  if (crowd_) dtFreeCrowd(crowd_);
  if (query_) dtFreeNavMeshQuery(query_);
  if (mesh_) dtFreeNavMesh(mesh_);
  crowd_ = nullptr;
  query_ = nullptr;
  mesh_ = nullptr;
  capacity_ = 0;
}

// Counting the build as attempted keeps the next update from building the mesh straight back. It
// stays away until an explicit build or a new scene.
void NavWorld::ClearAndHold() {
  Clear();
  attempted_ = true;
}

void NavWorld::NewScene() {
  Clear();
  attempted_ = false;
  stats_ = {};
}

void NavWorld::EnsureMesh() {
  if (!mesh_ && !attempted_) Build(NavMesh::settings);
}

// Detour fixes a crowd's capacity and largest radius when it is set up, so exceeding either needs
// a new crowd. All indices become -1 here, and Prepare places the agents again.
void NavWorld::MakeCrowd(int capacity) {
  for (NavMeshAgent* a : agents_) {
    if (a->crowdIndex_ >= 0 && a->hasDestination_ && !a->arrived_) a->requested_ = true;
    a->crowdIndex_ = -1;
  }
  if (crowd_) dtFreeCrowd(crowd_);
  crowdRadius_ = 2.0f;
  for (const NavMeshAgent* a : agents_) crowdRadius_ = std::max(crowdRadius_, a->radius);
  crowd_ = dtAllocCrowd();
  crowd_->init(capacity, crowdRadius_, mesh_);
  // The cheapest avoidance Detour offers: animals spread over a big map seldom meet.
  dtObstacleAvoidanceParams p = *crowd_->getObstacleAvoidanceParams(0);
  // Slot 0 is the one ParamsOf selects for the agents, so these values apply to all of them.
  p.velBias = 0.5f;
  p.adaptiveDivs = 5;
  p.adaptiveRings = 2;
  p.adaptiveDepth = 1;
  crowd_->setObstacleAvoidanceParams(0, &p);
  capacity_ = capacity;
}

bool NavWorld::SamplePosition(Vector3 p, Vector3 halfExtents, Vector3& out, dtPolyRef* refOut) const {
  if (!query_) return false;
  dtPolyRef ref = 0;
  float nearest[3];
  // Detour reports success even when no polygon lies in the box and signals that by a zero
  // reference, so both are checked. The outputs are written only on success.
  if (dtStatusFailed(query_->findNearestPoly(&p.x, &halfExtents.x, &filter_, &ref, nearest)) || !ref) return false;
  out = Vector3(nearest[0], nearest[1], nearest[2]);
  if (refOut) *refOut = ref;
  return true;
}

bool NavWorld::CalculatePath(Vector3 from, Vector3 to, std::vector<Vector3>& corners) const {
  corners.clear();
  Vector3 a, b;
  dtPolyRef ra = 0, rb = 0;
  const Vector3 ext(kTargetAcross, kTargetUp, kTargetAcross);
  if (!SamplePosition(from, ext, a, &ra) || !SamplePosition(to, ext, b, &rb)) return false;
  constexpr int kMaxPolys = 1024;
  std::vector<dtPolyRef> path(kMaxPolys);
  int count = 0;
  // An end that cannot be reached still counts as success in Detour: the path then leads to the
  // polygon nearest to it, and the corners stop there.
  if (dtStatusFailed(query_->findPath(ra, rb, &a.x, &b.x, &filter_, path.data(), &count, kMaxPolys)) || count == 0)
    return false;
  std::vector<float> straight(kMaxPolys * 3);
  int n = 0;
  query_->findStraightPath(&a.x, &b.x, path.data(), count, straight.data(), nullptr, nullptr, &n, kMaxPolys);
  for (int i = 0; i < n; ++i) corners.emplace_back(straight[3 * i], straight[3 * i + 1], straight[3 * i + 2]);
  return n > 0;
}

// --- agents --------------------------------------------------------------------

void NavWorld::Add(NavMeshAgent* a) {
  if (std::find(agents_.begin(), agents_.end(), a) == agents_.end()) agents_.push_back(a);
}

void NavWorld::Remove(NavMeshAgent* a) {
  if (a->crowdIndex_ >= 0 && crowd_) crowd_->removeAgent(a->crowdIndex_);
  a->crowdIndex_ = -1;
  std::erase(agents_, a);
}

// Unlike Remove, this keeps the agent registered, so the next Place can put it back into the
// crowd.
void NavWorld::Drop(NavMeshAgent& a) {
  if (a.crowdIndex_ >= 0 && crowd_) crowd_->removeAgent(a.crowdIndex_);
  a.crowdIndex_ = -1;
  a.finalRun_ = false;
}

void NavWorld::StopMoving(NavMeshAgent& a) {
  if (a.crowdIndex_ < 0 || !crowd_) return;
  crowd_->resetMoveTarget(a.crowdIndex_);
  if (dtCrowdAgent* ag = crowd_->getEditableAgent(a.crowdIndex_)) {
    // Clearing the target alone would let the agent glide on while the crowd brakes it, so its
    // current and wanted velocities are zeroed too.
    dtVset(ag->vel, 0, 0, 0);
    dtVset(ag->nvel, 0, 0, 0);
    dtVset(ag->dvel, 0, 0, 0);
  }
}

// Lower limits keep Detour from getting zero or negative sizes. The ranges grow with the radius:
// 0.5 looks for neighbours within 6 and for path shortcuts within 15.
dtCrowdAgentParams NavWorld::ParamsOf(const NavMeshAgent& a) const {
  dtCrowdAgentParams p{};
  p.radius = std::max(a.radius, 0.05f);
  p.height = std::max(a.height, 0.1f);
  p.maxAcceleration = std::max(a.acceleration, 0.01f);
  p.maxSpeed = std::max(a.speed, 0.0f);
  p.collisionQueryRange = p.radius * 12;
  p.pathOptimizationRange = p.radius * 30;
  p.separationWeight = 2;
  p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                  DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
  p.obstacleAvoidanceType = 0;
  p.queryFilterType = 0;
  return p;
}

void NavWorld::Place(NavMeshAgent& a) {
  const Vector3 at = a.transform()->position() - Vector3(0, a.baseOffset, 0);
  Vector3 onMesh;
  // Wide agents search further sideways: radius 0.5 looks 2 across, radius 1.5 looks 3.
  if (!SamplePosition(at, Vector3(std::max(kPlaceAcross, a.radius * 2), kPlaceUp, std::max(kPlaceAcross, a.radius * 2)),
                      onMesh))
    return;  // off the mesh: it stands, and is tried again next frame
  const dtCrowdAgentParams params = ParamsOf(a);
  const int index = crowd_->addAgent(&onMesh.x, &params);
  // A full crowd gives -1. The agent then stays unplaced, just as when it is off the mesh.
  if (index < 0) return;
  a.crowdIndex_ = index;
  a.appliedSpeed_ = a.speed;
  a.appliedAcceleration_ = a.acceleration;
  a.appliedRadius_ = a.radius;
  a.appliedHeight_ = a.height;
  a.velocity_ = Vector3(0);
  // A zero time step moves the object onto the surface without turning it.
  WriteTransform(a, &onMesh.x, 0);
}

void NavWorld::Prepare(NavMeshAgent& a) {
  if (a.crowdIndex_ >= 0 && a.updatePosition) {
    // Moved by game code since we put it there: a warp.
    const Vector3 p = a.transform()->position();
    // Only x and z count as a warp, so a change of height alone does not take the agent out of the
    // crowd.
    if (std::abs(p.x - a.written_.x) > 1e-3f || std::abs(p.z - a.written_.z) > 1e-3f) {
      Drop(a);
      if (a.hasDestination_ && !a.arrived_) a.requested_ = true;
    }
  }
  if (a.crowdIndex_ < 0) Place(a);
  // A request made earlier is left standing, so the agent sets off once it can be placed.
  if (a.crowdIndex_ < 0) {
    a.pathPending_ = false;
    a.hasPath_ = false;
    if (a.hasDestination_) a.remaining_ = NavMeshAgent::kUnknown;
    return;
  }
  if (a.speed != a.appliedSpeed_ || a.acceleration != a.appliedAcceleration_ || a.radius != a.appliedRadius_ ||
      a.height != a.appliedHeight_) {
    const dtCrowdAgentParams params = ParamsOf(a);
    crowd_->updateAgentParameters(a.crowdIndex_, &params);
    a.appliedSpeed_ = a.speed;
    a.appliedAcceleration_ = a.acceleration;
    a.appliedRadius_ = a.radius;
    a.appliedHeight_ = a.height;
  }
  if (a.isStopped) {
    // The halt is applied once per stop. The request is raised here but not handed over until
    // isStopped is cleared, because of the return below.
    if (!a.stopApplied_) {
      StopMoving(a);
      a.stopApplied_ = true;
      if (a.hasDestination_ && !a.arrived_) a.requested_ = true;  // resumes when let go
    }
    return;
  }
  a.stopApplied_ = false;
  if (!a.requested_) return;
  // Cleared before the search, so a destination off the mesh is reported once and not every frame.
  a.requested_ = false;
  Vector3 target;
  dtPolyRef ref = 0;
  if (!SamplePosition(a.destination_, Vector3(kTargetAcross, kTargetUp, kTargetAcross), target, &ref)) {
    Debug::Log("nav", "'" + a.gameObject()->name + "': destination is off the navigation mesh");
    a.pathPending_ = false;
    a.hasPath_ = false;
    a.remaining_ = NavMeshAgent::kUnknown;
    return;
  }
  crowd_->requestMoveTarget(a.crowdIndex_, ref, &target.x);
  a.finalRun_ = false;
  a.target_ = target;
  a.arrived_ = false;
  a.pathPending_ = true;
}

// Runs after the crowd's step. `before` is the agent's position ahead of that step, which the last
// run starts from because it replaces the crowd's own move.
void NavWorld::Finish(NavMeshAgent& a, Vector3 before, float dt) {
  dtCrowdAgent* ag = crowd_->getEditableAgent(a.crowdIndex_);
  if (!ag || !ag->active) return;
  const unsigned char state = ag->targetState;
  if (a.hasDestination_ && !a.arrived_ && !a.isStopped) {
    a.pathPending_ = a.requested_ || Waiting(state);
    a.hasPath_ = state == DT_CROWDAGENT_TARGET_VALID || Waiting(state);
    if (state == DT_CROWDAGENT_TARGET_FAILED) a.pathPending_ = a.hasPath_ = false;
  }

  // The last straight run to the end is ours: Detour's crowd always slows down
  // near the end, and an agent without auto-braking must not.
  if (state == DT_CROWDAGENT_TARGET_VALID && !a.arrived_ && ag->ncorners == 1 &&
      (ag->cornerFlags[0] & DT_STRAIGHTPATH_END)) {
    const float* end = ag->cornerVerts;
    const float d = Dist2D(&before.x, end);
    // Once the run is ours the speed is too: the crowd would pull it back toward full speed.
    const float speedNow = a.finalRun_ ? a.runSpeed_ : std::hypot(ag->vel[0], ag->vel[2]);
    const float accel = std::max(a.acceleration, 0.01f);
    const float stop = std::max(a.stoppingDistance, 0.0f);
    // The distance needed to stop from speed v at deceleration a is v * v / (2 * a): 3.5 at 8
    // needs about 0.77.
    const float brakeDistance = speedNow * speedNow / (2 * accel);
    // The run is taken over close to the end, or earlier when braking must begin. With radius 0.5,
    // speed 3.5 and a step of 0.02 the first limit is 1.07.
    const bool finalRun =
        d <= a.radius * 2 + a.speed * dt || (a.autoBraking && d <= brakeDistance + stop + speedNow * dt);
    if (finalRun) {
      // The highest speed that can still be braked to zero in the distance left: 0.5 at
      // deceleration 8 allows about 2.83.
      const float desired =
          a.autoBraking ? std::min(a.speed, std::sqrt(2 * accel * std::max(0.0f, d - stop))) : a.speed;
      // Speed changes by at most acceleration times the step. At 8 and 0.02 that is 0.16, so 3.5
      // drops to 3.34 on the way to 2.83.
      float v = speedNow + std::clamp(desired - speedNow, -accel * dt, accel * dt);
      if (!a.autoBraking) v = std::max(v, desired);  // no braking: full speed into the end
      const float step = v * dt;
      float dir[3] = {end[0] - before.x, 0, end[2] - before.z};
      // The lower limit avoids a division by zero when the agent already stands on the end.
      const float len = std::max(std::hypot(dir[0], dir[2]), 1e-6f);
      dir[0] /= len;
      dir[2] /= len;
      // An arriving step is cut short so it does not overshoot. With 0.05 left and a step of 0.07
      // the agent travels 0.05; one already inside its stopping distance travels nothing.
      const bool arrives = d - step <= stop + 1e-3f;
      const float travel = arrives ? std::max(0.0f, d - stop) : step;
      const float next[3] = {before.x + dir[0] * travel, before.y, before.z + dir[2] * travel};
      // The corridor slides the move along the mesh and keeps its polygons in line with the new
      // position. That position is copied to npos because the crowd starts its next step from
      // there.
      ag->corridor.movePosition(next, query_, &filter_);
      dtVcopy(ag->npos, ag->corridor.getPos());
      if (arrives) {
        StopMoving(a);
        a.arrived_ = true;
        a.pathPending_ = false;
        a.finalRun_ = false;
      } else {
        dtVset(ag->vel, dir[0] * v, 0, dir[2] * v);
        a.finalRun_ = true;
        a.runSpeed_ = v;
      }
    } else {
      a.finalRun_ = false;
    }
  } else {
    a.finalRun_ = false;
  }

  // What is left of the path: through the corners the crowd steers by, then straight on.
  if (!a.hasDestination_) {
    a.remaining_ = 0;
  } else if (a.arrived_) {
    // An agent that stopped short reads about its stopping distance here, not 0.
    a.remaining_ = Dist2D(ag->npos, &a.target_.x);
  } else if (a.pathPending_ || !a.hasPath_) {
    a.remaining_ = NavMeshAgent::kUnknown;
  } else {
    float sum = 0;
    const float* from = ag->npos;
    for (int i = 0; i < ag->ncorners; ++i) {
      sum += dtVdist(from, &ag->cornerVerts[3 * i]);
      from = &ag->cornerVerts[3 * i];
    }
    // The crowd knows only the next few corners. If the end is not among them, the rest is taken
    // as a straight line, so the value can be shorter than the real way.
    if (ag->ncorners == 0 || !(ag->cornerFlags[ag->ncorners - 1] & DT_STRAIGHTPATH_END))
      sum += dtVdist(from, ag->corridor.getTarget());
    a.remaining_ = sum;
  }
  // Taken from the ground actually covered, so it reflects collisions and the last run. It must be
  // set before WriteTransform, which turns the agent by it.
  a.velocity_ = dt > 0 ? (Vector3(ag->npos[0], ag->npos[1], ag->npos[2]) - before) / dt : Vector3(0);
  WriteTransform(a, ag->npos, dt);
}

void NavWorld::WriteTransform(NavMeshAgent& a, const float* pos, float dt) {
  Transform* t = a.transform();
  Vector3 p(pos[0], pos[1], pos[2]);
  if (const Terrain* terrain = Terrain::active()) {
    const float ground = terrain->SampleHeight(p);
    // Mesh height 10.2 over terrain at 10.0 becomes 10.0, while an agent on a platform 3 above the
    // terrain keeps the mesh's height.
    if (std::abs(ground - p.y) < kOnTerrain) p.y = ground;
  }
  if (a.updatePosition) {
    t->SetPosition(p + Vector3(0, a.baseOffset, 0));
    // Read back from the transform, so that rounding there is not mistaken for a warp in Prepare.
    a.written_ = t->position();
  }
  if (a.updateRotation && dt > 0) {
    const Vector3 flat(a.velocity_.x, 0, a.velocity_.z);
    // Near standstill the direction means little and a zero vector cannot be normalized, so the
    // agent keeps facing as it does. At 120 degrees per second a step of 0.02 turns it by 2.4 at
    // most.
    if (glm::length(flat) > 0.05f)
      t->SetRotation(RotateTowards(t->rotation(), LookRotation(glm::normalize(flat)), a.angularSpeed * dt));
  }
}

void NavWorld::Update(float dt) {
  if (agents_.empty()) return;
  EnsureMesh();
  if (!crowd_) {
    for (NavMeshAgent* a : agents_) {
      a->pathPending_ = false;
      if (a->hasDestination_) a->remaining_ = NavMeshAgent::kUnknown;
    }
    return;
  }
  // A radius larger than the crowd was set up for forces a new crowd, as too many agents do. This
  // must precede Prepare, which places the agents in it.
  bool wider = false;
  for (const NavMeshAgent* a : agents_) wider = wider || a->radius > crowdRadius_;
  if (static_cast<int>(agents_.size()) > capacity_ || wider)
    MakeCrowd(std::max(capacity_, static_cast<int>(agents_.size()) * 2));
  for (NavMeshAgent* a : agents_) Prepare(*a);
  // While time stands still, agents are still placed and requests handed over, but nothing moves.
  // The negated test also catches a step that is not a number.
  if (!(dt > 0)) return;
  // Matched to agents_ by position, so the list must not change between here and the last loop.
  std::vector<Vector3> before(agents_.size());
  for (std::size_t i = 0; i < agents_.size(); ++i)
    if (agents_[i]->crowdIndex_ >= 0) {
      const float* p = crowd_->getAgent(agents_[i]->crowdIndex_)->npos;
      before[i] = Vector3(p[0], p[1], p[2]);
    }
  crowd_->update(dt, nullptr);
  for (std::size_t i = 0; i < agents_.size(); ++i)
    if (agents_[i]->crowdIndex_ >= 0 && !agents_[i]->isStopped) Finish(*agents_[i], before[i], dt);
}

}  // namespace nav_detail

// --- NavMesh ---------------------------------------------------------------------

using nav_detail::NavWorld;

bool NavMesh::Build() { return NavWorld::Get().Build(settings); }

void NavMesh::Clear() {
  if (auto* w = NavWorld::Existing()) w->ClearAndHold();
}

bool NavMesh::IsBuilt() {
  auto* w = NavWorld::Existing();
  return w && w->built();
}

NavMesh::BuildStats NavMesh::lastBuild() {
  auto* w = NavWorld::Existing();
  return w ? w->stats() : BuildStats{};
}

bool NavMesh::SamplePosition(Vector3 position, Vector3& result, float maxDistance) {
  NavWorld& w = NavWorld::Get();
  w.EnsureBuilt();
  Vector3 found;
  if (!w.SamplePosition(position, Vector3(maxDistance), found)) return false;
  // The search covers a cube, whose corners lie up to about 1.7 times maxDistance away, so the
  // real distance is checked afterwards. `result` is untouched on failure.
  if (glm::length(found - position) > maxDistance) return false;
  result = found;
  return true;
}

bool NavMesh::CalculatePath(Vector3 from, Vector3 to, std::vector<Vector3>& corners) {
  NavWorld& w = NavWorld::Get();
  w.EnsureBuilt();
  return w.CalculatePath(from, to, corners);
}

// --- the module ---------------------------------------------------------------------

NavModule& NavModule::Instance() {
  static NavModule* module = new NavModule();  // outlives the engine, like the world
  return *module;
}

NavModule& NavModule::Install() {
  InstallSimulationModules();
  return Instance();
}

void NavModule::BeginFrame() {
  if (auto* w = NavWorld::Existing()) w->Update(Time::deltaTime);
}

void NavModule::SceneUnloading(Scene&) {
  if (auto* w = NavWorld::Existing()) w->Clear();
}

// Allows one automatic build for the new scene, which happens when the first agent updates or a
// query needs the mesh.
void NavModule::SceneLoaded(Scene&) {
  if (auto* w = NavWorld::Existing()) w->NewScene();
}

}  // namespace platform
