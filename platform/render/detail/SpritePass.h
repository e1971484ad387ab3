/*
 * Declares the pass that batches sprites into FlatPass. It keeps a reference to the FlatPass it is
 * given, which must outlive it.
 */
#pragma once

#include "platform/render/Environment.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/detail/FlatPass.h"

namespace ll::render {

/// Turns particles, lens flares and debug lines into quads that face the eye.
class SpritePass {
public:
    explicit SpritePass(FlatPass& flatPass);

    void DrawParticles(const View& view, const Atmosphere& atmosphere);
    void DrawFlares(const View& view);
    void DrawDebugLines(const View& view);

private:
    void AddParticle(const View& view, const ParticleSystem& system, const ParticleSystem::Sprite& sprite,
                     const Vec4& color);
    void AddQuad(const Vec3& center, const Vec3& halfAcross, const Vec3& halfUp, const Vec4& color);
    // Draws and empties `corners`; `held` picks the clip matrix for the whole batch.
    void Flush(const View& view, const SharedTexture& texture, bool held = false, bool testsDepth = true);

    FlatPass& flat;
    SharedTexture spot;
    SharedTexture glare;
    // Refilled for each particle system, and a member so that its memory is reused.
    std::vector<ParticleSystem::Sprite> sprites;
    std::vector<FlatPass::Vertex> corners;
};

}  // namespace ll::render
