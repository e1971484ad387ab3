#pragma once

#include <span>

#include "platform/physics/detail/Scene.h"

namespace ll::detail {

/// Two shapes that touch or, when one is a trigger, overlap. The first belongs to the actor with the lower id.
struct Touch {
    /// Sorts the touches of two actors next to each other, triggers after solids.
    struct Key {
        std::array<std::uint64_t, 2> actors;
        bool isTrigger;
        std::array<std::uint64_t, 2> shapes;

        auto operator<=>(const Key&) const = default;
    };

    struct Contact : Proximity {
        btVector3 anchor;    ///< the point in the first shape's space, to know it again in the next step
        double impulse = 0;  ///< along the normal, on the first shape
    };

    Key key;
    std::array<Shape*, 2> shapes;  ///< both null once either has left
    std::array<Ref<Collider>, 2> colliders;
    Vec3 relativeVelocity;  ///< of the second, before the impact
    std::size_t firstContact = 0;
    std::size_t contactCount = 0;
    bool isFresh = true;  ///< found in this step, not just kept because neither side has moved
    bool carriesForce = false;
};

/// Finds what touches what. Only actors that are awake or have changed are looked at.
class Contacts {
public:
    Contacts();

    void Find();
    /// Ends the touches of a shape that is leaving, and wakes what rested on it.
    void Sever(const Shape& shape);

    /// In the order of their keys.
    std::span<const Touch> Current() const { return current.touches; }
    std::span<const Touch> Previous() const { return previous.touches; }
    std::span<Touch::Contact> ContactsOf(const Touch& touch) { return current.ContactsOf(touch); }

private:
    struct Record {
        std::vector<Touch> touches;
        std::vector<Touch::Contact> contacts;

        std::span<Touch::Contact> ContactsOf(const Touch& touch) {
            return std::span(contacts).subspan(touch.firstContact, touch.contactCount);
        }
    };

    void Examine(Actor& actor);
    void ExaminePair(Actor& actor, Actor& other);
    bool Matters(const Shape& a, const Shape& b) const;
    /// Tests a convex shape against the gathered pieces of another.
    void Test(Shape& convex, Shape& other);
    void AddTouch(Shape& convex, Shape& other);
    void InheritImpulses(const Touch& touch);
    void ShareWakefulness(Actor& actor, const Actor& other);
    void KeepUndisturbed();

    Scene& scene;
    Record current;
    Record previous;
    std::uint64_t stepCount = 0;
    std::vector<Touch> fresh;
    std::vector<Convex> pieces;
    std::vector<Proximity> found;
};

/// A body that a character kicks aside instead of being stopped by it.
bool IsLight(const Actor& actor);

/// False for two solids that are parts of one thing: tied by a joint, or a kinematic body riding on the other.
bool CanPush(const Actor& a, const Actor& b);

}  // namespace ll::detail
