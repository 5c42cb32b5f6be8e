#pragma once

#include <memory>
#include <string>

#include "UiTest.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMeasurer.h"
#include "support/FixedWidthMeasurer.h"

namespace uitest {

// A canvas at scale 1 to lay out on, with text measured without fonts.
class LayoutTest : public UiTest {
  protected:
    LayoutTest() : canvas_(MakeCanvas()) {
        engine::TextMeasurer::Install(std::make_shared<testsupport::FixedWidthMeasurer>());
    }

    // A rectangle of `size` centred in `parent`.
    engine::RectTransform& MakeBox(engine::SceneObject& parent, std::string name,
                                   engine::Vector2 size) {
        return MakeRect(parent, std::move(name), engine::Vector2{0.5f}, engine::Vector2{0.0f},
                        size);
    }
    engine::RectTransform& MakeBox(engine::RectTransform& parent, std::string name,
                                   engine::Vector2 size) {
        return MakeBox(parent.Owner(), std::move(name), size);
    }

    // A label of `size` whose text at 20 pixels measures 10 units a letter by 20.
    engine::RectTransform& MakeLabel(engine::RectTransform& parent, std::string name,
                                     engine::Vector2 size, std::string text) {
        engine::RectTransform& rect = MakeBox(parent, std::move(name), size);
        auto& label = rect.Owner().AddComponent<engine::Text>();
        label.SetFontSize(20);
        label.SetText(std::move(text));
        return rect;
    }

    template <class Group>
    Group& AddGroup(engine::RectTransform& rect, float spacing) {
        auto& group = rect.Owner().AddComponent<Group>();
        group.SetSpacing(spacing);
        return group;
    }

    static engine::ContentSizeFitter& AddFitter(engine::RectTransform& rect) {
        auto& fitter = rect.Owner().AddComponent<engine::ContentSizeFitter>();
        fitter.SetHorizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
        fitter.SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
        return fitter;
    }

    // Where the child starts, in from its parent's left edge.
    static float LeftInset(const engine::RectTransform& child) {
        return child.RectInParent().x - child.ParentRect().x;
    }

    engine::Canvas& canvas_;
};

}  // namespace uitest
