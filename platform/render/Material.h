#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/render/Texture.h"

namespace ll {

enum class Blend {
    Opaque,
    Alpha,     ///< glass, smoke, marks
    Additive,  ///< flames, sparks, glows
};

/// How a surface looks. Its colour is `color` times the vertex colour times the texture.
struct Material {
    std::string name;
    Color color = kWhite;  ///< "_BaseColor"
    SharedTexture texture;
    Blend blend = Blend::Opaque;
    bool lit = true;          ///< off: shows its colour whatever the light
    float gloss = 0;          ///< 0 matt .. 1 mirrors the sky and glints in the sun
    bool emissive = false;    ///< the keyword "_EMISSION"
    Color emission = kBlack;  ///< "_EmissionColor"; added while `emissive`, and may exceed 1
    bool doubleSided = false;
    bool onSurface = false;  ///< wins against a surface in the same plane, as road paint must
    float fog = 1;           ///< share of the scene's fog, 0..1; below 1 a far backdrop shows through it
    /// "_BlurIntensity", which only a material that sets it has: multiplies the alpha.
    std::optional<float> blurIntensity;

    /// White, lit and matt: it shows a mesh's vertex colours.
    static const std::shared_ptr<const Material>& Default();

    // By name, for wiring that names what it drives. Setting what the material lacks does nothing.
    /// Clear when there is no such colour.
    Color GetColor(std::string_view property) const;
    void SetColor(std::string_view property, const Color& value);
    void SetFloat(std::string_view property, float value);
    void EnableKeyword(std::string_view keyword);
};

using SharedMaterial = std::shared_ptr<const Material>;

inline SharedMaterial Share(Material material) {
    return std::make_shared<const Material>(std::move(material));
}

}  // namespace ll
