#include "render/DrawSurface.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "render/FontLibrary.h"

namespace desktop {
namespace {

uint8_t Channel(float value) { return uint8_t(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); }

SDL_Color ToSdl(platform::Color color) { return {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)}; }

}  // namespace

void DrawSurface::Clear(platform::Color color) {
    SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderClear(renderer_);
    clips_.clear();
}

void DrawSurface::Quad(SDL_Texture* texture, const PixelRect& rect, platform::Color color, float rotationDegrees,
                       const PixelRect& source) {
    const platform::Vec2 center = rect.Center();
    const float radians = -rotationDegrees * std::numbers::pi_v<float> / 180;  // y down: turn the other way
    const float cosine = std::cos(radians), sine = std::sin(radians);
    const SDL_Color c = ToSdl(color);
    const platform::Vec2 corners[4] = {{-rect.width / 2, -rect.height / 2}, {rect.width / 2, -rect.height / 2},
                                       {rect.width / 2, rect.height / 2}, {-rect.width / 2, rect.height / 2}};
    const platform::Vec2 uv[4] = {{source.x, source.y}, {source.x + source.width, source.y},
                                  {source.x + source.width, source.y + source.height}, {source.x, source.y + source.height}};
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i) {
        vertices[i].position = {center.x + corners[i].x * cosine - corners[i].y * sine,
                                center.y + corners[i].x * sine + corners[i].y * cosine};
        vertices[i].color = c;
        vertices[i].tex_coord = {uv[i].x, uv[i].y};
    }
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, texture, vertices, 4, indices, 6);
}

void DrawSurface::Fill(const PixelRect& rect, platform::Color color, float rotationDegrees) {
    Quad(nullptr, rect, color, rotationDegrees, {0, 0, 1, 1});
}

void DrawSurface::Outline(const PixelRect& rect, platform::Color color, float thickness) {
    Fill({rect.x, rect.y, rect.width, thickness}, color);
    Fill({rect.x, rect.y + rect.height - thickness, rect.width, thickness}, color);
    Fill({rect.x, rect.y + thickness, thickness, rect.height - 2 * thickness}, color);
    Fill({rect.x + rect.width - thickness, rect.y + thickness, thickness, rect.height - 2 * thickness}, color);
}

void DrawSurface::Line(platform::Vec2 from, platform::Vec2 to, platform::Color color) {
    SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderDrawLineF(renderer_, from.x, from.y, to.x, to.y);
}

void DrawSurface::Image(SDL_Texture* texture, const PixelRect& rect, platform::Color tint, float rotationDegrees,
                        const PixelRect& source) {
    Quad(texture, rect, tint, rotationDegrees, source);
}

void DrawSurface::Text(const std::string& text, const PixelRect& box, const TextStyle& style) {
    const int size = std::max(1, int(std::lround(style.pixelSize)));
    auto glyphs = fonts_.Render(text, size);
    if (!glyphs) return;
    float scale = 1;
    if (style.shrinkToFit && glyphs->width > box.width && box.width > 0) scale = box.width / float(glyphs->width);
    const platform::Vec2 center = box.Center();
    auto place = [&](const TextImage& image) {
        return PixelRect::Centered(center, float(image.width) * scale, float(image.height) * scale);
    };
    if (style.outline) {
        if (auto rim = fonts_.Render(text, size, style.outline->width)) {
            Image(rim->texture, place(*rim), style.outline->color);
        }
    }
    Image(glyphs->texture, place(*glyphs), style.color);
}

void DrawSurface::PushClip(const PixelRect& rect) {
    clips_.push_back(clips_.empty() ? rect : clips_.back().Intersect(rect));
    ApplyClip();
}

void DrawSurface::PopClip() {
    if (!clips_.empty()) clips_.pop_back();
    ApplyClip();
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
