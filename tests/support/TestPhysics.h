/*
 * Sets up static and moving solids, a body on four wheels and a recorder of contacts. The solids
 * are made through Build, which activates an object after its collider is set up, and they return
 * the component that a test goes on to use. Ground is a Sheet made from a Grid, and a Crate is a
 * Block that gets a body.
 */
#pragma once

#include <array>

#include "platform/physics/Collision.h"
#include "platform/physics/WheelCollider.h"
#include "tests/support/TestWorld.h"

/// Plain solids and a plain cart, for tests and benchmarks of the physics.
namespace ll::solids {

inline BoxCollider& Block(const Point& center, const Vec3& size, const Quat& rotation = {}) {
    return Build(
               "Block", [&](Object& root) { root.Add<BoxCollider>().SetSize(size); }, center, rotation)
        .Require<BoxCollider>();
}

/// A level grid of triangles, centred on the origin.
inline TriangleList Grid(float width, float length, float cell) {
    TriangleList grid;
    // A cell that starts inside the grid is added whole, so a size that is no multiple of the cell
    // overshoots: a length of 10 with cells of 4 starts rows at -5, -1 and 3 and ends at 7.
    for (float z = -length / 2; z < length / 2; z += cell) {
        for (float x = -width / 2; x < width / 2; x += cell) {
            // Both triangles are wound so that the cross product of their edges points up.
            grid.Append({{{0, 0, 0}, {0, 0, cell}, {cell, 0, 0}, {cell, 0, cell}}, {0, 1, 2, 2, 1, 3}}, {x, 0, z});
        }
    }
    return grid;
}

/// A closed box of twelve triangles.
inline TriangleList Box(const Vec3& center, const Vec3& size, const Quat& rotation = {}) {
    // The corners lie at -1 and 1, so the cube is two units wide and is scaled by half the size: a
    // size of 4 puts them at -2 and 2. The triangles are wound to face outwards, an order that new
    // ones must keep.
    static const TriangleList kCube{
        {{-1, -1, -1}, {1, -1, -1}, {-1, 1, -1}, {1, 1, -1}, {-1, -1, 1}, {1, -1, 1}, {-1, 1, 1}, {1, 1, 1}},
        {0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4, 2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5}};
    TriangleList box;
    box.Append(kCube, center, rotation, size * 0.5f);
    return box;
}

inline MeshCollider& Sheet(TriangleList triangles, const Point& position = {}, const Quat& rotation = {}) {
    const auto mesh = CollisionMesh::Make(std::move(triangles));
    return Build(
               "Sheet", [&](Object& root) { root.Add<MeshCollider>().SetSharedMesh(mesh); }, position, rotation)
        .Require<MeshCollider>();
}

inline MeshCollider& Ground(const Point& position = {}, const Quat& rotation = {}) {
    return Sheet(Grid(80, 80, 4), position, rotation);
}

inline RigidBody& Crate(const Point& center, const Vec3& size = {1, 1, 1}, float mass = 10, const Quat& rotation = {}) {
    // The body joins an object that is already active, unlike the collider, which is set up before
    // that.
    return Block(center, size, rotation).Owner().Add<RigidBody>().SetMass(mass);
}

/// A saloon's body and wheels without a drivetrain. Its origin is on the ground.
struct Cart {
    static constexpr float kMass = 1350;
    static constexpr float kRadius = 0.34f;

    explicit Cart(const Point& position = {}, const Quat& rotation = {}) {
        // The builder captures this, because Assemble fills in the body and the wheels of this
        // cart.
        Build(
            "Cart", [this](Object& root) { Assemble(root); }, position, rotation);
    }

    void Brake(float torque) const {
        for (WheelCollider* wheel : wheels) wheel->brakeTorque = torque;
    }

    /// Spins the wheels up too, which takes three seconds of the world's time.
    void Launch(TestWorld& world, float speed) const {
        // 150 frames of 0.02 seconds. The forward speed is set anew before each one, since
        // spinning up the wheels costs the body speed, while the vertical speed stays as the
        // springs and gravity left it.
        for (int frame = 0; frame < 150; ++frame) {
            body->SetVelocity(Flat(body->Owner().Forward()) * speed + kUp * body->Velocity().y);
            world.RunFrames();
        }
    }

    Ref<RigidBody> body;
    /// Front left, front right, rear left, rear right.
    std::array<Ref<WheelCollider>, 4> wheels;

private:
    void Assemble(Object& root) {
        body = root.Add<RigidBody>().SetMass(kMass).SetCenterOfMass({0, 0.5f, 0});
        root.Add<BoxCollider>().SetSize({1.7f, 1, 4.2f}).SetCenter({0, 0.75f, 0});
        for (std::size_t i = 0; i < wheels.size(); ++i) {
            // Even wheels are on the left and the first two in front: wheel 0 is at x -0.75 and z
            // 1.275, wheel 3 at 0.75 and -1.275. The height is 0.1 above the radius, half the
            // suspension's travel of 0.2, so a wheel reaches the ground in the middle of its
            // travel.
            const Vec3 top{i % 2 == 0 ? -0.75f : 0.75f, kRadius + 0.1f, i < 2 ? 1.275f : -1.275f};
            WheelCollider& wheel = root.AddChild("Wheel", top).Add<WheelCollider>();
            wheel.radius = kRadius;
            // 1350 / 25 gives 54 for a wheel.
            wheel.mass = kMass / 25;
            wheel.suspensionDistance = 0.2f;
            wheel.forceAppPointDistance = 0.1f;
            wheel.suspensionSpring = {50000, 3500, 0.5f};
            wheel.sidewaysFriction.extremumSlip = 0.35f;
            wheels[i] = wheel;
        }
    }
};

/// Notes every contact call that its object gets.
class ContactLog : public Component {
public:
    void OnTriggerEnter(Collider& other) override {
        Note("trigger enter");
        if (onEnter) onEnter(other);
    }
    void OnTriggerStay(Collider& /*other*/) override { ++stays; }
    void OnTriggerExit(Collider& /*other*/) override { Note("trigger exit"); }
    void OnCollisionEnter(const Collision& collision) override {
        Note("enter");
        // Both are stored before onEnter runs, so that the callback can read them. The next enter
        // overwrites them.
        impact = collision;
        firstContact = collision.contacts.front();
        if (onEnter) onEnter(*collision.collider);
    }
    void OnCollisionStay(const Collision& /*collision*/) override { ++stays; }
    void OnCollisionExit(const Collision& /*collision*/) override { Note("exit"); }

    std::vector<std::string> calls;
    // Counts trigger and collision stays together. They are left out of the calls, which would
    // otherwise grow with every step of a contact.
    int stays = 0;
    Collision impact;
    ContactPoint firstContact;
    // May be empty. It is called for triggers and collisions alike, after the call has been noted.
    std::function<void(Collider&)> onEnter;

private:
    void Note(std::string call) { calls.push_back(std::move(call)); }
};

}  // namespace ll::solids
