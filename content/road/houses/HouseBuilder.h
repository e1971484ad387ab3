#pragma once

#include "content/models/scenery/Walls.h"
#include "content/road/houses/HouseDesign.h"

namespace ll::road {

struct HouseColors {
    Color boards;
    Color roof;
    Color wallpaper;
    Color accent;  ///< shutters, the door and the curtains
};

/// Where the doors and windows are. Each wall's run from its left to its right as the x axis lies when it faces +Z.
struct FloorPlan {
    Vec2 size;  ///< {x, z}
    std::vector<float> frontWindows;
    std::vector<float> backWindows;
    /// The x of each inner wall, which has a doorway towards the front.
    std::vector<float> partitions;
};

/// A place on the floor.
struct FloorSpot {
    float x = 0;
    float z = 0;
    float heading = 0;
};

/// Raises a house's shell, with its front door at x = 0, and then takes its furniture.
class HouseBuilder {
public:
    static constexpr float kCeiling = 2.88f;  ///< m above the floor

    HouseBuilder(FloorPlan floorPlan, const HouseColors& paints);

    const HouseColors& Colors() const { return colors; }
    /// With their backs to a wall: the value is the place along it.
    FloorSpot AtBack(float x) const;
    FloorSpot AtFront(float x) const;
    FloorSpot AtLeft(float z) const;
    FloorSpot AtRight(float z) const;

    /// Solid up to `top`, or to its full height.
    void Put(const kit::Model& model, const FloorSpot& spot, std::optional<float> top = {});
    void Decorate(const kit::Model& model, const FloorSpot& spot, float height = 0);
    /// `offset` is in the spot's own space.
    void Loot(const FloorSpot& spot, const Vec3& offset = {});
    void FirstAid(const FloorSpot& spot, const Vec3& offset);
    /// Three drawers that open, and a loot point on top.
    void ChestOfDrawers(const FloorSpot& spot);
    /// A door that opens, and a loot point behind it.
    void Cupboard(const FloorSpot& spot);
    void Fridge(const FloorSpot& spot);
    /// With a sink, and three doors that open on a shelf of jars.
    void KitchenCounter(const FloorSpot& spot);
    void Fan(const FloorSpot& spot);

    HouseDesign Finish();

private:
    static Mark MarkOf(const FloorSpot& spot, const Vec3& offset = {});

    void AddFloorAndCeiling();
    void AddOuterWall(float length, const Mark& mark, const std::vector<float>& windows, bool hasDoor);
    void AddWindow(const Mark& mark);
    void AddPartition(float x);
    void AddPorch();
    void AddPorchLantern(const Mark& beam);
    void AddRoofAndChimney();
    void AddRuin();
    void AddFoot();
    void AddCarcass(const Vec3& size, const Color& paint, const FloorSpot& spot);
    void AddDoor(const kit::Model& door, const Mark& hinge, bool isMetal);

    FloorPlan plan;
    HouseColors colors;
    HouseDesign design;
    kit::Model outside;
    kit::Model inside;
    kit::Model panes;
    kit::Model lamps;
};

}  // namespace ll::road
