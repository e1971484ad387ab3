/*
 * Sends geometry without area through the passes that draw real frames. WarmUpScene runs one
 * point-sized triangle through each listed material, then through the outline pass, and ends with
 * flat quads that test depth. WarmUpScreen covers the flat quads that ignore depth.
 */
#include "platform/render/detail/WarmUp.h"

namespace ll::render {
namespace {

SharedTexture Blank(int size, bool mipmaps) {
    Texture texture(size, size);
    texture.mipmaps = mipmaps;
    return Share(std::move(texture));
}

void DrawEmptyQuad(FlatPass& flat, const SharedTexture& texture, bool testsDepth) {
    // Four equal vertices span no area, so no pixel changes although the draw call is complete.
    flat.DrawQuads(std::array<FlatPass::Vertex, 4>{}, texture, Mat4(1),
                   {.blends = true, .testsDepth = testsDepth, .writesDepth = false, .faces = Faces::Both});
}

}  // namespace

void WarmUpScene(const View& view, GpuCache& cache, SurfacePass& surfaces, FlatPass& flat,
                 const OutlinePass& outlines) {
    // All three indices name the one vertex, which makes a triangle that covers nothing.
    const SharedMesh point = Share(Mesh{.positions = {kForward}, .indices = {0, 0, 0}});
    DrawItem item{.mesh = &cache.Of(point), .indexCount = 3};
    FlushPacer unpaced(false);
    for (const Material& material : {Material{},
                                     {.gloss = 1},
                                     {.lit = false},
                                     {.blend = Blend::Alpha, .gloss = 1},
                                     {.blend = Blend::Alpha, .lit = false},
                                     {.texture = Blank(2, false), .blend = Blend::Alpha}}) {
        item.material = &material;
        // Six materials with two lamp values each make twelve draws.
        for (const std::uint32_t lamps : {0, 8}) {
            item.lamps = lamps;
            surfaces.Draw(view, {&item, 1}, unpaced);
        }
    }
    outlines.DrawAround(view, {&item, 1}, kClear, 0);
    DrawEmptyQuad(flat, nullptr, true);
    DrawEmptyQuad(flat, Blank(2, true), true);
}

void WarmUpScreen(FlatPass& flat) {
    // Whether a size is a power of two counts too.
    for (const int size : {2, 3}) {
        // Two sizes, each with and without mipmaps, make four quads.
        for (const bool mipmaps : {false, true}) DrawEmptyQuad(flat, Blank(size, mipmaps), false);
    }
}

}  // namespace ll::render
