#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace ll {

class PickableObject;
struct ObjectData;

/// The place in the hands for one kind of item. Every carried object of that kind lives below it.
class ObjectView : public Component {
public:
    const ObjectData* info = nullptr;

    const std::string& UniqueName() const;
    /// The object put in last or, once that has left, the oldest one; null when none is carried.
    PickableObject* CurrentObject();
    /// Those still flying here count.
    std::vector<Ref<PickableObject>> CarriedObjects() const;

    void Show(bool show);
    void SetPickableObject(PickableObject& object);
    /// Hands the object back to the world.
    void RemovePickableObject(PickableObject& object);
    void DestroySalebleObjects();

private:
    Ref<PickableObject> currentObject;
    std::vector<Ref<PickableObject>> carried;
};

/// Shows one of the views below it at a time.
class ObjectsViewManager : public Component {
public:
    void HideAll();
    void ShowObjectView(const std::string& objectName);
    ObjectView* GetObjectView(const std::string& objectName) const;
    void SelectObject(const ObjectData& objectData);

    void OnCreate() override;

private:
    std::vector<Ref<ObjectView>> views;
};

}  // namespace ll
