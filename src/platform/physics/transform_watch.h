#pragma once
// Notices which transforms game code has moved since the last look. Private to
// physics/. One compact table holds every collider's and body's transform and
// their ancestors, each once, parents before children; a look reads each
// transform once. It is read children first, and a child whose parent link has
// changed stops the look before that parent is touched: a transform that was
// unlinked may since have been destroyed.
#include <unordered_map>
#include <vector>

#include "platform/core/math.h"

namespace platform {
class Transform;
}

namespace platform::physics_detail {

class TransformWatch {
 public:
  bool dirty() const { return dirty_; }
  // Colliders or bodies came or went: the table is made again before the next look.
  void Invalidate() { dirty_ = true; }

  // Rebuilding: Intern each watched transform (live ones only) between these.
  void BeginRebuild();
  int Intern(const Transform* t);
  void EndRebuild();

  // Compares every transform with the last look. False when a parent link
  // changed; the caller rebuilds and looks again.
  bool Scan();
  void MarkAllChanged();

  // Moved since the last look, itself or through an ancestor (our own writes included).
  bool Changed(int i) const { return entries_[static_cast<std::size_t>(i)].changed; }
  // Moved by game code: itself or an ancestor, but not by the physics' own write.
  bool MovedByGame(int i) const;
  // The physics has just written this transform: not a move of its own, but
  // whatever hangs below it has moved.
  void Pushed(int i);

 private:
  struct Entry {
    const Transform* transform = nullptr;
    const Transform* parentLink = nullptr;
    int parent = -1;
    Vector3 localPosition{0, 0, 0};
    Quaternion localRotation{1, 0, 0, 0};
    Vector3 localScale{1, 1, 1};
    bool own = false;     // its own values differed at the last look
    bool pushed = false;  // written by the physics since the last look
    bool fresh = false;   // new in the table
    bool changed = false;
  };
  static void Take(Entry& e);
  std::vector<Entry> entries_, old_;
  std::unordered_map<const Transform*, int> index_, oldIndex_;
  bool dirty_ = true;
};

}  // namespace platform::physics_detail
