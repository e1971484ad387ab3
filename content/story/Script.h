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

struct Line {
    std::string text;
    std::vector<std::string> answers;
    bool opensTheWay = false;
};

std::vector<Line> LeaderLines();

}  // namespace ll::story
