/*
 * Maintains the object tree: ownership, activity, parenting, layers and attached components. A
 * change of activity takes two passes, first the flags of the whole subtree and then the lifecycle
 * hooks by tier, so hooks find the new flags already in place. An object sits in exactly one
 * sibling list, chosen by its parent pointer, and reparenting has to keep the two in step.
 */
#include "platform/core/Object.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/core/detail/HookLists.h"
#include "platform/core/detail/SceneGraph.h"
#include "platform/core/detail/Scheduler.h"

namespace ll {

namespace {

Object* FindActiveWithTag(Object& object, std::string_view tag) {
    // Nothing below an inactive object can be active, so the whole branch is skipped.
    if (!object.IsActive()) return nullptr;
    if (object.HasTag(tag)) return &object;
    for (Object* child : object.Children()) {
        if (Object* found = FindActiveWithTag(*child, tag)) return found;
    }
    return nullptr;
}

}  // namespace

Object::Object(std::string objectName) : name(std::move(objectName)) {}

Object::~Object() {
    // Each child takes its own subtree with it. No OnDestroy is called from here.
    for (const Object* child : children) delete child;
    for (const Component* component : components) delete component;
}

Object& Object::Create(std::string name) {
    SceneGraph& graph = Service<SceneGraph>();
    Object& root = graph.AddDormantRoot(std::move(name));
    graph.Wake(root);
    return root;
}

void Object::SetLayer(Layer newLayer) {
    if (std::exchange(layer, newLayer) == newLayer) return;
    for (Component* component : components) {
        if (component->lifecycle.created) component->OnLayerChanged();
    }
}

// Goes on to the children even when this object is on the layer already, and overwrites layers
// they were given themselves.
void Object::SetLayerWithChildren(Layer newLayer) {
    SetLayer(newLayer);
    for (Object* child : children) child->SetLayerWithChildren(newLayer);
}

void Object::SetActive(bool activate) {
    if (std::exchange(activeSelf, activate) != activate) RefreshActivity();
}

void Object::RefreshActivity() {
    std::vector<Ref<Component>> affected;
    UpdateActiveFlags(affected);
    RefreshLifecycles(affected);
}

void Object::UpdateActiveFlags(std::vector<Ref<Component>>& affected) {
    const bool nowActive = activeSelf && !dormant && !dying && (!parent || parent->active);
    // Children depend on this object only through its active flag, so an unchanged flag ends the
    // walk. A child with activeSelf set under an inactive parent stays inactive.
    if (std::exchange(active, nowActive) == nowActive) return;
    for (Component* component : components) {
        // The flag holds its new value here, so this stops routines on deactivation, before any
        // OnDisable of this change runs.
        if (!active) component->StopAllRoutines();
        affected.emplace_back(component);
    }
    for (Object* child : children) child->UpdateActiveFlags(affected);
}

// Dead refs go first because sorting reads each tier. The sort is stable: tiers 5, 0, 0 become 0,
// 0, 5 with the two zeros in tree order. Each ref is tested again in the loop, since an earlier
// hook may have destroyed it.
void Object::RefreshLifecycles(std::vector<Ref<Component>>& affected) {
    std::erase(affected, nullptr);
    std::ranges::stable_sort(affected, {}, [](const Ref<Component>& component) { return component->Tier(); });
    for (const Ref<Component>& component : affected) {
        if (component) component->RefreshLifecycle();
    }
}

void Object::Destroy() {
    Service<SceneGraph>().DestroyLater(*this);
}

void Object::DestroyAfter(float seconds) {
    Service<Scheduler>().StartCall(*this, seconds, 0, [this] { Destroy(); });
}

void Object::DestroyNow() {
    if (!dying) Service<SceneGraph>().DestroyNow({this});
}

// Marks the subtree as dying and releases its handles, but deletes nothing.
void Object::ReleaseHandles() {
    dying = true;
    ReleaseHandle();
    for (Component* component : components) component->ReleaseHandle();
    for (Object* child : children) child->ReleaseHandles();
}

void Object::KeepAcrossScenes() {
    // The flag goes on the root, so keeping one child keeps its whole tree.
    Root().persistent = true;
}

Object& Object::Root() {
    return parent ? parent->Root() : *this;
}

Object& Object::AddChild(std::string childName, const Vec3& position, const Quat& rotation) {
    Object& child = *children.emplace_back(new Object(std::move(childName)));
    child.parent = this;
    child.layer = layer;
    // A new child is active in itself and has no components, so copying the flag suffices and no
    // hooks are due.
    child.active = active;
    child.SetLocalPose(position, rotation);
    return child;
}

void Object::SetParent(Object* newParent, Keep keep) {
    if (newParent == parent || !GetHandle().IsAlive()) return;
    // IsWithin also counts the object itself, so this refuses both self-parenting and a cycle
    // through a descendant.
    if (newParent && (newParent->IsWithin(*this) || !newParent->GetHandle().IsAlive())) {
        Log::Error("\"{}\" cannot become a child of \"{}\".", name, newParent->name);
        return;
    }

    // A copy, because WorldPose returns a reference to the cache that the steps below make stale.
    const Pose before = WorldPose();
    // Siblings follows the parent pointer, so the removal must come before the pointer changes and
    // the insertion after it.
    std::erase(Siblings(), this);
    parent = newParent;
    Siblings().push_back(this);
    OnLocalPoseWritten();
    if (keep == Keep::WorldPose) {
        SetPose(before.position, before.rotation);
        // A world scale of 6 under a parent scaled by 3 becomes a local 2. A parent axis of zero
        // gives no finite result, and the old local scale then stays.
        const Vec3 scale = parent ? before.scale / parent->Scale() : before.scale;
        if (IsFinite(scale)) SetLocalScale(scale);
    }
    // Comes before the activity refresh, so OnParentChanged precedes an OnEnable or OnDisable
    // caused by the new parent.
    NotifyParentChanged();
    RefreshActivity();
}

void Object::NotifyParentChanged() {
    if (dormant) return;
    for (const Ref<Component>& component : GetAllInChildren<Component>(Inactive::Include)) {
        if (component && component->lifecycle.created) component->OnParentChanged();
    }
}

std::vector<Object*>& Object::Siblings() const {
    return parent ? parent->children : Service<SceneGraph>().roots;
}

Object* Object::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    // For "Body/Door" this looks for "Body", then asks that child for "Door". Only the first child
    // of a given name is followed. Without a slash, substr yields the whole path.
    const auto found = std::ranges::find(children, path.substr(0, slash), &Object::name);
    if (found == children.end()) return nullptr;
    return slash == std::string_view::npos ? *found : (*found)->Find(path.substr(slash + 1));
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

void Object::Attach(Component* component, std::uint8_t hooks) {
    components.push_back(component);
    component->owner = this;
    component->lifecycle.hooks = hooks;
    component->lifecycle.serial = Service<HookLists>().NextSerial();
    wantsMoveNotice |= (hooks & Component::kMoved) != 0;
    // Comes last because it may call OnCreate at once, which needs the owner and the hook bits in
    // place.
    component->RefreshLifecycle();
}

// Only unlinks the component; its memory is not freed here.
void Object::Detach(Component& component) {
    std::erase(components, &component);
}

std::vector<Object*> RootObjects() {
    return Service<SceneGraph>().AwakeRoots();
}

Object* FindWithTag(std::string_view tag) {
    for (Object* root : RootObjects()) {
        if (Object* found = FindActiveWithTag(*root, tag)) return found;
    }
    return nullptr;
}

}  // namespace ll
