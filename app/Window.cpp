/*
 * Owns one SDL window and its renderer from construction, which throws when either cannot be made,
 * to destruction. A frame is drawn through the renderer and then shown by Present; a screenshot
 * has to be taken between the two. Sizes are asked of SDL at each call instead of being stored, so
 * they follow resizing and fullscreen changes.
 */
#include "Window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace desktop {
namespace {

// The game is made for phones held upright.
constexpr int PhoneWidth = 9, PhoneHeight = 16;

// Takes nine tenths of the usable height, at least 320, and derives the width: 1080 usable gives
// 972 high and 546 wide. When that is too wide, the width leads instead: on 500 by 1000, 506 does
// not fit, so the result is 450 by 800.
WindowSize DefaultSize() {
    SDL_Rect usable{0, 0, 540, 960};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return {540, 960};
    int height = std::max(320, usable.h * 9 / 10);
    int width = height * PhoneWidth / PhoneHeight;
    if (width > usable.w) {
        width = usable.w * 9 / 10;
        height = width * PhoneHeight / PhoneWidth;
    }
    return {width, height};
}

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

}  // namespace

void Window::SetTitle(const std::string& title) { SDL_SetWindowTitle(window_, title.c_str()); }

Window::Window(const std::string& title, std::optional<WindowSize> size, bool vsync) {
    WindowSize points = size.value_or(DefaultSize());
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, points.width,
                               points.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) Fail("cannot create the window");
    uint32_t flags = SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    renderer_ = SDL_CreateRenderer(window_, -1, flags);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        // The destructor does not run for a constructor that throws, so the window is released
        // here.
        SDL_DestroyWindow(window_);
        Fail("cannot create a renderer");
    }
    // This mode governs fills and lines without an image; textures carry a blend mode of their
    // own.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

Window::~Window() {
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
}

uint32_t Window::id() const { return SDL_GetWindowID(window_); }

WindowSize Window::PixelSize() const {
    WindowSize size;
    SDL_GetRendererOutputSize(renderer_, &size.width, &size.height);
    return size;
}

platform::Vec2 Window::ToScreen(int x, int y) const {
    int pointsWide = 1, pointsHigh = 1;
    SDL_GetWindowSize(window_, &pointsWide, &pointsHigh);
    WindowSize pixels = PixelSize();
    // With 540 by 960 points over 1080 by 1920 pixels both scales are 2, so the mouse at (100,
    // 200) becomes (200, 1520). The lower bound of 1 keeps the division defined.
    float scaleX = float(pixels.width) / float(std::max(1, pointsWide));
    float scaleY = float(pixels.height) / float(std::max(1, pointsHigh));
    return {float(x) * scaleX, float(pixels.height) - float(y) * scaleY};
}

void Window::ToggleFullscreen() {
    bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Window::Present() { SDL_RenderPresent(renderer_); }

void Window::SavePng(const std::filesystem::path& file) const {
    WindowSize size = PixelSize();
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
    if (!surface) Fail("cannot hold the screenshot");
    // SDL leaves the back buffer undefined after a present, so the pixels must be read before it.
    // The format matches the surface's, and the pitch tells SDL how long its rows are.
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch) != 0) {
        Fail("cannot read the drawn frame");
    }
    if (IMG_SavePNG(surface.get(), file.string().c_str()) != 0) Fail("cannot write " + file.string());
}

}  // namespace desktop
