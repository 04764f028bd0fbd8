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

// One line of text drawn in white, to be tinted when copied to the frame.
struct TextImage {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
};

struct FontStyle {
    bool bold = false;
    bool italic = false;
    auto operator<=>(const FontStyle&) const = default;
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

    // A single line; none when the font is missing or the text is empty.
    std::optional<TextImage> Render(const std::string& text, int pixelSize, FontStyle style = {});
    // The width a single line would be drawn at (0 when the font is missing or the text empty).
    int Width(const std::string& text, int pixelSize, FontStyle style = {});
    // The height of a line at that size (0 when the font is missing).
    int LineHeight(int pixelSize);
    void EndFrame();

private:
    TTF_Font* Font(int pixelSize, FontStyle style);

    struct Cached {
        TextImage image;
        bool used = true;
    };
    SDL_Renderer* renderer_;
    std::filesystem::path fontFile_;
    bool warned_ = false;
    std::map<std::pair<int, FontStyle>, TTF_Font*> fonts_;
    std::map<std::tuple<std::string, int, FontStyle>, Cached> images_;
};

}  // namespace desktop
