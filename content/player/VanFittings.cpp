#include "content/player/VanFittings.h"

#include "content/items/Items.h"
#include "content/sounds/RadioSounds.h"
#include "content/sounds/SoundRigs.h"
#include "game/road/Tags.h"
#include "game/road/car/CarCrashTrigger.h"
#include "game/road/car/FuelTankOnCar.h"
#include "game/road/car/OpenCarDoor.h"
#include "game/road/car/RadioController.h"
#include "game/road/props/OnlyPlayerLayer.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Outline.h"
#include "vehicle/feedback/damage/VEXO_Damage.h"

namespace ll::player {

namespace {

void AddSideDoor(Object& van, const models::BodyPanel& panel) {
    Object& door = van.AddChild(panel.name, panel.hinge);
    // Bodywork, which dents with the shell.
    van.GetInChildren<VEXO_Damage>()->meshFilters.emplace_back(
        models::AddPanelLooks(door, models::CamperBody(), panel));
    door.Add<BoxCollider>().SetCenter(panel.box.center).SetSize(panel.box.size);
    door.Add<Outline>();
    auto& handle = door.Add<OpenCarDoor>();
    handle.door = door;
    // Folded back along the cab, it leaves the doorway clear from either side.
    handle.openYaw = -165;
    handle.isUseWithoutItem = true;
}

BoxCollider& AddSeat(Object& van, const models::BodyBox& box) {
    BoxCollider& seat = AddUseSpot(van, "Driver's Seat", box);
    seat.Owner().Add<SitInCarTrigger>().isUseWithoutItem = true;
    seat.SetEnabled(false);
    return seat;
}

void AddCabDoors(Object& van, const models::BodyBox& right, BoxCollider& seat) {
    for (const float side : {1.0f, -1.0f}) {
        const models::BodyBox box{right.center * Vec3{side, 1, 1}, right.size, right.rotation};
        BoxCollider& spot = AddUseSpot(van, side > 0 ? "Right Cab Door" : "Left Cab Door", box);
        spot.SetEnabled(false);
        auto& door = spot.Owner().Add<CabDoorTrigger>();
        door.seat = seat;
        door.isUseWithoutItem = true;
    }
}

Object& AddFiller(Object& van, const models::BodyBox& box) {
    Object& filler = AddUseSpot(van, "Filler", box).Owner();
    filler.Add<FuelTankOnCar>().datasMayUsed = {items::Fuel()};
    filler.SetActive(false);
    return filler;
}

Object& AddRadioTrigger(Object& van, const models::BodyBox& box) {
    Object& trigger = AddUseSpot(van, "Radio Knobs", box).Owner();
    trigger.Add<RadioControlTrigger>().isUseWithoutItem = true;
    trigger.SetActive(false);
    return trigger;
}

RadioController& AddRadio(Object& van, const Vec3& position) {
    Object& speaker = van.AddChild("Radio", position);
    auto& radio = speaker.Add<RadioController>();
    // Full volume as far as the driving camera hangs back.
    radio.radioSource = sounds::AddPositionalSource(speaker, nullptr, 10, 70);
    radio.radioSource->dopplerLevel = 0;
    radio.whiteNoise = sounds::RadioStatic();
    radio.searchClips = sounds::RadioSearches();
    radio.musicTracks = sounds::RadioTunes();
    return radio;
}

/// It reaches far enough to free a prop a physics step before the van meets it at top speed.
void AddCrashTrigger(Object& van) {
    const Bounds& body = models::CamperBody().bounds;
    Object& trigger = van.AddChild("Crash Trigger", body.Center());
    trigger.SetLayer(kIgnoreRaycastLayer);
    trigger.Add<BoxCollider>().SetSize(body.Size() + Vec3{1, 0.6f, 4}).SetTrigger(true);
    trigger.Add<CarCrashTrigger>();
}

/// Fills the room behind the seats, so that an enemy outside never sees whoever is aboard, as the broadcast needs.
/// Every look from inside starts within it and passes through; a look in from outside stops at it, as at the van's
/// walls.
void AddCover(Object& van, const models::CamperFittings& places) {
    const Bounds& body = models::CamperBody().bounds;
    const Vec3 rear{-places.sideDoor.hinge.x * 0.95f, places.standPoint.y, body.min.z + 0.1f};
    const Vec3 front{places.sideDoor.hinge.x * 0.95f, body.max.y - 0.1f, places.seatGuard.center.z};
    Object& cover = AddUseSpot(van, "Cover", {(rear + front) / 2.0f, front - rear}).Owner();
    cover.SetLayer(Layer::Named(layers::kViewObstacles));
}

/// Only the walker meets it, so that every look over the seat backs goes on to the dashboard.
void AddSeatGuard(Object& van, const models::BodyBox& box) {
    Object& guard = van.AddChild("Seat Guard", box.center, box.rotation);
    guard.Add<BoxCollider>().SetSize(box.size);
    guard.Add<OnlyPlayerLayer>();
}

/// Only the walker meets it either, and it rides on a body of its own, so that it weighs nothing in how the van turns.
void AddCurtainGuard(Object& van, const models::BodyBox& box) {
    Object& guard = van.AddChild("Curtain Guard", box.center, box.rotation);
    guard.Add<RigidBody>().SetKinematic(true);
    guard.Add<BoxCollider>().SetSize(box.size);
    guard.Add<OnlyPlayerLayer>();
}

}  // namespace

BoxCollider& AddUseSpot(Object& parent, std::string name, const models::BodyBox& box) {
    Object& spot = parent.AddChild(std::move(name), box.center, box.rotation);
    auto& collider = spot.Add<BoxCollider>().SetSize(box.size);
    collider.SetTrigger(true);
    return collider;
}

VanFittings FitOutVan(Object& van) {
    const models::CamperFittings& places = models::GetCamperFittings();
    AddSideDoor(van, places.sideDoor);
    AddCrashTrigger(van);
    AddCover(van, places);
    AddSeatGuard(van, places.seatGuard);
    AddCurtainGuard(van, places.curtainGuard);
    BoxCollider& seat = AddSeat(van, places.seat);
    AddCabDoors(van, places.cabDoor, seat);
    return {.van = van,
            .sitPoint = van.AddChild("Sit Point", places.standPoint + kUp * 0.03f),
            .exitPoint = van.AddChild("Exit Point", places.driverStep),
            .seat = seat,
            .filler = AddFiller(van, places.filler),
            .radioTrigger = AddRadioTrigger(van, places.radio),
            .radio = AddRadio(van, places.radio.center)};
}

}  // namespace ll::player
