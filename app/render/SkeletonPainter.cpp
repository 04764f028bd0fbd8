/*
 * Draws skeletons through two entries: Paint places one by the world view, PaintOnCanvas by its
 * node on a canvas. Both work out a pixel box and hand it to Draw, which tries DrawArt and falls
 * back to a placeholder with a caption. Drawable leaves out skeletons without data, and the
 * drawing code then uses Data() unchecked, so it should be given what Drawable returned.
 */
#include "render/SkeletonPainter.h"

#include <algorithm>
#include <cmath>

#include "platform/EnabledComponents.h"
#include "platform/GameObject.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/ui/Image.h"
#include "render/ArtPainter.h"
#include "render/CharacterMotion.h"
#include "render/GreyMaterial.h"
#include "render/MaskClip.h"
#include "render/Placeholder.h"

namespace desktop {

std::vector<const platform::Component*> SkeletonPainter::Drawable(const platform::Engine& engine) const {
    std::vector<const platform::Component*> drawable;
    for (const platform::SkeletonAnimation* animation : platform::EnabledComponents<platform::SkeletonAnimation>::Of(engine)) {
        if (animation->Data()) drawable.push_back(animation);
    }
    return drawable;
}

void SkeletonPainter::Paint(const platform::Component& component, PaintContext& context) {
    // The cast is unchecked and relies on the component coming from this painter's own Drawable.
    const auto& animation = static_cast<const platform::SkeletonAnimation&>(component);
    std::optional<PixelRect> clip;
    if (animation.maskInteraction == platform::MaskInteraction::VisibleInsideMask) {
        clip = MaskClip(animation.engine(), context.world);
        // Without an active mask nothing of it is visible; leaving before the push means no pop is
        // owed.
        if (!clip) return;
        context.surface.PushClip(*clip);
    }
    Draw(animation, context.world.Box(animation.transform().position().xy(), animation.WorldSize()), context);
    if (clip) context.surface.PopClip();
}

void SkeletonPainter::PaintOnCanvas(const platform::SkeletonAnimation& animation, const CanvasView& canvas,
                                    PaintContext& context) {
    const platform::Vec2 size = animation.Data()->Size() * platform::Image::PixelsPerUnit;
    const platform::Transform& node = animation.transform();
    const platform::Vec2 center = canvas.ToPixels(node, {0, 0});
    // Measuring from the centre along the node's own axis takes in its scale and is not distorted
    // by rotation. A size of 200 puts the point at 100; if that lands 50 pixels from the centre,
    // the width is 100.
    const float width = 2 * platform::Vec2::Distance(canvas.ToPixels(node, {size.x / 2, 0}), center);
    const float height = 2 * platform::Vec2::Distance(canvas.ToPixels(node, {0, size.y / 2}), center);
    // A negative ScaleX means mirrored, so the width takes its absolute value; DrawArt reads the
    // sign for the facing.
    Draw(animation, PixelRect::Centered(center, width * std::abs(animation.skeleton().ScaleX()), height), context);
}

void SkeletonPainter::Draw(const platform::SkeletonAnimation& animation, const PixelRect& box, PaintContext& context) {
    if (DrawArt(animation, box, context)) return;
    const float alpha = animation.skeleton().Alpha();
    const bool grey = IsGrey(animation.materialOverride.get());
    const std::string& name = animation.Data()->Name();
    // The skeleton's alpha travels in a white tint, since PlaceholderFill takes its opacity from
    // there.
    DrawPlaceholder(context.surface, box, PlaceholderFill("Skeletons/" + name, {1, 1, 1, alpha}, grey), name,
                    animation.transform().rotation());
    ++context.counts.placeholders;
    if (const std::string playing = animation.AnimationName(); !playing.empty()) {
        // The caption fills the lowest 30% of the box: at 100 pixels high, text of size 18 in the
        // strip from 70 to 100. The cap of 22 takes over at about 122 pixels.
        const TextStyle caption{std::min(box.height * 0.18f, 22.0f), {0.1f, 0.1f, 0.1f, alpha}};
        context.surface.Text(playing, {box.x, box.y + box.height * 0.7f, box.width, box.height * 0.3f}, caption);
    }
}

bool SkeletonPainter::DrawArt(const platform::SkeletonAnimation& animation, const PixelRect& box, PaintContext& context) {
    const platform::Skeleton& skeleton = animation.skeleton();
    const std::string& name = animation.Data()->Name();
    const auto pose = context.art.Pose(name, skeleton.Skin(), animation.AnimationName());
    if (!pose) return false;
    // Asked for after the pose is found, so a skeleton drawn as a placeholder takes no number
    // here.
    const unsigned look = context.looks.For(animation);
    // Each character's motion has a phase of its own, so a line of guests does not hop in step.
    const double seconds = context.time + 0.37 * look;
    // The squash gets the game's own time and the unmoved box; the shifted seconds would put a
    // character's reaction out of step with the tap.
    const CharacterPlacement placed =
        CharacterPlacement::Of(box, pose->motion, seconds, context.taps.Squash(box, context.time));
    // The tilt of the motion adds to the node's rotation, and the look number goes along to the
    // art.
    const ArtLook drawn{{1, 1, 1, skeleton.Alpha()}, animation.transform().rotation() + placed.tiltDegrees, placed.stretch,
                        skeleton.ScaleX() < 0, look, IsGrey(animation.materialOverride.get())};
    return ArtPainter::Paint(*pose->picture, "Skeletons/" + name, placed.box, drawn, context);
}

}  // namespace desktop
