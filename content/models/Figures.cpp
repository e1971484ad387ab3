/*
 * Assembles jointed figures. HipsOf turns the dressed anatomy of a figure into a tree of Joint
 * templates, once per kind, and keeps it. AddFigure then walks that tree for each new figure,
 * making one object per joint, and puts the animator on the root above them. Sizes in the tree are
 * unscaled; the root carries the figure's scale.
 */
#include "content/models/Figures.h"

#include <map>

#include "content/kit/Meshes.h"
#include "content/models/FigureAnimations.h"
#include "content/models/figures/Anatomy.h"
#include "platform/core/Object.h"

namespace ll::models {
namespace {

using namespace figures;

/// Past each distance, m, a part is drawn from a copy with its corners gathered on a grid of that size, m, whose cells
/// the driver's view shows under two pixels across. Buttons, fingers and the rims of hats go first.
constexpr kit::Distant kDistant[] = {{9, 0.025f}, {24, 0.065f}};

// A template, not a scene object: it holds what AddJoint needs to make an object and, through its
// children, the whole limb below.
struct Joint {
    std::string name;
    Vec3 position;  ///< in its parent
    SharedMesh mesh;
    std::vector<MeshRenderer::StandIn> standIns;
    std::vector<Joint> children;
};

Joint MakeJoint(std::string name, const Vec3& position, const kit::Model& model, std::vector<Joint> children = {}) {
    const kit::Model varied = model.Varied(0.03f);
    return {std::move(name), position, kit::ToMesh(varied), kit::StandInsOf(varied, kDistant), std::move(children)};
}

/// `side` is 1 for the right and -1 for the left.
Joint Arm(const Anatomy& body, float side) {
    const std::string prefix = side > 0 ? "Right" : "Left";
    // The shoulder and hand extras go on the right arm alone; the left arm is the mirrored common
    // part.
    const kit::Model upper = side > 0 ? body.arm + body.rightShoulder : body.arm.Mirrored();
    const kit::Model lower = side > 0 ? body.forearm + body.rightHand : body.forearm.Mirrored();
    const Vec3 shoulder{side * (body.build.shoulders + 0.035f * body.build.limbs), kShoulderAboveWaist, 0};
    Joint forearm = MakeJoint(prefix + "Forearm", {0, -kUpperArm, 0}, lower);
    // The weapon must be attached before the next statement, which copies the forearm into the
    // arm.
    if (side > 0 && !body.weapon.IsEmpty())
        forearm.children.push_back(MakeJoint("Weapon", {0, -kGrip, 0}, body.weapon));
    return MakeJoint(prefix + "Arm", shoulder, upper, {forearm});
}

Joint Leg(const Anatomy& body, float side) {
    const std::string prefix = side > 0 ? "Right" : "Left";
    // A factor of -1 in X mirrors the parts for the left leg. The leg is built from the foot
    // upwards because a joint takes copies of its children.
    const Vec3 mirror{side, 1, 1};
    const Vec3 bone{0, -kLegBone, 0};
    const Joint foot = MakeJoint(prefix + "Foot", bone, body.foot.Scaled(mirror));
    const Joint shin = MakeJoint(prefix + "Shin", bone, body.shin.Scaled(mirror), {foot});
    return MakeJoint(prefix + "Thigh", {side * body.build.waist * 0.58f, 0, 0}, body.thigh.Scaled(mirror), {shin});
}

const Joint& HipsOf(Figure figure) {
    static std::map<Figure, Joint> made;
    // A new entry starts empty and is filled below. Later insertions into a std::map do not move
    // its entries, so references returned earlier stay valid.
    const auto [entry, isNew] = made.try_emplace(figure);
    if (isNew) {
        const Anatomy body = Dressed(figure);
        const Joint head = MakeJoint("Head", {0, kNeckAboveWaist, 0}, body.head);
        const Joint chest =
            MakeJoint("Chest", {0, kWaistAboveHips, 0}, body.chest, {head, Arm(body, 1), Arm(body, -1)});
        entry->second = MakeJoint("Hips", {0, kHipHeight, 0}, body.hips, {chest, Leg(body, 1), Leg(body, -1)});
    }
    return entry->second;
}

void AddJoint(Object& parent, const Joint& joint) {
    Object& object = parent.AddChild(joint.name, joint.position);
    kit::AddModel(object, joint.mesh).standIns = joint.standIns;
    for (const Joint& child : joint.children) AddJoint(object, child);
}

// A new kind of enemy has to be added to this test, or it will be given the townsperson's
// controller.
AnimatorControllerPtr ControllerOf(Figure figure) {
    if (figure == Figure::Driver) return DriverAnimator();
    const bool isEnemy = figure == Figure::Brute || figure == Figure::Drifter || figure == Figure::Runner;
    return isEnemy ? EnemyAnimator(figure) : TownspersonAnimator();
}

}  // namespace

Animator& AddFigure(Object& parent, Figure figure) {
    Object& root = parent.AddChild("Figure");
    // Scaling the root scales the strides too, which MakeEnemyAnimator allows for by dividing
    // speeds by the same factor.
    root.SetLocalScale(Vec3(ScaleOf(figure)));
    AddJoint(root, HipsOf(figure));
    auto& animator = root.Add<Animator>();
    animator.controller = ControllerOf(figure);
    return animator;
}

}  // namespace ll::models
