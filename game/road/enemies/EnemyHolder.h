#pragma once

#include <vector>

#include "platform/core/Template.h"

namespace ll {

class EnemyController;

/// The kinds of enemy that the road may place.
class EnemyHolder : public Component {
public:
    static inline Ref<EnemyHolder> Instance;

    std::vector<Template<EnemyController>> enemies;

    /// Both give an empty template when there is none.
    Template<EnemyController> GetRandomEnemy() const;
    Template<EnemyController> GetEnemyByID(int id) const;

    void OnCreate() override;
};

}  // namespace ll
