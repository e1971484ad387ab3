#pragma once

#include <optional>
#include <string>

#include "platform/render/Quality.h"
#include "platform/render/detail/DrawQueue.h"
#include "platform/render/detail/SurfaceShader.h"

namespace ll::render {

/// Shades meshes, each with the cheapest shader that does its material justice.
class SurfacePass {
public:
    SurfacePass(const std::string& airGlsl, const QualityLevel& quality, const Vec2& shadowTexel, GpuCache& gpuCache);

    void Draw(const View& view, std::span<const DrawItem> items, FlushPacer& pacer);
    /// Draws the receivers within each projector's box once more, with its material.
    void DrawDecals(const View& view, std::span<const DrawItem> receivers);

private:
    /// Skips what the item before has set already.
    void Prepare(SurfaceKind kind, bool lamplit, const Material& material, const DrawState& state);
    void Submit(const View& view, const DrawItem& item) const;

    GpuCache& cache;
    std::string preamble;
    /// By kind, without and with lamps. Each is made when it is first needed.
    std::optional<SurfaceShader> shaders[static_cast<int>(SurfaceKind::Count)][2];
    const SurfaceShader* shaderInUse = nullptr;
    const Material* materialInUse = nullptr;
    DrawState stateInUse;
};

}  // namespace ll::render
