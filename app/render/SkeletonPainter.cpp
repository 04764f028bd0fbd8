#include "render/SkeletonPainter.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/anim/SkeletonAnimation.h"
#include "render/MaskClip.h"
#include "render/Placeholder.h"

namespace desktop {

const platform::Component* SkeletonPainter::Find(const platform::GameObject& object) const {
    const auto* animation = object.GetComponent<platform::SkeletonAnimation>();
    return animation && animation->enabled() && animation->Data() ? animation : nullptr;
}

void SkeletonPainter::Paint(const platform::Component& component, PaintContext& context) {
    const auto& animation = static_cast<const platform::SkeletonAnimation&>(component);
    std::optional<PixelRect> clip;
    if (animation.maskInteraction == platform::MaskInteraction::VisibleInsideMask) {
        clip = MaskClip(animation.engine(), context.world);
        if (!clip) return;
        context.surface.PushClip(*clip);
    }
    const platform::Transform& transform = animation.transform();
    const PixelRect box = context.world.Box(transform.position().xy(), animation.WorldSize());
    const float alpha = animation.skeleton().Alpha();
    const std::string& name = animation.Data()->Name();
    DrawPlaceholder(context.surface, box, "Skeletons/" + name, name, {1, 1, 1, alpha}, transform.rotation());
    if (const std::string playing = animation.AnimationName(); !playing.empty()) {
        TextStyle caption;
        caption.pixelSize = std::min(box.height * 0.18f, 22.0f);
        caption.color = {0.1f, 0.1f, 0.1f, alpha};
        caption.shrinkToFit = true;
        context.surface.Text(playing, {box.x, box.y + box.height * 0.7f, box.width, box.height * 0.3f}, caption);
    }
    if (clip) context.surface.PopClip();
}

}  // namespace desktop
