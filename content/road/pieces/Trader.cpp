#include "content/kit/Solids.h"
#include "content/models/Figures.h"
#include "content/road/pieces/Dressing.h"
#include "content/road/pieces/Plans.h"
#include "game/road/props/OnlyPlayerLayer.h"
#include "game/road/props/TraderTrigger.h"
#include "platform/core/Object.h"
#include "platform/physics/Collider.h"
#include "platform/render/Outline.h"

namespace ll::road::plans {

using namespace kit;
using namespace models;
using namespace palette;

namespace {

Fitting Stallholder(const Mark& stall, Figure figure) {
    return [stall, figure](Object& root) {
        Object& trader = root.AddChild("Trader", stall.position, stall.Rotation());
        AddFigure(trader, figure);
        // It reaches over the counter and past the side boards, so that he can be spoken to from anywhere in front of
        // the stall and from either end of it.
        AddBoxCollider(trader, {{-2.1f, 0, -0.4f}, {2.1f, 2.1f, 1.6f}}).SetTrigger(true);
        trader.Add<Outline>();
        trader.Add<TraderTrigger>().isUseWithoutItem = true;
        // Unseen, over the counter and the side boards up to the awning: the walker deals across the counter and
        // does not jump over it to stand beside him.
        Object& screen = trader.AddChild("Counter screen");
        screen.Add<OnlyPlayerLayer>();
        constexpr float kTop = 3.2f;
        AddBoxCollider(screen, {{-2.02f, models::kCounterHeight, 0.5f}, {2.02f, kTop, 1.3f}});
        for (const float side : {-1.0f, 1.0f}) {
            const float inner = side * 1.84f, outer = side * 2.02f;
            AddBoxCollider(screen, {{std::min(inner, outer), models::kCounterHeight - 0.1f, -1.3f},
                                    {std::max(inner, outer), kTop, 1.3f}});
        }
    };
}

/// The stallholder, and the canister and first-aid kit on offer in front of his counter.
void AddCounter(PieceBuilder& piece, const Mark& stall, Figure figure) {
    piece.Fit(Stallholder(stall, figure));
    // In front of the counter, where a driver who walks up to the trader sees it; off to the side of the stall, one
    // in three players missed it, and just behind the kit's crate, a player coming from the side found it only by
    // its glint.
    piece.Fit(SpareCanister(stall * Mark{{1.1f, 0, 2.6f}, 30}));
    piece.Put(Crate(0.7f), stall * Mark{{2.9f, 0, 1.3f}, 15});
    piece.Fit(SpareFirstAid(stall * Mark{{2.9f, 0.71f, 1.3f}, -10}));
}

}  // namespace

PiecePlan Trader() {
    constexpr Spot kCamp{232, 18}, kStall{230, 13};
    PieceBuilder piece({.seed = 61,
                        .length = 420,
                        .bends = {{20, 0}, {170, -16}, {250, -16}, {372, 0}},
                        .left = {.widths = {{0, 16}}, .fence = FenceStyle::Rails, .plain = 22},
                        .right = {.widths = {{0, 16}}, .fence = FenceStyle::Rails, .plain = 14},
                        .clearings = {{kCamp, 15}}});
    piece.PutLoose(HandSign("TRADER\n100 M", 0.45f), {132, 8}, 190, 15);
    piece.PutLoose(HandSign("WE BUY\nANYTHING SHINY", 0.4f), {168, 8.5f}, 185, 15);
    piece.PutLoose(HandSign("SLOW DOWN", 0.5f), {198, 8}, 190, 15);
    piece.Patch(kCamp, {15, 17}, Lerp(kDirt, kSand, 0.35f));

    const Mark stall = piece.MarkAt(kStall, -100);
    piece.Put(MarketStall(kRed, 3), stall, Solid::Mesh);
    piece.Put(Signboard("MO'S SWAPS", 0.42f, kMustard, kRustDark).At(0, 3.3f, 1.4f) +
                  Box({0.08f, 0.9f, 0.08f}, kWoodDark).At(1.3f, 3.1f, 1.32f).PairedX(),
              stall, Solid::None);
    AddCounter(piece, stall, Figure::Trader);

    const Model pole = Rod({0, -0.5f, 0}, {0, 7, 0}, 0.1f, kWoodDark);
    // Beyond either end of the lot, where no van pulling in to the stall or leaving it comes near them.
    const Spot poles[] = {{214, -9.5f}, {211, 16}, {251, 14}, {246, -9.5f}};
    for (std::size_t i = 0; i < std::size(poles); ++i) {
        piece.Put(pole, poles[i]);
        if (i > 0)
            piece.Put(
                Bunting(piece.MarkAt(poles[i - 1]).position + kUp * 6.8f, piece.MarkAt(poles[i]).position + kUp * 6.8f),
                Mark{}, Solid::None);
    }
    piece.Lay(Caravan(kTeal), {236, 21}, 200);
    piece.Put(ShippingContainer(kRust), {222, 25}, 60);
    piece.Put(Shelter({4.5f, 3.5f}, 2.9f, kTeal), {243, 16}, -110, Solid::Mesh);
    piece.Put(PicnicTable(), {243, 16}, -20);
    AddCampfire(piece, {237, 13.5f});
    piece.Put(TyreStack(4), {224, 17});
    piece.Put(TyreStack(2), {223, 16.2f});
    piece.Put(Pallet(), {226, 19}, 20);
    piece.Put(FuelPump(kTeal), {221.5f, 13}, -120);
    piece.Put(WashingLine(6), {231, 28}, 90, Solid::None);
    piece.AddMill(WindPump(), {244, 26}, 190, 80);
    piece.Lay(CarWreck(2), {256, 13}, 40);
    AddBarrel(piece, {212, 6.6f}, kTeal);

    ScatterTrees(piece, flora::Oaks(), 80);
    ScatterTrees(piece, flora::Birches(), 40);
    ScatterWoods(piece, flora::FarPines(), 700);
    ScatterScrub(piece);
    DressPasses(piece, flora::Oaks(), PassLook::Felled);
    return piece.Finish();
}

PiecePlan ScrapTrader() {
    constexpr Spot kYard{234, -21}, kStall{228, -13};
    PieceBuilder piece({.seed = 83,
                        .length = 420,
                        .bends = {{20, 0}, {150, 12}, {270, 12}, {372, 0}},
                        .left = {.widths = {{0, 16}}, .fence = FenceStyle::Wire, .plain = 24},
                        .right = {.widths = {{0, 18}}, .fence = FenceStyle::Wire, .plain = 10},
                        .clearings = {{kYard, 17}}});
    piece.PutLoose(HandSign("SCRAP & SWAP\n200 M", 0.4f), {118, -8}, 170, 15);
    piece.PutLoose(HandSign("CASH FOR\nWATCHES & RINGS", 0.36f), {160, -8.5f}, 175, 15);
    piece.PutLoose(HandSign("TRADER\nON THE LEFT", 0.42f), {196, -8}, 170, 15);
    piece.Patch(kYard, {17, 19}, Lerp(kDirt, kRustDark, 0.3f));
    piece.Patch({214, -9}, {5, 8}, Lerp(kDirt, kGravel, 0.4f));

    const Mark stall = piece.MarkAt(kStall, 100);
    piece.Put(MarketStall(kMustard, 7), stall, Solid::Mesh);
    piece.Put(Signboard("SCRAP & SWAP", 0.4f, kTealDark, kCream).At(0, 3.3f, 1.4f) +
                  Box({0.08f, 0.9f, 0.08f}, kIron).At(1.3f, 3.1f, 1.32f).PairedX(),
              stall, Solid::None);
    AddCounter(piece, stall, Figure::Mechanic);

    // The yard behind the stall: a wall of sheet iron, the wrecks it is made of, and the trader's bus.
    piece.Fence(FenceStyle::Sheets, {{214, -33}, {232, -36}, {252, -33}});
    piece.Lay(BusWreck(), {240, -27}, 82);
    piece.Lay(CarWreck(5), {220, -25}, 130);
    piece.Lay(CarWreck(9), {250, -19}, 205);
    piece.Put(ShippingContainer(kBlue), {226, -31}, 86);
    piece.Put(Shelter({5, 4}, 3, kRust), {236, -17}, 95, Solid::Mesh);
    piece.Put(Workbench(), {237, -18.2f}, 95);
    piece.Put(TyreStack(5), {221, -17});
    piece.Put(TyreStack(3), {222.2f, -18.4f});
    piece.Put(Tyre(), {223, -16}, 40);
    piece.Put(Pallet(), {245, -14}, -15);
    piece.Put(Crate(0.9f), {245, -14.1f}, 10);
    piece.Put(Tent(kOlive), {247, -26}, 110);
    piece.Put(Bench(), {243, -21}, 20);
    AddCampfire(piece, {242, -18.5f});
    AddBarrel(piece, {213, -7}, kMustard);
    AddBarrel(piece, {229, -22}, kBlue);
    AddBarrel(piece, {230, -23}, kRust);
    piece.Put(LampPost(), {209, -13}, 90);
    piece.AddMill(WindPump(), {256, -29}, 170, 70);

    ScatterTrees(piece, flora::Poplars(), 50);
    ScatterTrees(piece, flora::DeadTrees(), 30);
    ScatterWoods(piece, flora::FarPines(), 600);
    ScatterScrub(piece);
    DressPasses(piece, flora::Pines(), PassLook::Rocky);
    return piece.Finish();
}

}  // namespace ll::road::plans
