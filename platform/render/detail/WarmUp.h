#pragma once

#include "platform/render/detail/FlatPass.h"
#include "platform/render/detail/OutlinePass.h"
#include "platform/render/detail/SurfacePass.h"

/// Drivers compile a shader when it first meets a blend or a kind of texture, which takes several frames' time. These
/// draw nothing in each usual combination into the bound framebuffer, so that the wait comes before play.
namespace ll::render {

void WarmUpScene(const View& view, GpuCache& cache, SurfacePass& surfaces, FlatPass& flat, const OutlinePass& outlines);
void WarmUpScreen(FlatPass& flat);

}  // namespace ll::render
