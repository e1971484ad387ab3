#pragma once

#include <vector>

#include "platform/core/Template.h"

namespace ll {

class PickableObject;
struct ObjectData;

/// The catalogue of item templates, and the pool of random loot.
class ItemsHolder : public Component {
public:
    static inline Ref<ItemsHolder> Instance;

    std::vector<Template<PickableObject>> allItemsPrefabs;     ///< the first of each kind counts
    std::vector<Template<PickableObject>> randomSpawnObjects;  ///< list a template twice to double its odds

    /// Logs an error and gives an empty template for a kind that is not in the catalogue.
    Template<PickableObject> GetItemPrefab(const ObjectData* objectData) const;
    Template<PickableObject> GetRandomItemPrefab() const;

    void OnCreate() override;
};

}  // namespace ll
