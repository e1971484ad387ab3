#include "content/player/Walker.h"

#include "content/items/Items.h"
#include "game/player/CameraMovement.h"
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
    camera.nearClip = 0.08f;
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

void AddHands(Camera& camera) {
    Object& hands = camera.Owner().AddChild("Hands");
    camera.heldItems = hands;
    hands.Add<ObjectsViewManager>();
    for (const items::CarriedKind& kind : items::CarriedKinds()) {
        Object& view = hands.AddChild(kind.data.uniqueName, kind.heldPosition, Euler(kind.heldAngles));
        view.Add<ObjectView>().info = &kind.data;
        view.SetActive(false);
    }

    auto& holder = hands.Add<PlayerObjectHolder>();
    holder.cam = camera;
    holder.throwPower = 15;

    auto& pointing = hands.Add<PlayerInteract>();
    pointing.cam = camera;
    pointing.interactableMask =
        kDefaultRaycastLayers.Without(Layer::Named(layers::kPlayer)).Without(Layer::Named(layers::kOnlyPlayer));
    hands.Add<PlayerUsable>().cam = camera;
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
                AddHands(AddCamera(*stats.playerCam));
                AddDeathCamera(stats, *body.eye);
            }};
}

Object& HandsOf(const PlayerStats& walker) {
    return *walker.playerCam->Require<Camera>().heldItems;
}

}  // namespace ll::player
