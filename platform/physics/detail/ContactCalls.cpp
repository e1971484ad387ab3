/*
 * Turns the difference between the last step's touches and this step's into hook calls on
 * components. Deliver walks both records together in key order, so DrawUp sees the old and the new
 * touches of one collision side by side and can tell its stage from which of them is empty. Calls
 * refer to their contact points by index into one shared list, which is complete before Make runs
 * the first hook. The walk relies on both records being sorted by key.
 */
#include "platform/physics/detail/ContactCalls.h"

namespace ll::detail {

namespace {

using Touches = std::span<const Touch>;

// Solid touches of the same two actors make one collision whatever their shapes, while a trigger
// touch stands alone. Shapes 3 and 4 of actors 1 and 2 thus go together with shapes 3 and 5,
// unless either touch is a trigger.
bool AreOneCollision(const Touch::Key& a, const Touch::Key& b) {
    return a.isTrigger ? a == b : a.actors == b.actors && !b.isTrigger;
}

/// Takes the leading touches that belong with `key`.
Touches TakeGroup(Touches& touches, const Touch::Key& key) {
    std::size_t count = 0;
    while (count < touches.size() && AreOneCollision(key, touches[count].key)) ++count;
    const Touches group = touches.first(count);
    touches = touches.subspan(count);
    return group;
}

bool Holds(Touches touches, const Touch& wanted) {
    return std::ranges::find(touches, wanted.key, &Touch::key) != touches.end();
}

RigidBody* BodyOf(const Collider& collider) {
    const Shape* shape = Shape::Of(collider);
    return shape && shape->actor && shape->GetBody() ? &shape->GetBody()->component : nullptr;
}

/// The object that hears for the whole of the collider's actor.
Object& ActorObject(const Collider& collider) {
    const RigidBody* body = BodyOf(collider);
    return body ? body->Owner() : collider.Owner();
}

bool BothExist(const Touch& touch) {
    return touch.colliders[0] && touch.colliders[1];
}

}  // namespace

void ContactCalls::Deliver(Contacts& contacts) {
    calls.clear();
    points.clear();
    Touches before = contacts.Previous();
    Touches now = contacts.Current();
    while (!before.empty() || !now.empty()) {
        const bool beforeLeads = now.empty() || (!before.empty() && before.front().key < now.front().key);
        // The reference points into the record itself, so it stays valid while TakeGroup shortens
        // the spans.
        const Touch::Key& key = (beforeLeads ? before : now).front().key;
        const Touches old = TakeGroup(before, key);
        DrawUp(old, TakeGroup(now, key), contacts);
    }

    // Exits first: a collider that was switched off and on again leaves before it enters.
    for (const bool exits : {true, false}) {
        for (Call& call : calls) {
            if ((call.stage == Stage::Exit) == exits) Make(call);
        }
    }
}

void ContactCalls::DrawUp(Touches before, Touches now, Contacts& contacts) {
    const Stage stage = now.empty() ? Stage::Exit : before.empty() ? Stage::Enter : Stage::Stay;
    const Touches touches = now.empty() ? before : now;
    const Touch& first = touches.front();
    // The first touch speaks for the group: a touch is fresh when its two actors were examined,
    // and these are the same throughout.
    const bool isUndisturbed = stage == Stage::Stay && !first.isFresh;
    if (first.key.isTrigger) {
        // The stage is checked first because an ended touch may hold null shapes.
        const bool isScenery = isUndisturbed && !first.shapes[0]->GetBody() && !first.shapes[1]->GetBody();
        if (!isScenery) AddTriggerCalls(stage, first);
        return;
    }
    if (isUndisturbed) return;

    for (const int side : {0, 1}) {
        if (BothExist(first)) AddCollisionCall(stage, touches, side, ActorObject(*first.colliders[side]), contacts);
    }
    // A part can enter or leave while the collision as a whole stays. If shapes 3 and 4 touched
    // before and 3 and 5 join them, the actors' objects get a stay and a separate part with shape
    // 5 gets an enter.
    for (const Touch& touch : before) {
        if (!Holds(now, touch)) AddPartCalls(Stage::Exit, touch, contacts);
    }
    for (const Touch& touch : now) AddPartCalls(Holds(before, touch) ? Stage::Stay : Stage::Enter, touch, contacts);
}

void ContactCalls::AddTriggerCalls(Stage stage, const Touch& touch) {
    if (!BothExist(touch)) return;
    for (const int side : {0, 1}) {
        Collider& own = *touch.colliders[side];
        const Collision other{.collider = touch.colliders[1 - side]};
        calls.push_back({stage, true, own.Owner(), own, other});
        if (Object& whole = ActorObject(own); &whole != &own.Owner()) calls.push_back({stage, true, whole, own, other});
    }
}

void ContactCalls::AddPartCalls(Stage stage, const Touch& touch, Contacts& contacts) {
    if (!BothExist(touch)) return;
    for (const int side : {0, 1}) {
        Object& part = touch.colliders[side]->Owner();
        if (&part != &ActorObject(*touch.colliders[side])) AddCollisionCall(stage, {&touch, 1}, side, part, contacts);
    }
}

void ContactCalls::AddCollisionCall(Stage stage, Touches touches, int side, Object& listener, Contacts& contacts) {
    // Touches are stored as the first side sees them, so normal, impulse and relative velocity are
    // flipped for the second.
    const float sign = side == 0 ? 1 : -1;
    const std::size_t firstPoint = points.size();
    const Touch* hardest = &touches.front();
    double hardestImpulse = 0;
    btVector3 impulse = kZero;
    // An ended touch's contact range counts into the previous record, while ContactsOf reads the
    // current one, so exits carry no points.
    for (const Touch& touch : stage == Stage::Exit ? Touches{} : touches) {
        for (const Touch::Contact& contact : contacts.ContactsOf(touch)) {
            points.push_back({ToPoint(contact.point), ToVec3(contact.normal) * sign});
            impulse += contact.normal * contact.impulse;
            if (contact.impulse <= hardestImpulse) continue;
            hardestImpulse = contact.impulse;
            hardest = &touch;
            // The hardest contact so far moves to the front: impulses 2, 5, 3 end up as 5, 2, 3.
            // Its touch also supplies the colliders and the relative velocity.
            std::swap(points[firstPoint], points.back());
        }
    }
    Collider& other = *hardest->colliders[1 - side];
    const Collision collision{other, BodyOf(other), {}, ToVec3(impulse) * sign, hardest->relativeVelocity * sign};
    calls.push_back(
        {stage, false, listener, hardest->colliders[side], collision, firstPoint, points.size() - firstPoint});
}

void ContactCalls::Make(Call& call) {
    // Indexed by Stage, so both tables must keep the order of its enumerators.
    static constexpr std::array kTriggerHooks{&Component::OnTriggerEnter, &Component::OnTriggerStay,
                                              &Component::OnTriggerExit};
    static constexpr std::array kCollisionHooks{&Component::OnCollisionEnter, &Component::OnCollisionStay,
                                                &Component::OnCollisionExit};
    if (!call.listener || !call.own || !call.own->IsActiveAndEnabled()) return;

    call.collision.contacts = std::span(points).subspan(call.firstPoint, call.pointCount);
    // A copy, because a hook may add or remove components of the object being walked.
    listeners.assign(call.listener->Components().begin(), call.listener->Components().end());
    const auto hook = static_cast<std::size_t>(call.stage);
    for (const Ref<Component>& listener : listeners) {
        // Checked anew for each listener, since the hook before it may have destroyed this one or
        // the other collider.
        if (!listener || !listener->PrepareForHook() || !call.collision.collider) continue;
        if (call.isTrigger) {
            (listener.Get()->*kTriggerHooks[hook])(*call.collision.collider);
        } else {
            (listener.Get()->*kCollisionHooks[hook])(call.collision);
        }
    }
}

}  // namespace ll::detail
