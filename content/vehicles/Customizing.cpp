/*
 * Fits a finished car with the parts a player can choose from, and makes the meshes and materials
 * they use. AddCustomizer creates one "Customizer" child and gives each kind of upgrade a child
 * with its manager below it. Spoilers and sirens are added to the car itself as inactive variants
 * and listed in their managers, while decals and neon are projectors below the holder. Meshes and
 * materials are made on first use and kept in static variables, so that cars share them.
 */
#include "content/vehicles/Customizing.h"

#include "content/kit/Icon.h"
#include "content/kit/Meshes.h"
#include "content/models/Accessories.h"
#include "platform/render/DecalProjector.h"
#include "platform/render/Light.h"
#include "vehicle/chassis/VEXO_Axle.h"
#include "vehicle/chassis/VEXO_Stability.h"
#include "vehicle/core/BehaviorType.h"
#include "vehicle/core/VEXO_CarController.h"
#include "vehicle/core/VEXO_ChangableWheels.h"
#include "vehicle/extras/customization/Managers.h"
#include "vehicle/extras/customization/VEXO_PoliceLights.h"

namespace ll::vehicles {
namespace {

using models::Accessory;
using models::CarBody;

/// The material slots of an accessory's mesh.
enum Slot { kPlainSlot, kPaintedSlot, kLitSlot };

// The three parts go in the order of Slot, which is what lets the code below address a mesh's
// painted or lit part by its slot number. The result keeps the order of the list it was given.
std::vector<SharedMesh> MeshesOf(const std::vector<Accessory>& accessories) {
    std::vector<SharedMesh> meshes;
    for (const Accessory& one : accessories) meshes.push_back(kit::ToSlottedMesh({one.model, one.painted, one.lit}));
    return meshes;
}

/// Hidden until it is chosen.
MeshRenderer& AddVariant(Object& parent, const char* name, const Vec3& position, SharedMesh mesh) {
    Object& variant = parent.AddChild(name, position);
    variant.SetActive(false);
    return kit::AddModel(variant, std::move(mesh));
}

void AddPaint(Object& holder, const SharedMaterial& bodyPaint) {
    auto& manager = holder.Add<VEXO_VehicleUpgrade_PaintManager>();
    // Reset has to come first, because the next line needs at least one entry in the list. That
    // first paint then holds the shell's own material, not a copy.
    manager.Reset();
    manager.paints.front()->paintMaterial = bodyPaint;
}

void AddSpoilers(Object& holder, Object& root, const CarBody& body, const SharedMaterial& bodyPaint) {
    static const std::vector<SharedMesh> meshes = MeshesOf(models::Spoilers());
    // A copy, which the body's painter leaves to the spoiler's own.
    const SharedMaterial paint = Share(Material(*bodyPaint));
    // On the lid, a spoiler swings and comes off with it.
    Object* lid = root.Find("Panels/Boot");
    // A body without a panel named "Boot" carries its spoilers on the body instead.
    Object& mount = lid ? *lid : *root.Find("Body");

    auto& manager = holder.Add<VEXO_VehicleUpgrade_SpoilerManager>();
    for (std::size_t i = 0; i < meshes.size(); ++i) {
        // The body gives bootTop in the car's space, but a child is placed relative to its mount,
        // and a lid's origin is its hinge. With bootTop at (0, 1.0, -1.9) and the hinge at (0,
        // 0.9, -1.4), the spoiler goes to (0, 0.1, -0.5).
        MeshRenderer& looks =
            AddVariant(mount, models::Spoilers()[i].name, body.bootTop - mount.LocalPosition(), meshes[i]);
        looks.SetMaterial(paint, kPaintedSlot);
        auto& spoiler = looks.Owner().Add<VEXO_VehicleUpgrade_Spoiler>();
        spoiler.bodyRenderer = looks;
        spoiler.index = kPaintedSlot;
        // The manager's list follows the order of models::Spoilers(), so a position means the same
        // spoiler in both.
        manager.spoilers.emplace_back(spoiler);
    }
}

Light& AddStrobe(Object& siren, float x, const Color& color) {
    // The strobes are children of the siren, so they are inactive together with it. Their
    // intensity starts at zero.
    auto& light = siren.AddChild("Strobe", {x, 0.5f, 0}).Add<Light>();
    light.color = color.Shaded(1.4f);
    light.intensity = 0;
    light.range = 7;
    light.drawDistance = 40;
    return light;
}

void AddSirens(Object& holder, Object& root, const CarBody& body) {
    static const std::vector<SharedMesh> meshes = MeshesOf(models::Sirens());
    auto& manager = holder.Add<VEXO_VehicleUpgrade_SirenManager>();
    for (std::size_t i = 0; i < meshes.size(); ++i) {
        MeshRenderer& looks = AddVariant(*root.Find("Body"), models::Sirens()[i].name, body.roofTop, meshes[i]);
        looks.SetMaterial(kit::GlowMaterial(), kLitSlot);
        Object& siren = looks.Owner();
        auto& lights = siren.Add<VEXO_PoliceLights>();
        // The mode can stand at On from the start, since AddVariant has made the siren's object
        // inactive.
        lights.sirenMode = VEXO_PoliceLights::SirenMode::On;
        lights.redLights = {AddStrobe(siren, -0.45f, models::kSirenRed)};
        lights.blueLights = {AddStrobe(siren, 0.45f, models::kSirenBlue)};
        manager.sirens.emplace_back(siren.Add<VEXO_VehicleUpgrade_Siren>());
    }
}

// Makes an inactive child with a projector and the upgrade part that goes with it. The projector
// and its size are in place before SetUpProjector is called on the part.
template <class Part>
Part& AddProjector(Object& holder, std::string name, const Vec3& position, const Quat& rotation, const Vec3& size) {
    Object& object = holder.AddChild(std::move(name), position, rotation);
    object.SetActive(false);
    object.Add<DecalProjector>().size = size;
    Part& part = object.Add<Part>();
    part.SetUpProjector();
    return part;
}

/// The middle of a panel's skin; nothing when the body has no such panel.
std::optional<Vec3> MiddleOf(const CarBody& body, models::PanelKind kind) {
    // Finds the first panel of the kind, so for doors it would give one door and not the middle of
    // the car.
    const auto panel = std::ranges::find(body.panels, kind, &models::BodyPanel::kind);
    if (panel == body.panels.end()) return {};
    // The box is measured from the hinge: a hinge at z = 0.9 and a box centre at z = 0.6 give 1.5
    // in the car's space.
    return panel->hinge + panel->box.center;
}

void AddDecals(Object& holder, const CarBody& body) {
    // The pictures are square, with the design in a band across the middle.
    const auto add = [&holder](const char* name, const Vec3& position, const Quat& rotation, float width) -> auto& {
        return AddProjector<VEXO_VehicleUpgrade_Decal>(holder, name, position, rotation, {width, width, 0.24f});
    };
    // A point on the right side, halfway along the car's origin. The left decal mirrors its x, and
    // the opposite yaws turn both projectors inwards.
    const Vec3 flank{body.bounds.max.x, 0.62f, 0};
    const std::optional<Vec3> lid = MiddleOf(body, models::PanelKind::Boot);

    auto& manager = holder.Add<VEXO_VehicleUpgrade_DecalManager>();
    // The bonnet is used without a check, so a body passed here must have one. The boot may be
    // missing: the back decal then lies 0.5 m forward of bootTop.
    manager.decalFront = add("Front", *MiddleOf(body, models::PanelKind::Bonnet), Euler(90, 180, 0), 1.45f);
    manager.decalBack = add("Back", lid ? *lid : body.bootTop + kForward * 0.5f, Euler(90, 0, 0), 1.1f);
    manager.decalLeft = add("Left", flank * Vec3{-1, 1, 1}, Yaw(90), 1.55f);
    manager.decalRight = add("Right", flank, Yaw(-90), 1.55f);
    manager.decals = DecalMaterials();
    manager.decal_Null = BlankProjection();
}

void AddNeon(Object& holder, const CarBody& body) {
    constexpr float kSpill = 1.9f;  // m, both sides together
    // Pitched by 90 degrees, the projector has its height along the car, which is why the length
    // goes into the second value of its size. A car of 1.8 by 4.4 m gets a patch of 3.7 by 6.3 m,
    // or 0.95 m beyond it on each side.
    const Vec3 size = body.bounds.Size();
    // The box ends below the bumpers, so that only the ground is lit.
    AddProjector<VEXO_VehicleUpgrade_Neon>(holder, "Neon", Flat(body.bounds.Center()) - kUp * 0.15f, Euler(90, 0, 0),
                                           {size.x + kSpill, size.z + kSpill, 0.7f});
    auto& manager = holder.Add<VEXO_VehicleUpgrade_NeonManager>();
    manager.neons = NeonMaterials();
    manager.neon_Null = BlankProjection();
}

/// Restates two of the car's values so that level 0 of every upgrade drives as the car did without them.
void AddUpgrades(Object& holder, VEXO_CarController& car) {
    holder.Add<VEXO_VehicleUpgrade_UpgradeManager>();

    VEXO_Axle& rear = *car.RearAxle();
    const float frontTorque = car.FrontAxle()->maxBrakeTorque;
    // Moves the difference between the axles from the rear torque into the rear multipliers. With
    // 4000 in front and 2400 behind, the bias is 0.6: the rear maximum becomes 4000 and a
    // multiplier of 1 becomes 0.6, so their product is still 2400. The handbrake multiplier needs
    // the same factor, or the handbrake would grow stronger. The front torque must not be zero.
    const float bias = rear.maxBrakeTorque / frontTorque;
    rear.maxBrakeTorque = frontTorque;
    rear.brakeMultiplier *= bias;
    rear.handbrakeMultiplier *= bias;
    // The behaviour preset raises it to this, but only after the upgrade has noted it.
    float& helper = car.Stability()->tractionHelperStrength;
    // The reference writes straight into the car's stability settings. A value already above the
    // minimum stays as it is.
    helper = std::max(helper, BehaviorType{}.tractionHelperStrengthMinimum);
}

/// A rounded patch that is brightest as far out as a car's sills.
SharedTexture Underglow() {
    constexpr int kSize = 64;
    Texture glow(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Distance from the middle of the picture along each axis, from nearly 0 to nearly 1.
            // The half pixel samples pixel centres and keeps the patch symmetrical: pixels 0 and
            // 63 both give 0.984.
            const Vec2 place = glm::abs((Vec2(x, y) + 0.5f) / (kSize / 2.0f) - 1.0f);
            const Vec2 core{0.36f, 0.56f};
            // Inside the core this is 0 and the alpha is 1; outside, it grows towards 1 at the
            // edges. At (0.68, 0) it is 0.32 / 0.64 = 0.5, where the alpha is 0.5 * 0.75 = 0.375.
            // The core is longer in y because that axis runs along the car.
            const float out = Length(glm::max(place - core, 0.0f) / (1.0f - core));
            glow.SetPixel(x, y, kWhite.WithAlpha(SmoothStep(1 - out) * (1 - 0.5f * out)));
        }
    }
    return Share(std::move(glow));
}

}  // namespace

void AddCustomizer(VEXO_CarController& car, const CarBody& body) {
    Object& root = car.Owner();
    // Needs the shell that AssembleCar made. The handle is shared with the shell, and the paint
    // manager and the spoilers both start from this material.
    const SharedMaterial bodyPaint = root.Find("Body/Shell")->Require<MeshRenderer>().GetMaterial(models::kPaintSlot);
    Object& holder = root.AddChild("Customizer");
    holder.Add<VEXO_Customizer>().Reset();
    AddPaint(holder.AddChild("Paints"), bodyPaint);
    holder.AddChild("Wheels").Add<VEXO_VehicleUpgrade_WheelManager>();
    AddUpgrades(holder.AddChild("Upgrades"), car);
    AddSpoilers(holder.AddChild("Spoilers"), root, body, bodyPaint);
    AddSirens(holder.AddChild("Sirens"), root, body);
    holder.AddChild("Tuning").Add<VEXO_VehicleUpgrade_CustomizationManager>();
    AddDecals(holder.AddChild("Decals"), body);
    AddNeon(holder.AddChild("Neons"), body);
}

VEXO_ChangableWheels ChangableWheels() {
    static const std::vector<SharedMesh> meshes = MeshesOf(models::Wheels());
    VEXO_ChangableWheels list;
    for (std::size_t i = 0; i < meshes.size(); ++i) {
        // The lambda captures just the index. The meshes are static, so a template may build its
        // wheel long after this function has returned.
        list.wheels.push_back({{models::Wheels()[i].name, [i](Object& root) { kit::AddModel(root, meshes[i]); }}});
    }
    return list;
}

const std::vector<SharedMaterial>& DecalMaterials() {
    // The pictures are drawn on the first call; later calls return the same list.
    static const auto materials = [] {
        std::vector<SharedMaterial> made;
        for (const Accessory& decal : models::Decals()) {
            const SharedTexture picture = kit::DrawIcon(decal.model, {Yaw(180), 256});
            made.push_back(Share(Material{.name = decal.name, .texture = picture, .blend = Blend::Alpha}));
        }
        return made;
    }();
    return materials;
}

const std::vector<SharedMaterial>& NeonMaterials() {
    static const auto materials = [] {
        // One white texture serves the whole list, and each material tints it with its own colour.
        const SharedTexture glow = Underglow();
        std::vector<SharedMaterial> made;
        for (const auto& [name, color] : models::kNeons) {
            made.push_back(Share(Material{.name = name, .color = color, .texture = glow, .blend = Blend::Additive}));
        }
        return made;
    }();
    return materials;
}

const SharedMaterial& BlankProjection() {
    // A clear colour under alpha blending leaves the surface below as it was. Decals and neon
    // share this one material.
    static const SharedMaterial blank = Share(Material{.name = "Blank", .color = kClear, .blend = Blend::Alpha});
    return blank;
}

}  // namespace ll::vehicles
