/*
 * Shared resonances that the sound recipes strike or filter through. The gun's reload and the
 * engine's starter both use kLatch, and the reload and the coin sounds both use kCoin, so a change
 * to one table is heard in unrelated clips.
 */
#pragma once

#include "content/kit/Sound.h"

/// How the things of this world ring when they are struck.
namespace ll::sounds {

inline const kit::Modes kPlank{
    {142, 0.035f}, {233, 0.03f, 0.9f}, {411, 0.02f, 0.7f}, {688, 0.012f, 0.5f}, {1130, 0.008f, 0.3f}};
inline const kit::Modes kSteelPanel{{97, 0.09f},        {163, 0.08f, 0.8f}, {271, 0.07f, 0.8f},  {389, 0.06f, 0.6f},
                                    {617, 0.06f, 0.5f}, {941, 0.05f, 0.4f}, {1483, 0.04f, 0.3f}, {2311, 0.025f, 0.2f}};
inline const kit::Modes kLatch{{1270, 0.008f, 0.7f}, {2190, 0.012f}, {3430, 0.009f, 0.7f}, {5210, 0.005f, 0.4f}};
inline const kit::Modes kTin{
    {412, 0.06f}, {733, 0.07f, 0.8f}, {1187, 0.05f, 0.7f}, {1960, 0.04f, 0.5f}, {3140, 0.02f, 0.3f}};
inline const kit::Modes kCoin{{3120, 0.07f}, {4870, 0.06f, 0.7f}, {7390, 0.04f, 0.4f}};

}  // namespace ll::sounds
