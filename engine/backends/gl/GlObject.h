#pragma once

#include <cstddef>

#include <epoxy/gl.h>

namespace engine {

// Counts the GL objects a renderer holds, so that tests can see every one of them released.
class GlObjectCounter {
  public:
    void Created() { ++live_; }
    void Released() { --live_; }
    std::size_t Live() const { return live_; }

  private:
    std::size_t live_ = 0;
};

enum class GlObjectKind {
    Buffer,
    Texture,
    VertexArray,
    Program,
    VertexShader,
    FragmentShader,
    Query,
    Framebuffer,
    Renderbuffer,
};

// One GL object, owned: made through the counter and deleted (and uncounted) when it goes.
// Needs the context to be current both when made and when released.
class GlObject {
  public:
    GlObject() = default;
    GlObject(GlObjectKind kind, GlObjectCounter& counter);
    ~GlObject() { Release(); }
    GlObject(GlObject&& other) noexcept;
    GlObject& operator=(GlObject&& other) noexcept;
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;

    GLuint Id() const { return id_; }
    bool IsValid() const { return id_ != 0; }
    void Release();

  private:
    GlObjectKind kind_ = GlObjectKind::Buffer;
    GLuint id_ = 0;
    GlObjectCounter* counter_ = nullptr;
};

}  // namespace engine
