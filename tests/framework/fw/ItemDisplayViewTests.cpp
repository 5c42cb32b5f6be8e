/*
 * Checks a page that hides itself when created, slides in from or out to either side in half a
 * second, and raises OnStartDisplay at its first show only. The tests read the local x and the
 * active state while they step frames, mostly of 0.125 s. Two clocks are at work: the slide's
 * tween follows scaled game time, while the hide after a slide-out follows real time. Several
 * tests show, slide or destroy a page in the middle of a slide and expect nothing left over from
 * the old slide to act on it.
 */
#include "framework/fw/ItemDisplayView.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/EventList.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

namespace {

using OrvFramework::Fw::ItemDisplayView;
using Direction = ItemDisplayView::Direction;

// A listener wired in scene data that takes the page it is given.
class PageListener final : public engine::Behaviour {
    ORV_COMPONENT(PageListener)

  public:
    // Keeps each page it is given, so the size of the list counts the calls.
    void Take(engine::Ref<ItemDisplayView> page) { pages.push_back(page); }
    std::vector<engine::Ref<ItemDisplayView>> pages;
};

// Frames of an eighth of a second: four of them make a slide, and the hide delay.
constexpr float kStep = 0.125f;
constexpr int kSlideFrames = 4;

// A page 1000 wide, active when its view is added, as pages are in a loaded scene.
class PageCheck : public testsupport::EngineTest {
  protected:
    ItemDisplayView& MakePage(const std::string& name = "Page") {
        engine::SceneObject& object = Create(name);
        // The y and z differ from zero so that ExpectYAndZKept can catch a slide that writes the
        // whole position instead of x alone.
        object.GetTransform().SetLocalPosition({0.0f, 30.0f, 2.0f});
        // The rectangle has to be there before the view: the object is active, so the view
        // measures its width as soon as it is added, and without a rectangle it logs an error.
        object.AddComponent<engine::RectTransform>().SetSizeDelta({1000.0f, 600.0f});
        return object.AddComponent<ItemDisplayView>();
    }

    static float X(const ItemDisplayView& page) { return page.GetTransform().LocalPosition().x; }
    static bool Shown(const ItemDisplayView& page) { return page.Owner().ActiveSelf(); }
    static void ExpectYAndZKept(const ItemDisplayView& page) {
        EXPECT_EQ(page.GetTransform().LocalPosition().y, 30.0f);
        EXPECT_EQ(page.GetTransform().LocalPosition().z, 2.0f);
    }
};

TEST_F(PageCheck, MeasuresHidesAndRaisesStartDisplayOnceWithItselfAtItsFirstShow) {
    // The wired entry below finds this operation by the text "Take", so the two names must match.
    engine::Operations::Register<PageListener, engine::Ref<ItemDisplayView>>("Take",
                                                                             &PageListener::Take);
    auto& listener = Create("Owner").AddComponent<PageListener>();
    engine::SceneObject& object = Create("Page");
    // Keeps the page from being created until both listeners are attached.
    object.SetActive(false);
    object.AddComponent<engine::RectTransform>().SetSizeDelta({1000.0f, 600.0f});
    auto& page = object.AddComponent<ItemDisplayView>();
    // One listener is wired as data and the other added in code; each must be called once, with
    // this page.
    page.OnStartDisplay().WiredList().Wired().push_back({&listener, "Take", {}});
    int codeCalls = 0;
    page.OnStartDisplay().AddListener([&](const engine::Ref<ItemDisplayView>& raised) {
        EXPECT_EQ(raised.Get(), &page);
        ++codeCalls;
    });
    object.SetActive(true);  // first active: created
    EXPECT_EQ(page.Width(), 1000.0f);
    EXPECT_FALSE(Shown(page));
    Frame();
    EXPECT_EQ(codeCalls, 0) << "a hidden page does not start";

    page.SetActive(true);
    Frame();
    page.SetActive(false);
    Frame();
    // The second show takes the other route, SlideIn, so neither way of showing the page may raise
    // the event again.
    page.SlideIn(Direction::Right);
    Frames(2);

    EXPECT_EQ(codeCalls, 1);
    ASSERT_EQ(listener.pages.size(), 1u);
    EXPECT_EQ(listener.pages[0].Get(), &page);
}

struct SlideCase {
    const char* name;
    bool in;
    Direction direction;
    // Where the page must be right after the call, before any frame; endX is where it must be half
    // a second later.
    float startX;
    float endX;
};

void PrintTo(const SlideCase& c, std::ostream* out) {
    *out << c.name;
}

class PageSlides : public PageCheck, public ::testing::WithParamInterface<SlideCase> {};

TEST_P(PageSlides, MoveTheLocalXBetweenRestAndOffScreenOverHalfASecond) {
    const SlideCase& c = GetParam();
    ItemDisplayView& page = MakePage();
    page.SetActive(true);
    Frame();
    if (c.in) {
        page.SlideIn(c.direction);
    } else {
        page.SlideOut(c.direction);
    }
    // The slide has to put the page at its start inside the call. InFromTheRight, for example,
    // goes from rest to 1100 at once, beyond the page's own width of 1000, so the page is never
    // drawn at rest first.
    EXPECT_EQ(X(page), c.startX);
    EXPECT_TRUE(Shown(page));

    // After 0.375 s of 0.5 s the page must have left its start and not yet reached its end. The
    // shape of the movement between them is left open.
    Frames(kSlideFrames - 1, kStep);
    EXPECT_GT(std::abs(X(page) - c.startX), 0.0f);
    EXPECT_GT(std::abs(X(page) - c.endX), 0.0f);
    Frame(kStep);
    EXPECT_EQ(X(page), c.endX);
    ExpectYAndZKept(page);
    EXPECT_EQ(Shown(page), c.in);
}

INSTANTIATE_TEST_SUITE_P(
    ItemDisplayView, PageSlides,
    ::testing::Values(SlideCase{"InFromTheRight", true, Direction::Right, 1100.0f, 0.0f},
                      SlideCase{"InFromTheLeft", true, Direction::Left, -1100.0f, 0.0f},
                      SlideCase{"OutToTheRight", false, Direction::Right, 0.0f, 1100.0f},
                      SlideCase{"OutToTheLeft", false, Direction::Left, 0.0f, -1100.0f}),
    [](const ::testing::TestParamInfo<SlideCase>& info) { return std::string(info.param.name); });

TEST_F(PageCheck, SetActiveShowsInPlaceAtRestOrHidesWhereItIs) {
    ItemDisplayView& page = MakePage();
    // 250 is neither the rest position nor an end of a slide, so the 0 below can only come from
    // SetActive(true).
    page.GetTransform().SetLocalPosition({250.0f, 30.0f, 2.0f});
    page.SetActive(true);
    EXPECT_TRUE(Shown(page));
    EXPECT_EQ(X(page), 0.0f);
    ExpectYAndZKept(page);

    page.GetTransform().SetLocalPosition({-40.0f, 30.0f, 2.0f});
    // Hiding leaves the position alone; the next show is what puts the page back at rest.
    page.SetActive(false);
    EXPECT_FALSE(Shown(page));
    EXPECT_EQ(X(page), -40.0f);
}

TEST_F(PageCheck, TheSlideOutHidesAfterHalfASecondOfRealTimeWhateverTheTimeScale) {
    ItemDisplayView& page = MakePage();
    page.SetActive(true);
    Frame();
    // Stops the tween but not real time. The fourth frame reaches 0.5 s and hides the page with x
    // still at 0; a hide tied to the end of the tween would never come here.
    engine::Time::SetTimeScale(0.0f);
    page.SlideOut(Direction::Left);
    Frames(kSlideFrames - 1, kStep);
    EXPECT_TRUE(Shown(page));
    Frame(kStep);
    EXPECT_FALSE(Shown(page));
    EXPECT_EQ(X(page), 0.0f) << "the tween runs on game time, which stood still";
}

// Showing the page again within the 500 ms of its slide-out: the page stays shown, and the
// slide-out's tween no longer pulls it.
struct ReshowCase {
    const char* name;
    // A plain function pointer is enough, because the lambdas in the table capture nothing.
    void (*reshow)(ItemDisplayView&);
    float restX;
};

void PrintTo(const ReshowCase& c, std::ostream* out) {
    *out << c.name;
}

class PageReshown : public PageCheck, public ::testing::WithParamInterface<ReshowCase> {};

TEST_P(PageReshown, WithinTheHideDelayCancelsTheHideAndStopsTheSlideOut) {
    const ReshowCase& c = GetParam();
    ItemDisplayView& page = MakePage();
    page.SetActive(true);
    Frame();
    page.SlideOut(Direction::Right);
    // Two frames are 0.25 s, half of the hide delay, so both the hide and the tween are still
    // pending when the page is shown again.
    Frames(2, kStep);

    c.reshow(page);
    // Twelve frames are 1.5 s, well past the moment of the old hide and the end of a new slide, so
    // anything not cancelled would show up.
    Frames(3 * kSlideFrames, kStep);
    EXPECT_TRUE(Shown(page));
    EXPECT_EQ(X(page), c.restX);
    EXPECT_EQ(engine::TweenSystem::RunningCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    ItemDisplayView, PageReshown,
    ::testing::Values(ReshowCase{"SlideIn", [](ItemDisplayView& p) { p.SlideIn(Direction::Left); },
                                 0.0f},
                      ReshowCase{"SetActive", [](ItemDisplayView& p) { p.SetActive(true); }, 0.0f}),
    [](const ::testing::TestParamInfo<ReshowCase>& info) { return std::string(info.param.name); });

TEST_F(PageCheck, ANewSlideStopsTheRunningOneAndStartsFromItsOwnPlace) {
    ItemDisplayView& page = MakePage();
    page.SlideIn(Direction::Right);
    Frame(kStep);
    page.SlideOut(Direction::Left);
    // One frame into the slide-in the page is still on its way from 1100, yet the slide-out begins
    // at rest and not at the place reached.
    EXPECT_EQ(X(page), 0.0f);
    Frames(kSlideFrames, kStep);
    // A slide-in tween left running would still be pulling the page towards 0.
    EXPECT_EQ(X(page), -1100.0f);
    EXPECT_FALSE(Shown(page));
}

TEST_F(PageCheck, APageDestroyedBeforeItsHideIsNeverTouched) {
    ItemDisplayView& page = MakePage();
    page.SetActive(true);
    Frame();
    page.SlideOut(Direction::Right);
    Frame(kStep);
    // The page reference dangles once the object is destroyed; the Ref can still be asked and then
    // gives null.
    const engine::Ref<ItemDisplayView> ref(page);
    engine::Destroy(&page.Owner());
    engine::LogCapture log;
    // Eight frames are one second, twice the hide delay, so the pending hide comes due after the
    // page is gone.
    Frames(2 * kSlideFrames, kStep);
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_EQ(log.ErrorCount(), 0);
    EXPECT_EQ(engine::TweenSystem::RunningCount(), 0u);
}

TEST_F(PageCheck, WithoutARectangleOneErrorLineAndAWidthOfZero) {
    engine::LogCapture log;
    engine::SceneObject& object = Create("Bare");
    auto& page = object.AddComponent<ItemDisplayView>();
    // The object is active, so the measuring and its error happen inside AddComponent, before any
    // frame. The context is the object's name.
    ASSERT_EQ(log.ErrorCount(), 1);
    EXPECT_EQ(log.Errors()[0].context, "Bare");
    page.SlideIn(Direction::Right);
    // With a width of 0 the slide starts at 0 as well, where a page 1000 wide would start at 1100.
    EXPECT_EQ(X(page), 0.0f);
}

}  // namespace
