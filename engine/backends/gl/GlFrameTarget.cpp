/*
 * Owns an offscreen framebuffer with a colour texture and a depth-stencil renderbuffer. A frame
 * calls Bind, draws, then calls CopyTo, which blits the colour into the framebuffer it is given
 * and sets drawn_. Read refuses to hand out pixels until that mark is set. Release clears the size
 * and the mark together, and Bind goes through it whenever it has to rebuild.
 */
#include "engine/backends/gl/GlFrameTarget.h"

namespace engine {

bool GlFrameTarget::Bind(int width, int height) {
    if (!framebuffer_.IsValid() || width != width_ || height != height_) {
        // Clears drawn_ too, so after a resize Read fails until the next CopyTo.
        Release();
        framebuffer_ = GlObject(GlObjectKind::Framebuffer, counter_);
        color_ = GlObject(GlObjectKind::Texture, counter_);
        depth_ = GlObject(GlObjectKind::Renderbuffer, counter_);
        // Described as BGRA bytes, an unsized format lets the driver take the byte order
        // windows use.
        glBindTexture(GL_TEXTURE_2D, color_.Id());
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_BGRA, GL_UNSIGNED_BYTE,
                     nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
        glBindTexture(GL_TEXTURE_2D, 0);
        glBindRenderbuffer(GL_RENDERBUFFER, depth_.Id());
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
        glBindRenderbuffer(GL_RENDERBUFFER, 0);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Id());
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_.Id(), 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                  depth_.Id());
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            // Leaves framebuffer_ empty, so the next Bind tries again from the start even at the
            // same size.
            Release();
            return false;
        }
        width_ = width;
        height_ = height;
    }
    // Needed when the size is unchanged, as the block above is then skipped.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Id());
    glViewport(0, 0, width, height);
    return true;
}

void GlFrameTarget::CopyTo(GLuint framebuffer) {
    // The source y runs from height_ to 0 and the target y from 0 to height_: at height 600,
    // source row 599 lands in target row 0.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_.Id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    // The frame lies upside down in GL's terms, so the copy turns it over.
    glBlitFramebuffer(0, height_, width_, 0, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    // Read and draw were bound apart for the blit; this sets both to the target.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    drawn_ = true;
}

bool GlFrameTarget::Read(int width, int height, std::vector<std::uint8_t>& rgba) const {
    // The size must be positive here, since it is cast to size_t below.
    if (!drawn_ || width != width_ || height != height_ || width <= 0 || height <= 0) {
        return false;
    }
    GLint previous = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_.Id());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    rgba.resize(row * static_cast<std::size_t>(height));
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(previous));
    // GL reads its bottom row first: here, the top of the picture.
    // The frame is opaque; blending may leave less than full alpha behind see-through draws.
    for (std::size_t i = 3; i < rgba.size(); i += 4) {
        rgba[i] = 255;
    }
    return true;
}

void GlFrameTarget::Release() {
    framebuffer_.Release();
    color_.Release();
    depth_.Release();
    width_ = height_ = 0;
    drawn_ = false;
}

}  // namespace engine
