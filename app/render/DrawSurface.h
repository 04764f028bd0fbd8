#pragma once
#include <string>
#include <vector>

#include "platform/Math.h"
#include "render/PixelRect.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace desktop {

class FontLibrary;

struct TextStyle {
    float pixelSize = 24;
    platform::Color color = platform::Color::White();
};

// A corner of a drawn triangle: where on the frame, its colour, and the point of the image
// (fractions of its size from the top-left) that lands there.
struct MeshVertex {
    platform::Vec2 position;
    platform::Color color;
    platform::Vec2 uv;
};

// The drawing primitives of one frame: filled rectangles, lines, meshes, images and texts, in
// pixels (origin top-left, y down), with nested clipping.
class DrawSurface {
public:
    DrawSurface(SDL_Renderer* renderer, FontLibrary& fonts) : renderer_(renderer), fonts_(fonts) {}

    void Clear(platform::Color color);
    void Fill(const PixelRect& rect, platform::Color color, float rotationDegrees = 0);
    void Line(platform::Vec2 from, platform::Vec2 to, platform::Color color);
    // Triangles over the vertices, three indices each; without an image they are plain colour.
    void Mesh(SDL_Texture* texture, const std::vector<MeshVertex>& vertices, const std::vector<int>& indices);
    // `source` is the part of the image to draw, in fractions of its size.
    void Image(SDL_Texture* texture, const PixelRect& rect, platform::Color tint, float rotationDegrees = 0,
               const PixelRect& source = {0, 0, 1, 1});
    // One line centred in the box, shrunk to the box's width when it is wider (placeholder names, captions).
    void Text(const std::string& text, const PixelRect& box, const TextStyle& style);

    // Drawing is confined to the intersection of every pushed rectangle.
    void PushClip(const PixelRect& rect);
    void PopClip();

private:
    void Quad(SDL_Texture* texture, const PixelRect& rect, platform::Color color, float rotationDegrees,
              const PixelRect& source);
    void ApplyClip();
    bool ClippedAway() const;

    SDL_Renderer* renderer_;
    FontLibrary& fonts_;
    std::vector<PixelRect> clips_;
};

}  // namespace desktop
