/*
 * Hands out patrol points through one shared index, which a random draw sets and each step
 * advances.
 */
#include "game/road/enemies/EnemyPatrolWay.h"

#include "platform/core/Random.h"

namespace ll {

Object* EnemyPatrolWay::GetRandomSpawnPoint() {
    currentPointIndex = Random().Range(0, static_cast<int>(patrolPoints.size()));
    return PointAt(currentPointIndex);
}

Object* EnemyPatrolWay::GetNextWayPoint() {
    // Steps before reading: with three points, 2 becomes 3 and wraps to 0.
    if (++currentPointIndex >= std::ssize(patrolPoints)) currentPointIndex = 0;
    return PointAt(currentPointIndex);
}

Object* EnemyPatrolWay::PointAt(int index) const {
    return index < std::ssize(patrolPoints) ? patrolPoints[index].Get() : nullptr;
}

}  // namespace ll
