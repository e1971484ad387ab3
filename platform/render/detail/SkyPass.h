#pragma once

#include <span>
#include <vector>

#include "platform/render/Environment.h"
#include "platform/render/detail/GpuCache.h"

namespace ll::render {

/// Fills what the opaque surfaces left: the gradient and the sun, drifting clouds, and mountains on the horizon.
class SkyPass {
public:
    SkyPass(const Atmosphere& air, const std::string& airGlsl, GpuCache& gpuCache);

    void Draw(const View& view) const;

private:
    /// A part of what stands in the sky, and the box round it.
    struct Part {
        SharedMesh mesh;
        Box box;
    };
    static std::vector<Part> Parts(std::vector<Mesh> meshes);

    void DrawShape(const View& view, std::span<const Part> parts, float heading, const Color& shaded,
                   const Color& sunlit) const;

    GpuCache& cache;
    Atmosphere atmosphere;
    Program dome;
    Program shapes;
    std::vector<Part> clouds;
    std::vector<Part> mountains;
};

}  // namespace ll::render
