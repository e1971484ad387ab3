/*
 * Runs the monkey player in each registered scene, with two fixed seeds.
 */
#include <gtest/gtest.h>

#include "content/Content.h"
#include "platform/core/Scenes.h"
#include "platform/core/World.h"
#include "tests/playtest/Monkey.h"

namespace ll {
namespace {

// Called while the tests are being registered, before any fixture exists, so it needs a World of
// its own.
std::vector<std::string> EveryScene() {
    const World world;
    InstallContent();
    return Scenes::Names();
}

class Monkey : public testing::TestWithParam<std::string> {};

TEST_P(Monkey, CannotBreakTheSceneOnADesktopOrAPhone) {
    for (const std::uint64_t seed : {5, 8}) {
        EXPECT_TRUE(RunMonkey({.seed = seed, .scene = GetParam(), .minutes = 0.75}).Passed()) << "seed " << seed;
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, Monkey, testing::ValuesIn(EveryScene()), [](const auto& scene) {
    std::string name = scene.param;
    // GoogleTest takes only letters, digits and underscores in these names: demo-api becomes
    // demo_api.
    std::ranges::replace(name, '-', '_');
    return name;
});

}  // namespace
}  // namespace ll
