#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <tuple>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace desktop {

// A text drawn in white, its lines centred under each other, to be tinted when copied to the frame.
struct TextImage {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
};

// The game's one font (Latin, Cyrillic and both Chinese scripts) at any pixel size, and the text
// images drawn with it. Images not used during a frame are freed at the end of the next one.
class FontLibrary {
public:
    // Debian's fonts-wqy-microhei.
    static constexpr const char* DefaultFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

    FontLibrary(SDL_Renderer* renderer, std::filesystem::path fontFile);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // None when the font is missing or the text is empty. An outline widens the glyphs by that
    // many pixels on every side.
    std::optional<TextImage> Render(const std::string& text, int pixelSize, int outline = 0);
    void EndFrame();

private:
    TTF_Font* Font(int pixelSize, int outline);

    struct Cached {
        TextImage image;
        bool used = true;
    };
    SDL_Renderer* renderer_;
    std::filesystem::path fontFile_;
    bool warned_ = false;
    std::map<std::pair<int, int>, TTF_Font*> fonts_;
    std::map<std::tuple<std::string, int, int>, Cached> images_;
};

}  // namespace desktop
