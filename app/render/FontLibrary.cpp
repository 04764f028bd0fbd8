/*
 * Opens the font file once per pixel size and style and keeps each rendered text as a texture, so
 * a text repeated from frame to frame is rasterised once. Render looks among the images first and
 * asks Font for a font on a miss; Width and LineHeight measure with the same opened fonts.
 * EndFrame belongs after a frame's last drawing, since it drops the images that went unused. Fonts
 * stay open until the destructor.
 */
#include "render/FontLibrary.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "platform/Log.h"

namespace desktop {

FontLibrary::FontLibrary(SDL_Renderer* renderer, std::filesystem::path fontFile)
    : renderer_(renderer), fontFile_(std::move(fontFile)) {}

// SDL textures belong to their renderer, so this has to run while the renderer and SDL_ttf are
// still up.
FontLibrary::~FontLibrary() {
    for (auto& [key, cached] : images_) SDL_DestroyTexture(cached.image.texture);
    for (auto& [key, font] : fonts_) {
        if (font) TTF_CloseFont(font);
    }
}

TTF_Font* FontLibrary::Font(int pixelSize, FontStyle style) {
    // The null entry stays when opening fails, so the same size and style is not tried again on
    // later calls.
    auto [it, added] = fonts_.try_emplace({pixelSize, style}, nullptr);
    if (!added) return it->second;
    it->second = TTF_OpenFont(fontFile_.string().c_str(), pixelSize);
    if (!it->second) {
        // warned_ covers the whole library: a missing file fails for each size, but is logged
        // once.
        if (!warned_) platform::Log::Warning("font " + fontFile_.string() + " cannot be read, texts are not drawn: " + TTF_GetError());
        warned_ = true;
        return nullptr;
    }
    TTF_SetFontStyle(it->second, (style.bold ? TTF_STYLE_BOLD : 0) | (style.italic ? TTF_STYLE_ITALIC : 0));
    return it->second;
}

std::optional<TextImage> FontLibrary::Render(const std::string& text, int pixelSize, FontStyle style) {
    if (text.empty() || pixelSize < 1) return std::nullopt;
    auto key = std::make_tuple(text, pixelSize, style);
    if (auto cached = images_.find(key); cached != images_.end()) {
        cached->second.used = true;
        return cached->second.image;
    }
    TTF_Font* font = Font(pixelSize, style);
    if (!font) return std::nullopt;
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) return std::nullopt;
    TextImage image{SDL_CreateTextureFromSurface(renderer_, surface), surface->w, surface->h};
    SDL_FreeSurface(surface);
    if (!image.texture) return std::nullopt;
    // The caller gets a copy of the handle while the library keeps ownership, so the texture must
    // not be destroyed or kept past EndFrame. A new entry starts as used and survives its first
    // EndFrame.
    images_.emplace(key, Cached{image});
    return image;
}

int FontLibrary::Width(const std::string& text, int pixelSize, FontStyle style) {
    TTF_Font* font = text.empty() || pixelSize < 1 ? nullptr : Font(pixelSize, style);
    int width = 0;
    if (!font || TTF_SizeUTF8(font, text.c_str(), &width, nullptr) != 0) return 0;
    return width;
}

int FontLibrary::LineHeight(int pixelSize) {
    TTF_Font* font = pixelSize < 1 ? nullptr : Font(pixelSize, {});
    return font ? TTF_FontHeight(font) : 0;
}

// The flag is cleared for the coming frame, and Render sets it again. A text last rendered in
// frame 5 passes that EndFrame with the flag cleared and is destroyed by the one of frame 6.
void FontLibrary::EndFrame() {
    for (auto it = images_.begin(); it != images_.end();) {
        if (it->second.used) {
            it->second.used = false;
            ++it;
        } else {
            SDL_DestroyTexture(it->second.image.texture);
            it = images_.erase(it);
        }
    }
}

}  // namespace desktop
