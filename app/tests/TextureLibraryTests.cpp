/*
 * Checks that the texture library turns a sprite's image file into an SDL texture of the right
 * size, and returns null when there is no file or it cannot be read. The tests write small files
 * into the fixture's temporary folder and ask for sprites that point at them. Repeated requests
 * check that a result, good or bad, is remembered.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>

#include "SdlLibraries.h"
#include "Window.h"
#include "platform/Log.h"
#include "render/TextureLibrary.h"
#include "support/TempDir.h"

using namespace desktop;

namespace {

class TextureLibraryTest : public ::testing::Test {
protected:
    platform::Sprite SpriteWith(const char* fileName) {
        platform::Sprite sprite{"Chair", std::string("Textures/") + fileName, {1, 1}, std::nullopt};
        // An empty name leaves imageFile unset, which gives a sprite without a file.
        if (fileName[0]) sprite.imageFile = folder_.path() / fileName;
        return sprite;
    }
    void WritePng(const char* fileName) {
        // Width and height differ so that a swap of the two would show in the size checks.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 4, 3, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(surface, nullptr, 0xff336699);
        ASSERT_EQ(IMG_SavePNG(surface, (folder_.path() / fileName).string().c_str()), 0);
        SDL_FreeSurface(surface);
    }
    static void Size(SDL_Texture* texture, int& width, int& height) {
        SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    }

    testsupport::TempDir folder_;
    // Members are destroyed in reverse order, so the library goes before the window whose renderer
    // it was given, and SDL shuts down after both.
    SdlLibraries sdl_;
    Window window_{"test", WindowSize{64, 64}, false};
    TextureLibrary library_{window_.renderer()};
};

TEST_F(TextureLibraryTest, APngOrSvgFileReplacesThePlaceholder) {
    WritePng("chair.png");
    std::ofstream(folder_.path() / "coin.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="20"><rect width="10" height="20" fill="#fc0"/></svg>)";
    SDL_Texture* png = library_.Image(SpriteWith("chair.png"));
    SDL_Texture* svg = library_.Image(SpriteWith("coin.svg"));
    ASSERT_NE(png, nullptr);
    ASSERT_NE(svg, nullptr);
    int width = 0, height = 0;
    Size(png, width, height);
    EXPECT_EQ(width, 4);
    EXPECT_EQ(height, 3);
    Size(svg, width, height);
    EXPECT_EQ(width, 10);
    EXPECT_EQ(height, 20);
    // This request passes a newly built sprite, so the match cannot come from reusing the same
    // sprite object.
    EXPECT_EQ(library_.Image(SpriteWith("chair.png")), png) << "loaded once";
}

TEST_F(TextureLibraryTest, WithoutAFileOrWithABrokenOneItStaysAPlaceholder) {
    EXPECT_EQ(library_.Image(SpriteWith("")), nullptr);
    std::ofstream(folder_.path() / "broken.png") << "not an image";
    platform::LogCapture log;
    EXPECT_EQ(library_.Image(SpriteWith("broken.png")), nullptr);
    EXPECT_EQ(library_.Image(SpriteWith("broken.png")), nullptr);
    EXPECT_TRUE(log.Contains("broken.png cannot be read"));
    // The first and last match coincide only if the text occurs at most once; the check above
    // rules out zero, where both would be npos.
    EXPECT_EQ(log.Text().find("cannot be read"), log.Text().rfind("cannot be read")) << "warned once";
}

}  // namespace
