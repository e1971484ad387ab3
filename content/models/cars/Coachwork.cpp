/*
 * Turns cross-sections of a car into skin, sorts the geometry by material, and hangs the finished
 * meshes on scene objects. A builder passes the cuts from Stations to Hull and shares the patches
 * and small parts out among Bodywork values; Clad, ToPanel and Furnish bake these into a CarBody,
 * with plainer copies for distance and shadow. AddParkedCar and the functions it calls then read
 * that CarBody. Baking takes what has been gathered so far, so parts must be added first.
 */
#include "content/models/cars/Coachwork.h"

#include <map>

#include "content/kit/Lettering.h"
#include "content/kit/Meshes.h"
#include "content/kit/Palette.h"
#include "platform/core/Object.h"

namespace ll::models {

using namespace kit;
using namespace palette;

namespace {

constexpr float kLiningDepth = 0.035f;
// Stations and WheelArches both divide the arch by this, so the skin is cut where the wells have
// their corners.
constexpr int kArchSteps = 6;
float ArchRadius(float wheelRadius) {
    return wheelRadius * 1.22f;
}

Color LensColor(LampKind kind) {
    switch (kind) {
        case LampKind::Tail: return Color::Hex(0xb3261c);
        case LampKind::Indicator: return Color::Hex(0xf09a2a);
        default: return Color::Hex(0xfff6df);
    }
}

}  // namespace

// The lining goes 35 mm towards the middle plane from either side, and x 0 stays put: 0.86 becomes
// 0.825. z is untouched, so the linings of neighbouring patches still meet. Turned inside out, it
// is seen from the cabin.
void HullSkin::AddLined(const Model& skin, const Color& liningColor) {
    paint += skin;
    const auto inwards = [](Vec3 p) { return Vec3{MoveTowards(p.x, 0, kLiningDepth), p.y - kLiningDepth / 2, p.z}; };
    lining += skin.Deformed(inwards).InsideOut().Painted(liningColor);
}

// The lining needs no test, because AddLined fills it together with the paint.
const HullSkin& Bodywork::CoarseHull() const {
    return coarseHull.paint.IsEmpty() && coarseHull.glass.IsEmpty() ? hull : coarseHull;
}

// The list keeps the order of the slots that AddBodywork fills: paint, trim, glass. Moving by
// -origin puts a panel's hinge at the mesh's zero, where its object stands.
SharedMesh Bodywork::ToMesh(const Vec3& origin) const {
    return ToSlottedMesh({(paint + hull.paint).At(-origin), (trim + details + fineDetails + hull.lining).At(-origin),
                          hull.glass.At(-origin)});
}

// A part that differs near and far must be in both fineDetails, which ToMesh draws, and
// plainDetails, which is drawn here, or it vanishes at one of the distances.
SharedMesh Bodywork::ToCoarseMesh(float cell, const Vec3& origin) const {
    const HullSkin& coarse = CoarseHull();
    return ToSlottedMesh({(paint + coarse.paint).At(-origin),
                          (trim.Simplified(cell) + details + plainDetails + coarse.lining).At(-origin),
                          coarse.glass.At(-origin)});
}

SharedMesh Bodywork::ToShadowMesh(const Vec3& origin) const {
    // The shadow map takes far sides only. Sunlight that comes in at the windows leaves by the skin; the lining holds
    // back what would come in through the roof.
    const HullSkin& coarse = CoarseHull();
    return kit::ToShadowMesh(
        {(paint + coarse.paint + trim + details + plainDetails).At(-origin), coarse.lining.At(-origin)});
}

BodyPanel Bodywork::ToPanel(std::string name, PanelKind kind, const Vec3& hinge, const Vec3& axis) const {
    const Model painted = paint + hull.paint;
    // Paint sets the box where there is any, so a mirror in a door's trim does not widen it. A
    // bumper has none and is measured by its trim.
    const Bounds bounds = (painted.IsEmpty() ? trim : painted).GetBounds();
    const BodyBox box{bounds.Center() - hinge, glm::max(bounds.Size(), Vec3(0.06f))};
    return {.name = std::move(name),
            .kind = kind,
            .hinge = hinge,
            .hingeAxis = axis,
            .mesh = ToMesh(hinge),
            .meshFromOutside = ToCoarseMesh(kGlimpsedCell, hinge),
            .shadow = ToShadowMesh(hinge),
            .box = box};
}

// Needs at least one cut and a spacing above zero. The arches' corners join the cuts, then each
// gap is divided evenly: 0.7 at a spacing of 0.32 takes ceil(2.19) = 3 steps of 0.233, and the cut
// itself stays a station.
std::vector<float> Stations(std::vector<float> cuts, const std::vector<float>& axles, float wheelRadius,
                            float spacing) {
    // Looks at the growing list, so an arch corner within 15 mm of any cut so far is left out and
    // makes no sliver.
    const auto isNew = [&cuts](float z) {
        return std::ranges::none_of(cuts, [z](float cut) { return std::abs(cut - z) < 0.015f; });
    };
    for (const float axle : axles) {
        for (const Vec2& point : Arc({axle, 0}, ArchRadius(wheelRadius), 0, 180, kArchSteps)) {
            if (isNew(point.x)) cuts.push_back(point.x);
        }
    }
    std::ranges::sort(cuts);

    std::vector<float> stations{cuts.front()};
    for (const float cut : std::span(cuts).subspan(1)) {
        const float from = stations.back();
        // A cut equal to the last station gives zero steps and adds nothing, so repeats in cuts
        // are allowed.
        const float steps = std::ceil((cut - from) / spacing);
        for (int step = 1; step <= static_cast<int>(steps); ++step) {
            stations.push_back(Lerp(from, cut, static_cast<float>(step) / steps));
        }
    }
    return stations;
}

// Stations must ascend, and sections must have the same number of points throughout, since point n
// of one is joined to point n of the next. Fewer than two stations give no patches. Builders pick
// glass and owner by a patch's middle and band.
std::vector<Patch> Hull(const std::vector<float>& stations, const SectionAt& sectionAt) {
    std::vector<Patch> patches;
    for (std::size_t i = 1; i < stations.size(); ++i) {
        const Ring rear = RingAtZ(sectionAt(stations[i - 1]), stations[i - 1]);
        const Ring front = RingAtZ(sectionAt(stations[i]), stations[i]);
        const float middle = (stations[i - 1] + stations[i]) / 2;
        for (int band = 0; band + 1 < std::ssize(rear); ++band) {
            // White leaves the colour to the paint material; faces that have shrunk to a line,
            // with a zero normal, are dropped.
            const Model skin =
                Quad(rear[band], rear[band + 1], front[band + 1], front[band], kWhite).Without([](const Face& face) {
                    return face.Normal() == Vec3{};
                });
            patches.push_back({skin, middle, band, true});
            patches.push_back({skin.Mirrored(), middle, band, false});
        }
    }
    return patches;
}

// Fills the half section in three columns from the middle out: a row that reaches x 0.9 gets
// corners at 0, 0.3, 0.6 and 0.9. The sign of z turns the mirrored whole to face forwards at the
// nose and backwards at the tail.
Model EndCap(const Profile& section, float z, const std::function<Color(int)>& colorOf) {
    constexpr int kColumns = 3;
    Model half;
    for (int band = 0; band + 1 < std::ssize(section); ++band) {
        const auto corner = [&](int row, int column) {
            return Vec3{section[row].x * static_cast<float>(column) / kColumns, section[row].y, 0};
        };
        for (int column = 0; column < kColumns; ++column) {
            half.AddQuad(corner(band, column), corner(band, column + 1), corner(band + 1, column + 1),
                         corner(band + 1, column), colorOf(band));
        }
    }
    return half.PairedX().Scaled({1, 1, Sign(z)}).At(0, 0, z);
}

Profile CutArches(Profile section, float z, const std::vector<float>& axles, float wheelRadius) {
    for (const float axle : axles) {
        // A circle about the hub, which is wheelRadius above the ground. A wheel of 0.34 lifts
        // points to at least 0.755 over the axle and 0.626 at 0.3 from it. At the arch's feet this
        // is about zero and beyond them negative, so there the sill keeps its height.
        const float rise = Square(ArchRadius(wheelRadius)) - Square(z - axle);
        if (rise < 1e-3f) continue;
        for (Vec2& point : section) point.y = std::max(point.y, wheelRadius + std::sqrt(rise));
    }
    return section;
}

Model WheelArches(float axle, float halfWidth, float wheelRadius, const Color& lip) {
    const Vec2 hub{axle, wheelRadius};
    const float radius = ArchRadius(wheelRadius);
    const auto band = [&](float inner, float outer) {
        Profile outline = Arc(hub, outer, 0, 180, kArchSteps);
        const Profile back = Arc(hub, inner, 180, 0, kArchSteps);
        outline.insert(outline.end(), back.begin(), back.end());
        return outline;
    };
    constexpr float kWellDepth = 0.42f;
    const Model side{
        ExtrudeX(band(radius - 0.015f, radius + 0.04f), 0.07f, lip).At(halfWidth - 0.01f, 0, 0),
        ExtrudeX(band(radius - 0.005f, radius + 0.01f), kWellDepth, kRubber)
            .At(halfWidth - kWellDepth / 2 - 0.02f, 0, 0),
        ExtrudeX(Arc(hub, radius, 0, 180, kArchSteps), 0.02f, kRubber).At(halfWidth - kWellDepth - 0.02f, 0, 0)};
    return side.PairedX();
}

// Nine points bound eight bands, so the top has two, 6 and 7, and callers test for kTop or above.
// The sides lean in with height: for a half width of 0.86 the top's edge is at 0.791 on the belt
// line and 0.679 at full roof height.
Profile CabinSection(float halfWidth, float sill, float belt, float top, float roof) {
    const float cabin = InverseLerp(belt, roof, top);
    const float topWidth = halfWidth * Lerp(0.92f, 0.79f, cabin);
    // The sixth point is held 4 mm above the belt: on a bonnet top - 0.05 would fall below it and
    // turn the window band over.
    return {{halfWidth * 0.94f, sill},
            {halfWidth * 0.99f, sill + 0.11f},
            {halfWidth, Lerp(sill, belt, 0.56f)},
            {halfWidth * 0.995f, belt - 0.09f},
            {halfWidth * 0.94f, belt},
            {topWidth, std::max(belt + 0.004f, top - 0.05f)},
            {topWidth - 0.07f, top + 0.012f},
            {topWidth * 0.45f, top + 0.04f},
            {0, top + 0.05f}};
}

// The ends run 0.3 back round the car's corners. halfWidth must exceed 0.14, or the outline
// crosses itself.
Model Bumper(float halfWidth, float height, const Color& color) {
    const float w = halfWidth;
    const Profile plan{{-w, -0.3f}, {-w, -0.02f},       {-w + 0.14f, 0.1f},  {w - 0.14f, 0.1f},    {w, -0.02f},
                       {w, -0.3f},  {w - 0.08f, -0.3f}, {w - 0.12f, -0.04f}, {-w + 0.12f, -0.04f}, {-w + 0.08f, -0.3f}};
    return ExtrudeY(plan, height, color, 0.018f).Subdivided(0.5f);
}

void AddGrille(Bodywork& shell, const Vec2& size, int bars, const Vec3& place) {
    // A height of 0.17 with three bars gives 0.14 / 4 = 0.035, and bars at -0.035, 0 and 0.035.
    const float pitch = (size.y - 0.03f) / static_cast<float>(bars + 1);
    const Model grille{BevelBox({size, 0.04f}, 0.012f, kChrome), Box({size - 0.04f, 0.05f}, kRubber),
                       Box({size.x - 0.04f, 0.012f, 0.06f}, kSteel)
                           .At(0, pitch - size.y / 2 + 0.015f, 0)
                           .Repeated(bars, {0, pitch, 0}),
                       Cylinder(0.04f, 0.075f, kBrass, 6).Turned(90, 0, 0)};
    // Cut up, so that it bends with a dented nose instead of sinking into it.
    shell.fineDetails += grille.Subdivided(0.3f).At(place);
    shell.plainDetails += grille.At(place);
}

Model NumberPlate(std::string_view text) {
    return Box({0.44f, 0.11f, 0.012f}, kMustard) + Lettering(text, 0.06f, kCharcoal).At(0, 0, 0.01f);
}

// Backrest and headrest are built upright in one piece, then leaned back by 12 degrees and set on
// the cushion's rear edge.
Model Seat(float width, const Color& cloth, bool headrest) {
    const Color seam = cloth.Shaded(0.7f);
    const Color shell = cloth.Shaded(0.62f);
    const float half = width / 2;
    Model back{BevelBlock({-half, 0, -0.06f}, {half, 0.56f, 0.06f}, 0.04f, cloth),
               BevelBlock({-width * 0.3f, 0.06f, 0}, {width * 0.3f, 0.5f, 0.075f}, 0.015f, cloth.Shaded(1.18f)),
               // The hard shell behind, with a pocket, and the piping where it meets the cloth.
               Block({-half + 0.05f, 0.04f, -0.078f}, {half - 0.05f, 0.5f, -0.05f}, shell).Without([](const Face& f) {
                   // This face would lie hidden in the cloth, whose back is at -0.06.
                   return f.Normal().z > 0.5f;
               }),
               Block({-half + 0.09f, 0.08f, -0.09f}, {half - 0.09f, 0.24f, -0.07f}, shell.Shaded(0.85f)),
               Box({width - 0.13f, 0.01f, 0.006f}, seam).At(0, 0.24f, -0.092f),
               Box({0.01f, 0.47f, 0.008f}, seam).At(half - 0.06f, 0.27f, -0.079f).PairedX(),
               Box({width - 0.12f, 0.01f, 0.008f}, seam).At(0, 0.495f, -0.079f)};
    if (headrest) {
        back += BevelBox({0.26f, 0.16f, 0.09f}, 0.035f, cloth).At(0, 0.68f, 0);
        back += Box({0.24f, 0.008f, 0.094f}, seam).At(0, 0.66f, 0);
        back += Rod({0.06f, 0.55f, 0}, {0.06f, 0.62f, 0}, 0.008f, kChrome, 4).PairedX();
    }
    return {BevelBlock({-half, -0.14f, -0.26f}, {half, 0, 0.26f}, 0.04f, cloth),
            BevelBlock({-width * 0.3f, -0.05f, -0.2f}, {width * 0.3f, 0.012f, 0.24f}, 0.012f, cloth.Shaded(1.18f)),
            back.Turned(-12, 0, 0).At(0, -0.03f, -0.26f)};
}

Model WingMirror(const Vec2& size, const Color& color) {
    const Vec3 head{0.07f + size.x / 2, size.y / 2, -0.02f};
    // Sky over ground, a little above the middle: a plain dark pane reads from the driver's seat as a blank box.
    const Vec2 glass = size - 0.035f;
    const float sky = 0.35f * glass.y, horizon = glass.y / 2 - sky;
    const Vec3 pane = head - kForward * 0.028f;
    return {Rod({-0.02f, -0.01f, 0.02f}, head, 0.013f, kCharcoal, 4), BevelBox({size, 0.06f}, 0.018f, color).At(head),
            Box({glass.x, sky, 0.01f}, Lerp(kBlue, kChalk, 0.5f)).At(pane + kUp * (horizon + sky / 2)),
            Box({glass.x, glass.y - sky, 0.01f}, Lerp(kGrass, kSoil, 0.35f))
                .At(pane + kUp * (horizon - (glass.y - sky) / 2))};
}

Model Binnacle() {
    return BevelBox({0.42f, 0.17f, 0.16f}, 0.02f, kCharcoal).At(0, 0, 0.085f) +
           BevelBox({0.44f, 0.025f, 0.22f}, 0.01f, kRubber).At(0, 0.085f, 0.06f);
}

Model SteeringWheel(float radius, const Color& rim) {
    Model wheel{Torus(radius, 0.017f, rim, 16, 5).Turned(90, 0, 0),
                Cone(0.05f, 0.035f, 0.06f, kCharcoal, 8).Turned(90, 0, 0).At(0, 0, 0.03f),
                Cylinder(0.025f, 0.01f, kChrome, 8).Turned(90, 0, 0),
                Rod({0, 0, 0.05f}, {0, 0, 0.32f}, 0.026f, kRubber)};
    for (const float degrees : {-100.0f, 100.0f, 180.0f}) {
        wheel += Beam({0, 0.02f, 0.03f}, {0, radius, 0}, {0.03f, 0.012f}, kSteel).Turned(0, 0, degrees);
    }
    return wheel;
}

void AddLampPair(CarBody& body, Model& trim, LampKind kind, const Vec3& position, const Vec2& size) {
    const auto plate = [round = size.x == size.y](const Vec2& across, float depth, const Color& color) {
        return ExtrudeZ(round ? Ellipse(across / 2.0f, 10) : RoundedRectangle(across, 0.012f), depth, color, 0.008f);
    };
    // The bezel's face is 0.025 from position and the lens's 0.04, so the lens stands out, on the
    // outward side at either end of the car.
    const Vec3 proud{0, 0, Sign(position.z) * 0.025f};
    const Model lens = plate(size, 0.03f, LensColor(kind));
    const SharedMesh shown = ToMesh(lens), fromOutside = ToMesh(lens.Simplified(kGlimpsedCell));
    for (const float side : {-1.0f, 1.0f})
        body.lamps.push_back({kind, position * Vec3{side, 1, 1} + proud, shown, fromOutside});
    trim += plate(size + 0.03f, 0.05f, kind == LampKind::Head ? kChrome : kCharcoal).At(position).PairedX();
}

BodyBox BoxBetween(const Vec3& corner, const Vec3& opposite) {
    return {(corner + opposite) / 2.0f, glm::abs(opposite - corner)};
}

MeshRenderer& AddBodywork(Object& object, const CarBody& body, SharedMesh mesh, SharedMesh shadow) {
    // One material a body, by which a respray finds the shell and all its panels.
    static std::map<std::string, SharedMaterial> paints;
    SharedMaterial& paint = paints[body.name];
    // A new name starts with a null material. Another colour gets a new material in its place, so
    // the one already handed out is not altered, nor is the glossy one, which is copied before
    // tinting.
    if (!paint || paint->color != body.paint) {
        Material tinted = *GlossyMaterial();
        tinted.color = body.paint;
        paint = Share(std::move(tinted));
    }
    MeshRenderer& renderer = AddModel(object, std::move(mesh), paint);
    renderer.shadowMesh = std::move(shadow);
    renderer.SetMaterial(Material::Default(), kTrimSlot);
    renderer.SetMaterial(GlassMaterial(), kGlassSlot);
    return renderer;
}

void Clad(CarBody& body, const Bodywork& shell) {
    body.shell = shell.ToMesh();
    body.shellFromOutside = shell.ToCoarseMesh(kGlimpsedCell);
    body.shellShadow = shell.ToShadowMesh();
}

// The object must stand at the panel's hinge, from which ToPanel measures the meshes.
MeshRenderer& AddPanelLooks(Object& object, const CarBody& body, const BodyPanel& panel) {
    MeshRenderer& renderer = AddBodywork(object, body, panel.mesh, panel.shadow);
    renderer.standIns = {{.mesh = panel.meshFromOutside, .from = kOutside}};
    return renderer;
}

MeshRenderer& AddSteeringWheel(Object& object, const CarBody& body) {
    MeshRenderer& renderer = AddModel(
        object.AddChild("Steering Wheel", body.steeringWheelPosition, body.steeringWheelRotation), body.steeringWheel);
    renderer.standIns = {{.mesh = body.steeringWheelFromOutside, .from = kOutside}};
    renderer.shadowMesh = body.steeringWheelFromOutside;
    return renderer;
}

MeshRenderer& AddShell(Object& object, const CarBody& body) {
    MeshRenderer& renderer = AddBodywork(object.AddChild("Shell"), body, body.shell, body.shellShadow);
    if (body.shellFromOutside) renderer.standIns = {{.mesh = body.shellFromOutside, .from = kOutside}};
    return renderer;
}

void Furnish(CarBody& body, const Model& interior) {
    body.interior = ToMesh(interior);
    body.interiorFromOutside = ToMesh(interior.Simplified(kGlimpsedInteriorCell));
    // Behind the glass, and in the shadow of the shell, the sun picks out only the seats' and cupboards' outlines.
    body.interiorShadow = ToShadowMesh({interior}, kInteriorShadowCell);
}

MeshRenderer& AddInterior(Object& object, const CarBody& body) {
    MeshRenderer& renderer = AddModel(object.AddChild("Interior"), body.interior);
    renderer.shadowMesh = body.interiorShadow;
    if (body.interiorFromOutside) renderer.standIns = {{.mesh = body.interiorFromOutside, .from = kOutside}};
    return renderer;
}

void AddParkedCar(Object& object, const CarBody& body) {
    AddShell(object, body);
    AddInterior(object, body);
    AddSteeringWheel(object, body);
    for (const BodyPanel& panel : body.panels) AddPanelLooks(object.AddChild(panel.name, panel.hinge), body, panel);
    // The camper's side door comes from its fittings, so the loop over the panels misses it. The
    // test is by address: a copy of the camper's body would stand here without that door.
    if (&body == &CamperBody()) {
        const BodyPanel& door = GetCamperFittings().sideDoor;
        AddPanelLooks(object.AddChild(door.name, door.hinge), body, door);
    }
    for (const BodyLamp& lamp : body.lamps)
        AddModel(object.AddChild("Lamp", lamp.position), lamp.lens, GlossyMaterial()).standIns = {
            {.mesh = lamp.lensFromOutside, .from = kOutside}};

    const BodyWheels& wheels = body.wheels;
    // The axles lie evenly about z 0, and a builder must cut its arches there. Hubs at the height
    // of the radius set the tyres on y 0; a track of 1.5 puts them at x -0.75 and 0.75.
    for (const float z : {wheels.wheelbase / 2, -wheels.wheelbase / 2}) {
        for (const float side : {-1.0f, 1.0f}) {
            const Vec3 hub{side * wheels.track / 2, wheels.radius, z};
            AddWheel(object.AddChild("Wheel", hub), wheels, hub);
        }
    }
}

}  // namespace ll::models
