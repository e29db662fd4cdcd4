#pragma once
// Every live component of one kind (each camera, each light, each sound
// source), in the order they woke. A component holds a Registry<T>::Entry: it
// joins when the engine wakes it and leaves when the engine destroys it or when
// it dies, whichever comes first.
#include <algorithm>
#include <vector>

namespace platform {

template <class T>
class Registry {
 public:
  static const std::vector<T*>& All() { return List(); }

  class Entry {
   public:
    Entry() = default;
    Entry(const Entry&) = delete;
    Entry& operator=(const Entry&) = delete;
    ~Entry() { Leave(); }

    // Joins once; a second call does nothing.
    void Join(T* member) {
      if (member_) return;
      List().push_back(member);
      member_ = member;
    }
    void Leave() {
      if (!member_) return;
      std::erase(List(), member_);
      member_ = nullptr;
    }

   private:
    T* member_ = nullptr;
  };

 private:
  // Never freed: components still leave while the process tears the engine down.
  static std::vector<T*>& List() {
    static auto* all = new std::vector<T*>();
    return *all;
  }
};

}  // namespace platform
