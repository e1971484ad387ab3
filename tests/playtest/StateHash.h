#pragma once

#include <cstdint>

namespace ll {

/// Of every object's name, activity and exact pose, and of the mission, money, health, fuel and slots.
std::uint64_t StateHash();

}  // namespace ll
