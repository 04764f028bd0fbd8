/*
 * Starts SDL, its font renderer and its image loader together, and shuts them down in reverse
 * order.
 */
#include "SdlLibraries.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <stdexcept>
#include <string>

namespace desktop {

SdlLibraries::SdlLibraries() {
    // Quitting on SIGINT and SIGTERM goes through our own handlers (QuitSignals).
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    }
    if (TTF_Init() != 0) {
        // The text is copied before SDL shuts down. No destructor runs for a constructor that
        // throws, so SDL must be closed here.
        std::string error = TTF_GetError();
        SDL_Quit();
        throw std::runtime_error("cannot start the font renderer: " + error);
    }
    IMG_Init(IMG_INIT_PNG);
}

SdlLibraries::~SdlLibraries() {
    IMG_Quit();
    TTF_Quit();
    SDL_Quit();
}

}  // namespace desktop
