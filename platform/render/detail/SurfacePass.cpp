/*
 * Draws queued meshes and projects decals onto them while changing as little GL state as it can.
 * For each item, Prepare picks a shader variant, building it on first use, and sets what differs
 * from the item before; Submit then sends the item's own uniforms and draws. Submit needs the
 * shader that Prepare left in use, so the two must stay paired and in that order. Decals draw the
 * receivers' clusters again with the projector's material.
 */
#include "platform/render/detail/SurfacePass.h"

#include <fmt/core.h>
#include <glm/ext/matrix_transform.hpp>

#include "platform/render/DecalProjector.h"

namespace ll::render {
namespace {

SurfaceKind KindOf(const Material& material) {
    if (!material.lit) return SurfaceKind::Unlit;
    if (material.texture) return SurfaceKind::Textured;
    // The Matt shader has glow and finish fixed as constants, so a material that needs other
    // values must go to Glossy.
    const bool plain =
        material.gloss <= 0 && material.blend == Blend::Opaque && !material.emissive && material.fog == 1;
    return plain ? SurfaceKind::Matt : SurfaceKind::Glossy;
}

DrawState StateOf(const DrawItem& item) {
    const bool opaque = item.material->blend == Blend::Opaque;
    return {.blends = !opaque,
            .writesDepth = opaque,
            .onSurface = item.material->onSurface,
            .held = item.held,
            .mirrored = item.IsMirrored(),
            .faces = item.material->doubleSided ? Faces::Both : Faces::Front};
}

void SetMaterial(const SurfaceShader& shader, const Material& material) {
    // An alpha of 0.8 with a blur intensity of 0.5 gives 0.4; without a blur intensity the
    // colour's alpha stands.
    const float alpha = Clamp01(material.color.a * material.blurIntensity.value_or(1));
    const bool glows = material.blend == Blend::Additive;
    SetUniform(shader.uColor, ToVec4(material.color.WithAlpha(alpha)));
    SetUniform(shader.uGlow, Vec4(material.emissive ? ToLinear(material.emission) : Vec3{}, material.gloss));
    // An additive material gets 0 in y, z and w, and so adds to the picture, has no least alpha
    // and ignores light. An opaque one gets 1 in z, which forces its alpha to 1.
    SetUniform(shader.uFinish, Vec4(material.fog, !glows, material.blend == Blend::Opaque, material.lit && !glows));
}

}  // namespace

SurfacePass::SurfacePass(const std::string& airGlsl, const QualityLevel& quality, const Vec2& shadowTexel,
                         GpuCache& gpuCache)
    : cache(gpuCache),
      preamble(fmt::format("{}{}const vec2 shadowTexel = vec2({:e}, {:e});\n", airGlsl,
                           quality.softShadows ? "#define SOFT_SHADOWS\n" : "", shadowTexel.x, shadowTexel.y)) {}

void SurfacePass::Draw(const View& view, std::span<const DrawItem> items, FlushPacer& pacer) {
    // Forgets the last item of the pass before, since GL state may have changed in between and the
    // material pointer may be stale.
    shaderInUse = nullptr;
    for (const DrawItem& item : items) {
        Prepare(KindOf(*item.material), item.lamps != 0 && item.material->lit, *item.material, StateOf(item));
        Submit(view, item);
        pacer.Drawn(item.indexCount);
    }
}

void SurfacePass::DrawDecals(const View& view, std::span<const DrawItem> receivers) {
    shaderInUse = nullptr;
    for (const DecalProjector* projector : DecalProjector::All()) {
        const Material* material = projector->material.get();
        if (!material || material->color.a <= 0 || !view.Shows(projector->Owner())) continue;
        // Maps the cube from -1 to 1 onto the projector's box, hence half the size. The pivot is
        // in the projector's own axes and scale.
        const Mat4 pose =
            glm::scale(glm::translate(view.PoseOf(projector->Owner()), projector->pivot), projector->size / 2.0f);
        const Box box = Box{{}, Vec3(1)}.Transformed(pose);
        // Poses are relative to the eye, so the distance to the origin is the distance to the eye.
        if (box.DistanceTo({}) > projector->drawDistance || !view.frustum.Touches(box)) continue;

        const Mat4 toDecal = glm::inverse(pose);
        // The inverse pose takes the box to the cube from -1 to 1, just the shape of clip space,
        // so the frustum test serves as a box test.
        const Frustum inside(toDecal);
        const bool takesLight = material->lit && material->blend != Blend::Additive;
        // A copy, as its index range is narrowed to one cluster at a time below.
        for (DrawItem item : receivers) {
            if (item.held) continue;
            // Kept apart because the loop overwrites the item's range. Clusters outside it belong
            // to other parts of the mesh.
            const std::uint32_t first = item.firstIndex, end = first + item.indexCount;
            for (const GpuMesh::Cluster& cluster : item.mesh->Clusters()) {
                if (cluster.firstIndex < first || cluster.firstIndex >= end) continue;
                if (!inside.Touches(cluster.box.Transformed(item.pose))) continue;
                Prepare(SurfaceKind::Decal, takesLight && item.lamps != 0, *material,
                        {.blends = true, .writesDepth = false, .onSurface = true, .mirrored = item.IsMirrored()});
                // Has to follow Prepare, which puts the shader in use, and is set for each cluster
                // because Prepare does not keep track of it.
                SetUniform(shaderInUse->uToDecal, toDecal);
                item.firstIndex = cluster.firstIndex;
                item.indexCount = cluster.indexCount;
                Submit(view, item);
            }
        }
    }
}

void SurfacePass::Prepare(SurfaceKind kind, bool lamplit, const Material& material, const DrawState& state) {
    std::optional<SurfaceShader>& made = shaders[static_cast<int>(kind)][lamplit];
    const SurfaceShader* shader = made ? &*made : &made.emplace(kind, lamplit, preamble);
    if (!shaderInUse || state != stateInUse) state.Apply();
    if (shader != shaderInUse) shader->program.Use();
    // Uniforms belong to a program, so a new shader needs the material again even if that is
    // unchanged. Materials are compared by address, so one must not change in the middle of a
    // pass.
    if (shader != shaderInUse || &material != materialInUse) {
        SetMaterial(*shader, material);
        // Relies on the order of SurfaceKind: Textured and the kinds after it are the ones that
        // sample a picture.
        if (kind >= SurfaceKind::Textured) cache.Bind(material.texture);
    }
    shaderInUse = shader;
    materialInUse = &material;
    stateInUse = state;
}

void SurfacePass::Submit(const View& view, const DrawItem& item) const {
    SetUniform(shaderInUse->uToClip, view.ToClip(item.held) * item.pose);
    SetUniform(shaderInUse->uPose, item.pose);
    glUniform1ui(shaderInUse->uLamps, item.lamps);
    item.Draw();
}

}  // namespace ll::render
