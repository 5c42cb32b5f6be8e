/*
 * Turns two GLSL sources into a linked program. BuildGlProgram compiles the vertex shader, then
 * the fragment shader, then links, and stops at the first failure with an empty object and a log
 * that names the stage. The shaders are local owners, so they are deleted on whichever return is
 * taken.
 */
#include "engine/backends/gl/GlProgram.h"

#include <vector>

namespace engine {
namespace {

std::string ShaderLog(GLuint shader) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // GL's length counts the closing zero and is 0 when there is no log. At least one zero byte is
    // kept so that data() is still a valid empty string.
    std::vector<char> log(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
    return log.data();
}

std::string ProgramLog(GLuint program) {
    GLint length = 0;
    glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> log(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    glGetProgramInfoLog(program, static_cast<GLsizei>(log.size()), nullptr, log.data());
    return log.data();
}

GlObject Compile(GlObjectKind kind, const char* source, GlObjectCounter& counter,
                 std::string& error) {
    GlObject shader(kind, counter);
    glShaderSource(shader.Id(), 1, &source, nullptr);
    glCompileShader(shader.Id());
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader.Id(), GL_COMPILE_STATUS, &compiled);
    if (compiled != GL_TRUE) {
        // The log has to be read before the return, which deletes the shader.
        error = (kind == GlObjectKind::VertexShader ? "vertex shader: " : "fragment shader: ") +
                ShaderLog(shader.Id());
        return {};
    }
    return shader;
}

}  // namespace

GlObject BuildGlProgram(const char* vertexSource, const char* fragmentSource,
                        GlObjectCounter& counter, std::string& error) {
    const GlObject vertex = Compile(GlObjectKind::VertexShader, vertexSource, counter, error);
    if (!vertex.IsValid()) {
        return {};
    }
    const GlObject fragment = Compile(GlObjectKind::FragmentShader, fragmentSource, counter, error);
    if (!fragment.IsValid()) {
        return {};
    }
    GlObject program(GlObjectKind::Program, counter);
    glAttachShader(program.Id(), vertex.Id());
    glAttachShader(program.Id(), fragment.Id());
    glLinkProgram(program.Id());
    GLint linked = GL_FALSE;
    glGetProgramiv(program.Id(), GL_LINK_STATUS, &linked);
    // GL keeps a deleted shader alive while it is attached. Detaching before the link check frees
    // both shaders on success and on failure.
    glDetachShader(program.Id(), vertex.Id());
    glDetachShader(program.Id(), fragment.Id());
    if (linked != GL_TRUE) {
        error = "link: " + ProgramLog(program.Id());
        return {};
    }
    return program;
}

}  // namespace engine
