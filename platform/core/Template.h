#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Object.h"

namespace ll {

/// What every Template has, whatever its root component.
class TemplateBase {
public:
    using Builder = std::function<void(Object& root)>;

    TemplateBase() = default;
    TemplateBase(std::string name, Builder build);

    /// False for a template that was never given a builder.
    explicit operator bool() const { return recipe != nullptr; }
    const std::string& Name() const;
    /// A template of the same name that runs `more` after this one's builder.
    TemplateBase Extended(Builder more) const;

protected:
    Object& Build(Object* parent, const std::function<void(Object&)>& place) const;
    Object& PrototypeRoot() const;

private:
    struct Recipe;
    std::shared_ptr<Recipe> recipe;
};

/// A recipe for a tree of objects whose root carries a T. The builder runs on a dormant tree, which is then placed
/// and only then activated, so every field is set before any hook runs. Cheap to copy.
template <class T = Object>
class Template : public TemplateBase {
public:
    using TemplateBase::TemplateBase;
    /// Any template can be viewed through another component of its root, or as a plain Template<>.
    Template(const TemplateBase& other) : TemplateBase(other) {}

    /// At a world pose, under `parent` when one is given.
    T& Instantiate(const Point& position = {}, const Quat& rotation = {}, Object* parent = nullptr) const {
        return View(Build(parent, [&](Object& root) { root.SetPose(position, rotation); }));
    }

    /// At a pose local to `parent`. This is also how one builder nests another.
    T& InstantiateUnder(Object& parent, const Vec3& position = {}, const Quat& rotation = {}) const {
        return View(Build(&parent, [&](Object& root) { root.SetLocalPose(position, rotation); }));
    }

    /// One dormant copy on which no hook ever runs, for reading fields and bounds. Lasts as long as the scene.
    const T& Prototype() const { return View(PrototypeRoot()); }

private:
    static T& View(Object& root) {
        if constexpr (std::is_same_v<T, Object>) {
            return root;
        } else {
            return root.Require<T>();
        }
    }
};

}  // namespace ll
