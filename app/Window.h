#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "AppOptions.h"
#include "platform/Math.h"

struct SDL_Renderer;
struct SDL_Window;

namespace desktop {

// The game's window and its renderer. Sizes in points are what the window system and mouse
// events use; sizes in pixels are what is drawn (more pixels than points on high-DPI screens).
class Window {
public:
    // No size: a phone's portrait shape filling most of the screen's height.
    Window(const std::string& title, std::optional<WindowSize> size, bool vsync);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* handle() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    uint32_t id() const;

    WindowSize PixelSize() const;
    // A mouse position in window points as the game's screen position: pixels, origin bottom-left, y up.
    platform::Vec2 ToScreen(int x, int y) const;

    void ToggleFullscreen();
    void SetTitle(const std::string& title);
    void Present();
    // Writes what has been drawn since the last Present as a PNG; throws when it cannot.
    void SavePng(const std::filesystem::path& file) const;

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace desktop
