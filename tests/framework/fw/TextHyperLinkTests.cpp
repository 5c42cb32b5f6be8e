/*
 * Clicks on a label holding two links and checks where the click ends up. The event system
 * delivers it to the link component, which finds the link under the pointer and hands its id to
 * subscribers. Without a subscriber it opens web addresses, which a recorder writes to a file, and
 * logs an error for other ids. A measurer with fixed letter widths makes the screen position of
 * each word computable.
 */
#include "framework/fw/TextHyperLink.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/InputState.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMeasurer.h"
#include "engine/ui/UiTest.h"
#include "platform/UrlRecorder.h"
#include "platform/UrlService.h"
#include "support/FixedWidthMeasurer.h"
#include "support/TempFolder.h"

namespace {

using engine::CanvasRenderMode;
using engine::Vector2;
using OrvFramework::Fw::TextHyperLink;
using OrvFramework::Platform::UrlRecorder;
using OrvFramework::Platform::UrlService;

// Faces of 20 pixels, 10 per byte. The label's line runs along the top of its rectangle, from
// y 330 to 350 on the screen: "read " at x 0, "terms" (https://example.com/terms) at 50..100,
// "or" at 110, "policy" (privacy) at 140..200.
constexpr const char* kLabelText =
    "read <link=https://example.com/terms>terms</link> or <link=privacy>policy</link>";
// Middle of the word: x 75 lies between 50 and 100, y 340 between 330 and 350. The five bytes of
// "read " take 50 pixels, "terms" ends at 100, " or " at 140 and "policy" at 200; the link tags
// take no space.
const Vector2 kOnTerms{75.0f, 340.0f};
const Vector2 kOnPolicy{170.0f, 340.0f};
const Vector2 kOnPlainText{20.0f, 340.0f};

class TextHyperLinkTest : public uitest::UiTest {
  protected:
    // The measurer is in place before any label exists, so the text is laid out with the widths
    // the click points rely on.
    TextHyperLinkTest() {
        engine::TextMeasurer::Install(std::make_shared<testsupport::FixedWidthMeasurer>());
        UrlService::SetOpener(std::make_shared<UrlRecorder>(folder_.Path()));
        events_ = engine::EventSystem::EnsureCurrent();
    }
    // Puts the static opener back, so later tests do not write into this fixture's folder.
    ~TextHyperLinkTest() override { UrlService::Reset(); }

    // The rectangle is centred on (200, 300) and 400 by 100 in size, so it covers x 0 to 400 and y
    // 250 to 350. A line of height 20 at its top therefore runs from y 330 to 350.
    TextHyperLink& MakeLink(CanvasRenderMode mode) {
        engine::Canvas& canvas = MakeCanvas();
        canvas.SetRenderMode(mode);
        if (mode == CanvasRenderMode::Camera) {
            // A canvas in camera mode is placed through its camera, so it needs one before points
            // on the screen can be matched to the label.
            canvas.SetWorldCamera(&Create("UiCamera").AddComponent<engine::Camera>());
        }
        engine::RectTransform& rect =
            MakeRect(canvas.Owner(), "Legal", Vector2{0.0f}, {200.0f, 300.0f}, {400.0f, 100.0f});
        auto& label = rect.Owner().AddComponent<engine::Text>();
        label.SetFontSize(20);
        label.SetText(kLabelText);
        // The link reads the text label on its own object, which is why both go on the same one.
        return rect.Owner().AddComponent<TextHyperLink>();
    }

    std::string Recorded() const {
        const auto file = folder_ / std::string(UrlRecorder::FileName);
        return std::filesystem::exists(file) ? testsupport::ReadFile(file) : "";
    }

    testsupport::TempFolder folder_;
    engine::EventSystem* events_ = nullptr;
};

// received lists the ids a subscriber should get, recorded is the whole content of the address
// file, and an empty error means that no error line may appear.
struct ClickCase {
    const char* name;
    Vector2 point;
    bool subscribed;
    std::vector<std::string> received;
    const char* recorded;
    const char* error;
};

class TextHyperLinkClicks : public TextHyperLinkTest,
                            public ::testing::WithParamInterface<ClickCase> {};

TEST_P(TextHyperLinkClicks, GoToSubscribersOrOpenOnlyWebAddresses) {
    const ClickCase& c = GetParam();
    for (const CanvasRenderMode mode : {CanvasRenderMode::Overlay, CanvasRenderMode::Camera}) {
        SCOPED_TRACE(mode == CanvasRenderMode::Overlay ? "overlay" : "camera");
        const testsupport::TempFolder folder;
        // Each pass gets a folder and recorder of its own, so the second does not read what the
        // first one wrote.
        UrlService::SetOpener(std::make_shared<UrlRecorder>(folder.Path()));
        TextHyperLink& link = MakeLink(mode);
        std::vector<std::string> received;
        engine::Subscription subscription;
        if (c.subscribed) {
            subscription = link.OnClick().Subscribe(
                [&received](const std::string& id) { received.push_back(id); });
        }
        engine::LogCapture log;

        // The component takes the click anywhere on the label, also on plain text; whether a link
        // was hit is decided afterwards.
        EXPECT_EQ(events_->SimulateClick(c.point).Get(), &link);

        EXPECT_EQ(received, c.received);
        const auto file = folder.Path() / std::string(UrlRecorder::FileName);
        EXPECT_EQ(std::filesystem::exists(file) ? testsupport::ReadFile(file) : "", c.recorded);
        const auto errors = log.Errors();
        ASSERT_EQ(errors.size(), *c.error == '\0' ? 0u : 1u);
        if (!errors.empty()) {
            EXPECT_EQ(errors[0].text, c.error);
            EXPECT_EQ(errors[0].context, "Legal");
        }
        // Switches off this pass's canvas, so that its label cannot take the click meant for the
        // next one at the same point.
        link.Owner().GetTransform().Parent()->Owner().SetActive(false);
    }
}

// The id "privacy" shows the difference: a subscriber receives it unchanged, but without one it is
// refused, because opening needs an address with a scheme.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextHyperLinkClicks,
    ::testing::Values(ClickCase{"webAddressOpens",
                                kOnTerms,
                                false,
                                {},
                                "{\"url\":\"https://example.com/terms\"}\n",
                                ""},
                      ClickCase{"aSubscriberTakesTheWebAddressAndNothingOpens",
                                kOnTerms,
                                true,
                                {"https://example.com/terms"},
                                "",
                                ""},
                      ClickCase{"anotherIdIsRefused",
                                kOnPolicy,
                                false,
                                {},
                                "",
                                "refused to open \"privacy\": it has no scheme"},
                      ClickCase{"aSubscriberTakesAnyId", kOnPolicy, true, {"privacy"}, "", ""},
                      ClickCase{"outsideAnyLinkNothingHappens", kOnPlainText, false, {}, "", ""},
                      ClickCase{
                          "outsideAnyLinkASubscriberHearsNothing", kOnPlainText, true, {}, "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The link is found where the pointer is now, whatever position the click carries.
TEST_F(TextHyperLinkTest, ReadsTheCurrentPointerPositionNotTheClicks) {
    TextHyperLink& link = MakeLink(CanvasRenderMode::Overlay);
    engine::InputState::SetPointerPosition(kOnTerms);

    // Sent straight to the component, since a simulated click would also move the pointer. Both
    // positions in the event lie on plain text, so an opened address can only come from the
    // pointer set above.
    link.Send(engine::PointerHook::Click, {0, kOnPlainText, {}, kOnPlainText});

    EXPECT_EQ(Recorded(), "{\"url\":\"https://example.com/terms\"}\n");
}

TEST_F(TextHyperLinkTest, OpensAgainOnceItsLastSubscriberHasGone) {
    TextHyperLink& link = MakeLink(CanvasRenderMode::Overlay);
    int heard = 0;
    engine::Subscription subscription =
        link.OnClick().Subscribe([&heard](const std::string&) { ++heard; });
    events_->SimulateClick(kOnTerms);
    subscription.Dispose();
    // The same click now opens the address. The file holding a single line shows that the first
    // click, which the subscriber took, opened nothing.
    events_->SimulateClick(kOnTerms);

    EXPECT_EQ(heard, 1);
    EXPECT_EQ(Recorded(), "{\"url\":\"https://example.com/terms\"}\n");
}

TEST_F(TextHyperLinkTest, WithoutALabelAClickIsOneErrorLine) {
    engine::SceneObject& object = Create("Bare");
    object.AddComponent<engine::RectTransform>();
    auto& link = object.AddComponent<TextHyperLink>();
    engine::LogCapture log;

    // Nothing is drawn here that a point could hit, so the click is aimed at the component itself.
    events_->Click(link);

    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_TRUE(log.Contains("TextHyperLink needs a rich-text label on its own object"));
    EXPECT_EQ(Recorded(), "");
}

TEST_F(TextHyperLinkTest, OpenUrlInWebGlDoesNothing) {
    engine::LogCapture log;
    TextHyperLink::OpenURLInWebGL("https://example.com/");
    // Checks lines of any level, not just errors.
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(Recorded(), "");
}

}  // namespace
