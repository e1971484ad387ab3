#pragma once

#include "content/road/builder/PiecePlan.h"

/// The names of the town's children that its story is hung on.
namespace ll::road::town {

inline constexpr const char* kArrival = "Arrival";
inline constexpr const char* kLeader = "Leader";
inline constexpr const char* kBarrier = "Barrier";
inline constexpr const char* kDesert = "Desert";

}  // namespace ll::road::town

/// Each of these lays out and bakes one piece, which is slow: Pieces.cpp keeps the results.
namespace ll::road::plans {

PiecePlan Yard();

// First
PiecePlan PoplarAvenue();
PiecePlan ChapelHill();

// Common
PiecePlan Pinewood();
PiecePlan Farm();
PiecePlan Tailback();
PiecePlan RiverBridge();
PiecePlan RedCanyon();
PiecePlan Lakeside();
PiecePlan WindFarm();
PiecePlan Orchard();
PiecePlan DryLake();

// Rare
PiecePlan FillingStation();
PiecePlan CrashSite();
PiecePlan Checkpoint();
PiecePlan Fairground();

PiecePlan Trader();
PiecePlan ScrapTrader();
PiecePlan Town();

}  // namespace ll::road::plans
