/*
 * Binds clip tracks to scene objects and moves those objects relative to the pose they had when
 * bound. The joint list is shared by all states, while each state keeps its own bindings into it.
 * Sampling fills a pose of offsets, blending mixes two such poses, and applying adds the offsets
 * to the rest values.
 */
#include "platform/animation/detail/Skeleton.h"

namespace ll {
namespace {

// Searches depth first, so among objects of the same name the one in the earlier branch wins, even
// if it lies deeper.
Object* FindBelow(const Object& parent, const std::string& name) {
    for (Object* child : parent.Children()) {
        if (child->Name() == name) return child;
        if (Object* found = FindBelow(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

Skeleton::Skeleton(Object& root, const AnimatorController& controller) {
    for (const AnimatorController::State& state : controller.states) {
        // A state without a clip still gets an empty list, which keeps the lists in step with the
        // state numbers.
        std::vector<Binding>& bindings = bindingsByState.emplace_back();
        if (!state.clip) continue;
        for (const AnimationClip::Joint& tracks : state.clip->joints) {
            Object* object = tracks.name.empty() ? &root : FindBelow(root, tracks.name);
            if (object) bindings.push_back(Bind(*object, tracks));
        }
    }
}

Skeleton::Binding Skeleton::Bind(Object& object, const AnimationClip::Joint& tracks) {
    const std::size_t index =
        std::ranges::find_if(joints, [&](const Joint& joint) { return joint.object == &object; }) - joints.begin();
    if (index == joints.size()) {
        // The rest pose is recorded only on an object's first binding, so it must not be displaced
        // at that moment.
        joints.push_back({object, object.LocalPosition(), object.LocalRotation(), object.LocalScale()});
    }
    Joint& joint = joints[index];
    // The flags add up over all states. A joint moved by one state is therefore also written in
    // the others, which brings it back to rest.
    joint.moves |= !tracks.position.keys.empty();
    joint.turns |= !tracks.rotation.keys.empty();
    joint.grows |= !tracks.growth.keys.empty();
    // Keeps a pointer into the clip, so the controller has to outlive the skeleton.
    return {&tracks, index};
}

void Skeleton::Sample(std::size_t state, float time, Pose& pose) const {
    // Joints that this state does not animate keep the default offset.
    pose.assign(joints.size(), {});
    for (const auto& [tracks, joint] : bindingsByState[state]) {
        pose[joint] = {tracks->position.Evaluate(time), Euler(tracks->rotation.Evaluate(time)),
                       tracks->growth.Evaluate(time)};
    }
}

void Skeleton::Blend(const Pose& from, float weightOfTo, Pose& to) {
    for (std::size_t i = 0; i < from.size(); ++i) {
        to[i] = {Lerp(from[i].position, to[i].position, weightOfTo), Lerp(from[i].rotation, to[i].rotation, weightOfTo),
                 Lerp(from[i].growth, to[i].growth, weightOfTo)};
    }
}

void Skeleton::Apply(const Pose& pose) const {
    for (std::size_t i = 0; i < joints.size(); ++i) {
        const Joint& joint = joints[i];
        // An object can be gone while its joint entry remains; skipping it keeps the indices
        // matched to the pose.
        if (!joint.object) continue;
        if (joint.moves) joint.object->SetLocalPosition(joint.restPosition + pose[i].position);
        if (joint.turns) joint.object->SetLocalRotation(joint.restRotation * pose[i].rotation);
        // Growth is relative: 0.5 on a rest scale of 2 gives 3.
        if (joint.grows) joint.object->SetLocalScale(joint.restScale * (1.0f + pose[i].growth));
    }
}

}  // namespace ll
