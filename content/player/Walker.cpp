#include "content/player/Walker.h"

#include "content/items/ItemBody.h"
#include "content/kit/Meshes.h"
#include "content/models/Weapons.h"
#include "game/player/CameraMovement.h"
#include "game/player/HandsSway.h"
#include "game/player/ObjectView.h"
#include "game/player/PlayerCharacter.h"
#include "game/player/PlayerInteract.h"
#include "game/player/PlayerObjectHolder.h"
#include "game/player/PlayerStats.h"
#include "game/player/PlayerUsable.h"
#include "game/road/Tags.h"
#include "platform/audio/AudioListener.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

namespace ll::player {

namespace {

/// What the stick gives at full tilt with the default sensitivity.
constexpr float kUsualStick = 0.5f;

Camera& AddCamera(Object& object) {
    auto& camera = object.Add<Camera>();
    camera.fieldOfView = 64;
    // Close enough that the walker's capsule keeps its corners out of whatever the walker leans on.
    camera.nearClip = 0.06f;
    object.Add<AudioListener>();
    return camera;
}

PlayerCharacter& AddBody(Object& root) {
    root.SetTag(tags::kPlayer);
    root.SetLayer(Layer::Named(layers::kPlayer));
    auto& body = root.Add<PlayerCharacter>();
    body.walkSpeed = 3.7f / kUsualStick;
    body.sprintSpeed = 6.2f / kUsualStick;
    body.crouchSpeed = 1.8f / kUsualStick;
    body.look.mouseHorizontalSensitivity = body.look.mouseVerticalSensitivity = 1.1f;
    body.eye = root.AddChild("Eye", kUp * (body.standingHeight - body.eyeBelowTop));
    return body;
}

/// Poses a view so that its item sits in the hands that hang below it.
void PoseView(Object& view, items::Grip grip, const Bounds& item) {
    static const SharedMesh right = kit::ToMesh(models::OpenHand());
    static const SharedMesh left = kit::ToMesh(models::OpenHand().Mirrored());
    const auto addHand = [&view](const SharedMesh& mesh, const Vec3& place, const Quat& facing) {
        kit::AddModel(view.AddChild("Hand", place, Inverse(view.LocalRotation()) * facing), mesh);
    };

    switch (grip) {
        case items::Grip::Palm:
            view.SetLocalPose({0.28f, -0.21f, 0.58f}, Euler(16, 200, 0));
            addHand(right, {}, Euler(-14, -12, 0));
            break;
        case items::Grip::AtArmsLength:
            // With room to tip it to the left in plain sight. The hand closes round the handle on top, with the
            // arm coming down to it from the shoulder, as a full can is carried.
            view.SetLocalPose({0.5f, -0.43f, 0.9f}, Yaw(205));
            addHand(right, {-0.04f, item.max.y + 0.01f, 0}, Euler(54, -8, 0));
            break;
        case items::Grip::BothHands:
            // Low enough that the top of a box or a battery stays well below the crosshair, so that
            // the ground a few steps ahead shows over it.
            view.SetLocalPose({0, -0.16f - item.max.y, 0.7f}, Euler(8, 180, 0));
            addHand(right, {item.min.x, item.max.y * 0.62f, 0.05f}, Euler(-22, 0, 90));
            addHand(left, {item.max.x, item.max.y * 0.62f, 0.05f}, Euler(-22, 0, -90));
            break;
    }
}

void AddView(Object& hands, const items::CarriedKind& kind) {
    Object& view = hands.AddChild(kind.data.uniqueName);
    view.Add<ObjectView>().info = &kind.data;
    view.SetActive(false);
    PoseView(view, kind.grip, kind.look->bounds);
}

void AddHands(Camera& camera, PlayerCharacter& body) {
    Object& hands = camera.Owner().AddChild("Hands");
    camera.heldItems = hands;
    hands.Add<ObjectsViewManager>();
    hands.Add<HandsSway>().walker = body;
    for (const items::CarriedKind& kind : items::CarriedKinds()) AddView(hands, kind);

    auto& holder = hands.Add<PlayerObjectHolder>();
    holder.cam = camera;
    holder.throwPower = 15;

    auto& pointing = hands.Add<PlayerInteract>();
    pointing.cam = camera;
    pointing.interactableMask = layers::Seen().Without(Layer::Named(layers::kPlayer));
    auto& usable = hands.Add<PlayerUsable>();
    usable.cam = camera;
    // As far as a take reaches: at two metres a battery tray that the crosshair lay on, and that the walker stood as
    // near to as to anything taken, offered nothing.
    usable.vievDistance = pointing.rayDistance;
}

/// The view keels over to the ground.
void AddDeathCamera(PlayerStats& stats, const Object& eye) {
    Object& root = stats.Owner();
    stats.deathCam = root.AddChild("Death Camera", eye.LocalPosition());
    AddCamera(*stats.deathCam);
    stats.deathCam->SetActive(false);
    stats.camDeathPos = root.AddChild("Fallen", {0.1f, 0.25f, -0.15f}, Euler(-24, 0, 62));
    stats.camMoveSpeed = 1.1f;
}

}  // namespace

Template<PlayerStats> Walker() {
    return {"Walker", [](Object& root) {
                PlayerCharacter& body = AddBody(root);
                root.Add<PlayerStepSurface>();
                auto& stats = root.Add<PlayerStats>();
                stats.controller = body;

                // The hands hang on the camera, so death takes them away with it.
                stats.playerCam = body.eye->AddChild("Camera");
                stats.playerCam->Add<CameraMovement>();
                AddHands(AddCamera(*stats.playerCam), body);
                AddDeathCamera(stats, *body.eye);
            }};
}

Object& HandsOf(const PlayerStats& walker) {
    return *walker.playerCam->Require<Camera>().heldItems;
}

}  // namespace ll::player
