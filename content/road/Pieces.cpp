/*
 * Turns the road's plans into templates, making each plan once and keeping it for later spawns. A
 * plan is made either when a piece is first assembled or ahead of time by the steps from
 * Preparations. Both ways go through Recipe::Plan and fill the same cache, so they may overlap.
 * The trader and town templates add a step of their own around the assembly.
 */
#include "content/road/Pieces.h"

#include <future>
#include <mutex>
#include <span>

#include "content/kit/Palette.h"
#include "content/road/pieces/Plans.h"
#include "game/road/WayPiece.h"
#include "platform/core/World.h"
#include "platform/render/Environment.h"

namespace ll::road {

namespace {

/// A piece's plan, made when it is first asked for.
class Recipe {
public:
    Recipe(const char* pieceName, PiecePlan (*makePlan)()) : name(pieceName), make(makePlan) {}

    const PiecePlan& Plan() const {
        // A second thread that asks meanwhile waits here for the finished plan. If making it
        // throws, the flag stays unset and the next call tries again. Once made, the plan is not
        // written again, so threads can share the reference.
        std::call_once(made, [this] { plan = make(); });
        return plan;
    }

    Template<WayPiece> AsTemplate() const {
        // The template holds a bare pointer to its recipe, so a recipe has to outlive it. Those
        // below last as long as the program.
        return {name, [this](Object& root) { Plan().Assemble(root); }};
    }

private:
    const char* name;
    PiecePlan (*make)();
    mutable std::once_flag made;
    mutable PiecePlan plan;
};

const Recipe kYard{"Yard", plans::Yard};
const Recipe kTraders[] = {{"Trader", plans::Trader}, {"Scrap trader", plans::ScrapTrader}};
const Recipe kTown{"Town", plans::Town};
const Recipe kFirst[] = {{"Poplar avenue", plans::PoplarAvenue}, {"Chapel hill", plans::ChapelHill}};
const Recipe kCommon[] = {{"Pinewood", plans::Pinewood},    {"Farm", plans::Farm},
                          {"Tailback", plans::Tailback},    {"River bridge", plans::RiverBridge},
                          {"Red canyon", plans::RedCanyon}, {"Lakeside", plans::Lakeside},
                          {"Wind farm", plans::WindFarm},   {"Orchard", plans::Orchard},
                          {"Dry lake", plans::DryLake}};
const Recipe kRare[] = {{"Filling station", plans::FillingStation},
                        {"Crash site", plans::CrashSite},
                        {"Checkpoint", plans::Checkpoint},
                        {"Fairground", plans::Fairground}};

std::vector<Template<WayPiece>> TemplatesOf(std::span<const Recipe> recipes) {
    std::vector<Template<WayPiece>> templates;
    for (const Recipe& recipe : recipes) templates.push_back(recipe.AsTemplate());
    return templates;
}

/// How many traders this world's road has come to.
struct TradersMet {
    std::size_t count = 0;
};

void MakeSideBySide(const std::vector<const Recipe*>& recipes) {
    std::vector<std::future<void>> jobs;
    // Without the async policy the library may put a job off until get, and the plans would then
    // be made one after another.
    for (const Recipe* recipe : recipes) jobs.push_back(std::async(std::launch::async, [recipe] { recipe->Plan(); }));
    // Waits for each job in turn, and passes on an exception thrown while its plan was made.
    for (std::future<void>& job : jobs) job.get();
}

}  // namespace

std::vector<Template<WayPiece>> CommonPieces() {
    return TemplatesOf(kCommon);
}

std::vector<Template<WayPiece>> RarePieces() {
    return TemplatesOf(kRare);
}

std::vector<Template<WayPiece>> FirstPieces() {
    return TemplatesOf(kFirst);
}

Template<WayPiece> TraderPiece() {
    return {"Trader", [](Object& root) {
                std::size_t& met = Service<TradersMet>().count;
                // The choice falls at each spawn, not when the template is made: counts 0, 1 and 2
                // give the trader, the scrap trader and the trader again.
                kTraders[met++ % std::size(kTraders)].Plan().Assemble(root);
            }};
}

std::vector<Template<WayPiece>> TraderPieces() {
    return TemplatesOf(kTraders);
}

Template<WayPiece> TownPiece(std::function<void(const TownSite&)> addStory) {
    return {"Town", [addStory = std::move(addStory)](Object& root) {
                kTown.Plan().Assemble(root);
                // The story comes after the assembly because it needs these four places to exist.
                // They are dereferenced unchecked, so the town's plan must contain every one.
                addStory({.piece = root,
                          .arrival = *root.Find(town::kArrival),
                          .leader = *root.Find(town::kLeader),
                          .barrier = *root.Find(town::kBarrier),
                          .desert = *root.Find(town::kDesert)});
            }};
}

Template<WayPiece> StartYard() {
    return kYard.AsTemplate();
}

Template<> Daylight() {
    return {"Daylight", [](Object& root) {
                Atmosphere& air = root.Add<Environment>().atmosphere;
                // Over the driver's left shoulder, so that signs and house fronts are lit and shadows cross the road.
                air.sunHeading = -122;
                // So low a sun draws shadows out to about 2.9 times the height of what casts them.
                air.sunElevation = 19;
                air.sunColor = Color::Hex(0xffd3a0);
                air.sunIntensity = 2.1f;
                air.skyLight = Color::Hex(0xa2b2d0);
                air.groundLight = Color::Hex(0xa08c7a);
            }};
}

std::vector<std::function<void()>> Preparations() {
    constexpr std::size_t kAtOnce = 5;
    // These two stand outside the lists, so they are named by hand. A recipe left out here would
    // still work, but its plan would be made during its first spawn.
    std::vector<const Recipe*> all = {&kYard, &kTown};
    for (std::span<const Recipe> list : {std::span<const Recipe>(kFirst), {kCommon}, {kRare}, {kTraders}}) {
        for (const Recipe& recipe : list) all.push_back(&recipe);
    }
    std::vector<std::function<void()>> preparations;
    // The 19 recipes make four steps, of 5, 5, 5 and 4. The caller can do something between steps,
    // while the plans within one are made in parallel.
    for (std::size_t first = 0; first < all.size(); first += kAtOnce) {
        const std::vector<const Recipe*> batch(all.data() + first, all.data() + std::min(first + kAtOnce, all.size()));
        // Each step keeps its own copy of the batch, since the full list is gone by the time it
        // runs.
        preparations.emplace_back([batch] { MakeSideBySide(batch); });
    }
    return preparations;
}

}  // namespace ll::road
