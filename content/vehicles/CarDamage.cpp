#include "content/vehicles/CarDamage.h"

#include "content/settings/Surfaces.h"
#include "vehicle/chassis/VEXO_WheelCollider.h"
#include "vehicle/feedback/damage/VEXO_Damage.h"
#include "vehicle/feedback/damage/VEXO_DetachablePart.h"
#include "vehicle/feedback/lights/VEXO_Light.h"

namespace ll::vehicles {
namespace {

using models::PanelKind;

constexpr float kPanelMass = 6;  ///< kg

/// How a loose panel swings, in degrees about its hinge's axis, and what the wind does to it.
struct Swing {
    DetachablePartType type;
    float low;
    float high;
    Vec3 windTorque = {};
};

Swing SwingOf(const models::BodyPanel& panel) {
    switch (panel.kind) {
        // A sprung bonnet only chatters: wide open it would blind the driver.
        case PanelKind::Bonnet: return {DetachablePartType::Hood, -14, 0, {-2, 0, 0}};
        case PanelKind::Boot: return {DetachablePartType::Trunk, 0, 50, {0.6f, 0, 0}};
        case PanelKind::FrontBumper: return {DetachablePartType::Bumper_F, -9, 9};
        case PanelKind::RearBumper: return {DetachablePartType::Bumper_R, -9, 9};
        case PanelKind::Door: break;
    }
    return panel.hinge.x < 0 ? Swing{DetachablePartType::Door, 0, 60} : Swing{DetachablePartType::Door, -60, 0};
}

Bounds HullOf(const models::CarBody& body) {
    Bounds hull;
    for (const models::BodyBox& box : body.colliders) hull.Encapsulate(Bounds::Around(box.center, box.size));
    return hull;
}

/// A dent centres on the first contact, which on a plain box is a bottom corner. These bars stand a little proud of the
/// nose and the tail at the height of the lamps, so that it lands where it is seen.
void AddImpactBars(Object& root, const models::CarBody& body) {
    constexpr float kThickness = 0.1f;
    const Bounds hull = HullOf(body);
    for (const float z : {hull.max.z, hull.min.z}) {
        const auto isAtThisEnd = [z](const models::BodyLamp& lamp) { return lamp.position.z * z > 0; };
        const Vec3 lamp = std::ranges::find_if(body.lamps, isAtThisEnd)->position;
        auto& bar = root.Add<BoxCollider>().SetCenter({0, lamp.y, z});
        bar.SetSize({2 * std::abs(lamp.x) + 0.3f, kThickness, kThickness}).SetMaterial(surfaces::Bodywork());
    }
}

/// A box inside the car's own, so that it is the car that a wall meets and that takes the blow.
void AddPanelCollider(Object& object, const models::BodyPanel& panel, const models::CarBody& body) {
    constexpr float kInset = 0.05f;
    const Bounds hull = HullOf(body);
    const Vec3 size = glm::min(panel.box.size, hull.Size() - 2 * kInset);
    const Vec3 margin = size / 2.0f + kInset;
    const Vec3 center = glm::clamp(panel.hinge + panel.box.center, hull.min + margin, hull.max - margin);
    object.Add<BoxCollider>().SetCenter(center - panel.hinge).SetSize(size);
}

void AddPanel(Object& panels, const models::BodyPanel& panel, const models::CarBody& body, RigidBody& car) {
    Object& object = panels.AddChild(panel.name, panel.hinge);
    Object& skin = object.AddChild("Skin");
    models::AddPanelLooks(skin, body, panel);
    AddPanelCollider(skin, panel, body);
    object.Add<RigidBody>().SetMass(kPanelMass).angularDamping = 1;

    const Swing swing = SwingOf(panel);
    auto& joint = object.Add<ConfigurableJoint>();
    joint.connectedBody = car;
    joint.axis = panel.hingeAxis;
    joint.secondaryAxis = panel.hingeAxis == kUp ? kRight : kUp;
    VEXO_Joint::LockPart(joint);
    joint.angularXMotion = JointMotion::Limited;
    joint.lowAngularXLimit = swing.low;
    joint.highAngularXLimit = swing.high;
    // A bumper that has lost one bracket sags from the other.
    if (panel.hingeAxis == kForward) joint.anchor = kRight * (0.3f * panel.box.size.x);

    auto& part = object.Add<VEXO_DetachablePart>();
    part.partType = swing.type;
    part.addTorqueAfterLoose = swing.windTorque;
    part.deactiveAfterSeconds = 20;
}

}  // namespace

void AddPanels(Object& root, const models::CarBody& body) {
    Object& panels = root.AddChild("Panels");
    for (const models::BodyPanel& panel : body.panels) AddPanel(panels, panel, body, root.Require<RigidBody>());
}

VEXO_Damage& AddDamage(Object& root, const models::CarBody& body) {
    AddImpactBars(root, body);
    auto& damage = root.AddChild("Damage").Add<VEXO_Damage>();
    damage.recalculateNormals = true;
    damage.maximumDamage = 0.45f;
    damage.deformationRadius = 1;
    damage.deformationMultiplier = 2;
    damage.wheelDamageRadius = 1.2f;
    damage.wheelDamageMultiplier = 0.6f;
    damage.lightDamageRadius = 1.1f;
    damage.lightDamageMultiplier = 2.5f;
    damage.partDamageMultiplier = 6;
    return damage;
}

void ListBodywork(Object& root, VEXO_Damage& damage) {
    damage.automaticInstallation = false;
    damage.meshFilters = {root.Find("Body/Shell")->Require<MeshRenderer>()};
    std::ranges::copy(root.Find("Panels")->GetAllInChildren<MeshRenderer>(), std::back_inserter(damage.meshFilters));
    damage.lights = root.GetAllInChildren<VEXO_Light>();
    for (const VEXO_Light* lamp : damage.lights) damage.meshFilters.push_back(lamp->emissiveRenderer);
    damage.parts = root.GetAllInChildren<VEXO_DetachablePart>();
    damage.wheels = root.GetAllInChildren<VEXO_WheelCollider>();
}

void Toughen(VEXO_Damage& damage) {
    damage.maximumDamage = 0.3f;
    damage.deformationRadius = 1.1f;
    damage.deformationMultiplier = 0.7f;
    damage.wheelDamage = false;
    damage.lightDamageRadius = 1.3f;
    damage.partDamageMultiplier = 2;
}

}  // namespace ll::vehicles
