#pragma once

#include "platform/render/Mesh.h"

/// What stands in the sky, modelled around an eye at the origin at a distance of about 1. Triangles are in order from
/// back to front, and a vertex's alpha is how far it stands out of the sky behind it.
namespace ll::render {

Mesh MakeClouds(float cover);
Mesh MakeMountains(float degreesHigh);

}  // namespace ll::render
