/*
 * Runs a whole frame: gathers the scene, particles and UI on the CPU, draws them in that order
 * into an offscreen target, copies it to the framebuffer that was bound on entry, then drops
 * unused resources and fills in the statistics. The state lives in Impl, whose ready flag turns
 * drawing and reading into no-ops before Initialize and after Shutdown. The GL context must be
 * current for both of those, and for the destructor, which calls Shutdown.
 */
#include "engine/backends/gl/GlRenderer.h"

#include <SDL.h>

#include <chrono>

#include "engine/backends/gl/GlFrameTarget.h"
#include "engine/backends/gl/GlFrameTimer.h"
#include "engine/backends/gl/GlObject.h"
#include "engine/backends/gl/GlParticlePass.h"
#include "engine/backends/gl/GlScenePass.h"
#include "engine/backends/gl/GlUiPass.h"
#include "engine/render/SceneDrawList.h"
#include "engine/time/FrameTiming.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

}  // namespace

struct GlRenderer::Impl {
    // Members are destroyed in reverse order, so the counter and the textures must stay above the
    // passes that refer to them.
    GlObjectCounter counter;
    GlTextureCache textures{counter};
    GlScenePass scene{counter, textures};
    GlParticlePass particles{counter};
    GlUiPass ui{counter, textures};
    GlFrameTarget target{counter};
    GlFrameTimer timer;
    SceneDrawList drawList;
    GlFrameStats stats;
    double gpuMilliseconds = 0.0;
    std::int64_t frame = 0;
    bool ready = false;

    void Release() {
        // Makes a second call harmless, as when the destructor follows an explicit Shutdown.
        if (!ready) {
            return;
        }
        timer.Release();
        target.Release();
        ui.Release();
        particles.Release();
        scene.Release();
        textures.Clear();
        ready = false;
    }
};

GlRenderer::GlRenderer() : impl_(std::make_unique<Impl>()) {}

GlRenderer::~GlRenderer() {
    Shutdown();
}

bool GlRenderer::Initialize(std::string& error) {
    if (impl_->ready) {
        return true;
    }
    if (SDL_GL_GetCurrentContext() == nullptr) {
        error = "no OpenGL context is current";
        return false;
    }
    // epoxy gives the version as major * 10 + minor: 3.2 comes as 32 and is refused, 4.1 as 41 and
    // passes.
    if (!epoxy_is_desktop_gl() || epoxy_gl_version() < 33) {
        error = "OpenGL 3.3 is needed; the context offers " +
                std::to_string(epoxy_gl_version() / 10) + "." +
                std::to_string(epoxy_gl_version() % 10);
        return false;
    }
    if (!impl_->scene.Initialize(error) || !impl_->particles.Initialize(error) ||
        !impl_->ui.Initialize(error)) {
        // ready is still false, so Impl::Release would do nothing; the passes are released here by
        // hand.
        impl_->scene.Release();
        impl_->particles.Release();
        impl_->ui.Release();
        return false;
    }
    impl_->timer.Initialize(impl_->counter);
    impl_->ready = true;
    return true;
}

void GlRenderer::RenderFrame(int widthPixels, int heightPixels) {
    Impl& impl = *impl_;
    // A window without area leaves the frame number and the last statistics as they were.
    if (!impl.ready || widthPixels <= 0 || heightPixels <= 0) {
        return;
    }
    ++impl.frame;
    const auto start = Clock::now();
    const std::size_t redrawnBefore = impl.ui.Texts().RasterizedCount();
    const std::size_t uploadedBefore = impl.textures.UploadCount();
    impl.drawList.Gather(widthPixels, heightPixels);
    impl.particles.Gather();
    impl.ui.Build(impl.frame);
    const auto built = Clock::now();

    GLint window = 0;
    // Must be read before the target's Bind replaces the binding, as CopyTo needs it.
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &window);
    impl.timer.Begin();
    if (impl.target.Bind(widthPixels, heightPixels)) {
        impl.scene.Draw(impl.drawList, impl.frame, static_cast<float>(Time::GameTime()));
        impl.particles.Draw(impl.drawList);
        impl.ui.Draw();
        impl.target.CopyTo(static_cast<GLuint>(window));
    }
    // Stands outside the if, so the query is closed even when the target could not be bound.
    impl.timer.End();
    // A result belongs to an earlier frame or may not be there yet; the last known time is then
    // kept.
    if (const auto gpu = impl.timer.Collect()) {
        impl.gpuMilliseconds = *gpu;
        FrameTiming::SetGpuFrameTime(*gpu);
    }
    const auto submitted = Clock::now();

    // Comes after the draws and takes the same frame number, so that ages are counted from this
    // frame.
    impl.scene.ReleaseUnused(impl.frame);
    impl.ui.ReleaseUnused(impl.frame);
    impl.textures.ReleaseUnused(impl.frame);
    const auto end = Clock::now();

    // Build time is the CPU work on both sides of the drawing: 2 ms before and 0.5 ms after give
    // 2.5 ms.
    impl.stats.buildMilliseconds =
        MillisecondsBetween(start, built) + MillisecondsBetween(submitted, end);
    impl.stats.submitMilliseconds = MillisecondsBetween(built, submitted);
    impl.stats.meshesDrawn = impl.drawList.Instances().size();
    impl.stats.meshesCulled = impl.drawList.CulledCount();
    impl.stats.particlesDrawn = impl.particles.ParticlesDrawn();
    impl.stats.drawCalls =
        impl.scene.DrawCalls() + impl.particles.DrawCalls() + impl.ui.DrawCalls();
    impl.stats.uiQuads = impl.ui.QuadCount();
    // The count is read before and after the frame, and the difference is this frame's share.
    impl.stats.labelsRedrawn = impl.ui.Texts().RasterizedCount() - redrawnBefore;
    impl.stats.texturesUploaded = impl.textures.UploadCount() - uploadedBefore;
}

bool GlRenderer::ReadPixels(int widthPixels, int heightPixels, std::vector<std::uint8_t>& rgba) {
    return impl_->ready && impl_->target.Read(widthPixels, heightPixels, rgba);
}

void GlRenderer::Shutdown() {
    impl_->Release();
}

std::size_t GlRenderer::LiveObjectCount() const {
    return impl_->counter.Live();
}

void GlRenderer::FinishGpuWork() {
    if (impl_->ready) {
        // Blocks until the GPU has carried out the commands given so far.
        glFinish();
    }
}

const GlFrameStats& GlRenderer::LastFrameStats() const {
    // Refers to the live statistics, which the next drawn frame overwrites; copy them to keep
    // them.
    return impl_->stats;
}

double GlRenderer::LastGpuMilliseconds() const {
    return impl_->gpuMilliseconds;
}

std::unique_ptr<Renderer> CreateGlRenderer() {
    return std::make_unique<GlRenderer>();
}

}  // namespace engine
