/*
 * Offers a material's fields under property names, compared exactly. Unknown names read as clear
 * and are ignored when set.
 */
#include "platform/render/Material.h"

namespace ll {
namespace {

constexpr std::string_view kBaseColor = "_BaseColor";
constexpr std::string_view kEmissionColor = "_EmissionColor";
constexpr std::string_view kBlurIntensity = "_BlurIntensity";
constexpr std::string_view kEmissionKeyword = "_EMISSION";

}  // namespace

// Built at the first call and shared from then on, so callers can compare it by pointer.
const SharedMaterial& Material::Default() {
    static const SharedMaterial material = Share(Material{.name = "Default"});
    return material;
}

Color Material::GetColor(std::string_view property) const {
    if (property == kBaseColor) return color;
    return property == kEmissionColor ? emission : kClear;
}

void Material::SetColor(std::string_view property, const Color& value) {
    if (property == kBaseColor) color = value;
    if (property == kEmissionColor) emission = value;
}

void Material::SetFloat(std::string_view property, float value) {
    // Tests whether a value is present, not whether it is nonzero: a stored 0 can still be
    // changed.
    if (property == kBlurIntensity && blurIntensity) blurIntensity = value;
}

void Material::EnableKeyword(std::string_view keyword) {
    if (keyword == kEmissionKeyword) emissive = true;
}

}  // namespace ll
