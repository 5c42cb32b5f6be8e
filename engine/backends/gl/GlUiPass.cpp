/*
 * Flattens the active canvas trees into one vertex list on the CPU, then replays it with a single
 * shader program. Initialize() must succeed first. Each frame Build() walks the trees and turns
 * images, labels and the stick into quads through PushQuad(), which also groups them into batches
 * by texture. Draw() then sends the queued textures and vertices and issues one call per batch.
 * Batches hold pointers into the texture caches, so those entries must outlive the Draw() that
 * follows a Build(). List order is the only depth: later quads cover earlier ones.
 */
#include "engine/backends/gl/GlUiPass.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/backends/gl/GlProgram.h"
#include "engine/backends/gl/GlShaderSources.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/VirtualStick.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextPlacement.h"

namespace engine {
namespace {

// Stands for "no rounded cut" in a quad's shape.
constexpr float kUnbounded = 1.0e6f;

struct UiAttribute {
    GLuint location;
    GLint size;
    std::size_t offset;
};
// Locations and sizes must match the vertex shader's inputs. The last row reads four floats in one
// go, halfWidth to softness, so those fields must stay adjacent and in that order.
constexpr UiAttribute kUiAttributes[] = {
    {0, 2, offsetof(UiVertex, x)},         {1, 2, offsetof(UiVertex, u)},
    {2, 4, offsetof(UiVertex, r)},         {3, 2, offsetof(UiVertex, localX)},
    {4, 4, offsetof(UiVertex, halfWidth)},
};

// Colours may arrive above 1, for instance white brightened by 1.07, so each channel is capped
// before the multiplication. Otherwise a channel could exceed its alpha and add light when
// blended.
Color Premultiplied(Color color) {
    const float a = std::clamp(color.a, 0.0f, 1.0f);
    return {std::min(color.r, 1.0f) * a, std::min(color.g, 1.0f) * a, std::min(color.b, 1.0f) * a,
            a};
}

Color Brightened(Color color, float factor) {
    return {color.r * factor, color.g * factor, color.b * factor, color.a};
}

// A rectangle with no extent gives a zero vector instead of a division by zero, so its quad
// collapses rather than filling with NaN.
Vector2 Direction(Vector2 from, Vector2 to) {
    const Vector2 d = to - from;
    const float length = glm::length(d);
    return length > 0.0f ? d / length : Vector2(0.0f);
}

void CornersOf(const RectTransform& rect, Vector2 (&corners)[4]) {
    Vector3 world[4];
    rect.GetWorldCorners(world);
    // A root canvas keeps its world space in screen pixels.
    for (int i = 0; i < 4; ++i) {
        corners[i] = Vector2(world[i]);
    }
}

// Compares exactly: the left edge must be vertical and the bottom edge horizontal. The slightest
// rotation gives false.
bool AxisAligned(const Vector2 (&corners)[4]) {
    return corners[0].x == corners[1].x && corners[0].y == corners[3].y;
}

}  // namespace

bool GlUiPass::Initialize(std::string& error) {
    program_ = BuildGlProgram(gl_shaders::kUiVertex, gl_shaders::kUiFragment, counter_, error);
    if (!program_.IsValid()) {
        return false;
    }
    // Without a working text rasteriser the whole pass refuses to start, even though panels could
    // be drawn.
    if (!texts_.Available()) {
        error = "text: " + texts_.Error();
        return false;
    }
    screen_ = glGetUniformLocation(program_.Id(), "uScreen");
    // glUniform calls act on the program in use, so it is bound for this one setting. The sampler
    // stays on unit 0, the unit Draw() activates.
    glUseProgram(program_.Id());
    glUniform1i(glGetUniformLocation(program_.Id(), "uTexture"), 0);
    glUseProgram(0);

    vertexArray_ = GlObject(GlObjectKind::VertexArray, counter_);
    vertexBuffer_.Initialize(counter_);
    glBindVertexArray(vertexArray_.Id());
    // Enabled attributes are remembered by the vertex array, so once is enough; their pointers are
    // set in each Draw().
    for (const UiAttribute& attribute : kUiAttributes) {
        glEnableVertexAttribArray(attribute.location);
    }
    glBindVertexArray(0);

    // One white texel, bound for quads without a texture so that fills and pictures share the
    // program.
    white_ = GlObject(GlObjectKind::Texture, counter_);
    const std::uint8_t white[4] = {255, 255, 255, 255};
    glBindTexture(GL_TEXTURE_2D, white_.Id());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // The default minifying filter expects mipmaps; with the single level given here the texture
    // would count as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glBindTexture(GL_TEXTURE_2D, 0);
    return true;
}

void GlUiPass::Release() {
    texts_.Clear();
    sprites_.Clear();
    program_.Release();
    vertexArray_.Release();
    vertexBuffer_.Release();
    white_.Release();
    vertices_.clear();
    batches_.clear();
}

void GlUiPass::Build(std::int64_t frame) {
    frame_ = frame;
    vertices_.clear();
    batches_.clear();
    roots_.clear();
    for (Canvas* canvas : Canvas::ActiveCanvases()) {
        if (canvas->IsLive() && canvas->IsRootCanvas() && canvas->Owner().ActiveInHierarchy()) {
            roots_.push_back(canvas);
        }
    }
    // The arguments are swapped on purpose: a canvas sorts first when the other one draws above
    // it.
    std::sort(roots_.begin(), roots_.end(),
              [](const Canvas* a, const Canvas* b) { return Canvas::DrawsAbove(*b, *a); });
    for (const Canvas* root : roots_) {
        Visit(root->GetTransform(), *root);
    }
    // Added last, so the stick lies over every canvas.
    AddStick();
}

// An inactive object hides its whole subtree. Nested canvases are not in roots_, so their content
// is reached here, under the root's scale.
void GlUiPass::Visit(const Transform& transform, const Canvas& root) {
    const SceneObject& object = transform.Owner();
    if (!object.ActiveInHierarchy()) {
        return;
    }
    for (const auto& component : object.Components()) {
        const std::string_view type = component->TypeName();
        if (type == Image::kTypeName) {
            AddImage(static_cast<const Image&>(*component), root);
        } else if (type == Text::kTypeName) {
            AddText(static_cast<const Text&>(*component));
        }
    }
    for (const Transform* child : transform.Children()) {
        Visit(*child, root);
    }
}

void GlUiPass::AddImage(const Image& image, const Canvas& root) {
    const RectTransform* rect = image.GetRectTransform();
    const Color color = image.EffectiveColor();
    if (!image.IsLive() || rect == nullptr || color.a <= 0.002f) {
        return;
    }
    Corners corners;
    CornersOf(*rect, corners);
    const float width = glm::distance(corners[0], corners[3]);
    const float height = glm::distance(corners[0], corners[1]);
    if (width < 0.5f || height < 0.5f) {
        return;
    }
    // The pointer may refer to a texture that is still waiting for its upload; Draw() checks it
    // again.
    if (const GlObject* picture = PictureOf(image)) {
        const Color tint = Premultiplied(color);
        PushQuad(corners, tint, tint, 0.0f, 1.0f, 0.0f, picture);
        return;
    }
    // A panel that fills the screen is a backdrop: square, and with nothing to cast a shadow on.
    const Vector2 screen = Screen::Size();
    const bool backdrop = width >= screen.x * 0.98f && height >= screen.y * 0.98f;
    const float scale = root.ScaleFactor();
    const float shortSide = std::min(width, height);
    // At scale 1, a 200 by 100 panel gets radius 20, blur 8 and drop 5. With a short side of 400
    // the caps apply: 28, 14 and 8.
    const float radius = backdrop ? 0.0f : std::min(shortSide * 0.2f, 28.0f * scale);
    // Panels under half opacity get no shadow, as it would show through them. The shadow goes in
    // before the panel so that the panel covers it.
    if (!backdrop && color.a >= 0.5f) {
        const float blur = std::clamp(shortSide * 0.08f, 3.0f * scale, 14.0f * scale);
        const float drop = std::clamp(shortSide * 0.05f, 2.0f * scale, 8.0f * scale);
        Corners shadow;
        for (int i = 0; i < 4; ++i) {
            shadow[i] = corners[i] - Vector2(0.0f, drop);
        }
        const Color shade = Premultiplied({0.0f, 0.0f, 0.0f, 0.3f * color.a});
        PushQuad(shadow, shade, shade, radius, blur, blur, nullptr);
    }
    // A light sheen from top to bottom gives flat panels some body.
    const Color top = Premultiplied(backdrop ? color : Brightened(color, 1.07f));
    const Color bottom = Premultiplied(backdrop ? color : Brightened(color, 0.93f));
    PushQuad(corners, top, bottom, radius, 1.0f, 1.0f, nullptr);
}

const GlObject* GlUiPass::PictureOf(const Image& image) {
    if (const std::shared_ptr<const Texture>& texture = image.GetTexture()) {
        // Use() returns null for a texture that was never written, and the sprite then gets its
        // chance.
        if (const GlObject* uploaded = textures_.Use(*texture, frame_)) {
            return uploaded;
        }
    }
    if (!image.Sprite().empty()) {
        if (const GlSpriteCache::Entry* sprite = sprites_.Use(image.Sprite(), frame_)) {
            return &sprite->texture;
        }
    }
    return nullptr;
}

void GlUiPass::AddText(const Text& label) {
    const RectTransform* rect = label.GetRectTransform();
    const Color color = label.EffectiveColor();
    if (!label.IsLive() || rect == nullptr || color.a <= 0.002f || label.GetText().empty()) {
        return;
    }
    Corners box;
    CornersOf(*rect, box);
    const float pixelsPerUnit = LabelPixelsPerUnit(label);
    if (pixelsPerUnit <= 0.0f) {
        return;
    }
    // The text cache compares whole pixels, so a width of 199.6 asks for a box of 200.
    const int boxWidth = static_cast<int>(std::lround(glm::distance(box[0], box[3])));
    const int boxHeight = static_cast<int>(std::lround(glm::distance(box[0], box[1])));
    const GlTextCache::Entry& entry = texts_.Use(label, boxWidth, boxHeight, pixelsPerUnit, frame_);
    if (!entry.visible) {
        return;
    }
    const Vector2 right = Direction(box[0], box[3]);
    const Vector2 up = Direction(box[0], box[1]);
    // The bitmap's offsets run along the label's own axes from its lower-left corner, so rotated
    // labels stay in place. With the corner at (10.4, 20), left 3 and bottom 5, the origin is
    // (13.4, 25), then rounded to (13, 25).
    Vector2 origin = box[0] + right * static_cast<float>(entry.bitmap.left) +
                     up * static_cast<float>(entry.bitmap.bottom);
    // Texels on pixels keep small text sharp.
    if (AxisAligned(box)) {
        origin = glm::round(origin);
    }
    // The quad takes the bitmap's size, not the box's, which keeps one texel to one pixel.
    const Vector2 across = right * static_cast<float>(entry.bitmap.width);
    const Vector2 tall = up * static_cast<float>(entry.bitmap.height);
    const Corners corners{origin, origin + tall, origin + across + tall, origin + across};
    // The label's colour is already in the bitmap, so the tint is white and carries only the
    // opacity.
    const Color tint = Premultiplied({1.0f, 1.0f, 1.0f, color.a});
    PushQuad(corners, tint, tint, 0.0f, 1.0f, 0.0f, &entry.texture);
}

void GlUiPass::AddStick() {
    const VirtualStickState& stick = VirtualStick::State();
    if (!stick.active || stick.radius <= 0.0f) {
        return;
    }
    AddCircle(stick.centre, stick.radius, {1.0f, 1.0f, 1.0f, 0.22f}, 2.0f);
    AddCircle(stick.knob, stick.radius * 0.42f, {1.0f, 1.0f, 1.0f, 0.55f}, 2.0f);
}

// A square whose corner radius is half its side is a circle. With radius 50, the shadow sits 3
// pixels lower with a blur of 6, at half the colour's opacity.
void GlUiPass::AddCircle(Vector2 centre, float radius, Color color, float softness) {
    const Corners corners{centre + Vector2(-radius, -radius), centre + Vector2(-radius, radius),
                          centre + Vector2(radius, radius), centre + Vector2(radius, -radius)};
    const Color shade = Premultiplied({0.0f, 0.0f, 0.0f, color.a * 0.5f});
    Corners shadow;
    for (int i = 0; i < 4; ++i) {
        shadow[i] = corners[i] - Vector2(0.0f, radius * 0.06f);
    }
    PushQuad(shadow, shade, shade, radius, radius * 0.12f, radius * 0.12f, nullptr);
    const Color fill = Premultiplied(color);
    PushQuad(corners, fill, fill, radius, softness, softness, nullptr);
}

void GlUiPass::PushQuad(const Corners& corners, Color top, Color bottom, float radius,
                        float softness, float expand, const GlObject* texture) {
    const Vector2 right = Direction(corners[0], corners[3]);
    const Vector2 up = Direction(corners[0], corners[1]);
    const float halfWidth = glm::distance(corners[0], corners[3]) * 0.5f;
    const float halfHeight = glm::distance(corners[0], corners[1]) * 0.5f;
    // Pictures and text pass zero for both and get a huge half size, so the shader's cut never
    // reaches them.
    const bool shaped = radius > 0.0f || expand > 0.0f;
    const float shapeWidth = shaped ? halfWidth : kUnbounded;
    const float shapeHeight = shaped ? halfHeight : kUnbounded;
    // Corner order: lower-left, upper-left, upper-right, lower-right.
    constexpr float kSigns[4][2] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
    // Pictures and text hold their top row first, which v = 0 samples (the video splash's window
    // test checks it stays at the rectangle's top).
    constexpr float kUvs[4][2] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
    UiVertex quad[4];
    for (int i = 0; i < 4; ++i) {
        const float sx = kSigns[i][0];
        const float sy = kSigns[i][1];
        // Position and local coordinates grow together while the half size stays put. A 200 by 100
        // rectangle expanded by 8 spans -108 to 108 across, yet its shape still ends at 100.
        const Vector2 p = corners[i] + right * (sx * expand) + up * (sy * expand);
        const Color& c = sy > 0 ? top : bottom;
        quad[i] = {p.x,
                   p.y,
                   kUvs[i][0],
                   kUvs[i][1],
                   c.r,
                   c.g,
                   c.b,
                   c.a,
                   sx * (halfWidth + expand),
                   sy * (halfHeight + expand),
                   shapeWidth,
                   shapeHeight,
                   std::min(radius, std::min(halfWidth, halfHeight)),
                   softness};
    }
    // Only neighbouring quads are merged, because reordering would change what covers what:
    // textures A, B, A make three batches.
    if (batches_.empty() || batches_.back().texture != texture) {
        batches_.push_back({texture, static_cast<GLint>(vertices_.size()), 0});
    }
    // Two triangles sharing the diagonal from lower-left to upper-right.
    for (int index : {0, 1, 2, 0, 2, 3}) {
        vertices_.push_back(quad[index]);
    }
    batches_.back().count += 6;
}

void GlUiPass::Draw() {
    // Uploads come before the early return, since the shared texture queue can hold work even when
    // the UI has no quads.
    texts_.Upload();
    textures_.UploadPending();
    if (vertices_.empty()) {
        return;
    }
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Colours are premultiplied, so the source is added as it is.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(program_.Id());
    const Vector2 screen = Screen::Size();
    glUniform2f(screen_, screen.x, screen.y);
    glBindVertexArray(vertexArray_.Id());
    vertexBuffer_.Upload(vertices_.data(), vertices_.size() * sizeof(UiVertex));
    // Attribute pointers capture the buffer bound at the time of the call, so this must follow the
    // vertex upload.
    PointAttributes();
    glActiveTexture(GL_TEXTURE0);
    for (const Batch& batch : batches_) {
        // A cache entry can exist without holding a texture yet; such a quad falls back to the
        // white texel.
        const bool textured = batch.texture != nullptr && batch.texture->IsValid();
        glBindTexture(GL_TEXTURE_2D, textured ? batch.texture->Id() : white_.Id());
        glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindVertexArray(0);
    // Blending is switched off again, but depth testing and culling stay off for whatever draws
    // next.
    glDisable(GL_BLEND);
}

void GlUiPass::PointAttributes() {
    for (const UiAttribute& attribute : kUiAttributes) {
        glVertexAttribPointer(attribute.location, attribute.size, GL_FLOAT, GL_FALSE,
                              sizeof(UiVertex), reinterpret_cast<const void*>(attribute.offset));
    }
}

// The shared texture cache is not aged here, as this pass only borrows it.
void GlUiPass::ReleaseUnused(std::int64_t frame) {
    texts_.ReleaseUnused(frame);
    sprites_.ReleaseUnused(frame);
}

}  // namespace engine
