#include "render/SkeletonPainter.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/anim/SkeletonAnimation.h"
#include "render/Placeholder.h"

namespace desktop {

void SkeletonPainter::Paint(const platform::GameObject& object, PaintContext& context) {
    const auto* animation = object.GetComponent<platform::SkeletonAnimation>();
    if (!animation || !animation->Data() || !animation->enabled()) return;
    const platform::Transform& transform = object.transform();
    const PixelRect box = context.world.Box(transform.position().xy(), animation->WorldSize());
    const float alpha = animation->skeleton().Alpha();
    const std::string& name = animation->Data()->Name();
    DrawPlaceholder(context.surface, box, "Skeletons/" + name, name, {1, 1, 1, alpha}, transform.rotation());
    const std::string playing = animation->AnimationName();
    if (playing.empty()) return;
    TextStyle caption;
    caption.pixelSize = std::min(box.height * 0.18f, 22.0f);
    caption.color = {0.1f, 0.1f, 0.1f, alpha};
    caption.shrinkToFit = true;
    context.surface.Text(playing, {box.x, box.y + box.height * 0.7f, box.width, box.height * 0.3f}, caption);
}

}  // namespace desktop
