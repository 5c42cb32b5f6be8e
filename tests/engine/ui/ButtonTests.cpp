/*
 * Checks what a click on a Button sets off and what stops it. A click runs the wired listeners
 * from the object file, then the listeners added in code, then the observable stream, and it does
 * nothing while the button is non-interactable or its object inactive. Most tests load a button
 * from JSON whose wired listener changes a label, so the label's text shows whether and when that
 * listener ran.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "UiTest.h"
#include "engine/core/ObjectFile.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"

namespace {

using engine::Button;

class ButtonClick : public uitest::UiTest {
  protected:
    // A button whose wired listener writes "wired" into a label.
    Button& LoadWiredButton() {
        // The listener refers to component 4, which comes later in the document, so references
        // have to be resolved across the whole file and not in reading order.
        const auto document = nlohmann::json::parse(R"({"objects": [
          {"id": 1, "name": "Replay", "components": [
             {"type": "RectTransform"},
             {"type": "Button", "id": 2, "onClick": [
                {"target": {"ref": 4}, "operation": "SetText", "argument": "wired"}]}]},
          {"id": 3, "name": "Label", "components": [{"type": "Text", "id": 4, "text": "idle"}]}]})");
        engine::BuiltObjects built = engine::BuildObjects(document, "button.json");
        // An ASSERT needs a function that returns void, so a failed build is only recorded here
        // and the code goes on.
        EXPECT_TRUE(built.Ok()) << built.error;
        const auto roots = engine::PlaceBuiltObjects(std::move(built), *scene_);
        // Roots come back in document order: 0 is Replay with the button, 1 is Label.
        label_ = roots[1]->GetComponent<engine::Text>();
        return *roots[0]->GetComponent<Button>();
    }

    engine::Text* label_ = nullptr;
    std::vector<std::string> calls_;
};

TEST_F(ButtonClick, WiredListenersThenCodeListenersThenTheStream) {
    Button& button = LoadWiredButton();
    // The stream is subscribed before the code listener is added, so the expected order comes from
    // the kind of listener and not from the order of registration.
    button.OnClickAsObservable().Subscribe(
        [this](const engine::Unit&) { calls_.push_back("stream:" + label_->GetText()); });
    button.OnClick().AddListener([this] { calls_.push_back("code:" + label_->GetText()); });

    button.Click();
    EXPECT_EQ(calls_, (std::vector<std::string>{"code:wired", "stream:wired"}));
}

TEST_F(ButtonClick, NonInteractableOrInactiveButtonIgnoresClicks) {
    Button& button = LoadWiredButton();
    int clicks = 0;
    button.OnClickAsObservable().Subscribe([&clicks](const engine::Unit&) { ++clicks; });
    button.SetInteractable(false);
    EXPECT_FALSE(button.TryClick());
    // Made interactable again so that the inactive object is the only reason left to ignore the
    // next click.
    button.SetInteractable(true);
    button.Owner().SetActive(false);
    button.Click();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(label_->GetText(), "idle");
}

TEST_F(ButtonClick, InteractableIsKeptInTheFileBesideTheListeners) {
    Button& button = LoadWiredButton();
    button.SetInteractable(false);
    const nlohmann::json written = engine::WriteObjects({&button.Owner()});
    // Index 0 is the RectTransform and index 1 the Button, as in the loaded document.
    const nlohmann::json& fields = written["objects"][0]["components"][1];
    EXPECT_EQ(fields["interactable"], false);
    EXPECT_EQ(fields["onClick"][0]["operation"], "SetText");

    engine::BuiltObjects built = engine::BuildObjects(written, "written.json");
    ASSERT_TRUE(built.Ok()) << built.error;
    const auto roots = engine::PlaceBuiltObjects(std::move(built), *scene_);
    // A loaded button is interactable unless the file says otherwise, so false here must have come
    // from the written field.
    EXPECT_FALSE(roots[0]->GetComponent<Button>()->Interactable());
}

TEST_F(ButtonClick, EventListsCanClickAButton) {
    Button& target = LoadWiredButton();
    int clicks = 0;
    target.OnClickAsObservable().Subscribe([&clicks](const engine::Unit&) { ++clicks; });
    Button& relay = Create("Relay").AddComponent<Button>();
    // Adds a wired entry directly, without a file. Its operation is the other button's own Click,
    // so one click passes through both buttons.
    relay.OnClick().Wired().push_back({engine::Ref<engine::Object>(&target), "Click", nullptr});
    relay.Click();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonClick, ListenerThatTearsTheButtonDownEndsTheClick) {
    // The button gets a scene of its own, so the listener can unload it without touching the
    // fixture's scene.
    engine::Scene& other = engine::SceneSystem::CreateScene("Other");
    Button& button = other.CreateObject("Doomed").AddComponent<Button>();
    int streamed = 0;
    button.OnClickAsObservable().Subscribe([&streamed](const engine::Unit&) { ++streamed; });
    button.OnClick().AddListener([&other] { engine::SceneSystem::UnloadScene(other); });
    // The button's scene is unloaded during this call, so the reference must not be used
    // afterwards. The stream comes after code listeners and must not be reached.
    button.Click();
    EXPECT_EQ(streamed, 0);
}

}  // namespace
