/*
 * Loads images through SDL_image on first use and caches the textures by path, with colour and
 * grey variants in one entry. A request goes through the cache in File, and Load does the work on
 * a miss. A failed load marks the entry, so later requests return null without touching the disk
 * or logging again.
 */
#include "render/TextureLibrary.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>

#include "platform/Log.h"
#include "render/GreyMaterial.h"

namespace desktop {
namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Adding a half rounds to the nearest: 0.5 gives 128. The value must lie in 0 to 1 to fit the
// byte.
uint8_t Byte(float value) { return uint8_t(value * 255 + 0.5f); }

// Reads each pixel as 32 bits, so the caller must convert the surface first. Alpha is kept as it
// was.
void MakeGrey(SDL_Surface& surface) {
    SDL_LockSurface(&surface);
    for (int y = 0; y < surface.h; ++y) {
        // The pitch counts bytes and may include padding, so rows are stepped in bytes before the
        // cast.
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface.pixels) + y * surface.pitch);
        for (int x = 0; x < surface.w; ++x) {
            uint8_t r, g, b, a;
            SDL_GetRGBA(row[x], surface.format, &r, &g, &b, &a);
            const platform::Color grey = Desaturate({r / 255.0f, g / 255.0f, b / 255.0f, 1});
            row[x] = SDL_MapRGBA(surface.format, Byte(grey.r), Byte(grey.g), Byte(grey.b), a);
        }
    }
    SDL_UnlockSurface(&surface);
}

}  // namespace

// Must run while the renderer still exists, because SDL frees a renderer's textures along with it.
TextureLibrary::~TextureLibrary() {
    for (auto& [path, entry] : textures_) {
        if (entry.colour) SDL_DestroyTexture(entry.colour);
        if (entry.grey) SDL_DestroyTexture(entry.grey);
    }
}

SDL_Texture* TextureLibrary::Image(const platform::Sprite& sprite, bool grey) {
    return sprite.imageFile ? File(*sprite.imageFile, grey) : nullptr;
}

SDL_Texture* TextureLibrary::File(const std::filesystem::path& path, bool grey, int svgPixels) {
    const std::string file = path.string();
    // Sized drawings get keys of their own, such as "a.svg@64", so one file can be cached at
    // several sizes.
    Entry& entry = textures_[svgPixels > 0 ? file + "@" + std::to_string(svgPixels) : file];
    if (!entry.readable) return nullptr;
    SDL_Texture*& texture = grey ? entry.grey : entry.colour;
    if (!texture) texture = Load(file, grey, svgPixels);
    if (!texture) {
        entry.readable = false;
        platform::Log::Warning("image " + file + " cannot be read, drawing a placeholder: " + IMG_GetError());
    }
    return texture;
}

SDL_Texture* TextureLibrary::Load(const std::string& file, bool grey, int svgPixels) const {
    SurfacePtr loaded(nullptr, SDL_FreeSurface);
    if (svgPixels > 0 && file.ends_with(".svg")) {
        if (SDL_RWops* source = SDL_RWFromFile(file.c_str(), "rb")) {
            loaded.reset(IMG_LoadSizedSVG_RW(source, svgPixels, svgPixels));
            // The sized SVG loader leaves the stream open, so it is closed here.
            SDL_RWclose(source);
        }
    } else {
        loaded.reset(IMG_Load(file.c_str()));
    }
    if (!loaded) return nullptr;
    if (!grey) return SDL_CreateTextureFromSurface(renderer_, loaded.get());
    SurfacePtr pixels(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0), SDL_FreeSurface);
    if (!pixels) return nullptr;
    MakeGrey(*pixels);
    return SDL_CreateTextureFromSurface(renderer_, pixels.get());
}

}  // namespace desktop
