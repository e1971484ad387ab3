#pragma once

#include <string>
#include <utility>

#include <GLES3/gl3.h>
#include <glm/mat4x4.hpp>

#include "platform/math/Color.h"
#include "platform/math/Vector.h"

namespace ll::render {

using Mat4 = glm::mat4;

/// Owns one object of the current context.
template <auto Generate, auto Delete>
class GlObject {
public:
    GlObject() { Generate(1, &name); }
    ~GlObject() { Delete(1, &name); }
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;

    operator GLuint() const { return name; }

private:
    GLuint name = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;

/// Where the shaders' `layout(location)` puts each attribute.
enum Attribute : GLuint { kPosition, kNormal, kColor, kUv };

inline constexpr GLuint kFrameBlock = 0;
inline constexpr GLint kPictureUnit = 0;
inline constexpr GLint kShadowUnit = 1;
inline constexpr GLint kOverlayUnit = 2;

/// Enables an attribute of the bound buffer. Integer components are normalised.
void DescribeAttribute(Attribute attribute, int components, GLenum type, std::size_t stride, std::size_t offset);

/// A linked pair of shaders. Both get the attributes, the word `varying`, `oColor` and then the preamble.
class Program {
public:
    /// Throws std::runtime_error when the driver refuses them.
    Program(const std::string& preamble, const char* vertexSource, const char* fragmentSource);
    ~Program() { glDeleteProgram(name); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const { glUseProgram(name); }
    GLint Uniform(const char* uniform) const { return glGetUniformLocation(name, uniform); }

private:
    GLuint name = 0;
};

inline void SetUniform(GLint place, const Mat4& value) {
    glUniformMatrix4fv(place, 1, GL_FALSE, &value[0][0]);
}

inline void SetUniform(GLint place, const Vec4& value) {
    glUniform4fv(place, 1, &value[0]);
}

enum class Faces { Front, Back, Both };

/// The fixed-function state of a draw. Shaders write premultiplied alpha, so one blend serves glass and glow alike.
struct DrawState {
    bool blends = false;
    bool testsDepth = true;
    bool writesDepth = true;
    bool onSurface = false;
    bool held = false;  ///< squeezed into the nearest depths, in front of the world
    bool mirrored = false;
    Faces faces = Faces::Front;

    void Apply() const;
    bool operator==(const DrawState&) const = default;
};

/// One triangle over the whole viewport, for a vertex shader that calls ScreenCorner().
void DrawOverScreen();

/// A software driver sets a frame's triangles up on the calling thread and only starts to fill their pixels, on its
/// own threads, once they are flushed. Flushing after every 15,000 or so lets the filling of one lot overlap the
/// setting up of the next, which takes a sixth off a busy frame. A tiled graphics chip would have to store and reload
/// its tiles at each flush, so on hardware this does nothing.
class FlushPacer {
public:
    explicit FlushPacer(bool isSoftware) : enabled(isSoftware) {}

    void Drawn(std::uint32_t indexCount) {
        if (!enabled || (indicesSinceFlush += indexCount) < kIndicesAFlush) return;
        glFlush();
        indicesSinceFlush = 0;
    }

private:
    /// Fewer, and each flush's own cost begins to tell.
    static constexpr std::uint32_t kIndicesAFlush = 3 * 15000;

    bool enabled;
    std::uint32_t indicesSinceFlush = 0;
};

inline Vec4 ToVec4(const Color& color) {
    return {color.r, color.g, color.b, color.a};
}

/// Squaring stands in for the sRGB curve throughout; the shaders undo it with a square root.
inline Vec3 ToLinear(const Color& color) {
    return {Square(color.r), Square(color.g), Square(color.b)};
}

struct PackedColor {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    PackedColor() = default;
    explicit PackedColor(const Vec4& color)
        : r(ToByte(color.r)), g(ToByte(color.g)), b(ToByte(color.b)), a(ToByte(color.a)) {}

private:
    static std::uint8_t ToByte(float channel) { return static_cast<std::uint8_t>(std::lrint(Clamp01(channel) * 255)); }
};

}  // namespace ll::render
