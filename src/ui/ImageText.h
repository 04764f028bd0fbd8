#pragma once
#include <memory>
#include <string>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Resources.h"
#include "platform/ui/Image.h"
#include "ui/Multilingual.h"

namespace Vexel {

// An icon with a localised text, as list rows and reward lines show them: children "Image" and
// "MultilingualTxt".
class ImageText : public platform::Component {
public:
    platform::Handle<Multilingual> Text;
    platform::Handle<platform::Image> Image;

    // Binds the children, sets the text key, and shows the sprite (sized to its own pixels when
    // asked) or hides the icon when there is none.
    void SetInfo(const std::string& str, std::shared_ptr<const platform::Sprite> sprite, bool isSetNSize);
    void SetColor(platform::Color color);
    void SetString(const std::string& str);
};

}  // namespace Vexel
