/*
 * Draws the scene of a small engine into a window and reads the pixels back, so that tests can
 * check colours at known places. The constructor sets up the engine over a temporary data folder,
 * Draw renders and copies one frame, and the other helpers make the sprites, skeletons and image
 * files that a scene needs.
 */
#include "RenderFixture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/PlaceholderArt.h"

namespace apptest {

// Compares index by index, so both frames must have the same size.
size_t Frame::Differing(const Frame& other) const {
    size_t count = 0;
    for (size_t i = 0; i < pixels.size(); ++i) count += pixels[i] != other.pixels[i];
    return count;
}

// Rounds to the nearest step, so 0.5 becomes 128, and makes the result opaque whatever alpha the
// colour has. Channels must lie within 0 to 1, or their bits spill into the neighbours.
uint32_t Argb(platform::Color c) {
    auto channel = [](float v) { return uint32_t(std::lround(v * 255)); };
    return 0xff000000u | channel(c.r) << 16 | channel(c.g) << 8 | channel(c.b);
}

int RedOf(uint32_t pixel) { return int(pixel >> 16 & 0xff); }
int GreenOf(uint32_t pixel) { return int(pixel >> 8 & 0xff); }
int BlueOf(uint32_t pixel) { return int(pixel & 0xff); }

RenderTest::RenderTest() {
    platform::EngineServices services;
    services.resources = std::make_unique<platform::Resources>(data_.path());
    services.random = std::make_unique<platform::RandomSource>(1);
    services.device.screenWidth = Width;
    services.device.screenHeight = Height;
    engine_ = std::make_unique<platform::Engine>(std::move(services));
}

Frame RenderTest::Draw() {
    renderer_->Draw(*engine_, window_.PixelSize());
    Frame frame{Width, Height, std::vector<uint32_t>(size_t(Width * Height))};
    // The pitch is in bytes, four per pixel, which matches the tightly packed rows that Frame::At
    // indexes.
    SDL_RenderReadPixels(window_.renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, frame.pixels.data(), Width * 4);
    return frame;
}

std::shared_ptr<platform::SkeletonData> RenderTest::GuestSkeleton() {
    return std::make_shared<platform::SkeletonData>(platform::SkeletonData::FromJson(
        "guest", nlohmann::json::parse(R"({"size": [1, 2], "skins": ["default"],
            "animations": {"walk": {"duration": 1}, "idle": {"duration": 1}}})")));
}

std::shared_ptr<platform::Sprite> RenderTest::MakeSprite(const char* path, platform::Vec2 size) {
    auto sprite = std::make_shared<platform::Sprite>();
    sprite->path = path;
    sprite->name = path;
    sprite->size = size;
    return sprite;
}

uint32_t RenderTest::Placeholder(const char* path) { return Argb(platform::PlaceholderColor(path)); }

std::filesystem::path RenderTest::WritePng(const char* name, const std::vector<uint32_t>& rows) const {
    // The picture is as wide as it has rows: 8 colours give 8 x 8 pixels.
    const int size = int(rows.size());
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < size; ++y) {
        SDL_Rect row{0, y, size, 1};
        SDL_FillRect(surface, &row, rows[size_t(y)]);
    }
    const auto file = data_.path() / name;
    EXPECT_EQ(IMG_SavePNG(surface, file.string().c_str()), 0);
    SDL_FreeSurface(surface);
    return file;
}

void RenderTest::UseArt(const char* artTable, const std::vector<Emoji>& emoji) {
    const auto folder = data_.path() / "emoji";
    std::filesystem::create_directories(folder / "flat");
    for (const Emoji& one : emoji) {
        // The temporary stream closes at the end of the statement, so each file is complete before
        // the art library gets the folder.
        std::ofstream(folder / "flat" / (std::string(one.name) + ".svg"))
            << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 32 32"><rect width="16" height="32" fill=")"
            << one.colour << R"("/><rect x="16" width="16" height="32" fill=")" << (one.right ? one.right : one.colour)
            << R"("/></svg>)";
    }
    // Replaces the renderer, so Counts() reads from the new one afterwards.
    renderer_ = std::make_unique<desktop::SceneRenderer>(
        window_.renderer(), desktop::ArtLibrary(platform::ArtTable::Parse(nlohmann::json::parse(artTable)), folder));
}

}  // namespace apptest
