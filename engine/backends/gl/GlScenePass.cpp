#include "engine/backends/gl/GlScenePass.h"

#include <algorithm>

#include <glm/gtc/type_ptr.hpp>

#include "engine/backends/gl/GlProgram.h"
#include "engine/backends/gl/GlShaderSources.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SceneDrawList.h"

namespace engine {
namespace {

constexpr GLuint kFirstInstanceAttribute = 2;
constexpr GLsizei kInstanceStride = sizeof(MeshInstanceData);

// Location, float count and offset of each per-instance attribute.
struct InstanceAttribute {
    GLuint location;
    GLint size;
    std::size_t offset;
};

constexpr InstanceAttribute kInstanceAttributes[] = {
    {2, 4, offsetof(MeshInstanceData, model) + 0 * sizeof(float)},
    {3, 4, offsetof(MeshInstanceData, model) + 4 * sizeof(float)},
    {4, 4, offsetof(MeshInstanceData, model) + 8 * sizeof(float)},
    {5, 4, offsetof(MeshInstanceData, model) + 12 * sizeof(float)},
    {6, 3, offsetof(MeshInstanceData, normal) + 0 * sizeof(float)},
    {7, 3, offsetof(MeshInstanceData, normal) + 3 * sizeof(float)},
    {8, 3, offsetof(MeshInstanceData, normal) + 6 * sizeof(float)},
    {9, 4, offsetof(MeshInstanceData, color)},
    {10, 4, offsetof(MeshInstanceData, surface)},
};

bool SameColor(const Color& a, const Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

}  // namespace

bool GlScenePass::Initialize(std::string& error) {
    meshProgram_ =
        BuildGlProgram(gl_shaders::kMeshVertex, gl_shaders::kMeshFragment, counter_, error);
    if (!meshProgram_.IsValid()) {
        return false;
    }
    skyProgram_ = BuildGlProgram(gl_shaders::kSkyVertex, gl_shaders::kSkyFragment, counter_, error);
    if (!skyProgram_.IsValid()) {
        return false;
    }
    emptyVertexArray_ = GlObject(GlObjectKind::VertexArray, counter_);
    for (InstanceBuffer& instances : instanceBuffers_) {
        instances.buffer = GlObject(GlObjectKind::Buffer, counter_);
    }
    const GLuint mesh = meshProgram_.Id();
    viewProjection_ = glGetUniformLocation(mesh, "uViewProjection");
    toLight_ = glGetUniformLocation(mesh, "uToLight");
    lightColor_ = glGetUniformLocation(mesh, "uLightColor");
    ambient_ = glGetUniformLocation(mesh, "uAmbient");
    cameraPosition_ = glGetUniformLocation(mesh, "uCameraPosition");
    time_ = glGetUniformLocation(mesh, "uTime");
    const GLuint sky = skyProgram_.Id();
    inverseViewProjection_ = glGetUniformLocation(sky, "uInverseViewProjection");
    skyTop_ = glGetUniformLocation(sky, "uTop");
    skyBottom_ = glGetUniformLocation(sky, "uBottom");
    return true;
}

void GlScenePass::Release() {
    meshes_.Clear();
    meshProgram_.Release();
    skyProgram_.Release();
    emptyVertexArray_.Release();
    for (InstanceBuffer& instances : instanceBuffers_) {
        instances.buffer.Release();
        instances.capacity = 0;
    }
}

void GlScenePass::Draw(const SceneDrawList& list, std::int64_t frame, float time) {
    drawCalls_ = 0;
    DrawBackground(list);
    if (list.MainCamera() == nullptr || list.Instances().empty()) {
        return;
    }
    UploadInstances(list);
    glUseProgram(meshProgram_.Id());
    const Matrix4 viewProjection = list.Projection() * list.View();
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
    const Vector3 toLight = glm::normalize(Vector3(kToLight[0], kToLight[1], kToLight[2]));
    glUniform3f(toLight_, toLight.x, toLight.y, toLight.z);
    glUniform3f(lightColor_, kLightIntensity, kLightIntensity, kLightIntensity);
    const Color ambient = RenderSettings::AmbientColor();
    glUniform3f(ambient_, ambient.r, ambient.g, ambient.b);
    const Vector3 eye = list.CameraPosition();
    glUniform3f(cameraPosition_, eye.x, eye.y, eye.z);
    glUniform1f(time_, time);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    DrawRuns(list, false, frame);

    // See-through surfaces lie on others (areas on the ground): they win the depth tie.
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1.0f, -1.0f);
    DrawRuns(list, true, frame);

    glDisable(GL_POLYGON_OFFSET_FILL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glBindVertexArray(0);
}

void GlScenePass::DrawBackground(const SceneDrawList& list) {
    const SkyLook& sky = list.Sky();
    glDepthMask(GL_TRUE);
    glClearColor(sky.bottom.r, sky.bottom.g, sky.bottom.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (list.MainCamera() == nullptr || SameColor(sky.top, sky.bottom)) {
        return;
    }
    glDisable(GL_DEPTH_TEST);
    glUseProgram(skyProgram_.Id());
    const Matrix4 inverse = glm::inverse(list.Projection() * list.View());
    glUniformMatrix4fv(inverseViewProjection_, 1, GL_FALSE, glm::value_ptr(inverse));
    glUniform3f(skyTop_, sky.top.r, sky.top.g, sky.top.b);
    glUniform3f(skyBottom_, sky.bottom.r, sky.bottom.g, sky.bottom.b);
    glBindVertexArray(emptyVertexArray_.Id());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++drawCalls_;
}

void GlScenePass::UploadInstances(const SceneDrawList& list) {
    const auto& instances = list.Instances();
    currentInstanceBuffer_ = (currentInstanceBuffer_ + 1) % kInstanceBuffers;
    InstanceBuffer& target = instanceBuffers_[currentInstanceBuffer_];
    glBindBuffer(GL_ARRAY_BUFFER, target.buffer.Id());
    if (instances.size() > target.capacity) {
        target.capacity = std::max<std::size_t>(instances.size() + instances.size() / 2, 64);
        glBufferData(GL_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(target.capacity * sizeof(MeshInstanceData)), nullptr,
                     GL_DYNAMIC_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0,
                    static_cast<GLsizeiptr>(instances.size() * sizeof(MeshInstanceData)),
                    instances.data());
}

void GlScenePass::PointInstanceAttributes(std::size_t firstInstance) {
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffers_[currentInstanceBuffer_].buffer.Id());
    const std::size_t base = firstInstance * sizeof(MeshInstanceData);
    for (const InstanceAttribute& attribute : kInstanceAttributes) {
        glEnableVertexAttribArray(attribute.location);
        glVertexAttribPointer(attribute.location, attribute.size, GL_FLOAT, GL_FALSE,
                              kInstanceStride,
                              reinterpret_cast<const void*>(base + attribute.offset));
        glVertexAttribDivisor(attribute.location, 1);
    }
}

void GlScenePass::DrawRuns(const SceneDrawList& list, bool transparent, std::int64_t frame) {
    const auto& draws = transparent ? list.Transparent() : list.Opaque();
    std::size_t start = 0;
    while (start < draws.size()) {
        const MeshDraw& first = draws[start];
        std::size_t end = start + 1;
        while (end < draws.size() && draws[end].mesh->get() == first.mesh->get() &&
               draws[end].mirrored == first.mirrored) {
            ++end;
        }
        if (const GlMeshCache::Entry* entry = meshes_.Use(*first.mesh, frame)) {
            glBindVertexArray(entry->vertexArray.Id());
            PointInstanceAttributes(first.instance);
            // Meshes are wound so that faces seen from the front turn clockwise on this
            // left-handed view; a mirroring scale turns that over.
            glFrontFace(first.mirrored ? GL_CCW : GL_CW);
            glDrawElementsInstanced(GL_TRIANGLES, entry->indexCount, GL_UNSIGNED_INT, nullptr,
                                    static_cast<GLsizei>(end - start));
            ++drawCalls_;
        }
        start = end;
    }
}

}  // namespace engine
