#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "SdlLibraries.h"
#include "Window.h"
#include "platform/Engine.h"
#include "platform/anim/SkeletonData.h"
#include "render/SceneRenderer.h"
#include "support/TempDir.h"

namespace apptest {

// What was drawn: the frame's pixels as 0xAARRGGBB, row by row from the top.
struct Frame {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;

    uint32_t At(int x, int y) const { return pixels[size_t(y * width + x)]; }
    size_t Differing(const Frame& other) const;
};

uint32_t Argb(platform::Color color);
int RedOf(uint32_t pixel);
int GreenOf(uint32_t pixel);
int BlueOf(uint32_t pixel);

// The engine's scene drawn in a window of 360 x 640 pixels, which is also the game's screen. The
// default camera shows 10 world units of height (64 pixels each).
class RenderTest : public ::testing::Test {
protected:
    static constexpr int Width = 360, Height = 640;

    RenderTest();
    Frame Draw();
    // The skeleton "guest": one by two world units, animations "walk" and "idle".
    static std::shared_ptr<platform::SkeletonData> GuestSkeleton();
    // A sprite without an image file, drawn as the placeholder of its path.
    static std::shared_ptr<platform::Sprite> MakeSprite(const char* path, platform::Vec2 size = {1, 1});
    static uint32_t Placeholder(const char* path);
    // A file of `rows` colours, one row of pixels each, from the top.
    std::filesystem::path WritePng(const char* name, const std::vector<uint32_t>& rows) const;
    // Draws from here on with the art table and an emoji set of square emoji, each in one colour
    // ("#rrggbb"), or, with `right`, in that colour on its left half and `right` on its right half.
    struct Emoji {
        const char* name;
        const char* colour;
        const char* right = nullptr;
    };
    void UseArt(const char* artTable, const std::vector<Emoji>& emoji);
    const desktop::DrawCounts& Counts() const { return renderer_->Counts(); }

    testsupport::TempDir data_;
    std::unique_ptr<platform::Engine> engine_;
    desktop::SdlLibraries sdl_;
    desktop::Window window_{"test", desktop::WindowSize{Width, Height}, false};
    std::unique_ptr<desktop::SceneRenderer> renderer_ = std::make_unique<desktop::SceneRenderer>(window_.renderer());
};

}  // namespace apptest
