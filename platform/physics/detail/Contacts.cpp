/*
 * Keeps a sorted record of touching shapes from step to step, and spends work just on actors that
 * are awake or were changed. Find examines each listed actor against its neighbours, then merges
 * the fresh touches with the old ones whose actors were both left alone. On the way, AddTouch
 * carries over last step's impulses and spreads wakefulness, which can lengthen the list being
 * examined. Key order matters throughout, as both the impulse lookup and the merge rely on it.
 */
#include "platform/physics/detail/Contacts.h"

#include "platform/core/World.h"

namespace ll::detail {

namespace {

/// A contact that has moved less than this is still the same one, m.
constexpr double kSameContact = 0.03;
/// A character keeps a gap from what it walks against, and still counts as touching it, m.
constexpr double kCharacterReach = 0.04;
constexpr double kLightMass = 40;  // kg

bool RidesOn(const Body& rider, const Body& carrier) {
    return !rider.IsDynamic() && rider.Owner().IsWithin(carrier.Owner());
}

btVector3 VelocityAt(const Shape& shape, const btVector3& point) {
    return shape.GetBody() ? shape.GetBody()->PointVelocity(point) : kZero;
}

// Touches that only sense wake nobody, so a character walking off or a trigger ending leaves
// sleepers alone.
void WakeBodies(const Touch& touch) {
    for (const Shape* shape : touch.shapes) {
        if (touch.carriesForce && shape->GetBody() && shape->GetBody()->sleeping) shape->GetBody()->WakeUp();
    }
}

}  // namespace

bool IsLight(const Actor& actor) {
    return IsDynamic(actor) && actor.body->mass < kLightMass;
}

bool CanPush(const Actor& a, const Actor& b) {
    // Joints and riding are relations between two bodies, so there is nothing to rule out here.
    if (!a.body || !b.body) return true;
    return std::ranges::count(a.body->partners, b.body) == 0 && !RidesOn(*a.body, *b.body) &&
           !RidesOn(*b.body, *a.body);
}

Contacts::Contacts() : scene(Service<Scene>()) {}

void Contacts::Find() {
    ++stepCount;
    // Swapping reuses the storage of both records, and last step's touches become the ones to
    // compare with.
    std::swap(current, previous);
    current.touches.clear();
    current.contacts.clear();
    fresh.clear();

    std::vector<Actor*>& actors = scene.changedActors;
    for (Body* body : scene.Bodies()) {
        if (body->IsAwake() && !body->changed) scene.NoteChanged(*body);
    }
    // By index: a body that is woken joins the list.
    for (std::size_t i = 0; i < actors.size(); ++i) Examine(*actors[i]);  // NOLINT(modernize-loop-convert)
    // Cleared after the walk, not during it, because ShareWakefulness still reads the flags of
    // actors already examined.
    for (Actor* actor : actors) actor->changed = actor->pushed = false;
    actors.clear();

    std::ranges::sort(fresh, {}, &Touch::key);
    KeepUndisturbed();
}

void Contacts::Sever(const Shape& shape) {
    for (Touch& touch : current.touches) {
        if (touch.shapes[0] != &shape && touch.shapes[1] != &shape) continue;
        WakeBodies(touch);
        // The touch stays in the record with its key, which keeps the order and lets the next step
        // notice the end, but the pointer to the leaving shape is gone.
        touch.shapes = {};
    }
}

void Contacts::Examine(Actor& actor) {
    // Marked before the search, so the actor does not meet itself and a pair is tested once even
    // if both sides are listed.
    actor.examined = stepCount;
    scene.SearchBox(actor.bounds.Grown(kCharacterReach), [&](Actor& other) {
        if (other.examined != stepCount) ExaminePair(actor, other);
    });
}

void Contacts::ExaminePair(Actor& actor, Actor& other) {
    const Aabb reach = actor.bounds.Grown(kCharacterReach);
    for (Shape* theirs : other.shapes) {
        if (!reach.Overlaps(theirs->GetBounds())) continue;
        const Aabb near = theirs->GetBounds().Grown(kCharacterReach);
        bool isGathered = false;
        for (Shape* ours : actor.shapes) {
            if (!near.Overlaps(ours->GetBounds()) || !Matters(*ours, *theirs)) continue;
            if (ours->IsConcave()) {
                pieces.clear();
                ours->Gather(near, pieces);
                // The concave shape's pieces have replaced theirs in the shared buffer, so the
                // next convex shape must gather again.
                isGathered = false;
                Test(*theirs, *ours);
                continue;
            }
            // Gathered within reach of the whole actor, so one gathering serves all its convex
            // shapes, and an empty one rules them out together.
            if (!std::exchange(isGathered, true)) {
                pieces.clear();
                theirs->Gather(reach, pieces);
            }
            if (pieces.empty()) break;
            Test(*ours, *theirs);
        }
    }
}

bool Contacts::Matters(const Shape& a, const Shape& b) const {
    if ((a.IsConcave() && b.IsConcave()) || !scene.CanMeet(a, b)) return false;
    // Between two shapes without bodies, a trigger senses convex shapes but not concave ones.
    if (a.isTrigger || b.isTrigger) return a.GetBody() || b.GetBody() || !(a.IsConcave() || b.IsConcave());
    if (a.IsCharacter() || b.IsCharacter()) return !IsLight(*a.actor) && !IsLight(*b.actor);
    return (IsDynamic(*a.actor) || IsDynamic(*b.actor)) && CanPush(*a.actor, *b.actor);
}

void Contacts::Test(Shape& convex, Shape& other) {
    const bool isTrigger = convex.isTrigger || other.isTrigger;
    const bool onlySenses = isTrigger || convex.IsCharacter() || other.IsCharacter();
    const double reach = isTrigger ? 0 : onlySenses ? kCharacterReach : kContactOffset;
    const Aabb near = convex.GetBounds().Grown(reach);
    found.clear();
    for (const Convex& piece : pieces) {
        if (!near.Overlaps(piece.bounds)) continue;
        if (!onlySenses) {
            FindContacts(convex.Whole(), piece, found);
        } else if (const std::optional<Proximity> nearest = Closest(convex.Whole(), piece, reach)) {
            found.push_back(*nearest);
            // Where no force is passed on, one touching piece is enough.
            break;
        }
    }
    if (!found.empty()) AddTouch(convex, other);
}

void Contacts::AddTouch(Shape& convex, Shape& other) {
    const bool isSwapped = other.actor->id < convex.actor->id;
    Shape& a = isSwapped ? other : convex;
    Shape& b = isSwapped ? convex : other;
    Touch& touch = fresh.emplace_back();
    touch.key = {{a.actor->id, b.actor->id}, a.isTrigger || b.isTrigger, {a.id, b.id}};
    touch.shapes = {&a, &b};
    touch.colliders = {a.collider, b.collider};
    if (touch.key.isTrigger) return;

    touch.firstContact = current.contacts.size();
    touch.contactCount = found.size();
    for (Proximity contact : found) {
        // The point must lie on the second shape and the normal point to the first. A point at
        // height 0 with an upward normal and distance 0.01 becomes one at 0.01 with a downward
        // normal.
        if (isSwapped) contact = {contact.point + contact.normal * contact.distance, -contact.normal, contact.distance};
        current.contacts.push_back({contact, a.Whole().pose.invXform(contact.point)});
    }
    touch.relativeVelocity = ToVec3(VelocityAt(b, found.front().point) - VelocityAt(a, found.front().point));
    touch.carriesForce = !a.IsCharacter() && !b.IsCharacter();
    if (!touch.carriesForce) return;
    InheritImpulses(touch);
    ShareWakefulness(*a.actor, *b.actor);
    ShareWakefulness(*b.actor, *a.actor);
}

void Contacts::InheritImpulses(const Touch& touch) {
    const auto last = std::ranges::lower_bound(previous.touches, touch.key, {}, &Touch::key);
    if (last == previous.touches.end() || last->key != touch.key) return;
    for (Touch::Contact& contact : current.ContactsOf(touch)) {
        for (Touch::Contact& old : previous.ContactsOf(*last)) {
            if (old.impulse == 0 || old.anchor.distance2(contact.anchor) > kSameContact * kSameContact) continue;
            // Taken, not copied, so that two new contacts near one old point do not both start
            // with its impulse. If the old one held 5, the first within reach gets 5 and the next
            // finds 0.
            contact.impulse = std::exchange(old.impulse, 0);
            break;
        }
    }
}

void Contacts::ShareWakefulness(Actor& actor, const Actor& other) {
    if (!IsDynamic(actor)) return;
    Body& body = *actor.body;
    if (other.body && other.body->IsAwake()) {
        body.Rouse();
        // The shorter rest counts, so with times of 0.4 and 0.1 this body goes on from 0.1 and
        // does not fall asleep ahead of its neighbour.
        body.restTime = std::min(body.restTime, other.body->restTime);
    } else if (other.pushed) {
        body.WakeUp();
    }
    if (body.IsAwake() && !body.changed) scene.NoteChanged(body);
}

void Contacts::KeepUndisturbed() {
    auto next = fresh.begin();
    for (Touch& old : previous.touches) {
        while (next != fresh.end() && next->key < old.key) current.touches.push_back(*next++);
        // The fresh touch replaces the old one, and is added once the walk has passed its key.
        const bool isFoundAgain = next != fresh.end() && next->key == old.key;
        if (isFoundAgain || !old.shapes[0]) continue;
        // A side was examined and the touch not found, so it has ended, and what rested there must
        // be free to move.
        if (old.shapes[0]->actor->examined == stepCount || old.shapes[1]->actor->examined == stepCount) {
            WakeBodies(old);
            continue;
        }
        Touch& kept = current.touches.emplace_back(old);
        kept.isFresh = false;
        // Find has emptied the contact list, so the old range would count into contacts of other
        // touches.
        kept.firstContact = kept.contactCount = 0;
    }
    current.touches.insert(current.touches.end(), next, fresh.end());
}

}  // namespace ll::detail
