/*
 * Hit-tests a small UI tree before and after a single change and compares the name of the topmost
 * object each time. Each case supplies a build function, a change function and a screen point, and
 * the fixture hands the object to be changed from one to the other. The floor covers the whole
 * canvas, so a point that misses the case's own objects gives "Floor" and not an empty name. With
 * the default 1080 x 1920 screen the centre is (540, 960), from which the points in the cases are
 * worked out.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "UiTest.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"

namespace {

using engine::Vector2;

// A canvas (scale 1, default screen, its local origin at the screen's centre) covered by a
// stretched image "Floor"; each case builds on it, hit-tests once, changes something without a
// frame and hit-tests again, so what the hit test carries down the tree and what it keeps from
// the last test are both checked against the change.
class HitTestTree : public uitest::UiTest {
  public:
    // Has a transform but no rectangle, so its children must get its rotation and scale through a
    // parent that takes no part in the layout.
    engine::SceneObject& Plain(engine::SceneObject& parent, const char* name) {
        engine::SceneObject& object = Create(name);
        object.GetTransform().SetParent(&parent.GetTransform(), false);
        return object;
    }
    // `position` counts from the parent's centre, and the image makes the object something a hit
    // test can find.
    engine::RectTransform& Centred(engine::SceneObject& parent, const char* name, Vector2 position,
                                   Vector2 size) {
        engine::RectTransform& rect = MakeRect(parent, name, {0.5f, 0.5f}, position, size);
        rect.Owner().AddComponent<engine::Image>();
        return rect;
    }
    // Has no image, so the hit test passes through to what lies behind; only its children can be
    // found.
    engine::RectTransform& Panel(engine::SceneObject& parent, const char* name, Vector2 size) {
        return MakeRect(parent, name, {0.5f, 0.5f}, {0, 0}, size);
    }
    engine::SceneObject& Root(const char* name) { return Create(name); }
    engine::RectTransform& Stretched(engine::SceneObject& parent, const char* name) {
        // Starts as a 0 x 0 rectangle; with the anchors then spread to the parent's corners, a
        // size delta of zero means exactly the parent's size.
        engine::RectTransform& rect = Centred(parent, name, {0, 0}, {0, 0});
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({1, 1});
        return rect;
    }
    std::string TopAt(Vector2 point) const {
        const engine::SceneObject* top = events_.RaycastTop(point);
        return top != nullptr ? top->Name() : "";
    }

    engine::EventSystem& events_ = *engine::EventSystem::EnsureCurrent();
    engine::Canvas& canvas_ = MakeCanvas();
    // Declared after canvas_ because it is built under it, and made before a case adds its
    // objects, so those added to the same canvas lie in front of it.
    engine::SceneObject& floor_ = Stretched(canvas_.Owner(), "Floor").Owner();
    // Set by the build function and read by the change function: both are plain function pointers
    // and can't capture anything to share.
    engine::SceneObject* subject_ = nullptr;
};

struct HitCase {
    const char* name;
    void (*build)(HitTestTree&);
    void (*change)(HitTestTree&);
    Vector2 point;
    const char* before;
    const char* after;
};

// Lets the test framework print a case by its name when it reports the parameter.
std::ostream& operator<<(std::ostream& out, const HitCase& c) {
    return out << c.name;
}

class HitTestAfterAChange : public HitTestTree, public testing::WithParamInterface<HitCase> {};

TEST_P(HitTestAfterAChange, FindsWhatTheTreeShowsNow) {
    const HitCase& c = GetParam();
    c.build(*this);
    // This first hit test matters even where it finds just the floor: it gives the tree a chance
    // to keep results that the change must then make stale.
    EXPECT_EQ(TopAt(c.point), c.before);
    c.change(*this);
    EXPECT_EQ(TopAt(c.point), c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HitTestAfterAChange,
    testing::Values(
        // Pinned 200 right of a plain pivot at the centre; turned a quarter, it stands 200 up.
        HitCase{"TurnedByAParentWithoutARectangle",
                [](HitTestTree& t) {
                    t.subject_ = &t.Plain(t.canvas_.Owner(), "Pivot");
                    t.Centred(*t.subject_, "Arm", {200, 0}, {100, 40});
                },
                [](HitTestTree& t) {
                    // The arm spans x 690 to 790 at first, well away from the point. After the
                    // turn it covers 520 to 560 across and 1110 to 1210 up, with (540, 1160) at
                    // its middle.
                    t.subject_->GetTransform().SetLocalEulerAngles({0, 0, 90});
                },
                {540, 1160},
                "Floor",
                "Arm"},
        HitCase{"ScaledByAParentWithoutARectangle",
                [](HitTestTree& t) {
                    t.subject_ = &t.Plain(t.canvas_.Owner(), "Zoom");
                    t.Centred(*t.subject_, "Tile", {0, 0}, {50, 50});
                },
                [](HitTestTree& t) {
                    // Doubling the scale widens the tile from 515..565 to 490..590, which takes in
                    // x = 580.
                    t.subject_->GetTransform().SetLocalScale({2, 2, 1});
                },
                {580, 960},
                "Floor",
                "Tile"},
        HitCase{"SeenEdgeOnNeverHits",
                [](HitTestTree& t) {
                    t.subject_ = &t.Centred(t.canvas_.Owner(), "Card", {0, 0}, {300, 300}).Owner();
                },
                [](HitTestTree& t) {
                    // Turned a quarter about the vertical axis, the card has no width on the
                    // screen, so even a point on its centre goes to the floor.
                    t.subject_->GetTransform().SetLocalEulerAngles({0, 90, 0});
                },
                {540, 960},
                "Card",
                "Floor"},
        HitCase{"StretchedChildFollowsItsResizedParent",
                [](HitTestTree& t) {
                    engine::RectTransform& panel = t.Panel(t.canvas_.Owner(), "Panel", {200, 200});
                    t.subject_ = &panel.Owner();
                    t.Stretched(panel.Owner(), "Fill");
                },
                [](HitTestTree& t) {
                    // Only the parent is changed. Its span grows from 440..640 to 340..740, and
                    // the fill must grow with it to reach x = 720.
                    t.subject_->GetComponent<engine::RectTransform>()->SetSizeDelta({400, 400});
                },
                {720, 960},
                "Floor",
                "Fill"},
        HitCase{
            "PinnedChildFollowsItsResizedParentsCorner",
            [](HitTestTree& t) {
                engine::RectTransform& panel = t.Panel(t.canvas_.Owner(), "Panel", {200, 200});
                t.subject_ = &panel.Owner();
                engine::RectTransform& badge = t.Centred(panel.Owner(), "Badge", {0, 0}, {40, 40});
                // Both anchors on the upper-right corner with no offset centre the badge on that
                // corner: (640, 1060) at first, (740, 1160) once the panel is 400 square.
                badge.SetAnchorMin({1, 1});
                badge.SetAnchorMax({1, 1});
            },
            [](HitTestTree& t) {
                t.subject_->GetComponent<engine::RectTransform>()->SetSizeDelta({400, 400});
            },
            {740, 1160},
            "Floor",
            "Badge"},
        HitCase{"MovedThroughItsTransform",
                [](HitTestTree& t) {
                    t.subject_ = &t.Centred(t.canvas_.Owner(), "Chip", {-300, 0}, {60, 60}).Owner();
                },
                [](HitTestTree& t) {
                    // Moves the chip through the plain transform and not through its anchored
                    // position. It goes from x = 240 to the canvas centre, and the hit test must
                    // follow.
                    t.subject_->GetTransform().SetLocalPosition({0, 0, 0});
                },
                {540, 960},
                "Floor",
                "Chip"},
        HitCase{"IgnoringParentGroupsBlocksAgainBelowAPassingGroup",
                [](HitTestTree& t) {
                    engine::RectTransform& panel = t.Panel(t.canvas_.Owner(), "Panel", {400, 400});
                    panel.Owner().AddComponent<engine::CanvasGroup>().SetBlocksRaycasts(false);
                    t.subject_ = &t.Centred(panel.Owner(), "Inner", {0, 0}, {100, 100}).Owner();
                },
                [](HitTestTree& t) {
                    // The new group blocks raycasts by default, and ignoring its parents cuts it
                    // off from the panel's group that lets them pass, so Inner can be hit again.
                    t.subject_->AddComponent<engine::CanvasGroup>().SetIgnoreParentGroups(true);
                },
                {540, 960},
                "Floor",
                "Inner"},
        HitCase{"GroupAboveTheRootCanvasCounts",
                [](HitTestTree& t) {
                    // The holder is a root object without a canvas; the canvas sits on its child.
                    // A group added to the holder must still reach the sheet, which then lets the
                    // point through to the floor on the other canvas.
                    t.subject_ = &t.Root("Holder");
                    engine::SceneObject& popup = t.Plain(*t.subject_, "Popup");
                    popup.AddComponent<engine::Canvas>();
                    t.Stretched(popup, "Sheet");
                },
                [](HitTestTree& t) {
                    t.subject_->AddComponent<engine::CanvasGroup>().SetBlocksRaycasts(false);
                },
                {540, 960},
                "Sheet",
                "Floor"}),
    [](const testing::TestParamInfo<HitCase>& info) { return std::string(info.param.name); });

}  // namespace
