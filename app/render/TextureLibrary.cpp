#include "render/TextureLibrary.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/Log.h"

namespace desktop {

TextureLibrary::~TextureLibrary() {
    for (auto& [path, texture] : textures_) {
        if (texture) SDL_DestroyTexture(texture);
    }
}

SDL_Texture* TextureLibrary::Image(const platform::Sprite& sprite) {
    if (!sprite.imageFile) return nullptr;
    auto [it, added] = textures_.try_emplace(sprite.imageFile->string(), nullptr);
    if (added) {
        it->second = IMG_LoadTexture(renderer_, it->first.c_str());
        if (!it->second) platform::Log::Warning("image " + it->first + " cannot be read, drawing a placeholder: " + IMG_GetError());
    }
    return it->second;
}

}  // namespace desktop
