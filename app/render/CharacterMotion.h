#pragma once
#include "platform/render/ArtTable.h"
#include "render/PixelRect.h"

namespace desktop {

// Where a character's picture stands in one frame: its box moved by the animation's motion (a hop
// while walking, a slow breath while waiting, smaller while sitting, a pulse while working) and
// squashed when just tapped, feet kept on the ground; and its tilt.
struct CharacterPlacement {
    PixelRect box;
    platform::Vec2 stretch{1, 1};  // of the picture in the box
    float tiltDegrees = 0;

    // `seconds` is the game time plus the character's own phase; `squash` is 0 to 1.
    static CharacterPlacement Of(const PixelRect& box, platform::ArtMotion motion, double seconds, float squash);
};

}  // namespace desktop
