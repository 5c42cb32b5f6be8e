/*
 * Makes and deletes GL objects of several kinds behind one move-only owner. The constructor and
 * Release pick the GL call by kind and keep the counter in step. An id of 0 means empty: a move
 * leaves the source so, and Release then does nothing, which is why an object is deleted and
 * uncounted once.
 */
#include "engine/backends/gl/GlObject.h"

#include <utility>

namespace engine {
namespace {

GLuint MakeObject(GlObjectKind kind) {
    GLuint id = 0;
    switch (kind) {
        case GlObjectKind::Buffer:
            glGenBuffers(1, &id);
            break;
        case GlObjectKind::Texture:
            glGenTextures(1, &id);
            break;
        case GlObjectKind::VertexArray:
            glGenVertexArrays(1, &id);
            break;
        case GlObjectKind::Program:
            id = glCreateProgram();
            break;
        case GlObjectKind::VertexShader:
            id = glCreateShader(GL_VERTEX_SHADER);
            break;
        case GlObjectKind::FragmentShader:
            id = glCreateShader(GL_FRAGMENT_SHADER);
            break;
        case GlObjectKind::Query:
            glGenQueries(1, &id);
            break;
        case GlObjectKind::Framebuffer:
            glGenFramebuffers(1, &id);
            break;
        case GlObjectKind::Renderbuffer:
            glGenRenderbuffers(1, &id);
            break;
    }
    return id;
}

void DeleteObject(GlObjectKind kind, GLuint id) {
    switch (kind) {
        case GlObjectKind::Buffer:
            glDeleteBuffers(1, &id);
            break;
        case GlObjectKind::Texture:
            glDeleteTextures(1, &id);
            break;
        case GlObjectKind::VertexArray:
            glDeleteVertexArrays(1, &id);
            break;
        case GlObjectKind::Program:
            glDeleteProgram(id);
            break;
        case GlObjectKind::VertexShader:
        case GlObjectKind::FragmentShader:
            glDeleteShader(id);
            break;
        case GlObjectKind::Query:
            glDeleteQueries(1, &id);
            break;
        case GlObjectKind::Framebuffer:
            glDeleteFramebuffers(1, &id);
            break;
        case GlObjectKind::Renderbuffer:
            glDeleteRenderbuffers(1, &id);
            break;
    }
}

}  // namespace

GlObject::GlObject(GlObjectKind kind, GlObjectCounter& counter)
    : kind_(kind), id_(MakeObject(kind)), counter_(&counter) {
    // GL returns 0 when it cannot create a shader or program. That must not be counted, because
    // Release skips id 0 and would never uncount it.
    if (id_ != 0) {
        counter_->Created();
    }
}

GlObject::GlObject(GlObject&& other) noexcept
    : kind_(other.kind_),
      id_(std::exchange(other.id_, 0)),
      counter_(std::exchange(other.counter_, nullptr)) {}

GlObject& GlObject::operator=(GlObject&& other) noexcept {
    // Without this check, moving an object onto itself would delete it.
    if (this != &other) {
        // When a fresh object is assigned over an old one, the new one already exists here, so the
        // counter briefly holds both.
        Release();
        kind_ = other.kind_;
        id_ = std::exchange(other.id_, 0);
        counter_ = std::exchange(other.counter_, nullptr);
    }
    return *this;
}

void GlObject::Release() {
    if (id_ == 0) {
        return;
    }
    DeleteObject(kind_, id_);
    id_ = 0;
    // The counter is reached through a plain pointer, so it must outlive the objects made with it.
    if (counter_ != nullptr) {
        counter_->Released();
    }
}

}  // namespace engine
