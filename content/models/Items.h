#pragma once

#include "content/kit/Model.h"

/// Things that are carried, at their true size. Each stands on y = 0 about the Y axis and shows its front to +Z.
namespace ll::models {

/// Its spout points to +X, so a roll of -80 degrees pours.
kit::Model Canister();
kit::Model Accumulator();
kit::Model SuppliesBox();
kit::Model FirstAidKit();
kit::Model CarKey();
kit::Model Transistor();

kit::Model Bracelet();
kit::Model Necklace();
kit::Model Watch();
kit::Model JewelryBox();
kit::Model ToolBox();
kit::Model PuzzleCube();

}  // namespace ll::models
