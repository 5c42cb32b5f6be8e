/*
 * Drives toggles by simulated clicks, by their setters and from a parsed object file, and checks
 * their state, their check marks and the order of the events they raise. The fixture's listeners
 * append one line per change to a shared list, including what the group reports at that moment, so
 * the expected strings pin down both the order of events and the group's state during each one.
 * Toggles made by hand sit on one canvas at known screen positions, which is where the clicks are
 * aimed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "UiTest.h"
#include "engine/core/CoreRegistration.h"
#include "engine/core/ObjectFile.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace {

using engine::Toggle;
using engine::ToggleGroup;

// Toggles on a scale-1 canvas, each an image 100 pixels square with a check-mark image below it,
// and a record of every value change they raise.
class ToggleCheck : public uitest::UiTest {
  protected:
    // The anchor is the canvas's lower-left corner, so at scale 1 `centre` is also the screen
    // point to click. A toggle at {100, 100} covers 50 to 150 on both axes.
    Toggle& MakeToggle(const std::string& name, engine::Vector2 centre, bool on = false) {
        engine::RectTransform& rect = MakeRect(canvas_.Owner(), name, {0, 0}, centre, {100, 100});
        rect.Owner().AddComponent<engine::Image>();
        engine::RectTransform& mark =
            MakeRect(rect.Owner(), name + "Mark", {0.5f, 0.5f}, {0, 0}, {60, 60});
        auto& toggle = rect.Owner().AddComponent<Toggle>();
        toggle.SetOnGraphic(&mark.Owner().AddComponent<engine::Image>());
        // The starting state is set silently and before the listener is added, so events_ is still
        // empty when a test begins to act.
        toggle.SetIsOnWithoutNotify(on);
        Record(toggle);
        return toggle;
    }

    // Notes "name:on" or "name:off", and with a group the names the group reports on then.
    void Record(Toggle& toggle) {
        const engine::Ref<Toggle> ref(toggle);
        toggle.OnValueChanged().AddListener([this, ref](const bool& on) {
            std::string line = ref->Owner().Name() + (on ? ":on" : ":off");
            // Asks the group from inside the callback, so the line shows what a listener would see
            // there and not the state after everything has settled. Without a group the brackets
            // are left off, which tells "T:off" from "T:off []", a group with nothing on.
            if (ToggleGroup* group = ref->Group()) {
                line += " [";
                for (const Toggle* active : group->ActiveToggles()) {
                    line += active->Owner().Name();
                }
                line += "]";
            }
            events_.push_back(line);
        });
    }

    // Toggles join in list order with the state they already have. The switch-off rule is left at
    // the group's default, which the strict group test below relies on.
    ToggleGroup& MakeGroup(std::initializer_list<Toggle*> toggles) {
        auto& group = Create("Group").AddComponent<ToggleGroup>();
        for (Toggle* toggle : toggles) {
            toggle->SetGroup(&group);
        }
        return group;
    }

    // Needs a toggle that has an on-graphic, as those from MakeToggle do.
    static bool MarkShown(const Toggle& toggle) { return toggle.OnGraphic()->Enabled(); }

    // Members are initialised after the UiTest constructor has reset the UI state, so the event
    // system and the canvas belong to the fresh state.
    engine::EventSystem& system_ = *engine::EventSystem::EnsureCurrent();
    engine::Canvas& canvas_ = MakeCanvas();
    std::vector<std::string> events_;
};

// Clicking C while A is on gives "A:off [C]" and then "C:on [C]": the group already reports C
// alone when A's listener runs, so no listener sees two toggles on or none.
TEST_F(ToggleCheck, GroupTurnsTheOthersOffBeforeTheNewOneIsHeard) {
    Toggle& a = MakeToggle("A", {100, 100}, true);
    Toggle& b = MakeToggle("B", {300, 100});
    Toggle& c = MakeToggle("C", {500, 100});
    ToggleGroup& group = MakeGroup({&a, &b, &c});

    system_.SimulateClick({500, 100});
    EXPECT_EQ(events_, (std::vector<std::string>{"A:off [C]", "C:on [C]"}));
    // A change from code goes through the group just as the click did, with the old toggle heard
    // first.
    b.SetIsOn(true);
    EXPECT_EQ(events_,
              (std::vector<std::string>{"A:off [C]", "C:on [C]", "C:off [B]", "B:on [B]"}));
    EXPECT_EQ(group.ActiveToggles(), (std::vector<Toggle*>{&b}));
    EXPECT_FALSE(MarkShown(a));
    EXPECT_FALSE(MarkShown(c));
    EXPECT_TRUE(MarkShown(b));
}

// Only a real change is heard. The silent setter still moves the check mark, and the SetIsOn(true)
// after it finds the toggle already on, so the list stays empty until the switch to off.
TEST_F(ToggleCheck, NoEventWithoutAChangeAndTheSilentSetterRaisesNone) {
    Toggle& toggle = MakeToggle("T", {100, 100});
    toggle.SetIsOn(false);
    toggle.SetIsOnWithoutNotify(true);
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_TRUE(MarkShown(toggle));
    toggle.SetIsOn(true);
    EXPECT_TRUE(events_.empty());
    toggle.SetIsOn(false);
    EXPECT_EQ(events_, (std::vector<std::string>{"T:off"}));
    EXPECT_FALSE(MarkShown(toggle));
}

// One click on a single toggle. The expected events are compared as a whole list, so an empty list
// means the click must not raise anything.
struct ClickCase {
    const char* name;
    bool interactable;
    bool groupInteractable;  // of a canvas group above the toggle
    int group;               // 0: none, 1: switch-off not allowed, 2: switch-off allowed
    bool startsOn;
    bool endsOn;
    std::vector<std::string> events;
};

class ToggleClicks : public ToggleCheck, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ToggleClicks, ClickFlipsOnlyWhatItMay) {
    const ClickCase& c = GetParam();
    Toggle& toggle = MakeToggle("T", {100, 100}, c.startsOn);
    toggle.SetInteractable(c.interactable);
    // Sits on the canvas object, an ancestor of the toggle, so it blocks the click without
    // touching the toggle's own interactable flag.
    canvas_.Owner().AddComponent<engine::CanvasGroup>().SetInteractable(c.groupInteractable);
    if (c.group != 0) {
        // The toggle is already a member, and perhaps on, when the rule is set; the rule counts
        // from the click that follows.
        MakeGroup({&toggle}).SetAllowSwitchOff(c.group == 2);
    }
    system_.SimulateClick({100, 100});
    EXPECT_EQ(toggle.IsOn(), c.endsOn);
    EXPECT_EQ(MarkShown(toggle), c.endsOn);
    EXPECT_EQ(events_, c.events);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ToggleClicks,
    ::testing::Values(ClickCase{"OffTurnsOn", true, true, 0, false, true, {"T:on"}},
                      ClickCase{"OnTurnsOff", true, true, 0, true, false, {"T:off"}},
                      ClickCase{"NotInteractable", false, true, 0, false, false, {}},
                      ClickCase{"InANonInteractableGroup", true, false, 0, false, false, {}},
                      ClickCase{"LastOnOfAStrictGroupStaysOn", true, true, 1, true, true, {}},
                      ClickCase{"GroupAllowingSwitchOff", true, true, 2, true, false, {"T:off []"}},
                      ClickCase{
                          "OffInAStrictGroupTurnsOn", true, true, 1, false, true, {"T:on [T]"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A strict group refuses to lose its last toggle through SetIsOn, yet SetAllTogglesOff overrides
// that. The refused call on A leaves no event, so the first line recorded is B's.
TEST_F(ToggleCheck, StrictGroupKeepsItsLastToggleOnUntilAllAreSwitchedOff) {
    Toggle& a = MakeToggle("A", {100, 100}, true);
    Toggle& b = MakeToggle("B", {300, 100});
    ToggleGroup& group = MakeGroup({&a, &b});
    a.SetIsOn(false);
    EXPECT_TRUE(a.IsOn());
    // Inactive, B may still turn on and raise its event, but the group neither counts it nor turns
    // A off for it: hence "B:on [A]".
    b.Owner().SetActive(false);
    b.SetIsOn(true);
    EXPECT_TRUE(a.IsOn()) << "a toggle out of play is no member";
    EXPECT_EQ(group.ActiveToggles(), (std::vector<Toggle*>{&a}));
    group.SetAllTogglesOff();
    // B was turned on above and has raised no off event, but being inactive it does not count
    // here.
    EXPECT_FALSE(group.AnyTogglesOn());
    EXPECT_EQ(events_, (std::vector<std::string>{"B:on [A]", "A:off []"}));
}

// What a tab row collects: its own object's toggle first, then the children's depth-first,
// skipping objects that are not active at that moment.
TEST_F(ToggleCheck, TogglesBelowAnObjectAreFoundActiveOnlyInHierarchyOrder) {
    Toggle& row = MakeToggle("Row", {100, 100});
    Toggle& a = MakeToggle("A", {200, 100});
    Toggle& a1 = MakeToggle("A1", {300, 100});
    Toggle& hidden = MakeToggle("Hidden", {400, 100});
    Toggle& c = MakeToggle("C", {500, 100});
    for (Toggle* child : {&a, &hidden, &c}) {
        child->GetTransform().SetParent(&row.GetTransform(), false);
    }
    a1.GetTransform().SetParent(&a.GetTransform(), false);
    hidden.Owner().SetActive(false);
    EXPECT_EQ(row.Owner().GetComponentsInChildren<Toggle>(),
              (std::vector<Toggle*>{&row, &a, &a1, &c}));
    // A1 is still active itself, but with its parent off it drops out along with A.
    a.Owner().SetActive(false);
    EXPECT_EQ(row.Owner().GetComponentsInChildren<Toggle>(), (std::vector<Toggle*>{&row, &c}));
}

// A toggle read from a file: its group, its on-graphic and a listener wired without an argument,
// which is given the new state.
TEST_F(ToggleCheck, FileWiresGroupGraphicAndListenersThatTakeTheState) {
    // The UiTest constructor registers the UI components; the core ones are added before the
    // document is built.
    engine::RegisterCoreComponents();
    // References go by id and may point at a component (2) or an object (5, 6), and to entries
    // that come later in the document.
    const auto document = nlohmann::json::parse(R"({"objects": [
      {"id": 1, "name": "Group", "components": [
         {"type": "ToggleGroup", "id": 2, "allowSwitchOff": true}]},
      {"id": 3, "name": "Sound", "components": [
         {"type": "RectTransform"},
         {"type": "Toggle", "id": 4, "isOn": true, "group": {"ref": 2}, "graphic": {"ref": 5},
          "onValueChanged": [{"target": {"ref": 6}, "operation": "SetActive"}]}],
       "children": [{"id": 5, "name": "Check", "components": [{"type": "Image"}]}]},
      {"id": 6, "name": "Panel", "components": []}]})");
    engine::BuiltObjects built = engine::BuildObjects(document, "toggle.json");
    // Must hold before going on, because the result is moved from next and the roots are then
    // indexed.
    ASSERT_TRUE(built.Ok()) << built.error;
    const auto roots = engine::PlaceBuiltObjects(std::move(built), *scene_);
    // Roots keep the document's order: Group, Sound, Panel. Check is a child of Sound, so it is
    // not among them.
    auto& toggle = *roots[1]->GetComponent<Toggle>();
    auto& group = *roots[0]->GetComponent<ToggleGroup>();
    EXPECT_EQ(group.ActiveToggles(), (std::vector<Toggle*>{&toggle}));

    // The only member that is on may go off here just because the file allows switch-off. The
    // listener passes the new state to SetActive, so Panel follows the toggle both ways.
    toggle.SetIsOn(false);
    EXPECT_FALSE(roots[2]->ActiveSelf());
    EXPECT_FALSE(toggle.OnGraphic()->Enabled());
    toggle.SetIsOn(true);
    EXPECT_TRUE(roots[2]->ActiveSelf());
    EXPECT_TRUE(group.AllowSwitchOff());
}

}  // namespace
