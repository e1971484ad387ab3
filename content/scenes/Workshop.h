#pragma once

#include "platform/math/Vector.h"

namespace ll {

/// Where the two ways into customizing stand in the proving ground's paddock. Both are entered along +Z.
inline const Point kShowroomPlace{-6, 0, 22};
inline const Point kFittingBayPlace{15, 0, 8};

/// Registers the changeable wheels, the customization panels and the scene "demo-customization".
void InstallWorkshop();

}  // namespace ll
