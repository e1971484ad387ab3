#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/kit/Model.h"
#include "platform/render/MeshRenderer.h"

/// What a car looks like and where its parts go. Every place is in the car's own space: the origin lies on the ground
/// half way between the axles, with the car at rest. The driver sits on the left.
namespace ll::models {

/// The material slots of a shell and of its panels.
enum BodySlot { kPaintSlot, kTrimSlot, kGlassSlot };

struct BodyBox {
    Vec3 center;
    Vec3 size;
    Quat rotation = {};
};

enum class PanelKind { Bonnet, Boot, Door, FrontBumper, RearBumper };

/// A piece that can swing or come off. Its mesh and box are measured from the hinge.
struct BodyPanel {
    std::string name;
    PanelKind kind = PanelKind::Door;
    Vec3 hinge;
    Vec3 hingeAxis;
    SharedMesh mesh;
    /// Coarser copies: drawn from `kOutside`, and cast.
    SharedMesh meshFromOutside, shadow;
    BodyBox box;
};

enum class LampKind { Head, Tail, Reverse, Indicator };

/// Its side and the way it shines follow from the signs of its x and z. The lens is measured from its position.
struct BodyLamp {
    LampKind kind = LampKind::Head;
    Vec3 position;
    SharedMesh lens;
    SharedMesh lensFromOutside;
};

struct BodyWheels {
    float radius = 0;
    float width = 0;
    float track = 0;
    float wheelbase = 0;
    /// Centred on the hub, with the axle along X.
    SharedMesh left, right;
    /// The same with fewer sides, drawn once the eye is a few metres away.
    SharedMesh leftFromOutside, rightFromOutside;
    SharedMesh leftCaliper, rightCaliper;
    /// What each wheel casts its shadow with.
    SharedMesh leftShadow, rightShadow;
};

/// Draws one of the body's wheels, which lies on the left if `hub` does.
MeshRenderer& AddWheel(Object& object, const BodyWheels& wheels, const Vec3& hub);

struct CarBody {
    std::string name;
    /// Tints the paint slot, whose vertices are near white on a car that can be resprayed.
    Color paint = kWhite;
    SharedMesh shell;
    /// The shell as it is seen from a few metres off, its trim in fewer triangles.
    SharedMesh shellFromOutside;
    /// Seats, dashboard and furniture: one matt slot.
    SharedMesh interior;
    /// The interior as it is glimpsed through the glass from outside, in fewer triangles.
    SharedMesh interiorFromOutside;
    /// What the shell and the interior cast their shadows with.
    SharedMesh shellShadow, interiorShadow;
    std::vector<BodyBox> colliders;
    std::vector<BodyPanel> panels;
    std::vector<BodyLamp> lamps;
    BodyWheels wheels;

    /// Turns about its own Z, which points down the column.
    SharedMesh steeringWheel;
    /// Drawn from `kOutside`, and cast.
    SharedMesh steeringWheelFromOutside;
    Vec3 steeringWheelPosition;
    Quat steeringWheelRotation;

    Vec3 driverSeat;  ///< the top of the cushion
    Vec3 driverEye;
    Vec3 instruments;  ///< the middle of the panel behind the wheel, 0.36 m by 0.13 m, which faces -Z
    Vec3 exhaust;
    Vec3 hitch;
    Vec3 roofTop;
    Vec3 bootTop;
    Bounds bounds;
};

const CarBody& SaloonBody();
const CarBody& CoupeBody();
const CarBody& EstateBody();
/// Hollow: its colliders are its floor, walls and furniture. The side door is not among its panels.
const CarBody& CamperBody();

/// What the walker meets in and on the camper.
struct CamperFittings {
    /// On the right. A local yaw of -90 degrees swings it open, outwards.
    BodyPanel sideDoor;
    Vec3 doorstep;    ///< on the ground, in front of the door
    Vec3 standPoint;  ///< on the floor behind the seats, with standing room
    Vec3 driverStep;  ///< on the ground outside the driver's door, with standing room clear of the body
    BodyBox seat;     ///< around the driver's seat and the wheel; clear of the body's colliders, as are those below
    BodyBox cabDoor;  ///< just outside the right cab door, which does not open; the left one is its mirror
    /// Over the seat backs: it keeps the walker from climbing onto the seats, with his head in the cab's roof, but
    /// stops no look, so that the radio can be reached from anywhere behind them.
    BodyBox seatGuard;
    /// Before the curtains and the bunk's edge, which hang behind the bulkhead: it keeps the walker's eye out of them
    /// as the seat guard keeps him off the seats.
    BodyBox curtainGuard;
    BodyBox radio;
    BodyBox filler;      ///< outside, on the right behind the side door
    BodyBox batteryBay;  ///< outside, on the right behind the front wheel
    Vec3 battery;        ///< the middle of the tray in that bay
    BodyBox suppliesBay;
    Vec3 supplies;  ///< on the table top
    Vec3 ceilingLamp;
};

const CamperFittings& GetCamperFittings();

/// Draws a shell or a panel of this body with its three materials, casting its shadow with `shadow` if there is one.
MeshRenderer& AddBodywork(Object& object, const CarBody& body, SharedMesh mesh, SharedMesh shadow = nullptr);
/// Draws a panel, in fewer triangles once the eye is well away from it.
MeshRenderer& AddPanelLooks(Object& object, const CarBody& body, const BodyPanel& panel);
/// The same for the steering wheel, at its place in the cab.
MeshRenderer& AddSteeringWheel(Object& object, const CarBody& body);
/// Draws the shell, in fewer triangles once the eye is well away from it.
MeshRenderer& AddShell(Object& object, const CarBody& body);
/// Gives the body its interior and the coarser copies of it.
void Furnish(CarBody& body, const kit::Model& interior);
/// Draws the interior, in fewer triangles once the eye is out of the car.
MeshRenderer& AddInterior(Object& object, const CarBody& body);
/// The whole car with its wheels on, as a thing to look at.
void AddParkedCar(Object& object, const CarBody& body);

enum class WheelStyle { Steel, FiveSpoke, Mesh, Turbine };

/// Round a wheel seen close to, and one seen from a few metres away.
constexpr int kWheelSides = 18;
constexpr int kGlimpsedWheelSides = 12;
/// m from a part's bounds: past this the eye is outside the car, and its parts are drawn from coarser copies.
constexpr float kOutside = 3;

/// A right-hand wheel, centred on its hub, with `sides` round its tyre and rim.
kit::Model CarWheel(WheelStyle style, float radius, float width, const Color& rim, int sides = kWheelSides);

}  // namespace ll::models
