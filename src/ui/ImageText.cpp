/*
 * Writes a text key and an optional sprite into two children found by name. SetInfo looks both up
 * afresh on each call; SetColor and SetString reuse the text handle and throw std::logic_error
 * while it is unbound.
 */
#include "ui/ImageText.h"

#include <stdexcept>

#include "core/Utils.h"
#include "platform/GameObject.h"
#include "platform/ui/Text.h"

namespace Vexel {
namespace {
void RequireBound(const platform::Handle<Multilingual>& text) {
    if (!text) throw std::logic_error("ImageText needs SetInfo first (or a child \"MultilingualTxt\")");
}
}  // namespace

void ImageText::SetInfo(const std::string& str, std::shared_ptr<const platform::Sprite> sprite, bool isSetNSize) {
    Text = Utils::Find<Multilingual>(&transform(), "MultilingualTxt");
    Image = Utils::Find<platform::Image>(&transform(), "Image");
    // The text child is required, while a missing icon child merely ends the call once the key is
    // set.
    RequireBound(Text);
    Text->SetKey(str);
    if (!Image) return;
    if (!sprite) {
        Image->gameObject().SetActive(false);
        return;
    }
    Image->sprite = std::move(sprite);
    // Brings back an icon that an earlier call without a sprite switched off.
    Image->gameObject().SetActive(true);
    if (isSetNSize) Image->SetNativeSize();
}

void ImageText::SetColor(platform::Color color) {
    RequireBound(Text);
    if (auto* text = Text->gameObject().GetComponent<platform::Text>()) text->SetColor(color);
}

void ImageText::SetString(const std::string& str) {
    RequireBound(Text);
    Text->SetKey(str);
}

}  // namespace Vexel
