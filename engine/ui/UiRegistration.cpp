/*
 * Makes the UI components known to the engine in two steps: the types go to ComponentRegistry, and
 * operation names are bound to their member functions through Operations. RegisterUiComponents is
 * the entry point and calls the toggle and slider helper on its way, so the operations of those
 * three types are found there and the others below. The second template argument is the type of
 * the value the operation takes; methods without a parameter are bound with the component type
 * alone.
 */
#include "engine/ui/UiRegistration.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/EventList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/PointerInputModule.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {
namespace {

void RegisterToggleAndSliderComponents() {
    ComponentRegistry::Register<Toggle>();
    ComponentRegistry::Register<ToggleGroup>();
    ComponentRegistry::Register<Slider>();
    // The name is a string apart from the method pointer: renaming the C++ method leaves it as it
    // was, while changing the string changes what an event list has to call.
    Operations::Register<Toggle, bool>("SetIsOn", &Toggle::SetIsOn);
    Operations::Register<Toggle, bool>("SetInteractable", &Toggle::SetInteractable);
    Operations::Register<ToggleGroup>("SetAllTogglesOff", &ToggleGroup::SetAllTogglesOff);
    Operations::Register<ToggleGroup, bool>("SetAllowSwitchOff", &ToggleGroup::SetAllowSwitchOff);
    Operations::Register<Slider, float>("SetValue", &Slider::SetValue);
    Operations::Register<Slider, bool>("SetInteractable", &Slider::SetInteractable);
}

}  // namespace

void RegisterUiComponents() {
    ComponentRegistry::Register<RectTransform>();
    ComponentRegistry::Register<Canvas>();
    ComponentRegistry::Register<CanvasGroup>();
    ComponentRegistry::Register<Image>();
    ComponentRegistry::Register<Text>();
    ComponentRegistry::Register<Button>();
    ComponentRegistry::Register<EventSystem>();
    RegisterToggleAndSliderComponents();
    // PointerInputModule, the layout groups and ContentSizeFitter get no operations here, and
    // neither do RectTransform, Canvas and EventSystem.
    ComponentRegistry::Register<PointerInputModule>();
    ComponentRegistry::Register<HorizontalLayoutGroup>();
    ComponentRegistry::Register<VerticalLayoutGroup>();
    ComponentRegistry::Register<ContentSizeFitter>();

    Operations::Register<Button>("Click", &Button::Click);
    Operations::Register<Button, bool>("SetInteractable", &Button::SetInteractable);
    Operations::Register<CanvasGroup, float>("SetAlpha", &CanvasGroup::SetAlpha);
    Operations::Register<CanvasGroup, bool>("SetInteractable", &CanvasGroup::SetInteractable);
    Operations::Register<CanvasGroup, bool>("SetBlocksRaycasts", &CanvasGroup::SetBlocksRaycasts);
    Operations::Register<Text, std::string>("SetText", &Text::SetText);
    Operations::Register<Image, Color>("SetColor", &Image::SetColor);
}

}  // namespace engine
