#pragma once

#include <string_view>

#include "content/kit/Model.h"

/// Signs are read from +Z.
namespace ll::models {

/// A board as large as its text needs, centred on the origin.
kit::Model Signboard(std::string_view text, float letterHeight, const Color& board, const Color& ink);
/// The highway's own green sign on two posts.
kit::Model RoadSign(std::string_view text);
/// Planks that somebody painted by hand, on crooked stakes.
kit::Model HandSign(std::string_view text, float letterHeight = 0.3f);
/// A yellow diamond with one character.
kit::Model WarningSign(std::string_view symbol);
kit::Model SpeedSign(std::string_view limit);
/// 10 m wide.
kit::Model Billboard(std::string_view headline, std::string_view smallPrint, const Color& paper, const Color& ink);
/// The white post with a reflector that lines the road.
kit::Model MarkerPost();

}  // namespace ll::models
