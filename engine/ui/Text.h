#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutQueue.h"

namespace engine {

// Where the text sits in its rectangle. Files name them "upperLeft" .. "lowerRight".
enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

template <>
struct EnumNames<TextAlignment> {
    static constexpr std::string_view kWhat = "alignment";
    static constexpr std::array<std::string_view, 9> kNames{
        "upperLeft",   "upperCenter", "upperRight",  "middleLeft", "middleCenter",
        "middleRight", "lowerLeft",   "lowerCenter", "lowerRight"};
};

// A text label. With richText on, tags in angle brackets (<b>, <i>, <color=#ff0000>, <size=40>,
// <link=id> and their closing forms) style the text instead of showing; PlainText() is what
// is read or shown without the styling.
class Text final : public Graphic {
    ORV_COMPONENT(Text)

  public:
    Text() : Graphic(Color::Black()) {}

    // Changes of the text, size, tags or font change its preferred size (LayoutResolver).
    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { SetLayoutInput(Owner(), text_, std::move(text)); }
    int FontSize() const { return fontSize_; }
    void SetFontSize(int size) { SetLayoutInput(Owner(), fontSize_, size); }
    TextAlignment Alignment() const { return alignment_; }
    void SetAlignment(TextAlignment alignment) { alignment_ = alignment; }
    bool RichText() const { return richText_; }
    void SetRichText(bool rich) { SetLayoutInput(Owner(), richText_, rich); }
    // The font's address under the assets folder; empty: the renderer's default font.
    const std::string& Font() const { return font_; }
    void SetFont(std::string address) { SetLayoutInput(Owner(), font_, std::move(address)); }

    // The text without its rich-text tags (as is when richText is off).
    std::string PlainText() const;

    void Fields(FieldVisitor& visitor) override;

  protected:
    void OnEnable() override { LayoutQueue::MarkDirty(Owner()); }
    void OnDisable() override { LayoutQueue::MarkDirty(Owner()); }

  private:
    std::string text_;
    int fontSize_ = 32;
    TextAlignment alignment_ = TextAlignment::UpperLeft;
    bool richText_ = true;
    std::string font_;
};

}  // namespace engine
