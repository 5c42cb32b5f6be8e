/*
 * Draws particles in two steps. Gather copies the systems' squares into one list and notes which
 * run belongs to which system; Draw uploads the list once and makes an instanced draw per run.
 * Draw uses what the last Gather left, and needs Initialize to have built the program.
 */
#include "engine/backends/gl/GlParticlePass.h"

#include <cstddef>

#include <glm/gtc/type_ptr.hpp>

#include "engine/backends/gl/GlProgram.h"
#include "engine/backends/gl/GlShaderSources.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneDrawList.h"

namespace engine {

bool GlParticlePass::Initialize(std::string& error) {
    program_ =
        BuildGlProgram(gl_shaders::kParticleVertex, gl_shaders::kParticleFragment, counter_, error);
    if (!program_.IsValid()) {
        return false;
    }
    viewProjection_ = glGetUniformLocation(program_.Id(), "uViewProjection");
    cameraRight_ = glGetUniformLocation(program_.Id(), "uCameraRight");
    cameraUp_ = glGetUniformLocation(program_.Id(), "uCameraUp");
    vertexArray_ = GlObject(GlObjectKind::VertexArray, counter_);
    quadBuffer_.Initialize(counter_);
    // Per square, and the vertex array keeps that: only where they point moves with each run.
    glBindVertexArray(vertexArray_.Id());
    for (const GLuint location : {0u, 1u}) {
        glEnableVertexAttribArray(location);
        glVertexAttribDivisor(location, 1);
    }
    glBindVertexArray(0);
    return true;
}

void GlParticlePass::Release() {
    program_.Release();
    vertexArray_.Release();
    quadBuffer_.Release();
    quads_.clear();
    runs_.clear();
}

void GlParticlePass::Gather() {
    quads_.clear();
    runs_.clear();
    ParticleSystem::LiveSystems().ForEach([this](const ParticleSystem& system) {
        if (system.ParticleCount() == 0 || system.Owner().IsDestroying()) {
            return;
        }
        // The run is measured by how much the list grows: systems adding 5 and 3 squares give the
        // runs {0, 5} and {5, 3}.
        const std::size_t first = quads_.size();
        system.AppendQuads(quads_);
        runs_.push_back({first, quads_.size() - first});
    });
}

void GlParticlePass::Draw(const SceneDrawList& list) {
    // Reset before the early return, so a frame without a camera or squares reports no draw calls.
    drawCalls_ = 0;
    const Camera* camera = list.MainCamera();
    if (camera == nullptr || quads_.empty() || !program_.IsValid()) {
        return;
    }
    quadBuffer_.Upload(quads_.data(), quads_.size() * sizeof(ParticleQuad));
    glUseProgram(program_.Id());
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(list.ViewProjection()));
    const Transform& eye = camera->GetTransform();
    const Vector3 right = eye.Right();
    const Vector3 up = eye.Up();
    glUniform3f(cameraRight_, right.x, right.y, right.z);
    glUniform3f(cameraUp_, up.x, up.y, up.z);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors to keep the target opaque: 0.5 over 1.0 gives 0.5 + 1.0 * 0.5 =
    // 1.0, where the colour factors would give 0.25 + 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(vertexArray_.Id());
    for (const SystemRun& run : runs_) {
        PointAttributes(run.first);
        // Both attributes advance per instance, so the four corners of the strip differ only in
        // their vertex number.
        glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(run.count));
        ++drawCalls_;
    }
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    // Clearing depth obeys this mask too; left off, a later depth clear would do nothing.
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
}

void GlParticlePass::PointAttributes(std::size_t first) {
    // The attribute pointers below take the buffer bound at this moment. GL 3.3 has no draw call
    // with a first instance, so a run's start goes into the byte offset instead. The vertex array
    // must already be bound, as Draw does.
    glBindBuffer(GL_ARRAY_BUFFER, quadBuffer_.Current());
    const std::size_t base = first * sizeof(ParticleQuad);
    constexpr GLsizei kStride = sizeof(ParticleQuad);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, kStride,
                          reinterpret_cast<const void*>(base + offsetof(ParticleQuad, position)));
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, kStride,
                          reinterpret_cast<const void*>(base + offsetof(ParticleQuad, color)));
}

}  // namespace engine
