/*
 * Fills a component registry with the interface widgets, each under a text name, and adds the
 * transform kind that gives an object a rectangle.
 */
#include "platform/ui/UiComponents.h"

#include "platform/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace platform {

void RegisterUiComponents(ComponentRegistry& registry) {
    // This kind comes with its own factory because a RectTransform is built with the object it
    // belongs to.
    registry.RegisterTransformKind("rect", [](GameObject& object) { return std::make_unique<RectTransform>(object); });
    // Each name is a string of its own, so renaming a class does not change it. A new widget needs
    // its own line here to be registered by this function.
    registry.Register<Canvas>("Canvas");
    registry.Register<Image>("Image");
    registry.Register<Text>("Text");
    registry.Register<Shadow>("Shadow");
    registry.Register<RectMask>("RectMask");
    registry.Register<Button>("Button");
    registry.Register<Toggle>("Toggle");
    registry.Register<ToggleGroup>("ToggleGroup");
    registry.Register<Slider>("Slider");
    registry.Register<ScrollRect>("ScrollRect");
    registry.Register<InputField>("InputField");
    registry.Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    registry.Register<VerticalLayoutGroup>("VerticalLayoutGroup");
    registry.Register<GridLayoutGroup>("GridLayoutGroup");
}

}  // namespace platform
