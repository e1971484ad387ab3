/*
 * Plays the story twice with seed 2 and once with seed 4, and compares the state hashes from the
 * JSON reports.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/playtest/Story.h"

namespace ll {
namespace {

std::string HashOfStory(std::uint64_t seed) {
    return nlohmann::json::parse(RunStory({.seed = seed}).ToJson()).at("state_hash");
}

TEST(RepeatTest, OneSeedGivesOneStoryAndAnotherSeedAnother) {
    const std::string first = HashOfStory(2);
    EXPECT_NE(HashOfStory(4), first);
    EXPECT_EQ(HashOfStory(2), first);
}

}  // namespace
}  // namespace ll
