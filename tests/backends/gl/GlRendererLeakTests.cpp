#include "backends/gl/GlRendererTestSupport.h"
#include "engine/backends/gl/GlMeshCache.h"
#include "engine/backends/gl/GlTextCache.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/ui/Text.h"

namespace {

class GlRendererReleasesWhatItMade : public glsupport::GlRendererTest {};

TEST_F(GlRendererReleasesWhatItMade, NoGlObjectLeakOverOneHundredSceneReloads) {
    Draw(1);
    const std::size_t baseline = renderer_->LiveObjectCount();
    ASSERT_GT(baseline, 0u);

    std::size_t afterFirst = 0;
    for (int reload = 0; reload < 100; ++reload) {
        engine::Scene& scene = LoadScene();
        // Each load brings a mesh of its own and a label text of its own, as a stage would.
        auto mesh = std::make_shared<engine::Mesh>(
            engine::PrimitiveMeshes::Build(engine::PrimitiveType::Sphere));
        Find(scene, "Player").GetComponent<engine::MeshFilter>()->SetMesh(std::move(mesh));
        Find(scene, "Label").GetComponent<engine::Text>()->SetText("$ " + std::to_string(reload));
        Draw(2);
        engine::SceneSystem::UnloadScene(scene);
        Draw(1);
        if (reload == 0) {
            afterFirst = renderer_->LiveObjectCount();
        }
        EXPECT_LE(renderer_->LiveObjectCount(), afterFirst) << "reload " << reload;
    }
    // What the scenes used goes once it has gone unused for long enough.
    const auto settle = std::max(engine::GlMeshCache::kUnusedFramesBeforeRelease,
                                 engine::GlTextCache::kUnusedFramesBeforeRelease);
    Draw(static_cast<int>(settle) + 2);
    EXPECT_EQ(renderer_->LiveObjectCount(), baseline);

    renderer_->Shutdown();
    EXPECT_EQ(renderer_->LiveObjectCount(), 0u) << "shutting down releases everything";
}

// A frame built but never drawn (its frame buffer would not bind) leaves the label's upload
// queued; releasing the label afterwards must take it out of the queue too.
TEST_F(GlRendererReleasesWhatItMade, ALabelReleasedWhileItsUploadWaitsLeavesTheQueue) {
    engine::Scene& scene = LoadScene();
    engine::GlObjectCounter counter;
    engine::GlTextCache cache(counter);
    ASSERT_TRUE(cache.Available()) << cache.Error();
    cache.Use(*Find(scene, "Label").GetComponent<engine::Text>(), 120, 40, 1.0f, 1);
    engine::SceneSystem::UnloadScene(scene);

    cache.ReleaseUnused(2);
    EXPECT_EQ(cache.Size(), 0u);
    cache.Upload();
    EXPECT_EQ(counter.Live(), 0u) << "nothing of the released label went up";
}

TEST_F(GlRendererReleasesWhatItMade, AResizedWindowReplacesTheFrameBuffers) {
    Draw(1);
    const std::size_t before = renderer_->LiveObjectCount();
    for (int size = 100; size < 160; size += 20) {
        renderer_->RenderFrame(size, size);
    }
    EXPECT_EQ(renderer_->LiveObjectCount(), before);
    std::vector<std::uint8_t> rgba;
    EXPECT_TRUE(renderer_->ReadPixels(140, 140, rgba));
}

}  // namespace
