#pragma once
// Conversions between the game's glm types and Bullet's. Private to physics/.
// Bullet's maths is handedness-free (it only multiplies numbers), so positions
// and rotations pass through unchanged.
#include <btBulletDynamicsCommon.h>

#include "platform/core/math.h"

namespace platform::physics_detail {

inline btVector3 ToBt(const Vector3& v) { return btVector3(v.x, v.y, v.z); }
inline Vector3 FromBt(const btVector3& v) { return Vector3(v.x(), v.y(), v.z()); }
inline btQuaternion ToBt(const Quaternion& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline Quaternion FromBt(const btQuaternion& q) { return Quaternion(q.w(), q.x(), q.y(), q.z()); }
inline btTransform ToBt(const Vector3& p, const Quaternion& q) { return btTransform(ToBt(q), ToBt(p)); }

}  // namespace platform::physics_detail
