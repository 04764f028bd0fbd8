#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "render/PixelRect.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace desktop {

class FontLibrary;

// A text's outline: a rim of `width` pixels in its own colour behind the glyphs.
struct TextOutline {
    platform::Color color;
    int width = 1;
};

struct TextStyle {
    float pixelSize = 24;
    platform::Color color = platform::Color::White();
    std::optional<TextOutline> outline;
    // Shrinks the text to the box's width when it is wider (placeholder names).
    bool shrinkToFit = false;
};

// The drawing primitives of one frame: filled and outlined rectangles, lines, images and texts,
// in pixels (origin top-left, y down), with nested clipping.
class DrawSurface {
public:
    DrawSurface(SDL_Renderer* renderer, FontLibrary& fonts) : renderer_(renderer), fonts_(fonts) {}

    void Clear(platform::Color color);
    void Fill(const PixelRect& rect, platform::Color color, float rotationDegrees = 0);
    void Outline(const PixelRect& rect, platform::Color color, float thickness);
    void Line(platform::Vec2 from, platform::Vec2 to, platform::Color color);
    // `source` is the part of the image to draw, in fractions of its size.
    void Image(SDL_Texture* texture, const PixelRect& rect, platform::Color tint, float rotationDegrees = 0,
               const PixelRect& source = {0, 0, 1, 1});
    // Centred in the box.
    void Text(const std::string& text, const PixelRect& box, const TextStyle& style);

    // Drawing is confined to the intersection of every pushed rectangle.
    void PushClip(const PixelRect& rect);
    void PopClip();

private:
    void Quad(SDL_Texture* texture, const PixelRect& rect, platform::Color color, float rotationDegrees,
              const PixelRect& source);
    void ApplyClip();

    SDL_Renderer* renderer_;
    FontLibrary& fonts_;
    std::vector<PixelRect> clips_;
};

}  // namespace desktop
