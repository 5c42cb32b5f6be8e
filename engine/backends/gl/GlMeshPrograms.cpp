/*
 * Builds a program per shading from one vertex source and one fragment body, told apart by a
 * #define. Initialize compiles them and looks up their uniforms, SetFrame writes the frame's
 * values into each, and Use binds the one a draw needs. Uniform values stay with their program, so
 * one SetFrame serves any number of Use calls after it.
 */
#include "engine/backends/gl/GlMeshPrograms.h"

#include <glm/gtc/type_ptr.hpp>

#include "engine/backends/gl/GlProgram.h"
#include "engine/backends/gl/GlShaderSources.h"

namespace engine {
namespace {

const char* DefineOf(Shading shading) {
    switch (shading) {
        case Shading::Water:
            return "#define SHADING_WATER\n";
        case Shading::Unlit:
            return "#define SHADING_UNLIT\n";
        case Shading::Textured:
            return "#define SHADING_TEXTURED\n";
        case Shading::Lit:
            break;
    }
    // Lit is the body with no define at all.
    return "";
}

void SetVector(GLint location, Vector3 value) {
    glUniform3f(location, value.x, value.y, value.z);
}

}  // namespace

bool GlMeshPrograms::Initialize(std::string& error) {
    // The index is cast to Shading here and back in Use, so the enum's values must run from 0 to
    // kVariants - 1.
    for (std::size_t i = 0; i < kVariants; ++i) {
        // GLSL wants #version ahead of everything else, so the define goes between it and the
        // body.
        const std::string fragment = std::string("#version 330 core\n") +
                                     DefineOf(static_cast<Shading>(i)) +
                                     gl_shaders::kMeshFragmentBody;
        Variant& variant = variants_[i];
        variant.program =
            BuildGlProgram(gl_shaders::kMeshVertex, fragment.c_str(), counter_, error);
        if (!variant.program.IsValid()) {
            return false;
        }
        const GLuint id = variant.program.Id();
        variant.viewProjection = glGetUniformLocation(id, "uViewProjection");
        variant.toLight = glGetUniformLocation(id, "uToLight");
        variant.lightColor = glGetUniformLocation(id, "uLightColor");
        variant.ambient = glGetUniformLocation(id, "uAmbient");
        variant.cameraPosition = glGetUniformLocation(id, "uCameraPosition");
        variant.time = glGetUniformLocation(id, "uTime");
        // glUniform writes to the program in use. The sampler's texture unit never changes, so it
        // is set once here.
        glUseProgram(id);
        glUniform1i(glGetUniformLocation(id, "uTexture"), 0);
        glUseProgram(0);
    }
    return true;
}

void GlMeshPrograms::Release() {
    for (Variant& variant : variants_) {
        variant.program.Release();
    }
}

void GlMeshPrograms::SetFrame(const MeshFrameValues& values) {
    for (const Variant& variant : variants_) {
        glUseProgram(variant.program.Id());
        // A uniform that a variant does not use has location -1, which GL ignores without an
        // error.
        glUniformMatrix4fv(variant.viewProjection, 1, GL_FALSE,
                           glm::value_ptr(values.viewProjection));
        SetVector(variant.toLight, values.toLight);
        SetVector(variant.lightColor, values.lightColor);
        SetVector(variant.ambient, values.ambient);
        SetVector(variant.cameraPosition, values.cameraPosition);
        glUniform1f(variant.time, values.time);
    }
    glUseProgram(0);
}

void GlMeshPrograms::Use(Shading shading) {
    glUseProgram(variants_[static_cast<std::size_t>(shading)].program.Id());
}

}  // namespace engine
