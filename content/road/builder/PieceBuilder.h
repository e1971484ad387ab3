#pragma once

#include <array>

#include "content/models/scenery/Towers.h"
#include "content/road/builder/Fittings.h"
#include "content/road/builder/Ground.h"
#include "platform/math/RandomSource.h"
#include "platform/physics/CollisionMesh.h"

namespace ll::road {

struct HouseDesign;

/// What of a model stops the walker and the car.
enum class Solid { None, Footprint, Mesh };

enum class Detail {
    Grass,   ///< white blades that take the colour and the light of the ground, and vanish with distance
    Near,    ///< vanishes with distance
    Middle,  ///< casts shadows
    Far
};

/// Copies of a few models, strewn over a band on both sides of the road.
struct Scattering {
    const std::vector<kit::Model>& kinds;
    int count = 0;          ///< places that are tried
    Vec2 sides{10, 60};     ///< the band's nearest and farthest distance from the centre line
    int onlySide = 0;       ///< -1 for the left alone, 1 for the right
    Vec2 stretch{0, 1e4f};  ///< from and to which z
    float cover = 1;        ///< below 1 they gather in clumps that take up about this share of the band
    Vec2 scales{0.8f, 1.25f};
    Detail detail = Detail::Middle;
    Solid solid = Solid::None;
};

/// Lays out one piece: the land and the road first, then whatever is put on them. Headings are from the road's.
class PieceBuilder {
public:
    explicit PieceBuilder(Landscape land);

    const Ground& GetGround() const { return ground; }
    float Length() const { return ground.Lie().length; }
    Mark MarkAt(const Spot& spot, float heading = 0) const;

    void Put(const kit::Model& model, const Mark& mark, Solid solid = Solid::Footprint);
    void Put(const kit::Model& model, const Spot& spot, float heading = 0, Solid solid = Solid::Footprint);
    /// Stands free, as a roadside sign does, until a car knocks it over.
    void PutLoose(const kit::Model& model, const Spot& spot, float heading, float mass);
    /// Leans with the ground, as a wreck does.
    void Lay(const kit::Model& model, const Spot& spot, float heading = 0);
    /// Leaves out what would be seen appearing, so it is for things of which there are many.
    void Plant(const kit::Model& model, const Spot& spot, float heading = 0, Solid solid = Solid::Footprint);
    /// Keeps off the road, the clearings and whatever was put before.
    void Scatter(const Scattering& scattering);
    /// Keeps whatever is scattered later out of a circle.
    void Reserve(const Spot& spot, float radius) { taken.push_back({plan.course->At(spot), radius}); }
    /// Paints a flat model onto the ground, over whatever was painted before.
    void Drape(const kit::Model& flat, const Spot& spot);
    /// A ragged patch of bare ground; the radii are {across, along}.
    void Patch(const Spot& spot, const Vec2& radii, const Color& color);
    /// Still water, `level` m above the road, over a rectangle of spots. Nothing is scattered under it.
    void Flood(const Spot& from, const Spot& to, float level);
    void Fence(models::FenceStyle style, const std::vector<Spot>& corners);
    void PowerLine(float side);
    void AddMill(const models::Mill& mill, const Spot& spot, float heading, float speed);
    /// A burnt-out plot facing the road, on which the house stands when the road switches it on.
    void AddHome(const HouseDesign& design, const Spot& spot);
    /// A house that is always there and holds no loot.
    void AddStandingHouse(const HouseDesign& design, const Mark& mark);
    /// A house facing the road that is always there, with a canister left just inside its door.
    void AddKeptHome(const HouseDesign& design, const Spot& spot);
    void Patrol(const std::vector<Spot>& spots);
    void Fit(Fitting fitting) { plan.fittings.push_back(std::move(fitting)); }
    /// Stops the walker and the car, unseen and at any height.
    void Wall(const Vec3& from, const Vec3& to);
    /// Spares the renderer what lies wholly behind an upright rectangle centred on `mark` and facing along it, which
    /// opaque faces must cover from wherever it can be seen.
    void Cover(const Mark& mark, const Vec2& size) { plan.covers.push_back({mark, size}); }

    /// Adds what every piece has, and bakes it.
    PiecePlan Finish();

private:
    enum Batch { kGround, kPaint, kWater, kBlades, kNear, kFences, kMiddle, kFar, kBatchCount };
    /// A run of a batch's faces, and what is drawn in their place in its copies from `from` m.
    struct StandIn {
        std::size_t first = 0, end = 0;
        float from = 0;
        kit::Model model;
    };
    struct Stretch {
        std::array<kit::Model, kBatchCount> batches;
        std::array<std::vector<StandIn>, kBatchCount> standIns;
    };
    struct Circle {
        Vec3 center;
        float radius = 0;
    };

    kit::Model& BatchAt(Batch batch, float z);
    Stretch& StretchAt(float z);
    /// The batch with its stand-ins from `distance` in their runs' places.
    static kit::Model FromAfar(const Stretch& stretch, Batch batch, float distance);
    void Spread(Batch batch, const kit::Model& model);
    void Place(const kit::Model& model, const Vec3& position, const Quat& rotation, Solid solid,
               bool withSkirt = false);
    /// Of a model standing upright, grown to `scale`.
    void AddCrown(const Bounds& crown, const Vec3& place, const Quat& turn, float scale);
    bool IsFree(const Vec3& place, Detail detail) const;
    /// How tall something at this place may be and not be seen appearing.
    float Headroom(const Vec3& place) const;
    Batch BatchFor(Detail detail, const Spot& spot) const;
    void AddPlot(const HouseDesign& design, const Mark& mark);
    /// Square to the piece, so that the doors fall cleanly on the navigation grid.
    Mark HomeMark(const Spot& spot) const;
    /// Lays the gravel between the road and a home, and returns where its letterbox stands.
    Mark AddDrive(const Spot& spot, float heading);

    void AddFences(float side);
    void AddMarkerPosts();
    void AddRunOut();
    void CoverPass();
    void AddGroundCover();
    void BakeChunks();
    void BakeSolids();
    void BakeNavigation(const kit::Model& walkable);

    Ground ground;
    RandomSource random;
    PiecePlan plan;
    std::vector<Stretch> stretches;
    std::vector<Circle> taken;
    std::vector<Bounds> waters;
    float paintLift = 0.015f;
    kit::Model roadSolid;
    kit::Model obstacles;
    /// Trees' lowest boughs, which stop only a van.
    kit::Model branches;
    kit::Model bounds;
    /// Only there at times, but always walked round.
    kit::Model houseSolids;
};

}  // namespace ll::road
