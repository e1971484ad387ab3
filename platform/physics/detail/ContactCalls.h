#pragma once

#include "platform/physics/Collision.h"
#include "platform/physics/detail/Contacts.h"

namespace ll::detail {

/// Tells components what began, went on and ended in a step. All calls are drawn up before the first is made and hold
/// only Refs, so a call may do anything to the scene.
class ContactCalls {
public:
    void Deliver(Contacts& contacts);

private:
    enum class Stage { Enter, Stay, Exit };

    struct Call {
        Stage stage;
        bool isTrigger;
        Ref<Object> listener;
        Ref<Collider> own;
        Collision collision;
        std::size_t firstPoint = 0;
        std::size_t pointCount = 0;
    };

    /// For the solid touches between two actors, or for one trigger touch; `before` or `now` may be empty.
    void DrawUp(std::span<const Touch> before, std::span<const Touch> now, Contacts& contacts);
    void AddTriggerCalls(Stage stage, const Touch& touch);
    /// To the objects of single colliders that are not their body's object.
    void AddPartCalls(Stage stage, const Touch& touch, Contacts& contacts);
    void AddCollisionCall(Stage stage, std::span<const Touch> touches, int side, Object& listener, Contacts& contacts);
    void Make(Call& call);

    std::vector<Call> calls;
    std::vector<ContactPoint> points;
    std::vector<Ref<Component>> listeners;
};

}  // namespace ll::detail
