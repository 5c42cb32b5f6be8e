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
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

void RegisterUiComponents() {
    ComponentRegistry::Register<RectTransform>();
    ComponentRegistry::Register<Canvas>();
    ComponentRegistry::Register<CanvasGroup>();
    ComponentRegistry::Register<Image>();
    ComponentRegistry::Register<Text>();
    ComponentRegistry::Register<Button>();
    ComponentRegistry::Register<EventSystem>();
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
