#include "content/road/builder/Flora.h"

#include "content/kit/Palette.h"
#include "content/kit/Shapes.h"
#include "content/models/scenery/Nature.h"

namespace ll::road::flora {

using namespace palette;

namespace {

constexpr std::uint32_t kSpecimens = 6;

Kinds Grow(kit::Model (*make)(std::uint32_t seed)) {
    Kinds kinds;
    for (std::uint32_t seed = 1; seed <= kSpecimens; ++seed) kinds.push_back(make(seed));
    return kinds;
}

/// Runs up to 1 over the specimens.
float Share(std::uint32_t seed) {
    return static_cast<float>(seed) / kSpecimens;
}

Color Turning(std::uint32_t seed) {
    return Lerp(kLeaf, kLeafAutumn, Share(seed) * 2 - 1);
}

/// Each of `far` stretched to the bounds of its fellow in `near`, so that nothing grows or shrinks where one takes over
/// from the other.
kit::Model Fitted(const kit::Model& model, const Bounds& want) {
    const Bounds have = model.GetBounds();
    const Vec3 scale = want.Size() / glm::max(have.Size(), Vec3(1e-3f));
    return model.At(-have.Center()).Scaled(scale).At(want.Center());
}

Kinds Fitted(const Kinds& near, const Kinds& far) {
    Kinds fitted;
    for (std::size_t i = 0; i < near.size(); ++i) fitted.push_back(Fitted(far[i], near[i].GetBounds()));
    return fitted;
}

/// Each oak's crowns as one far crown, on a trunk of three sides.
Kinds OaksFromAfar() {
    constexpr float kFork = 2.2f;
    Kinds far;
    for (std::size_t i = 0; i < Oaks().size(); ++i) {
        const kit::Model& oak = Oaks()[i];
        const Bounds crown = oak.Without([](const kit::Face& face) { return face.Center().y < kFork; }).GetBounds();
        far.push_back(Fitted(FarOaks()[i], crown) +
                      kit::TaperedRod({0, oak.GetBounds().min.y, 0}, {0, crown.min.y + 1, 0}, 0.42f, 0.26f, kBark, 3));
    }
    return far;
}

}  // namespace

const Kinds& Pines() {
    static const Kinds kinds = Grow(models::Pine);
    return kinds;
}

const Kinds& FarPines() {
    static const Kinds kinds = Grow(models::FarPine);
    return kinds;
}

const Kinds& Oaks() {
    static const Kinds kinds = Grow([](std::uint32_t seed) { return models::Oak(seed, Turning(seed)); });
    return kinds;
}

const Kinds& FarOaks() {
    static const Kinds kinds = Grow([](std::uint32_t seed) { return models::FarOak(seed, Turning(seed)); });
    return kinds;
}

const Kinds& Birches() {
    static const Kinds kinds = Grow(models::Birch);
    return kinds;
}

const Kinds& FarBirches() {
    static const Kinds kinds = Grow([](std::uint32_t seed) {
        return models::FarOak(seed, Lerp(kMustard, kLeafAutumn, Share(seed))).Scaled({0.7f, 1.2f, 0.7f});
    });
    return kinds;
}

const Kinds& Poplars() {
    static const Kinds kinds = Grow(models::Poplar);
    return kinds;
}

const Kinds& AppleTrees() {
    static const Kinds kinds = Grow(models::AppleTree);
    return kinds;
}

const Kinds& DeadTrees() {
    static const Kinds kinds = Grow(models::DeadTree);
    return kinds;
}

const Kinds& Cacti() {
    static const Kinds kinds = Grow(models::Cactus);
    return kinds;
}

const Kinds& Bushes() {
    static const Kinds kinds =
        Grow([](std::uint32_t seed) { return models::Bush(seed, Lerp(kLeaf, kPineLight, Share(seed))); });
    return kinds;
}

const Kinds& Sagebrush() {
    static const Kinds kinds = Grow(
        [](std::uint32_t seed) { return models::Bush(seed, Lerp(kSage, kGrassOlive, Share(seed))).Scaled(0.65f); });
    return kinds;
}

const Kinds& Stumps() {
    static const Kinds kinds = Grow(models::Stump);
    return kinds;
}

const Kinds& Tufts() {
    static const Kinds kinds = Grow([](std::uint32_t seed) {
        const kit::Model tuft =
            models::GrassTuft(seed, Lerp(kWhite.Shaded(1.08f), Lerp(kCream, kSage, 0.6f), Share(seed)));
        return tuft.Without([](const kit::Face& face) { return face.Normal().y < 0; });
    });
    return kinds;
}

const Kinds& Flowers() {
    static const Kinds kinds = Grow([](std::uint32_t seed) {
        return models::Flowers(seed, seed % 3 == 0 ? kChalk : seed % 3 == 1 ? kRed : kBlue);
    });
    return kinds;
}

const Kinds& Reeds() {
    static const Kinds kinds = Grow(models::Reeds);
    return kinds;
}

const Kinds& Pebbles() {
    static const Kinds kinds =
        Grow([](std::uint32_t seed) { return models::Pebble(seed, Lerp(kRock, kGravel, Share(seed))); });
    return kinds;
}

const Kinds& Boulders() {
    static const Kinds kinds =
        Grow([](std::uint32_t seed) { return models::Boulder(seed, Lerp(kRock, kConcrete, Share(seed))); });
    return kinds;
}

const Kinds& Outcrops() {
    static const Kinds kinds = Grow([](std::uint32_t seed) {
        const Color stone = Lerp(kRock, kConcrete, Share(seed));
        return kit::Model{kit::Rock({7, 6, 5}, stone, seed).At(0, 0.4f, 0),
                          kit::Rock({4.5f, 4, 4}, stone, seed + 7).At(3.4f, -0.2f, 1)};
    });
    return kinds;
}

const Kinds& RedBoulders() {
    static const Kinds kinds =
        Grow([](std::uint32_t seed) { return models::Boulder(seed, Lerp(kClay, kSand, Share(seed) * 0.4f)); });
    return kinds;
}

StandIns StandInsFor(const Kinds& kinds) {
    // A far pine has a fifth of a pine's faces and looks the same from the first copies' distance, and two of its three
    // tiers are enough once it is a few pixels tall. A far oak has a fifth of an oak's faces, but its one crown is
    // rounder than an oak's few, which shows nearer.
    static const Kinds pines = Fitted(Pines(), FarPines());
    static const Kinds farPines = Fitted(FarPines(), Grow(models::FarthestPine));
    static const Kinds oaks = OaksFromAfar();
    if (&kinds == &Pines()) return {&pines, 130};
    if (&kinds == &FarPines()) return {&farPines, 260};
    if (&kinds == &Oaks()) return {&oaks, 260};
    return {};
}

}  // namespace ll::road::flora
