/*
 * Converts vectors, rotations and poses to and from Bullet's types, value by value, with no change
 * of axes or units.
 */
#pragma once

// Private to the source files of this folder.

#include <LinearMath/btTransform.h>

#include "engine/physics/pose.hpp"

namespace Engine {

inline btVector3 ToBullet(Vector3 vector) { return {vector.x, vector.y, vector.z}; }
inline btQuaternion ToBullet(Quaternion rotation) { return {rotation.x, rotation.y, rotation.z, rotation.w}; }
inline btTransform ToBullet(const Pose& pose) { return btTransform(ToBullet(pose.rotation), ToBullet(pose.position)); }

inline Vector3 FromBullet(const btVector3& vector) { return {vector.x(), vector.y(), vector.z()}; }
inline Quaternion FromBullet(const btQuaternion& rotation) {
    return FromXyzw(rotation.x(), rotation.y(), rotation.z(), rotation.w());
}
// A btTransform holds its rotation as a matrix, so the quaternion is worked out anew and may
// return with all signs flipped.
inline Pose FromBullet(const btTransform& transform) {
    return {FromBullet(transform.getOrigin()), FromBullet(transform.getRotation())};
}

}  // namespace Engine
