#pragma once
// The scene's navigation: its Detour mesh, the query over it, and the crowd that
// moves the agents. Private to nav/.
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <vector>

#include "platform/core/math.h"
#include "platform/nav/nav_mesh.h"
#include "platform/nav/nav_mesh_agent.h"

namespace platform::nav_detail {

class NavWorld {
 public:
  // Made (and its module installed) on first use; never freed.
  static NavWorld& Get();
  static NavWorld* Existing();

  bool Build(const NavMeshBuildSettings& settings);
  void Clear();         // drops mesh and crowd; agents stay registered
  void ClearAndHold();  // Clear, and no lazy build until Build() or the next scene
  void NewScene();      // Clear, and build lazily again
  void EnsureBuilt() { EnsureMesh(); }
  bool built() const { return mesh_ != nullptr; }
  NavMesh::BuildStats stats() const { return stats_; }

  void Add(NavMeshAgent* a);
  void Remove(NavMeshAgent* a);
  void Drop(NavMeshAgent& a);        // out of the crowd; placed again at the next update
  void StopMoving(NavMeshAgent& a);  // no target, no velocity
  void Update(float dt);

  bool SamplePosition(Vector3 p, Vector3 halfExtents, Vector3& out, dtPolyRef* ref = nullptr) const;
  bool CalculatePath(Vector3 from, Vector3 to, std::vector<Vector3>& corners) const;

 private:
  NavWorld() = default;
  void EnsureMesh();
  void MakeCrowd(int capacity);
  void Place(NavMeshAgent& a);
  void Prepare(NavMeshAgent& a);
  void Finish(NavMeshAgent& a, Vector3 before, float dt);
  dtCrowdAgentParams ParamsOf(const NavMeshAgent& a) const;
  void WriteTransform(NavMeshAgent& a, const float* pos, float dt);

  dtNavMesh* mesh_ = nullptr;
  dtNavMeshQuery* query_ = nullptr;
  dtCrowd* crowd_ = nullptr;
  int capacity_ = 0;
  float crowdRadius_ = 0;
  dtQueryFilter filter_;
  bool attempted_ = false;  // a lazy build was tried in this scene
  NavMesh::BuildStats stats_;
  std::vector<NavMeshAgent*> agents_;  // in the order they were enabled
};

}  // namespace platform::nav_detail
