/*
 * Numbers objects upward from 1 and ties each handle's target to its object's lifetime.
 */
#include "platform/core/object.h"

namespace platform {
namespace {
std::uint64_t g_nextId = 1;
}

Object::Object() : id_(g_nextId++), handle_(std::make_shared<ObjectHandle>()) { handle_->target = this; }

Object::~Object() { handle_->target = nullptr; }

}  // namespace platform
