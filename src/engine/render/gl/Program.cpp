/*
 * Loads shader text, compiles its two stages into a program and sets uniforms by name. The
 * constructor either leaves a linked program or throws with the collected logs. Uniform locations
 * are looked up on first use and remembered, which holds because a program is linked only once.
 */
#include "engine/render/gl/Program.h"

#include "engine/scene/Resources.h"

namespace qm::gl {
namespace {

struct ShaderSource {
    std::string text;
};

const ResourceFormat kSources = ResourceFormat::Of<ShaderSource>(
    ".glsl", [](const ResourceFile& file) { return std::make_shared<ShaderSource>(ShaderSource{file.Read()}); });

/// Gives the compiler's complaints.
std::string AttachStage(GLuint program, GLenum stage, const std::string& source) {
    // The version must stand before all else in a shader, so it is added here and the files must
    // not carry their own. The defines let one source serve as both stages.
    const char* pieces[] = {
        "#version 300 es\nprecision highp float;\nprecision highp sampler2D;\n",
        stage == GL_VERTEX_SHADER ? "#define VERTEX\n#define VARYING out\n" : "#define FRAGMENT\n#define VARYING in\n",
        source.c_str()};
    const GLuint shader = glCreateShader(stage);
    // With no lengths given, each piece is read up to its terminating zero.
    glShaderSource(shader, std::size(pieces), pieces, nullptr);
    glCompileShader(shader);
    // Filled with zeros, so an empty log reads as an empty string; a longer one is cut off.
    std::array<char, 2048> log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    glDeleteShader(shader);
    return log.data();
}

/// A stage deleted while attached lives on, with its source and compiled code, until it is detached: the linked
/// program no longer needs it.
void DetachStages(GLuint program) {
    std::array<GLuint, 2> stages{};
    GLsizei count = 0;
    glGetAttachedShaders(program, stages.size(), &count, stages.data());
    for (GLsizei i = 0; i < count; ++i) glDetachShader(program, stages[static_cast<size_t>(i)]);
}

}  // namespace

std::string LoadSource(std::string_view name) {
    return Resources::Require<ShaderSource>(Format("Shaders/{}", name))->text;
}

Program::Program(std::string_view name, const std::string& source) {
    const GLuint id = program.Create(GpuObject::Kind::Program);
    // Compiling is not checked by itself: a stage that failed makes the link fail, and its
    // complaints are reported then.
    std::string complaints = AttachStage(id, GL_VERTEX_SHADER, source);
    complaints += AttachStage(id, GL_FRAGMENT_SHADER, source);
    glLinkProgram(id);
    // Done whether or not the link worked, and before the throw.
    DetachStages(id);
    GLint linked = 0;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    // Mere warnings are dropped when the program links.
    if (linked) return;
    std::array<char, 2048> log{};
    glGetProgramInfoLog(id, log.size(), nullptr, log.data());
    throw ContentError(Format("{}: {}{}", name, complaints, log.data()));
}

GLint Program::Locate(std::string_view name) const {
    // The map compares with `std::less<>`, so a known name is found without building a string.
    if (const auto known = locations.find(name); known != locations.end()) return known->second;
    const std::string key(name);
    // A location of -1 is remembered too, so a missing uniform is asked for only once, and OpenGL
    // ignores values set to it.
    return locations[key] = glGetUniformLocation(program.Name(), key.c_str());
}

void Program::Set(std::string_view name, std::span<const Vec4> values) const {
    // `front` on an empty span is undefined, so no values means no call. The vectors are read as
    // one unbroken run of floats.
    if (!values.empty()) glUniform4fv(Locate(name), static_cast<GLsizei>(values.size()), &values.front().x);
}

}  // namespace qm::gl
