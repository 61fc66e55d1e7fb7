#pragma once

#include <btBulletCollisionCommon.h>

#include "engine/physics/internal/volume.h"

// Bullet runs in metres, since its margins and tolerances are made for things of about that size.
namespace Engine::Physics {

inline constexpr btScalar METRES_PER_UNIT = 10;

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline btVector3 ToMetres(Vec3 v) {
    return ToBullet(v) * METRES_PER_UNIT;
}
inline btTransform ToMetres(const Pose& pose) {
    const Quat& q = pose.rotation;
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToMetres(pose.position));
}

inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline Vec3 FromMetres(const btVector3& v) {
    return FromBullet(v / METRES_PER_UNIT);
}
inline Pose FromMetres(const btTransform& transform) {
    const btQuaternion q = transform.getRotation();
    return {FromMetres(transform.getOrigin()), Quat(float(q.w()), float(q.x()), float(q.y()), float(q.z()))};
}

}  // namespace Engine::Physics
