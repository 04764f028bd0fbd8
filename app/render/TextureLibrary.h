#pragma once
#include <filesystem>
#include <map>
#include <string>

#include "platform/Resources.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace desktop {

// The images of sprites that come with a file (PNG or SVG) and of the emoji art, in colour and, for the grey
// material, by brightness alone. Loaded on first use and kept; a file that cannot be read is
// reported once and the sprite stays a placeholder.
class TextureLibrary {
public:
    explicit TextureLibrary(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TextureLibrary();
    TextureLibrary(const TextureLibrary&) = delete;
    TextureLibrary& operator=(const TextureLibrary&) = delete;

    // None for a placeholder.
    SDL_Texture* Image(const platform::Sprite& sprite, bool grey = false);
    // An image file; an SVG is drawn `svgPixels` square when that is above 0, else at its own size.
    SDL_Texture* File(const std::filesystem::path& file, bool grey = false, int svgPixels = 0);

private:
    struct Entry {
        SDL_Texture* colour = nullptr;
        SDL_Texture* grey = nullptr;
        bool readable = true;
    };
    SDL_Texture* Load(const std::string& file, bool grey, int svgPixels) const;

    SDL_Renderer* renderer_;
    std::map<std::string, Entry> textures_;
};

}  // namespace desktop
