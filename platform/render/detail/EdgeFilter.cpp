/*
 * Blurs a picture along its edges in one pass over the bound framebuffer: the fragment shader
 * finds the slope of brightness at each pixel and mixes in two taps taken at right angles to it.
 */
#include "platform/render/detail/EdgeFilter.h"

namespace ll::render {
namespace {

constexpr const char* kVertex = R"(
uniform vec4 uTexel;
flat varying vec2 vTexel;

void main() {
    vTexel = uTexel.xy;
    gl_Position = vec4(ScreenCorner(), 0.0, 1.0);
}
)";

// `outwards` is half a pixel either way on each axis. A level edge with a slope of 1 gives 1 /
// (0.62 + 0.02), a reach of about 1.6 pixels. The weights, twice 0.36 and once 0.28, add up to 1,
// so even areas keep their brightness.
constexpr const char* kFragment = R"(
uniform sampler2D uPicture;
flat varying vec2 vTexel;

vec3 Tap(vec2 pixel) {
    return textureLod(uPicture, pixel * vTexel, 0.0).rgb;
}

void main() {
    // Pixels are shaded in blocks of 2x2. Each reads the four texels at its outer corner, so the differences within a
    // block give the slope of 4x4 pixels for the price of one tap.
    vec2 outwards = fract(gl_FragCoord.xy * 0.5) * 2.0 - 1.0;
    outwards.y *= dFdy(outwards.y);  // a window of odd height starts its blocks a row up
    float brightness = dot(Tap(gl_FragCoord.xy + outwards), vec3(0.35, 0.5, 0.15));
    vec2 slope = vec2(dFdx(brightness), dFdy(brightness));
    slope -= outwards.yx * dFdx(slope.y);

    // The nearer an edge is to level or upright, the longer its steps and the farther the blur reaches. Where there is
    // no edge to speak of the blur would not reach past the pixel itself, and most of a picture is spared two taps.
    vec2 along = vec2(slope.y, -slope.x);
    vec2 size = abs(along);
    if (max(size.x, size.y) < 0.02) {
        oColor = vec4(texelFetch(uPicture, ivec2(gl_FragCoord.xy), 0).rgb, 1.0);
        return;
    }
    along *= 1.0 / (min(size.x, size.y) * 1.2 + max(size.x, size.y) * 0.62 + 0.02);
    vec3 sides = Tap(gl_FragCoord.xy + along) + Tap(gl_FragCoord.xy - along);
    oColor = vec4(sides * 0.36 + texelFetch(uPicture, ivec2(gl_FragCoord.xy), 0).rgb * 0.28, 1.0);
}
)";

}  // namespace

EdgeFilter::EdgeFilter() : program("", kVertex, kFragment) {}

void EdgeFilter::Draw(const RenderTarget& picture) const {
    // ScreenCorner's triangle runs counter-clockwise, which DrawState takes for a back face, so
    // culling has to be off.
    DrawState{.testsDepth = false, .writesDepth = false, .faces = Faces::Both}.Apply();
    program.Use();
    SetUniform(program.Uniform("uTexel"), Vec4(1.0f / Vec2(picture.Size()), 0, 0));
    picture.BindAsTexture();
    DrawOverScreen();
    glBindTexture(GL_TEXTURE_2D, 0);
}

}  // namespace ll::render
