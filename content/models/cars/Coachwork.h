#pragma once

#include <functional>

#include "content/kit/Shapes.h"
#include "content/models/CarBody.h"

/// What all car bodies are built with.
namespace ll::models {

/// From outside the seats and cupboards are seen through tinted glass, past the window frames, and the frames, rails
/// and lamp rims are small: corners gathered on a grid of this size, m, are not missed from further than `kOutside`.
/// Letters and grilles would be, so a shell keeps its details whole.
constexpr float kGlimpsedCell = 0.04f;
/// The interior is seen from outside only through the windows, and from behind the van hardly at all.
constexpr float kGlimpsedInteriorCell = 0.08f;
constexpr float kInteriorShadowCell = 0.16f;

/// Stations no farther apart than this let a dent bend the skin, m.
constexpr float kDentSpacing = 0.32f;
/// A copy that is never dented needs stations only this close to keep the hull's curves.
constexpr float kShapeSpacing = 0.75f;

/// What a body takes of a hull's patches: painted skin, its lining just inside it, and glass.
struct HullSkin {
    kit::Model paint, lining, glass;

    /// Adds painted skin, and the same again a little way in as its lining.
    void AddLined(const kit::Model& skin, const Color& liningColor);
};

/// A shell or a panel under construction, one model a material slot.
struct Bodywork {
    /// Paint with no lining behind it.
    kit::Model paint;
    kit::Model trim;
    /// From stations `kDentSpacing` apart. Its lining is drawn with the trim.
    HullSkin hull;
    /// From stations `kShapeSpacing` apart, for the coarse copy; it keeps `hull` where this is empty.
    HullSkin coarseHull;
    /// Drawn with the trim, but kept whole in the coarse copy: letters and small parts that would be missed.
    kit::Model details;
    /// Details of which the coarse copy draws plainer ones: it is seen from `kOutside` at least, and a dent drops it,
    /// so they need neither as many sides nor the cuts that let them bend.
    kit::Model fineDetails, plainDetails;

    SharedMesh ToMesh(const Vec3& origin = {}) const;
    /// The same from the coarse hull, with the trim's corners gathered on a grid of `cell`, m.
    SharedMesh ToCoarseMesh(float cell, const Vec3& origin = {}) const;
    /// The paint, the trim and the lining of the coarse copy, coarsened; glass casts no shadow.
    SharedMesh ToShadowMesh(const Vec3& origin = {}) const;
    BodyPanel ToPanel(std::string name, PanelKind kind, const Vec3& hinge, const Vec3& axis) const;

private:
    const HullSkin& CoarseHull() const;
};

/// Gives the body its shell and the coarser copies of it.
void Clad(CarBody& body, const Bodywork& shell);

/// One quad of a hull.
struct Patch {
    kit::Model skin;
    float z = 0;   ///< of its middle
    int band = 0;  ///< counted up the section
    bool right = false;
};

/// The right half of a hull's cross-section at some z, from the sill up to the middle of the top.
using SectionAt = std::function<kit::Profile(float z)>;

/// Places along the car at which to cut a hull: the given ones, and more between them no farther apart than `spacing`.
std::vector<float> Stations(std::vector<float> cuts, const std::vector<float>& axles, float wheelRadius,
                            float spacing = kDentSpacing);
std::vector<Patch> Hull(const std::vector<float>& stations, const SectionAt& sectionAt);
/// Closes a hull's end; `colorOf` takes the band.
kit::Model EndCap(const kit::Profile& section, float z, const std::function<Color(int)>& colorOf);
/// Lifts the section's lower points clear of the wheels.
kit::Profile CutArches(kit::Profile section, float z, const std::vector<float>& axles, float wheelRadius);
/// The lips round both arches of an axle and the dark wells behind them.
kit::Model WheelArches(float axle, float halfWidth, float wheelRadius, const Color& lip);

/// The bands of CabinSection.
enum CabinBand { kSill, kLowerSide, kUpperSide, kShoulder, kSideWindow, kRail, kTop };

/// A car's usual section. Where `top` comes down to the belt line it is that of a bonnet or a boot.
kit::Profile CabinSection(float halfWidth, float sill, float belt, float top, float roof);

/// Each faces +Z.
kit::Model Bumper(float halfWidth, float height, const Color& color);
/// Adds a grille to the details, at `place`.
void AddGrille(Bodywork& shell, const Vec2& size, int bars, const Vec3& place);
kit::Model NumberPlate(std::string_view text);
/// The origin is the top of the cushion.
kit::Model Seat(float width, const Color& cloth, bool headrest);
/// For the right side; the origin is where it meets the door.
kit::Model WingMirror(const Vec2& size, const Color& color);
/// The origin is the middle of the instrument panel.
kit::Model Binnacle();
kit::Model SteeringWheel(float radius, const Color& rim);

/// Adds a lamp on each side, and their bezels to the trim. `size` is the lens's; equal sides make it round.
void AddLampPair(CarBody& body, kit::Model& trim, LampKind kind, const Vec3& position, const Vec2& size);
BodyWheels MakeWheels(WheelStyle style, const Color& rim, float radius, float width, float track, float wheelbase);
BodyBox BoxBetween(const Vec3& corner, const Vec3& opposite);

}  // namespace ll::models
