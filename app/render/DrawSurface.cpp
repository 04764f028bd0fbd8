/*
 * Draws a frame's shapes through an SDL renderer it does not own. Fills, images and texts all
 * become quads and pass through Mesh, which converts the vertices for SDL; lines go to SDL
 * directly. Clips form a stack whose top is the area now in force, and each push or pop hands it
 * to the renderer. Clear starts a frame and empties that stack.
 */
#include "render/DrawSurface.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "render/FontLibrary.h"

namespace desktop {
namespace {

// Clamps before scaling, since a value outside 0 to 1 would wrap around in a byte; 0.5 gives 128.
uint8_t Channel(float value) { return uint8_t(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); }

SDL_Color ToSdl(platform::Color color) { return {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)}; }

}  // namespace

void DrawSurface::Clear(platform::Color color) {
    SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderClear(renderer_);
    // A push left without its pop does not carry over into the next frame.
    clips_.clear();
}

void DrawSurface::Quad(SDL_Texture* texture, const PixelRect& rect, platform::Color color, float rotationDegrees,
                       const PixelRect& source) {
    const platform::Vec2 center = rect.Center();
    // At 90 degrees the sine is -1, so the middle of the right edge moves to the top: positive
    // angles turn counter-clockwise on screen.
    const float radians = -rotationDegrees * std::numbers::pi_v<float> / 180;  // y down: turn the other way
    const float cosine = std::cos(radians), sine = std::sin(radians);
    const platform::Vec2 corners[4] = {{-rect.width / 2, -rect.height / 2}, {rect.width / 2, -rect.height / 2},
                                       {rect.width / 2, rect.height / 2}, {-rect.width / 2, rect.height / 2}};
    // Listed in the same order as the corners. A source with negative width swaps left and right,
    // which is how mirrored images are drawn.
    const platform::Vec2 uv[4] = {{source.x, source.y}, {source.x + source.width, source.y},
                                  {source.x + source.width, source.y + source.height}, {source.x, source.y + source.height}};
    std::vector<MeshVertex> vertices;
    for (int i = 0; i < 4; ++i) {
        vertices.push_back({{center.x + corners[i].x * cosine - corners[i].y * sine,
                             center.y + corners[i].x * sine + corners[i].y * cosine},
                            color, uv[i]});
    }
    // Two triangles share the diagonal from the top-left to the bottom-right corner.
    Mesh(texture, vertices, {0, 1, 2, 0, 2, 3});
}

void DrawSurface::Mesh(SDL_Texture* texture, const std::vector<MeshVertex>& vertices, const std::vector<int>& indices) {
    if (vertices.empty() || indices.empty() || ClippedAway()) return;
    std::vector<SDL_Vertex> converted;
    converted.reserve(vertices.size());
    for (const MeshVertex& vertex : vertices) {
        converted.push_back({{vertex.position.x, vertex.position.y}, ToSdl(vertex.color), {vertex.uv.x, vertex.uv.y}});
    }
    // Without a texture SDL uses the vertex colours alone; with one, they multiply the image's
    // colours.
    SDL_RenderGeometry(renderer_, texture, converted.data(), int(converted.size()), indices.data(), int(indices.size()));
}

void DrawSurface::Fill(const PixelRect& rect, platform::Color color, float rotationDegrees) {
    Quad(nullptr, rect, color, rotationDegrees, {0, 0, 1, 1});
}

void DrawSurface::Line(platform::Vec2 from, platform::Vec2 to, platform::Color color) {
    if (ClippedAway()) return;
    SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderDrawLineF(renderer_, from.x, from.y, to.x, to.y);
}

void DrawSurface::Image(SDL_Texture* texture, const PixelRect& rect, platform::Color tint, float rotationDegrees,
                        const PixelRect& source) {
    Quad(texture, rect, tint, rotationDegrees, source);
}

void DrawSurface::Text(const std::string& text, const PixelRect& box, const TextStyle& style) {
    // Rounding a tiny size could give 0, so the font is asked for at least one pixel.
    auto glyphs = fonts_.Render(text, std::max(1, int(std::lround(style.pixelSize))));
    if (!glyphs) return;
    // Text 300 wide in a box of 150 is drawn at half size in both directions, keeping its shape. A
    // box without width leaves the scale at 1 and avoids shrinking the text to nothing.
    const float scale = glyphs->width > box.width && box.width > 0 ? box.width / float(glyphs->width) : 1.0f;
    Image(glyphs->texture, PixelRect::Centered(box.Center(), float(glyphs->width) * scale, float(glyphs->height) * scale),
          style.color);
}

void DrawSurface::PushClip(const PixelRect& rect) {
    // Intersecting with the top is enough, because the top already lies within every rectangle
    // below it.
    clips_.push_back(clips_.empty() ? rect : clips_.back().Intersect(rect));
    ApplyClip();
}

// Popping restores the enclosing clip, or the whole frame after the last one. On an empty stack it
// only lifts the clip again.
void DrawSurface::PopClip() {
    if (!clips_.empty()) clips_.pop_back();
    ApplyClip();
}

// When the clip in force has no area, Mesh and Line return before calling SDL.
bool DrawSurface::ClippedAway() const {
    return !clips_.empty() && (clips_.back().width <= 0 || clips_.back().height <= 0);
}

void DrawSurface::ApplyClip() {
    if (clips_.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const PixelRect& clip = clips_.back();
    SDL_Rect rect{int(std::floor(clip.x)), int(std::floor(clip.y)), int(std::ceil(clip.width)), int(std::ceil(clip.height))};
    SDL_RenderSetClipRect(renderer_, &rect);
}

}  // namespace desktop
