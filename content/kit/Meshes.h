#pragma once

#include <span>
#include <vector>

#include "content/kit/Model.h"
#include "platform/render/MeshRenderer.h"

namespace ll::kit {

/// Flat-shaded. Make it once and keep it: `static const SharedMesh mesh = ToMesh(Stool());`
SharedMesh ToMesh(const Model& model);
/// One material slot for each model, in order.
SharedMesh ToSlottedMesh(const std::vector<Model>& slots);
/// About as fine as the shadow map's texels, m: gathering corners on this grid loses only what no shadow shows.
inline constexpr float kShadowCell = 0.08f;
/// What a renderer may cast its shadow with: the parts with their corners gathered on a grid of `cell`. Each part is
/// coarsened on its own, so that a skin and the lining just inside it, which keeps the sun out of a hollow, are not run
/// together.
SharedMesh ToShadowMesh(const std::vector<Model>& parts, float cell = kShadowCell);

/// Past `from`, m, a copy of the model with its corners gathered on a grid of `cell`, m.
struct Distant {
    float from;
    float cell;
};
/// The copies worth their memory, each with fewer than 85 % of the faces of the one before it. Given `sources`, one for
/// each distance, each copy is made from its own: the model with some of its parts swapped for plainer ones.
std::vector<MeshRenderer::StandIn> StandInsOf(const Model& model, std::span<const Distant> distances,
                                              std::span<const Model> sources = {});

// Materials that show the model's own colours. The default one is matt.

/// Paint, chrome and water.
const SharedMaterial& GlossyMaterial();
/// Clear, and seen from both sides.
const SharedMaterial& GlassMaterial();
/// As bright in the shade as in the sun: bulbs, embers, dials.
const SharedMaterial& GlowMaterial();
/// For what lies flat on another surface, as road markings do.
const SharedMaterial& PaintMaterial();

MeshRenderer& AddModel(Object& object, SharedMesh mesh, SharedMaterial material = Material::Default());

}  // namespace ll::kit
