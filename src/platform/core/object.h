#pragma once
// The base of everything a scene holds (objects and their components). Each one
// owns a small shared handle that Ref<T> watches; destroying the object clears
// the handle, so every Ref to it reads null from then on.
#include <cstdint>
#include <memory>

namespace platform {

class Object;

struct ObjectHandle {
  Object* target = nullptr;
};

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  std::uint64_t GetInstanceID() const { return id_; }
  const std::shared_ptr<ObjectHandle>& handle() const { return handle_; }

 private:
  std::uint64_t id_;
  std::shared_ptr<ObjectHandle> handle_;
};

// A weak handle to a scene object or component: null once its target is destroyed.
// Fields that point at other scene objects are Refs, never raw pointers.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : handle_(target ? target->handle() : nullptr) {}
  template <class U>
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

  T* get() const {
    if (!handle_ || !handle_->target) return nullptr;
    return static_cast<T*>(handle_->target);
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }

 private:
  std::shared_ptr<ObjectHandle> handle_;
};

}  // namespace platform
