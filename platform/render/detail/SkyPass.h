#pragma once

#include <optional>

#include "platform/render/Environment.h"
#include "platform/render/detail/GpuCache.h"

namespace ll::render {

/// Fills what the opaque surfaces left: the gradient and the sun, drifting clouds, and mountains on the horizon.
class SkyPass {
public:
    explicit SkyPass(GpuCache& gpuCache);

    void Draw(const View& view, const Atmosphere& atmosphere);

private:
    /// A mesh that is made again when the value it was made from changes.
    struct Shape {
        const SharedMesh& For(float wanted, Mesh (*make)(float));

        SharedMesh mesh;
        float madeFrom = 0;
    };

    void DrawShape(const View& view, const SharedMesh& mesh, float heading, const Color& shaded,
                   const Color& sunlit) const;

    GpuCache& cache;
    Program dome;
    Program shapes;
    Shape clouds;
    Shape mountains;
};

}  // namespace ll::render
