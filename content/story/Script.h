#pragma once

#include <array>
#include <string>
#include <vector>

#include "content/story/Story.h"

/// Everything that the story says.
namespace ll::story {

struct MissionText {
    const char* title;
    const char* hint;
    int reward;
};

/// By id.
extern const std::array<MissionText, kMissionCount> kMissionTexts;
extern const char* const kFirstAidHint;

/// Once the last mission is done: the story is over, the road is not.
struct Ending {
    const char* title;                 ///< in the middle of the screen
    std::array<const char*, 2> lines;  ///< one after the other under it
    MissionText card;                  ///< stays on the HUD, where a mission's would
};
extern const Ending kEnding;

struct Line {
    std::string text;
    std::vector<std::string> answers;
    bool opensTheWay = false;
};

std::vector<Line> LeaderLines();

}  // namespace ll::story
