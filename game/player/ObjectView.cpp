/*
 * Keeps the carried objects of each kind in a view of their own and switches between the views by
 * unique name. An ObjectView tracks its objects in the order they arrived, plus a current one that
 * CurrentObject replaces when it is gone. ObjectsViewManager collects the views once, in OnCreate,
 * and its lookups depend on that list.
 */
#include "game/player/ObjectView.h"

#include "game/player/items/Items.h"
#include "platform/core/Object.h"

namespace ll {

const std::string& ObjectView::UniqueName() const {
    return info->uniqueName;
}

PickableObject* ObjectView::CurrentObject() {
    std::erase(carried, nullptr);
    // With A, B and C put in that order, C is current; once C is removed, A at the front takes
    // over.
    if (!currentObject && !carried.empty()) currentObject = carried.front();
    return currentObject;
}

std::vector<Ref<PickableObject>> ObjectView::CarriedObjects() const {
    std::vector<Ref<PickableObject>> living = carried;
    std::erase(living, nullptr);
    return living;
}

void ObjectView::Show(bool show) {
    Owner().SetActive(show);
}

void ObjectView::SetPickableObject(PickableObject& object) {
    currentObject = object;
    carried.emplace_back(object);
}

void ObjectView::RemovePickableObject(PickableObject& object) {
    if (currentObject == &object) currentObject = nullptr;
    std::erase(carried, &object);
    object.Owner().SetParent(nullptr);
    // The call also picks the successor, so the view hides only when nothing of its kind is left.
    if (!CurrentObject()) Show(false);
}

void ObjectView::DestroySalebleObjects() {
    // Walks a copy, so the loop stays valid if consuming an object changes carried.
    for (PickableObject* object : CarriedObjects()) {
        if (dynamic_cast<ISaleble*>(object)) object->Consume();
    }
}

void ObjectsViewManager::OnCreate() {
    views = Owner().GetAllInChildren<ObjectView>(Inactive::Include);
}

void ObjectsViewManager::HideAll() {
    for (ObjectView* view : views) view->Show(false);
}

void ObjectsViewManager::ShowObjectView(const std::string& objectName) {
    // A name that no view has hides them all.
    for (ObjectView* view : views) view->Show(view->UniqueName() == objectName);
}

ObjectView* ObjectsViewManager::GetObjectView(const std::string& objectName) const {
    for (ObjectView* view : views) {
        if (view->UniqueName() == objectName) return view;
    }
    return nullptr;
}

void ObjectsViewManager::SelectObject(const ObjectData& objectData) {
    ShowObjectView(objectData.uniqueName);
}

}  // namespace ll
