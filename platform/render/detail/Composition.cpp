/*
 * Lays the overlay over the finished picture in one draw over the screen, smoothing the picture's
 * edges on request. One fragment source is built into two programs, so the plain one carries none
 * of the smoothing's cost. Draw writes to whichever framebuffer and viewport the caller has set,
 * and both inputs are fetched pixel for pixel, so their sizes must match it.
 */
#include "platform/render/detail/Composition.h"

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

// The blur's reach follows from the slope: an upright edge with a slope of 0.5 gives 0.5 / (0.31 +
// 0.02), about 1.5 pixels along the edge, while a diagonal with 0.5 both ways gives about 0.76.
// The weights 0.36 + 0.36 + 0.28 add up to 1, which keeps the brightness. The overlay's colour is
// added without a factor, so it must already be multiplied by its alpha.
constexpr const char* kFragment = R"(
uniform sampler2D uPicture;
uniform sampler2D uOverlay;
flat varying vec2 vTexel;

vec3 Tap(vec2 pixel) {
    return textureLod(uPicture, pixel * vTexel, 0.0).rgb;
}

vec3 Picture() {
    vec3 here = texelFetch(uPicture, ivec2(gl_FragCoord.xy), 0).rgb;
#ifdef SMOOTHS_EDGES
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
    if (max(size.x, size.y) < 0.02) return here;
    along *= 1.0 / (min(size.x, size.y) * 1.2 + max(size.x, size.y) * 0.62 + 0.02);
    return (Tap(gl_FragCoord.xy + along) + Tap(gl_FragCoord.xy - along)) * 0.36 + here * 0.28;
#else
    return here;
#endif
}

void main() {
    vec4 over = texelFetch(uOverlay, ivec2(gl_FragCoord.xy), 0);
    oColor = vec4(Picture() * (1.0 - over.a) + over.rgb, 1.0);
}
)";

}  // namespace

Composition::Composition() : plain("", kVertex, kFragment), smoothing("#define SMOOTHS_EDGES\n", kVertex, kFragment) {
    for (const Program* program : {&plain, &smoothing}) {
        // glUniform1i writes to the program in use, so each has to be made current first. The
        // value stays with the program, and Draw need not set it again.
        program->Use();
        glUniform1i(program->Uniform("uOverlay"), kOverlayUnit);
    }
}

void Composition::Draw(const RenderTarget& picture, const RenderTarget& overlay, bool smoothsEdges) const {
    DrawState{.testsDepth = false, .writesDepth = false, .faces = Faces::Both}.Apply();
    const Program& program = smoothsEdges ? smoothing : plain;
    program.Use();
    SetUniform(program.Uniform("uTexel"), Vec4(1.0f / Vec2(picture.Size()), 0, 0));
    glActiveTexture(GL_TEXTURE0 + kOverlayUnit);
    overlay.BindAsTexture();
    glActiveTexture(GL_TEXTURE0 + kPictureUnit);
    picture.BindAsTexture();
    DrawOverScreen();
    // Both units are emptied so that neither target is still bound as a texture when a later frame
    // is drawn into it. The picture's unit is left active at the end.
    glBindTexture(GL_TEXTURE_2D, 0);
    glActiveTexture(GL_TEXTURE0 + kOverlayUnit);
    glBindTexture(GL_TEXTURE_2D, 0);
    glActiveTexture(GL_TEXTURE0 + kPictureUnit);
}

}  // namespace ll::render
