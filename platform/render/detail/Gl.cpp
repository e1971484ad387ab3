/*
 * Wraps GL work that the passes share: building programs, describing vertices, setting the state
 * of a draw and covering the screen. A Program compiles both stages from shared text, links them
 * and ties its block and samplers to fixed slots, so a pass only has to bind to those slots.
 * DrawState sets everything it covers at each Apply, so no draw inherits it from the one before.
 */
#include "platform/render/detail/Gl.h"

#include <stdexcept>

namespace ll::render {
namespace {

/// The world begins at 0 too, but leaves this range within a hair of the near plane.
constexpr float kHeldDepthRange = 0.02f;

constexpr const char* kCommonGlsl = R"(
precision highp float;
precision highp int;
precision highp sampler2D;
precision highp sampler2DShadow;

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
#define varying out

vec2 ScreenCorner() {
    return vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
}
#else
out vec4 oColor;
#define varying in
#endif

float Saturate(float value) {
    return clamp(value, 0.0, 1.0);
}
)";

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

std::string InfoLog(GLuint name, auto read) {
    char text[1024] = "";
    read(name, sizeof text, nullptr, text);
    return text;
}

/// Returns the compiler's complaints.
std::string AttachShader(GLuint program, GLenum stage, const std::string& preamble, const char* source) {
    // The version has to be the first line, and VERTEX has to be defined before the common text
    // tests it.
    const char* parts[] = {"#version 300 es\n", stage == GL_VERTEX_SHADER ? "#define VERTEX\n" : "", kCommonGlsl,
                           preamble.c_str(), source};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, std::size(parts), parts, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    std::string log = InfoLog(shader, glGetShaderInfoLog);
    // Only marks the shader, which lives on until the program it is attached to goes.
    glDeleteShader(shader);
    return log;
}

}  // namespace

void DescribeAttribute(Attribute attribute, int components, GLenum type, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, components, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

Program::Program(const std::string& preamble, const char* vertexSource, const char* fragmentSource)
    : name(glCreateProgram()) {
    std::string log = AttachShader(name, GL_VERTEX_SHADER, preamble, vertexSource);
    log += AttachShader(name, GL_FRAGMENT_SHADER, preamble, fragmentSource);
    glLinkProgram(name);
    GLint linked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (!linked) {
        log += InfoLog(name, glGetProgramInfoLog);
        // A constructor that throws gets no destructor call, so the program is deleted here.
        glDeleteProgram(name);
        throw std::runtime_error("The graphics driver refused a shader: " + log.substr(0, log.find('\n')));
    }

    const GLuint block = glGetUniformBlockIndex(name, "Frame");
    if (block != GL_INVALID_INDEX) glUniformBlockBinding(name, block, kFrameBlock);
    // Setting a uniform needs the program in use. A name that it lacks gives -1, which GL ignores.
    Use();
    glUniform1i(Uniform("uPicture"), kPictureUnit);
    glUniform1i(Uniform("uShadowMap"), kShadowUnit);
}

void DrawState::Apply() const {
    Switch(GL_BLEND, blends);
    // An alpha of 1 replaces what is there, and an alpha of 0 adds to it.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    Switch(GL_DEPTH_TEST, testsDepth);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(writesDepth);
    glDepthRangef(0, held ? kHeldDepthRange : 1);
    Switch(GL_POLYGON_OFFSET_FILL, onSurface);
    glPolygonOffset(-1, -4);
    Switch(GL_CULL_FACE, faces != Faces::Both);
    glCullFace(faces == Faces::Back ? GL_FRONT : GL_BACK);
    // Clockwise is the front. A mirroring pose turns the winding round.
    glFrontFace(mirrored ? GL_CCW : GL_CW);
}

void DrawOverScreen() {
    // ScreenCorner works from gl_VertexID alone, so no attributes are needed.
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace ll::render
