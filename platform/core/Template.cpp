/*
 * Builds object trees from a shared name and builder. Build makes a dormant root, attaches and
 * places it, then wakes it; PrototypeRoot stops at the dormant root and keeps it for later calls.
 */
#include "platform/core/Template.h"

#include "platform/core/World.h"
#include "platform/core/detail/SceneGraph.h"

namespace ll {

struct TemplateBase::Recipe {
    std::string name;
    Builder build;
    Ref<Object> prototype;

    Object& BuildDormant() const {
        Object& root = Service<SceneGraph>().AddDormantRoot(name);
        build(root);
        return root;
    }
};

TemplateBase::TemplateBase(std::string name, Builder build)
    : recipe(std::make_shared<Recipe>(Recipe{std::move(name), std::move(build)})) {}

const std::string& TemplateBase::Name() const {
    static const std::string none;
    return recipe ? recipe->name : none;
}

TemplateBase TemplateBase::Extended(Builder more) const {
    if (!recipe) FailOnNullRef();
    // Copies the first builder, so the new template has its own recipe and prototype and this one
    // stays unchanged.
    return {recipe->name, [first = recipe->build, second = std::move(more)](Object& root) {
                first(root);
                second(root);
            }};
}

Object& TemplateBase::Build(Object* parent, const std::function<void(Object&)>& place) const {
    if (!recipe) FailOnNullRef();
    Object& root = recipe->BuildDormant();
    // Attached before placing, because a local pose set by place is relative to the parent.
    root.SetParent(parent, Keep::LocalPose);
    place(root);
    Service<SceneGraph>().Wake(root);
    return root;
}

Object& TemplateBase::PrototypeRoot() const {
    if (!recipe) FailOnNullRef();
    // The Ref reads as null once the prototype is destroyed, and the next call then builds
    // another.
    if (!recipe->prototype) recipe->prototype = recipe->BuildDormant();
    return *recipe->prototype;
}

}  // namespace ll
