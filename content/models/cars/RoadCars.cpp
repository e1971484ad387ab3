/*
 * Builds the road cars' bodies from tables of measures, so that one car differs from another by
 * its CarLines alone. RoadCarBuilder works out a cross-section at each cut along the car, hands
 * the patches of the resulting hull to the shell, a door, the bonnet or the boot, then adds trim,
 * lamps, seats and colliders. The parts gather in its members and the outer ones become meshes
 * late in Build. SaloonBody, CoupeBody and EstateBody each run it once and keep the result.
 */
#include "content/kit/Meshes.h"
#include "content/kit/Palette.h"
#include "content/models/cars/Coachwork.h"

namespace ll::models {

using namespace kit;
using namespace palette;

namespace {

/// The lines that tell one road car from another. Places along the car are listed from the nose back.
struct CarLines {
    const char* name;
    const char* plate;
    Color paint, cloth;
    WheelStyle wheelStyle;
    float halfWidth, belt, roof;
    float noseDrop;  ///< how far the bonnet falls from the belt line
    // These must fall from nose to tail in this order, as the blends and the borders of glass and
    // panels lie between neighbours.
    float nose, screenFoot, roofFront, doorEnd, roofRear, rearGlassFoot, tail;
    bool roofRack = false;
};

constexpr float kWheelRadius = 0.34f;
constexpr float kWheelbase = 2.55f;
constexpr float kSillHeight = 0.24f;
constexpr float kPillar = 0.09f;
constexpr float kDriverX = -0.36f;

// Good for one Build: the parts pile up in the members, and a second call would add them again.
class RoadCarBuilder {
public:
    explicit RoadCarBuilder(const CarLines& carLines) : lines(carLines) {}

    // Clad and AddPanels bake shell, bonnet, boot and doors, so they follow the steps that add to
    // them.
    CarBody Build() {
        body.name = lines.name;
        body.paint = lines.paint;
        body.wheels = MakeWheels(lines.wheelStyle, kChrome, kWheelRadius, 0.22f, 1.5f, kWheelbase);
        AddSkin();
        AddEnds();
        AddSideDetails();
        AddInterior();
        AddPanels();
        AddColliders();
        Clad(body, shell);
        body.bounds = (shell.paint + shell.hull.paint + shell.trim + shell.details).GetBounds();
        // The open end of the pipe that AddEnds draws.
        body.exhaust = {-0.5f, 0.24f, lines.tail - 0.1f};
        body.hitch = {0, 0.42f, lines.tail - 0.25f};
        body.roofTop = {0, lines.roof + 0.05f, (lines.roofFront + lines.roofRear) / 2};
        // The saloon's comes at y 0.943, 0.2 ahead of the tail; without a boot the place is on the
        // roof's rear end.
        body.bootTop = HasBoot() ? Vec3{0, BeltAt(lines.tail + 0.2f) + 0.04f, lines.tail + 0.2f}
                                 : Vec3{0, lines.roof + 0.04f, lines.roofRear + 0.1f};
        return body;
    }

private:
    // The length behind the rear glass decides: 0.75 on the saloon and 0.39 on the coupe make a
    // boot, 0.05 on the estate does not.
    bool HasBoot() const { return lines.rearGlassFoot - lines.tail > 0.3f; }
    // The limit keeps the door behind the front arch, which begins at 1.275 - 0.415 = 0.86.
    float DoorStart() const { return std::min(lines.screenFoot, 0.8f); }

    // The square lets the bonnet leave the belt line without a kink: the saloon's is 0.93 at the
    // screen's foot, 0.9025 halfway and 0.82 at the nose. InverseLerp must stay at 0 on the cabin
    // side, or the belt would sag there too.
    float BeltAt(float z) const {
        const float tailDrop = HasBoot() ? 0.05f * Square(InverseLerp(lines.rearGlassFoot, lines.tail, z)) : 0;
        return lines.belt - lines.noseDrop * Square(InverseLerp(lines.screenFoot, lines.nose, z)) - tailDrop;
    }

    Profile Section(float z) const {
        const float toEnd = std::min(lines.nose - z, z - lines.tail);
        // The last 0.45 m at either end narrows by up to 7%, and the sill rises by up to 0.1.
        const float halfWidth = lines.halfWidth * (1 - 0.07f * Square(InverseLerp(0.45f, 0, toEnd)));
        // 0 over bonnet and boot, 1 under the roof, and between them a slope for the glass.
        const float cabin = std::min(InverseLerp(lines.screenFoot, lines.roofFront, z),
                                     InverseLerp(lines.rearGlassFoot, lines.roofRear, z));
        const float sill = kSillHeight + 0.1f * InverseLerp(0.45f, 0, toEnd);
        const Profile section =
            CabinSection(halfWidth, sill, BeltAt(z), Lerp(BeltAt(z), lines.roof, cabin), lines.roof);
        return CutArches(section, z, axles, kWheelRadius);
    }

    // A patch is judged by its middle, which is enough because AddSkin cuts at the borders tested
    // here. The side glass breaks off for a pillar of kPillar just behind the door.
    bool IsGlass(const Patch& patch) const {
        const auto within = [z = patch.z](float rear, float front) { return z > rear && z < front; };
        if (patch.band >= kTop)
            return within(lines.roofFront, lines.screenFoot) || within(lines.rearGlassFoot, lines.roofRear);
        return patch.band == kSideWindow && within(lines.roofRear, lines.screenFoot) &&
               !within(lines.doorEnd - kPillar, lines.doorEnd);
    }

    // A door takes its side window along, but not the sill band or the rail above. Without a boot
    // the top of the tail stays with the shell. Later the owner decides what swings on which
    // hinge.
    Bodywork& OwnerOf(const Patch& patch) {
        const bool doorBand = patch.band > kSill && patch.band <= kSideWindow;
        if (doorBand && patch.z > lines.doorEnd && patch.z < DoorStart()) return patch.right ? rightDoor : leftDoor;
        if (patch.band >= kTop && patch.z > lines.screenFoot) return bonnet;
        if (patch.band >= kTop && patch.z < lines.rearGlassFoot && HasBoot()) return boot;
        return shell;
    }

    void AddSkin() {
        // Holds the borders that IsGlass and OwnerOf test, or a patch would straddle two materials
        // or panels. On these three cars DoorStart() repeats screenFoot; Stations drops the
        // repeat.
        const std::vector<float> cuts{
            lines.tail,    lines.tail + 0.2f, lines.rearGlassFoot, lines.roofRear, lines.doorEnd - kPillar,
            lines.doorEnd, lines.roofFront,   lines.screenFoot,    DoorStart(),    lines.nose - 0.2f,
            lines.nose};
        for (const bool coarse : {false, true}) {
            const auto stations = Stations(cuts, axles, kWheelRadius, coarse ? kShapeSpacing : kDentSpacing);
            for (const Patch& patch : Hull(stations, [this](float z) { return Section(z); })) {
                HullSkin& skin = coarse ? OwnerOf(patch).coarseHull : OwnerOf(patch).hull;
                if (IsGlass(patch)) {
                    skin.glass += patch.skin.Painted(kGlassDark);
                } else if (patch.band == kSill) {
                    // The coarse copy draws the trim too, with fewer corners.
                    if (!coarse) shell.trim += patch.skin.Painted(kCharcoal);
                } else {
                    skin.AddLined(patch.skin, patch.band > kShoulder ? kCanvas : kCharcoal);
                }
            }
        }
        shell.trim += Block({-0.5f, 0.2f, lines.tail + 0.1f}, {0.5f, 0.36f, lines.nose - 0.1f}, kRubber);
        shell.trim += Block({-lines.halfWidth + 0.06f, 0.22f, -0.85f}, {lines.halfWidth - 0.06f, 0.3f, 0.85f}, kRubber);
        for (const float axle : axles) shell.trim += WheelArches(axle, lines.halfWidth, kWheelRadius, kCharcoal);
    }

    void AddEnds() {
        for (const float z : {lines.nose, lines.tail}) shell.paint += EndCap(Section(z), z, [](int) { return kWhite; });
        // The bulkhead: without it the driver would see the road under the bonnet's rear edge.
        shell.trim += EndCap(Section(lines.screenFoot), lines.screenFoot, [](int) {
                          return kCharcoal;
                      }).Deformed([](Vec3 p) {
                            // Drawn in by 3% to stay within the skin, with what lies below 0.7
                            // gathered up to that height. The cap faces forwards, so the driver
                            // sees it by its second side.
                            return Vec3{p.x * 0.97f, std::max(p.y, 0.7f), p.z};
                        }).TwoSided();

        // Section narrows the ends by the same 7%, so lamps measured inwards from here stay on the
        // cap; 0.80 on the saloon.
        const float edge = lines.halfWidth * 0.93f;
        const float front = BeltAt(lines.nose) - 0.12f;
        AddGrille(shell, {0.72f, 0.17f}, 3, {0, front, lines.nose});
        AddLampPair(body, shell.trim, LampKind::Head, {edge - 0.29f, front, lines.nose}, {0.16f, 0.16f});
        AddLampPair(body, shell.trim, LampKind::Indicator, {edge - 0.11f, front, lines.nose}, {0.09f, 0.11f});

        const float rear = BeltAt(lines.tail) - 0.17f;
        // The rear lenses are 2 cm apart and the bezels 1.5 cm wider all round, so these run
        // together into one cluster.
        AddLampPair(body, shell.trim, LampKind::Indicator, {edge - 0.1f, rear, lines.tail}, {0.09f, 0.12f});
        AddLampPair(body, shell.trim, LampKind::Tail, {edge - 0.29f, rear, lines.tail}, {0.25f, 0.12f});
        AddLampPair(body, shell.trim, LampKind::Reverse, {edge - 0.475f, rear, lines.tail}, {0.08f, 0.12f});
        shell.details += NumberPlate(lines.plate).Turned(0, 180, 0).At(0, rear, lines.tail - 0.01f);
        shell.trim += Rod({-0.5f, 0.25f, lines.tail + 0.5f}, {-0.5f, 0.24f, lines.tail - 0.1f}, 0.035f, kSteel);
    }

    void AddSideDetails() {
        const float x = lines.halfWidth;
        // The widest height in CabinSection, so the strip runs along the car's broadest line:
        // 0.626 on the saloon.
        const float y = Lerp(kSillHeight, lines.belt, 0.56f);
        const Model handle =
            BevelBox({0.04f, 0.025f, 0.13f}, 0.008f, kChrome).At(x, lines.belt - 0.13f, lines.doorEnd + 0.14f);
        const auto seam = [&](float z) {
            return Block({x - 0.02f, kSillHeight + 0.11f, z}, {x + 0.002f, lines.belt - 0.09f, z + 0.01f}, kRubber);
        };
        const Model door{handle, seam(lines.doorEnd), seam(DoorStart() - 0.01f),
                         Block({x - 0.01f, y - 0.015f, lines.doorEnd}, {x + 0.012f, y + 0.015f, DoorStart()}, kChrome),
                         WingMirror({0.15f, 0.1f}, kCharcoal).At(x * 0.94f, lines.belt, DoorStart() - 0.18f)};
        rightDoor.trim += door;
        leftDoor.trim += door.Mirrored();
        shell.trim +=
            Block({x - 0.01f, y - 0.015f, -0.86f}, {x + 0.012f, y + 0.015f, lines.doorEnd}, kChrome).PairedX();

        if (!lines.roofRack) return;
        const float top = lines.roof + 0.1f;
        const float front = lines.roofFront - 0.3f;
        const float rear = lines.roofRear + 0.1f;
        shell.trim += Tube({{0.52f, lines.roof, front},
                            {0.52f, top, front - 0.1f},
                            {0.52f, top, rear + 0.1f},
                            {0.52f, lines.roof, rear}},
                           0.018f, kChrome)
                          .PairedX();
    }

    void AddInterior() {
        const float inner = lines.halfWidth - 0.1f;
        const float dash = lines.screenFoot - 0.3f;
        // Places follow from the screen's foot: on the saloon the dash is at z 0.5, the seat at
        // -0.22 and the eye at -0.3. The seats and the luggage below read driverSeat, so it has to
        // be set first.
        body.driverSeat = {kDriverX, lines.roof - 0.93f, dash - 0.72f};
        body.driverEye = body.driverSeat + Vec3{0, 0.72f, -0.08f};
        body.instruments = {kDriverX, lines.belt - 0.03f, dash - 0.04f};
        const Model steeringWheel = SteeringWheel(0.17f, kWoodDark);
        body.steeringWheel = ToMesh(steeringWheel);
        body.steeringWheelFromOutside = ToMesh(steeringWheel.Simplified(kGlimpsedInteriorCell));
        body.steeringWheelPosition = body.instruments + Vec3{0, -0.09f, -0.2f};
        body.steeringWheelRotation = Euler(20, 0, 0);

        // Taken near the engine's front end, where the falling bonnet leaves least room: 0.786 on
        // the saloon.
        const float engine = BeltAt(lines.nose - 0.3f) - 0.08f;
        const Model interior{
            Seat(0.5f, lines.cloth, true).At(body.driverSeat).PairedX(),
            Seat(0.86f, lines.cloth, false)
                .Scaled({1, 0.85f, 1})
                .At(0, body.driverSeat.y + 0.05f, body.driverSeat.z - 0.8f),
            BevelBlock({-inner, lines.belt - 0.3f, dash}, {inner, lines.belt, lines.screenFoot + 0.05f}, 0.04f, kIron),
            Block({-inner, 0.3f, lines.screenFoot}, {inner, lines.belt - 0.1f, lines.screenFoot + 0.04f}, kRubber),
            Block({0, lines.belt - 0.16f, dash - 0.006f}, {inner - 0.08f, lines.belt - 0.08f, dash}, kWood),
            Binnacle().At(body.instruments),
            BevelBlock({-0.09f, 0.3f, dash - 0.9f}, {0.09f, 0.48f, dash + 0.2f}, 0.03f, kIron),
            Rod({0, 0.48f, dash - 0.25f}, {0, 0.66f, dash - 0.3f}, 0.01f, kChrome) +
                Sphere(0.028f, kRubber, 6).At(0, 0.67f, dash - 0.3f),
            Block({-0.42f, 0.36f, lines.tail + 0.05f}, {0.42f, lines.belt - 0.25f, body.driverSeat.z - 1.2f},
                  kCharcoal),
            BevelBlock({-0.3f, 0.36f, lines.screenFoot + 0.2f}, {0.3f, engine - 0.06f, lines.nose - 0.35f}, 0.04f,
                       kIron),
            Cylinder(0.16f, 0.06f, kRed).At(0, engine - 0.03f, lines.screenFoot + 0.5f),
        };
        Furnish(body, interior);
    }

    void AddPanels() {
        const auto addBumper = [this](const char* name, PanelKind kind, float z) {
            const Vec3 mount{0, 0.42f, z};
            const Model bar =
                Bumper(lines.halfWidth + 0.01f, 0.13f, kChrome) + Box({1.3f, 0.04f, 0.03f}, kRubber).At(0, 0, 0.1f);
            // The bar is built in its place on the car and has trim alone; ToPanel brings it back
            // to the mount. The sign of z turns the rear one to face backwards.
            body.panels.push_back(
                Bodywork{.trim = bar.Scaled({1, 1, Sign(z)}).At(mount)}.ToPanel(name, kind, mount, kForward));
        };
        const Vec3 hinge{lines.halfWidth, 0.6f, DoorStart()};
        // Assigned and not appended, so the boot and bumpers have to come after it.
        body.panels = {bonnet.ToPanel("Bonnet", PanelKind::Bonnet, {0, lines.belt, lines.screenFoot}, kRight),
                       leftDoor.ToPanel("Left Door", PanelKind::Door, hinge * Vec3{-1, 1, 1}, kUp),
                       rightDoor.ToPanel("Right Door", PanelKind::Door, hinge, kUp)};
        // Without a boot OwnerOf gives this Bodywork nothing, so there is no shape to make a panel
        // of.
        if (HasBoot())
            body.panels.push_back(boot.ToPanel("Boot", PanelKind::Boot, {0, lines.belt, lines.rearGlassFoot}, kRight));
        addBumper("Front Bumper", PanelKind::FrontBumper, lines.nose);
        addBumper("Rear Bumper", PanelKind::RearBumper, lines.tail);
    }

    void AddColliders() {
        const float x = lines.halfWidth;
        // One box runs the whole length up to just under the belt, and a narrower one stands on it
        // for the cabin. They meet at 0.89 on the saloon, leaving no gap, and the lower reaches
        // 0.1 past the ends to cover the bumpers' bars.
        body.colliders = {BoxBetween({-x, 0.28f, lines.tail - 0.1f}, {x, lines.belt - 0.04f, lines.nose + 0.1f}),
                          BoxBetween({-x * 0.82f, lines.belt - 0.04f, lines.roofRear - 0.15f},
                                     {x * 0.82f, lines.roof + 0.03f, lines.roofFront + 0.2f})};
    }

    const CarLines lines;
    // AddParkedCar sets the wheels by the same rule, half the wheelbase either way from z 0;
    // arches cut elsewhere would miss them.
    const std::vector<float> axles{-kWheelbase / 2, kWheelbase / 2};
    CarBody body;
    Bodywork shell, bonnet, boot, leftDoor, rightDoor;
};

}  // namespace

// Built on the first call and kept until the program ends, so callers may hold the reference.
const CarBody& SaloonBody() {
    // The named members must keep the order of CarLines; roofRack is left at false.
    static const CarBody body = RoadCarBuilder({.name = "Saloon",
                                                .plate = "LL 1350",
                                                .paint = kRed,
                                                .cloth = kLeather,
                                                .wheelStyle = WheelStyle::FiveSpoke,
                                                .halfWidth = 0.86f,
                                                .belt = 0.93f,
                                                .roof = 1.4f,
                                                .noseDrop = 0.11f,
                                                .nose = 2.08f,
                                                .screenFoot = 0.8f,
                                                .roofFront = 0.28f,
                                                .doorEnd = -0.32f,
                                                .roofRear = -1,
                                                .rearGlassFoot = -1.45f,
                                                .tail = -2.2f})
                                    .Build();
    return body;
}

// The rear glass slopes over 0.84 m, against 0.45 on the saloon, and the 0.39 left behind it still
// makes a boot.
const CarBody& CoupeBody() {
    static const CarBody body = RoadCarBuilder({.name = "Coupe",
                                                .plate = "GT 240",
                                                .paint = kMustard,
                                                .cloth = kCharcoal,
                                                .wheelStyle = WheelStyle::Mesh,
                                                .halfWidth = 0.89f,
                                                .belt = 0.9f,
                                                .roof = 1.29f,
                                                .noseDrop = 0.15f,
                                                .nose = 2.15f,
                                                .screenFoot = 0.62f,
                                                .roofFront = 0,
                                                .doorEnd = -0.58f,
                                                .roofRear = -0.82f,
                                                .rearGlassFoot = -1.66f,
                                                .tail = -2.05f})
                                    .Build();
    return body;
}

// The rear glass ends 0.05 ahead of the tail, so there is no boot panel and bootTop lies on the
// roof at z -1.85.
const CarBody& EstateBody() {
    static const CarBody body = RoadCarBuilder({.name = "Estate",
                                                .plate = "RD 77",
                                                .paint = kBlue,
                                                .cloth = kCanvas,
                                                .wheelStyle = WheelStyle::Steel,
                                                .halfWidth = 0.87f,
                                                .belt = 0.97f,
                                                .roof = 1.5f,
                                                .noseDrop = 0.09f,
                                                .nose = 2.02f,
                                                .screenFoot = 0.8f,
                                                .roofFront = 0.36f,
                                                .doorEnd = -0.32f,
                                                .roofRear = -1.95f,
                                                .rearGlassFoot = -2.22f,
                                                .tail = -2.27f,
                                                .roofRack = true})
                                    .Build();
    return body;
}

}  // namespace ll::models
