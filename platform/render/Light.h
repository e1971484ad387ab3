#pragma once

#include "platform/math/Color.h"
#include "platform/render/Listed.h"

namespace ll {

enum class LightShape { Point, Spot };

/// When more lights shine than can be drawn, Pixel lights are kept first and Vertex lights dropped first.
enum class LightRenderMode { Auto = 0, Pixel = 1, Vertex = 2 };

/// A lamp without shadows; a spot shines along its object's forward axis. The sun belongs to the Environment.
class Light : public Listed<Light> {
public:
    LightShape shape = LightShape::Point;
    Color color = kWhite;
    float intensity = 1;   ///< 1 lights what is close about as the sun does
    float range = 10;      ///< m at which it has faded to nothing
    float spotAngle = 60;  ///< the whole cone, degrees
    /// m from the camera at which it has faded out. Every pixel that a light may reach costs half as much again.
    float drawDistance = 80;
    LightRenderMode renderMode = LightRenderMode::Auto;
};

/// The glare of a bright source at its object, hidden by whatever stands before it.
class LensFlare : public Listed<LensFlare> {
public:
    float intensity = 1;  ///< 0 shows nothing
    Color color = kWhite;
    float size = 0.12f;  ///< at intensity 1, as a share of the screen's height
    /// Fades as a spot light on the same object turns away from the camera.
    bool attenuationByLightShape = true;
};

}  // namespace ll
