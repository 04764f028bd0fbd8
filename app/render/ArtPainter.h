#pragma once
#include <string_view>

#include "platform/render/ArtTable.h"
#include "render/PaintContext.h"

namespace desktop {

// How one drawing of an art-table picture looks: its tint and turn, mirrored or not, the look
// number that picks among the alternatives, by brightness alone or not, and how much a motion
// stretches it beyond its box's square.
struct ArtLook {
    platform::Color tint = platform::Color::White();
    float rotationDegrees = 0;
    platform::Vec2 stretch{1, 1};
    bool mirrored = false;
    unsigned look = 0;
    bool grey = false;
};

// Draws a picture of the art table: each layer's emoji kept square in the box (as large as fits,
// times the layer's scale), moved by its offset, tinted, flipped and cropped as the layer says.
class ArtPainter {
public:
    // False, with nothing drawn, when an emoji cannot be drawn: the caller draws the placeholder.
    static bool Paint(const platform::ArtPicture& picture, std::string_view path, const PixelRect& box,
                      const ArtLook& look, PaintContext& context);
    // The image of a picture that is one emoji filling its box as it stands, for meshes (fills);
    // none for any other picture.
    static SDL_Texture* PlainImage(const platform::ArtPicture& picture, const ArtLook& look, PaintContext& context);
};

}  // namespace desktop
