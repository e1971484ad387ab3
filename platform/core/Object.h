#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Layer.h"
#include "platform/math/Rotation.h"

namespace ll {

/// Whether a search looks at inactive objects too. The object it starts from is always looked at.
enum class Inactive : bool { Skip, Include };

/// What SetParent leaves unchanged.
enum class Keep : bool { LocalPose, WorldPose };

/// A named node of the scene with a pose. It owns its components and its children; the world owns the roots.
class Object final : public Tracked {
public:
    /// A new active root. Components added to it are created at once; use a Template to set their fields first.
    static Object& Create(std::string name);
    ~Object() override;

    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string newTag) { tag = std::move(newTag); }
    bool HasTag(std::string_view wanted) const { return tag == wanted; }
    Layer GetLayer() const { return layer; }
    /// For this object alone; a child made later starts on its parent's layer.
    void SetLayer(Layer newLayer);
    void SetLayerWithChildren(Layer newLayer);

    // Life

    bool IsActiveSelf() const { return activeSelf; }
    /// Active itself, as are all its ancestors.
    bool IsActive() const { return active; }
    void SetActive(bool activate);

    /// Destroys this object and all below it at the frame's end. May be asked twice.
    void Destroy();
    void DestroyAfter(float seconds);
    void DestroyNow();
    /// Lets this object's root outlive scene loads.
    void KeepAcrossScenes();

    // Hierarchy

    Object* Parent() const { return parent; }
    Object& Root();
    /// Valid until the hierarchy changes: copy it before reparenting or destroying at once.
    std::span<Object* const> Children() const { return children; }
    Object& AddChild(std::string childName, const Vec3& position = {}, const Quat& rotation = {});
    /// Null makes it a root.
    void SetParent(Object* newParent, Keep keep = Keep::WorldPose);
    /// A direct child by name, or a deeper one by a path such as "Body/Door". Inactive ones count.
    Object* Find(std::string_view path) const;
    /// True for the object itself too.
    bool IsWithin(const Object& ancestor) const;

    // Pose. Scale multiplies along each axis and never shears.

    const Point& Position() const { return WorldPose().position; }
    const Quat& Rotation() const { return WorldPose().rotation; }
    const Vec3& Scale() const { return WorldPose().scale; }
    void SetPosition(const Point& position);
    void SetRotation(const Quat& rotation);
    void SetPose(const Point& position, const Quat& rotation);

    Vec3 LocalPosition() const { return local.position.ToVec3(); }
    const Quat& LocalRotation() const { return local.rotation; }
    const Vec3& LocalScale() const { return local.scale; }
    void SetLocalPosition(const Vec3& position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalPose(const Vec3& position, const Quat& rotation);
    void SetLocalScale(const Vec3& scale);
    /// Changes whenever this object's own local pose is written; an ancestor's move leaves it alone.
    std::uint32_t LocalPoseVersion() const { return localPoseVersion; }

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    void LookAt(const Point& target, const Vec3& up = kUp);

    /// Points take position, rotation and scale; directions take only the rotation.
    Point TransformPoint(const Vec3& localPoint) const;
    Vec3 InverseTransformPoint(const Point& worldPoint) const;
    Vec3 TransformDirection(const Vec3& localDirection) const { return Rotation() * localDirection; }
    Vec3 InverseTransformDirection(const Vec3& worldDirection) const { return Inverse(Rotation()) * worldDirection; }

    // Components. T may be a base class or an interface. Searches go depth first, in the order things were added.

    template <class T, class... Args>
    T& Add(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        Attach(component, Component::HooksOf<T>());
        return *component;
    }

    std::span<Component* const> Components() const { return components; }

    template <class T>
    T* Get() const {
        for (Component* component : components) {
            if (T* match = dynamic_cast<T*>(component)) return match;
        }
        return nullptr;
    }

    /// For a component that the wiring guarantees; stops the program when it is missing.
    template <class T>
    T& Require() const {
        return *Ref<T>(Get<T>());
    }

    template <class T>
    T* GetInParents(Inactive inactive = Inactive::Skip) const {
        for (const Object* object = this; object; object = object->parent) {
            if (object != this && inactive == Inactive::Skip && !object->active) continue;
            if (T* match = object->Get<T>()) return match;
        }
        return nullptr;
    }

    template <class T>
    T* GetInChildren(Inactive inactive = Inactive::Skip) const {
        if (T* match = Get<T>()) return match;
        for (const Object* child : children) {
            if (inactive == Inactive::Skip && !child->activeSelf) continue;
            if (T* match = child->GetInChildren<T>(inactive)) return match;
        }
        return nullptr;
    }

    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<Ref<T>> found;
        CollectInChildren(found, inactive);
        return found;
    }

    template <class T>
    void CollectInChildren(std::vector<Ref<T>>& found, Inactive inactive) const {
        for (Component* component : components) {
            if (T* match = dynamic_cast<T*>(component)) found.emplace_back(match);
        }
        for (const Object* child : children) {
            if (inactive == Inactive::Include || child->activeSelf) child->CollectInChildren(found, inactive);
        }
    }

private:
    friend class Component;
    friend class SceneGraph;

    struct Pose {
        Point position;
        Quat rotation;
        Vec3 scale{1, 1, 1};
    };

    explicit Object(std::string objectName);

    void Attach(Component* component, std::uint8_t hooks);
    void Detach(Component& component);
    /// The list this object is in: its parent's children, or the world's roots.
    std::vector<Object*>& Siblings() const;
    void RefreshActivity();
    void UpdateActiveFlags(std::vector<Ref<Component>>& affected);
    static void RefreshLifecycles(std::vector<Ref<Component>>& affected);
    void ReleaseHandles();
    void NotifyParentChanged();

    const Pose& WorldPose() const {
        if (worldStale) UpdateWorldPose();
        return world;
    }
    void UpdateWorldPose() const;
    void OnLocalPoseWritten();
    void MarkWorldStale();

    Pose local;
    mutable Pose world;
    mutable bool worldStale = true;
    bool wantsMoveNotice = false;
    bool activeSelf = true;
    bool active = false;
    bool dormant = false;  ///< a root still being built, or a template's prototype
    bool persistent = false;
    bool dying = false;
    std::uint32_t localPoseVersion = 0;
    Layer layer;
    Object* parent = nullptr;
    std::vector<Object*> children;
    std::vector<Component*> components;
    std::string name;
    std::string tag;
};

/// Every root that is awake, oldest first.
std::vector<Object*> RootObjects();

/// The first active object with this tag.
Object* FindWithTag(std::string_view tag);

template <class T>
T* FindInScene(Inactive inactive = Inactive::Skip) {
    for (const Object* root : RootObjects()) {
        if (inactive == Inactive::Skip && !root->IsActive()) continue;
        if (T* match = root->GetInChildren<T>(inactive)) return match;
    }
    return nullptr;
}

template <class T>
std::vector<Ref<T>> FindAllInScene(Inactive inactive = Inactive::Skip) {
    std::vector<Ref<T>> found;
    for (const Object* root : RootObjects()) {
        if (inactive == Inactive::Include || root->IsActive()) root->CollectInChildren(found, inactive);
    }
    return found;
}

}  // namespace ll
