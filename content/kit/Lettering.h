#pragma once

#include <string_view>

#include "content/kit/Model.h"

namespace ll::kit {

/// Sign-writer's capitals, digits and . , ' - ! ? : / $ + < > (the last two are arrows), with lines split at '\n'.
/// They are centred on the origin, lie flat in z = 0 and are read from +Z. `height` is that of one capital, and
/// `weight` the stroke's share of it.
Model Lettering(std::string_view text, float height, const Color& color, float weight = 0.16f);

}  // namespace ll::kit
