#pragma once

#include <vector>

#include "platform/core/Component.h"

namespace ll {

/// A closed loop on a road piece for an enemy to walk. Without points every getter gives null.
class EnemyPatrolWay : public Component {
public:
    std::vector<Ref<Object>> patrolPoints;  ///< in walking order

    /// The point that is drawn becomes the current one.
    Object* GetRandomSpawnPoint();
    Object* GetNextWayPoint();
    Object* GetFirstWayPoint() const { return PointAt(0); }

private:
    Object* PointAt(int index) const;

    int currentPointIndex = 0;
};

}  // namespace ll
