#pragma once

#include "platform/render/Environment.h"
#include "platform/render/detail/GpuCache.h"

namespace ll::render {

/// Fills what the opaque surfaces left: the gradient and the sun, drifting clouds, and mountains on the horizon.
class SkyPass {
public:
    SkyPass(const Atmosphere& air, const std::string& airGlsl, GpuCache& gpuCache);

    void Draw(const View& view) const;

private:
    void DrawShape(const View& view, const SharedMesh& mesh, float heading, const Color& shaded,
                   const Color& sunlit) const;

    GpuCache& cache;
    Atmosphere atmosphere;
    Program dome;
    Program shapes;
    SharedMesh clouds;
    SharedMesh mountains;
};

}  // namespace ll::render
