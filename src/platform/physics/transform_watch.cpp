/*
 * Tells which watched transforms have changed since the last scan by comparing them with stored
 * local poses. The table is refilled by BeginRebuild, an Intern for each wanted transform, then
 * EndRebuild. Parents always sit before their children, which lets Scan carry changes down the
 * hierarchy in one forward pass.
 */
#include "platform/physics/transform_watch.h"

#include "platform/core/transform.h"

namespace platform::physics_detail {

void TransformWatch::Take(Entry& e) {
  e.localPosition = e.transform->localPosition;
  e.localRotation = e.transform->localRotation;
  e.localScale = e.transform->localScale;
}

void TransformWatch::BeginRebuild() {
  // The previous table is set aside so that Intern can copy its snapshots.
  old_.swap(entries_);
  oldIndex_.swap(index_);
  entries_.clear();
  index_.clear();
}

int TransformWatch::Intern(const Transform* t) {
  if (auto it = index_.find(t); it != index_.end()) return it->second;
  // The chain up to the first ancestor already in the table, entered root side first.
  std::vector<const Transform*> chain;
  const Transform* p = t;
  for (; p && !index_.count(p); p = p->parent()) chain.push_back(p);
  int parent = p ? index_[p] : -1;
  // For a new chain of root, arm and hand, this stores root at 0 with parent -1, arm at 1 with
  // parent 0, and hand at 2 with parent 1.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    Entry e;
    e.transform = *it;
    e.parentLink = (*it)->parent();
    e.parent = parent;
    // A transform watched before keeps what was seen of it, so a rebuild moves nothing.
    if (auto old = oldIndex_.find(*it); old != oldIndex_.end()) {
      const Entry& was = old_[static_cast<std::size_t>(old->second)];
      // Copying the old snapshot instead of the current pose means a move made since the last scan
      // still shows in the next one.
      e.localPosition = was.localPosition;
      e.localRotation = was.localRotation;
      e.localScale = was.localScale;
      e.pushed = was.pushed;
    } else {
      Take(e);
      e.fresh = true;
    }
    parent = static_cast<int>(entries_.size());
    index_[*it] = parent;
    entries_.push_back(e);
  }
  return index_[t];
}

void TransformWatch::EndRebuild() {
  old_.clear();
  oldIndex_.clear();
  dirty_ = false;
}

bool TransformWatch::Scan() {
  // The transforms lie all over the heap: ask for them a few entries ahead.
  constexpr std::size_t kAhead = 8;
  for (std::size_t i = entries_.size(); i-- > 0;) {
    if (i >= kAhead) {
      const void* ahead = entries_[i - kAhead].transform;
      __builtin_prefetch(ahead);
    }
    Entry& e = entries_[i];
    const Transform* t = e.transform;
    // After a change of parent the stored indexes no longer match the hierarchy, so the scan ends
    // before updating any changed flag.
    if (t->parent() != e.parentLink) return false;
    e.own = e.localPosition != t->localPosition || e.localRotation != t->localRotation || e.localScale != t->localScale;
    if (e.own) Take(e);
  }
  for (Entry& e : entries_) {
    e.changed = e.own || e.pushed || e.fresh || (e.parent >= 0 && entries_[static_cast<std::size_t>(e.parent)].changed);
    e.pushed = e.fresh = false;
  }
  return true;
}

void TransformWatch::MarkAllChanged() {
  for (Entry& e : entries_) e.changed = e.own = true;
}

bool TransformWatch::MovedByGame(int i) const {
  const Entry& e = entries_[static_cast<std::size_t>(i)];
  // The entry's own push or freshness does not count here, but a parent changed for whatever
  // reason does.
  return e.own || (e.parent >= 0 && entries_[static_cast<std::size_t>(e.parent)].changed);
}

void TransformWatch::Pushed(int i) {
  Entry& e = entries_[static_cast<std::size_t>(i)];
  // Taking the pose now keeps Scan from seeing it as the entry's own move; the flag still reports
  // it, and its descendants, as changed once.
  Take(e);
  e.pushed = true;
}

}  // namespace platform::physics_detail
