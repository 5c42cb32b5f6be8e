#include "engine/backends/gl/GlScenePass.h"

#include <algorithm>
#include <optional>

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
    if (!meshPrograms_.Initialize(error)) {
        return false;
    }
    skyProgram_ = BuildGlProgram(gl_shaders::kSkyVertex, gl_shaders::kSkyFragment, counter_, error);
    if (!skyProgram_.IsValid()) {
        return false;
    }
    emptyVertexArray_ = GlObject(GlObjectKind::VertexArray, counter_);
    instances_.Initialize(counter_);
    const GLuint sky = skyProgram_.Id();
    inverseViewProjection_ = glGetUniformLocation(sky, "uInverseViewProjection");
    skyTop_ = glGetUniformLocation(sky, "uTop");
    skyBottom_ = glGetUniformLocation(sky, "uBottom");
    return true;
}

void GlScenePass::Release() {
    meshes_.Clear();
    meshPrograms_.Release();
    skyProgram_.Release();
    emptyVertexArray_.Release();
    instances_.Release();
}

void GlScenePass::Draw(const SceneDrawList& list, std::int64_t frame, float time) {
    drawCalls_ = 0;
    Clear(list.Sky());
    if (list.MainCamera() == nullptr) {
        return;
    }
    const bool meshes = !list.Instances().empty();
    if (meshes) {
        UploadInstances(list);
        meshPrograms_.SetFrame(FrameValues(list, time));
        DrawOpaque(list, frame);
    }
    // After the opaque meshes, so that the sky shades only the pixels they left uncovered.
    DrawSky(list);
    if (meshes) {
        DrawTransparent(list, frame);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glBindVertexArray(0);
    glBindTexture(GL_TEXTURE_2D, 0);
}

MeshFrameValues GlScenePass::FrameValues(const SceneDrawList& list, float time) {
    MeshFrameValues values;
    values.viewProjection = list.ViewProjection();
    values.toLight = glm::normalize(Vector3(kToLight[0], kToLight[1], kToLight[2]));
    values.lightColor = Vector3(kLightIntensity);
    const Color ambient = RenderSettings::AmbientColor();
    values.ambient = Vector3(ambient.r, ambient.g, ambient.b);
    values.cameraPosition = list.CameraPosition();
    values.time = time;
    return values;
}

void GlScenePass::Clear(const SkyLook& sky) {
    glDepthMask(GL_TRUE);
    glClearColor(sky.bottom.r, sky.bottom.g, sky.bottom.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void GlScenePass::DrawOpaque(const SceneDrawList& list, std::int64_t frame) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    // A software driver sets up triangles on this thread and shades them on its worker
    // threads only once they are flushed. In two halves, the workers shade the first while the
    // second is set up, and all of them while the rest of the frame is.
    const std::span<const MeshDraw> draws = list.Opaque();
    const std::size_t half = draws.size() / 2;
    DrawRuns(draws.first(half), frame);
    glFlush();
    DrawRuns(draws.subspan(half), frame);
    glFlush();
}

void GlScenePass::DrawTransparent(const SceneDrawList& list, std::int64_t frame) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // See-through surfaces lie on others (areas on the ground): they win the depth tie.
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1.0f, -1.0f);
    DrawRuns(list.Transparent(), frame);
}

// The sky lies on the far plane: it fills what the depth buffer still holds as cleared.
void GlScenePass::DrawSky(const SceneDrawList& list) {
    const SkyLook& sky = list.Sky();
    if (SameColor(sky.top, sky.bottom)) {
        return;
    }
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glUseProgram(skyProgram_.Id());
    const Matrix4 inverse = glm::inverse(list.ViewProjection());
    glUniformMatrix4fv(inverseViewProjection_, 1, GL_FALSE, glm::value_ptr(inverse));
    glUniform3f(skyTop_, sky.top.r, sky.top.g, sky.top.b);
    glUniform3f(skyBottom_, sky.bottom.r, sky.bottom.g, sky.bottom.b);
    glBindVertexArray(emptyVertexArray_.Id());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++drawCalls_;
}

void GlScenePass::UploadInstances(const SceneDrawList& list) {
    const auto& instances = list.Instances();
    instances_.Upload(instances.data(), instances.size() * sizeof(MeshInstanceData));
}

void GlScenePass::PointInstanceAttributes(std::size_t firstInstance) {
    glBindBuffer(GL_ARRAY_BUFFER, instances_.Current());
    const std::size_t base = firstInstance * sizeof(MeshInstanceData);
    for (const InstanceAttribute& attribute : kInstanceAttributes) {
        glEnableVertexAttribArray(attribute.location);
        glVertexAttribPointer(attribute.location, attribute.size, GL_FLOAT, GL_FALSE,
                              kInstanceStride,
                              reinterpret_cast<const void*>(base + attribute.offset));
        glVertexAttribDivisor(attribute.location, 1);
    }
}

// A texture that has no pixels yet leaves unit 0 empty, which samples as black: a screen whose
// video has not started.
void GlScenePass::BindTexture(const MeshDraw& draw, std::int64_t frame) {
    if (draw.texture == nullptr) {
        return;
    }
    const GlObject* uploaded = textures_.UseNow(*draw.texture, frame);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, uploaded != nullptr ? uploaded->Id() : 0);
}

void GlScenePass::DrawRuns(std::span<const MeshDraw> draws, std::int64_t frame) {
    // Nothing between two runs binds another program.
    std::optional<Shading> bound;
    std::size_t start = 0;
    while (start < draws.size()) {
        const MeshDraw& first = draws[start];
        std::size_t end = start + 1;
        while (end < draws.size() && draws[end].SameRun(first)) {
            ++end;
        }
        if (const GlMeshCache::Entry* entry = meshes_.Use(*first.mesh, frame)) {
            if (bound != first.shading) {
                meshPrograms_.Use(first.shading);
                bound = first.shading;
            }
            BindTexture(first, frame);
            glBindVertexArray(entry->vertexArray.Id());
            PointInstanceAttributes(first.instance);
            // Meshes are wound so that faces seen from the front turn clockwise on this
            // left-handed view; a mirroring scale turns that over, and so does the frame's
            // being drawn upside down.
            glFrontFace(first.mirrored ? GL_CW : GL_CCW);
            glDrawElementsInstanced(GL_TRIANGLES, entry->indexCount, GL_UNSIGNED_INT, nullptr,
                                    static_cast<GLsizei>(end - start));
            ++drawCalls_;
        }
        start = end;
    }
}

}  // namespace engine
