/*
 * Builds a court with three exhibits and the tabs that choose between them. Each exhibit is made
 * by its own function, which returns a camera object and a panel. Build gathers these in an array
 * and hands it to `show`, which activates the chosen pair and switches the others off. All three
 * start out active, so `show` has to run once at the end of Build. An exhibit's number is its
 * place in the array, and the tabs must be listed in the same order.
 */
#include "content/scenes/ShowcaseScene.h"

#include "content/hud/Highlight.h"
#include "content/hud/Widgets.h"
#include "content/kit/Palette.h"
#include "content/kit/Shapes.h"
#include "content/models/CarBody.h"
#include "content/models/FigureAnimations.h"
#include "content/models/Weapons.h"
#include "content/scenes/Showplaces.h"
#include "platform/audio/AudioListener.h"
#include "platform/input/Cursor.h"
#include "platform/physics/CharacterController.h"
#include "platform/render/Camera.h"
#include "vehicle/extras/showcase/KeepInBounds.h"
#include "vehicle/extras/showcase/QK7R_ctrl.h"
#include "vehicle/extras/showcase/RevolverController.h"
#include "vehicle/extras/showcase/Velmo_CameraMove.h"
#include "vehicle/input/camera/VEXO_ShowroomCamera.h"

namespace ll {
namespace {

using theme::kMargin;

/// What one tab switches on.
struct Exhibit {
    // The scripts that move the camera sit on the same object, so switching it off also stops the
    // orbit or the flight.
    Ref<Object> camera;
    Ref<Object> panel;
};

void AddCourt(SceneBuilder& scene) {
    static const ShowplaceAssets assets(models::Court());
    Object& court = scene.Add("Court");
    assets.AddTo(court);
    // The box is 2 high with its centre at -1, which puts its top at y = 0. It is three radii
    // wide, so it reaches half a radius beyond the court on each side.
    court.Add<BoxCollider>().SetCenter(-kUp).SetSize({3 * models::kCourtRadius, 2, 3 * models::kCourtRadius});
}

/// The other models of the game, for the flying camera to visit.
void AddOnlookers(SceneBuilder& scene) {
    using enum models::Figure;
    // The four stand 9.5 from the middle at bearings of -62, -48, -34 and -20 degrees, and the
    // half turn added to each bearing makes them face inwards.
    float bearing = -62;
    for (const models::Figure figure : {Runner, Drifter, Trader, Leader}) {
        Object& onlooker = scene.Add("Onlooker", Yaw(bearing) * kForward * 9.5f, Yaw(bearing + 180));
        models::AddFigure(onlooker, figure);
        onlooker.Add<CapsuleCollider>().SetCenter(kUp).SetRadius(0.4f).SetHeight(2);
        bearing += 14;
    }
    Object& camper = scene.Add("Camper", {1.5, 0, 9}, Yaw(100));
    models::AddParkedCar(camper, models::CamperBody());
    kit::AddBoxCollider(camper, models::CamperBody().bounds);
}

Object& AddEye(SceneBuilder& scene, std::string name, const Point& position, float fieldOfView) {
    Object& eye = scene.Add(std::move(name), position);
    eye.Add<Camera>().fieldOfView = fieldOfView;
    // Every eye brings its own listener, which is one more reason why only one of them may be
    // active at a time.
    eye.Add<AudioListener>();
    return eye;
}

/// A camera that drags on `panel` swing round a target.
VEXO_ShowroomCamera& AddOrbit(SceneBuilder& scene, Object& panel, Object& target, float distance) {
    auto& orbit = AddEye(scene, "Orbit Camera", target.Position() - kForward * distance, 40).Add<VEXO_ShowroomCamera>();
    orbit.target = target;
    orbit.distance = distance;
    orbit.orbitingNow = false;
    orbit.orbitY = 12;
    // The layer belongs to the exhibit's panel, so drags reach this orbit only while that panel is
    // shown.
    hud::AddLayer(panel, "Orbit").Add<EventTrigger>().onDrag.Add(&orbit, &VEXO_ShowroomCamera::OnDrag);
    return orbit;
}

/// On a touch screen it says instead that there is nothing to press.
void AddHints(Object& panel, const std::vector<hud::KeyHint>& hints) {
    if (IsTouchDevice())
        hud::AddTag(panel, "This one needs a keyboard", anchor::kBottom, {0, kMargin}, theme::kBody);
    else
        hud::AddKeyHints(panel, hints);
}

// `control` is filled in for the caller, because Build has to switch the character's control on
// and off along with the tab.
Exhibit AddCharacter(SceneBuilder& scene, Object& panel, Ref<QK7R_ctrl>& control) {
    Animator& animator = models::AddFigure(scene.Add("Character", {0, 0.05, 0}, Yaw(200)), models::Figure::Brute);
    animator.controller = models::ShowcaseAnimator();
    Object& figure = animator.Owner();
    // Before the figure's own scale.
    figure.Add<CharacterController>().SetCenter(kUp * 0.9f).SetRadius(0.4f).SetHeight(1.8f);
    control = figure.Add<QK7R_ctrl>();
    // The pace of the walk's clip; the run's is three times that.
    control->speed = 1.4f;
    control->turnSpeed = 140;

    // The aim is a child of the figure, so the orbit's target goes along as the character walks.
    Object& eye = AddOrbit(scene, panel, figure.AddChild("Aim", kUp), 5.5f).Owner();
    AddHints(panel, {{{"↑", "←", "↓", "→"}, "Walk"},
                     {{"1", "2"}, "Calm, roused"},
                     {{"LMB", "RMB", "MMB"}, "Strike"},
                     {{"Space", "C"}, "Leap, duck"},
                     {{"Y", "K"}, "Roar, parry"},
                     {{"U"}, "Take a hit"},
                     {{"I", "O"}, "Fall"}});
    return {eye, panel};
}

Exhibit AddRevolver(SceneBuilder& scene, Object& panel) {
    constexpr float kScale = 4;
    // The meshes are made at the first build and shared by later ones.
    static const SharedMesh frame = kit::ToMesh(models::ColtFrame());
    static const SharedMesh cylinder = kit::ToMesh(models::ColtCylinder());
    static const SharedMesh stand = kit::ToMesh(
        {kit::Cylinder(0.2f, 0.03f, palette::kBrass, 16), kit::Rod({}, kUp * 0.4f, 0.012f, palette::kBrass)});

    Object& table = scene.Add("Revolver", models::kPlinthPlace + kUp * models::kPlinthHeight, Yaw(-70));
    kit::AddModel(table, stand, kit::GlossyMaterial());
    // The stand holds it under the front of the frame.
    Object& colt = table.AddChild("Colt", {0, 0.27f, -0.085f * kScale});
    colt.SetLocalScale(Vec3(kScale));
    kit::AddModel(colt, frame, kit::GlossyMaterial());
    auto& revolver = table.Add<RevolverController>();
    revolver.revRotSpeed = 30;
    // The outer object holds the place and the quarter turn. The cylinder inside it starts without
    // a rotation of its own, so it can be turned without losing either.
    revolver.cylTr = colt.AddChild("Cylinder Axis", models::kColtCylinderCenter, Euler(90, 0, 0)).AddChild("Cylinder");
    kit::AddModel(*revolver.cylTr, cylinder, kit::GlossyMaterial());

    VEXO_ShowroomCamera& orbit = AddOrbit(scene, panel, table.AddChild("Aim", kUp * 0.35f), 2);
    orbit.orbitX = 40;
    const hud::Place size = hud::Sized(0, hud::RowHeight());
    Object& row = hud::AddStack(panel, "Buttons", {anchor::kBottom, {0, kMargin}, size.size}, Stack::Direction::Right);
    Button& turntable = hud::AddButton(row, "Turntable", hud::Sized(210, size.size.y), {Glyph::Restart, Key::T});
    turntable.onClick.Add(&revolver, &RevolverController::FlipRevState);
    // The mark reads the revolver's own flag and keeps no copy, so the two cannot disagree.
    hud::MarkWhen(turntable.Owner(), [&revolver] { return revolver.rotatingRev; });
    hud::AddButton(row, "Next chamber", size, {Glyph::Right, Key::Space})
        .onClick.Add(&revolver, &RevolverController::RotateCyl);
    // The table is not part of the exhibit: it stays in the court, in view of the other cameras,
    // whichever tab is chosen.
    return {orbit.Owner(), panel};
}

Exhibit AddFlight(SceneBuilder& scene, Object& panel) {
    constexpr float kReach = 22;
    Object& eye = AddEye(scene, "Flying Camera", {0, 4, -10}, 55);
    auto& flight = eye.Add<Velmo_CameraMove>();
    flight.rotationY = -14;
    flight.normalMoveSpeed = 5;
    flight.cameraSensitivity = 180;
    // The box reaches 22 to each side of the middle, and from 0.3 above the floor up to 22.
    eye.Add<KeepInBounds>().bounds = {{-kReach, 0.3f, -kReach}, {kReach, kReach, kReach}};
    AddHints(panel, {{{"Mouse"}, "Look"},
                     {{"W", "A", "S", "D"}, "Fly"},
                     {{"Q", "E"}, "Rise, sink"},
                     {{"Shift", "Ctrl"}, "Fast, slow"},
                     {{"F"}, "Freeze"}});
    return {eye, panel};
}

void Build(SceneBuilder& scene) {
    AddCourt(scene);
    AddOnlookers(scene);

    Object& canvas = scene.Add("Showcase Canvas");
    AddScreenCanvas(canvas, theme::kPanelsOrder);
    canvas.Add<FreeCursor>();
    Ref<QK7R_ctrl> character;
    // Initializers in braces run from left to right, and AddCharacter sets `character` on the way.
    // The lambda below copies it, so it must come after this.
    const std::array exhibits{AddCharacter(scene, hud::AddLayer(canvas, "Character Panel"), character),
                              AddRevolver(scene, hud::AddLayer(canvas, "Revolver Panel")),
                              AddFlight(scene, hud::AddLayer(canvas, "Flight Panel"))};
    // The captures are copies because the tabs call this long after Build has returned.
    const auto show = [exhibits, character](int chosen) {
        for (int i = 0; i < std::ssize(exhibits); ++i) {
            exhibits[i].camera->SetActive(i == chosen);
            exhibits[i].panel->SetActive(i == chosen);
        }
        // The character still stands in the court under the other tabs, so hiding its camera and
        // panel is not enough to take the keys from it. The 0 is its place in the array.
        character->SetEnabled(chosen == 0);
        // Or else it would walk on the spot for as long as nobody looks after it.
        if (character->anim) character->anim->SetInteger("moving", 0);
    };

    struct Tab {
        const char* name;
        hud::ButtonOptions look;
    };
    constexpr Tab kTabs[] = {{"Character", {Glyph::Sprint, Key::F1}},
                             {"Revolver", {Glyph::Weapons, Key::F2}},
                             {"Fly", {Glyph::Camera, Key::F3}}};
    const hud::Place size = hud::Sized(0, hud::RowHeight());
    Object& row = hud::AddStack(canvas, "Tabs", {anchor::kTop, {0, -kMargin}, size.size}, Stack::Direction::Right);
    for (int i = 0; i < std::ssize(kTabs); ++i) {
        Button& tab = hud::AddButton(row, kTabs[i].name, hud::Sized(200, size.size.y), kTabs[i].look);
        tab.onClick.Add(&canvas, [show, i] { show(i); });
        // Asks for the panel's own switch, the one that `show` sets, so the mark is right however
        // the exhibit was chosen.
        hud::MarkWhen(tab.Owner(), [panel = exhibits[i].panel] { return panel->IsActiveSelf(); });
    }
    // A touch screen starts with the revolver, which works by dragging and buttons; the other two
    // show a notice there that they need a keyboard.
    show(IsTouchDevice() ? 1 : 0);
}

}  // namespace

SceneDefinition ShowcaseScene() {
    return {kShowcaseScene, &Build};
}

}  // namespace ll
