#pragma once

#include "content/kit/Model.h"
#include "platform/render/MeshRenderer.h"

namespace ll::kit {

/// Flat-shaded. Make it once and keep it: `static const SharedMesh mesh = ToMesh(Stool());`
SharedMesh ToMesh(const Model& model);
/// One material slot for each model, in order.
SharedMesh ToSlottedMesh(const std::vector<Model>& slots);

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
