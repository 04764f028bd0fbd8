#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "SdlLibraries.h"
#include "Window.h"
#include "platform/Engine.h"
#include "platform/PlaceholderArt.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/camera/Camera.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "render/SceneRenderer.h"
#include "support/TempDir.h"

using namespace desktop;

namespace {

constexpr int Width = 360, Height = 640;

struct Frame {
    std::vector<uint32_t> pixels;
    uint32_t At(int x, int y) const { return pixels[size_t(y * Width + x)]; }
    size_t Differing(const Frame& other) const {
        size_t count = 0;
        for (size_t i = 0; i < pixels.size(); ++i) count += pixels[i] != other.pixels[i];
        return count;
    }
};

uint32_t Argb(platform::Color c) {
    auto channel = [](float v) { return uint32_t(std::lround(v * 255)); };
    return 0xff000000u | channel(c.r) << 16 | channel(c.g) << 8 | channel(c.b);
}

// Draws the engine's scene in a window of 360 x 640 pixels: the default camera shows 10 world
// units of height (64 pixels each), the canvas is a third of its reference size.
class SceneRendererTest : public ::testing::Test {
protected:
    SceneRendererTest() {
        platform::EngineServices services;
        services.resources = std::make_unique<platform::Resources>(data_.path());
        services.random = std::make_unique<platform::RandomSource>(1);
        services.device.screenWidth = Width;
        services.device.screenHeight = Height;
        engine_ = std::make_unique<platform::Engine>(std::move(services));
    }
    Frame Draw() {
        renderer_.Draw(*engine_, window_.PixelSize());
        Frame frame{std::vector<uint32_t>(size_t(Width * Height))};
        SDL_RenderReadPixels(window_.renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, frame.pixels.data(), Width * 4);
        return frame;
    }
    platform::SkeletonAnimation& AddSkeleton(platform::Vec3 position) {
        auto& object = engine_->CreateObject("Guest");
        object.transform().localPosition = position;
        auto& animation = object.AddComponent<platform::SkeletonAnimation>();
        animation.SetSkeletonData(std::make_shared<platform::SkeletonData>(platform::SkeletonData::FromJson(
            "guest", nlohmann::json::parse(R"({"size": [1, 2], "skins": ["default"],
                "animations": {"walk": {"duration": 1}, "idle": {"duration": 1}}})"))));
        return animation;
    }

    platform::SpriteRenderer& AddSprite(const char* path, platform::Vec3 position, platform::Vec2 size,
                                        platform::GameObject* parent = nullptr) {
        auto& object = engine_->CreateObject(path, parent);
        object.transform().localPosition = position;
        auto& renderer = object.AddComponent<platform::SpriteRenderer>();
        auto sprite = std::make_shared<platform::Sprite>();
        sprite->path = path;
        sprite->name = path;
        sprite->size = size;
        renderer.sprite = sprite;
        return renderer;
    }
    static uint32_t Placeholder(const char* path) { return Argb(platform::PlaceholderColor(path)); }

    testsupport::TempDir data_;
    std::unique_ptr<platform::Engine> engine_;
    SdlLibraries sdl_;
    Window window_{"test", WindowSize{Width, Height}, false};
    SceneRenderer renderer_{window_.renderer()};
};

TEST_F(SceneRendererTest, ASkeletonIsABoxOfItsSizeAtItsPlaceNamingThePlayingAnimation) {
    const Frame empty = Draw();
    auto& guest = AddSkeleton({1, 2, 0});
    guest.SetAnimationName("walk");
    const Frame walking = Draw();
    // World (1, 2) is pixel (244, 192); the box is 64 x 128 pixels.
    EXPECT_NE(walking.At(244, 140), empty.At(244, 140));
    EXPECT_NE(walking.At(214, 250), empty.At(214, 250));
    EXPECT_EQ(walking.At(244, 125), empty.At(244, 125)) << "above the box";
    EXPECT_EQ(walking.At(279, 192), empty.At(279, 192)) << "right of the box";
    guest.SetAnimationName("idle");
    const Frame idle = Draw();
    EXPECT_GT(idle.Differing(walking), 0u);
    EXPECT_EQ(idle.At(244, 140), walking.At(244, 140)) << "only the caption changes";
}

TEST_F(SceneRendererTest, AnInactiveObjectIsNotDrawn) {
    const Frame empty = Draw();
    auto& guest = AddSkeleton({0, 0, 0});
    guest.gameObject().SetActive(false);
    EXPECT_EQ(Draw().Differing(empty), 0u);
}

TEST_F(SceneRendererTest, ASliderIsFilledToItsValue) {
    auto& slider = engine_->CreateObject("Slider").AddComponent<platform::Slider>();
    const uint32_t fill = Argb({0.96f, 0.55f, 0.70f, 1});
    auto filledPixels = [&](float value) {
        slider.SetValue(value);
        Frame frame = Draw();
        int count = 0;
        for (int x = 0; x < Width; ++x) count += frame.At(x, Height / 2) == fill;
        return count;
    };
    // The bar is 240 pixels wide with a rim of about 2 pixels on each side.
    EXPECT_EQ(filledPixels(0), 0);
    EXPECT_NEAR(filledPixels(0.25f), 59, 2);
    EXPECT_NEAR(filledPixels(1), 236, 2);
}

TEST_F(SceneRendererTest, TextsAreWrittenInLatinCyrillicAndChinese) {
    const Frame empty = Draw();
    auto& text = engine_->CreateObject("Title").AddComponent<platform::Text>();
    text.text = "Salon";
    const Frame latin = Draw();
    text.text = "Салон";
    const Frame cyrillic = Draw();
    text.text = "美发沙龍";
    const Frame chinese = Draw();
    EXPECT_GT(latin.Differing(empty), 100u);
    EXPECT_GT(cyrillic.Differing(latin), 100u);
    EXPECT_GT(chinese.Differing(cyrillic), 100u);
}

TEST_F(SceneRendererTest, LineFeedsBreakTextsIntoLines) {
    const Frame empty = Draw();
    auto& text = engine_->CreateObject("Title").AddComponent<platform::Text>();
    auto inkedRows = [&](const char* written) {
        text.text = written;
        Frame frame = Draw();
        int rows = 0;
        for (int y = 0; y < Height; ++y) {
            bool inked = false;
            for (int x = 0; x < Width && !inked; ++x) inked = frame.At(x, y) != empty.At(x, y);
            rows += inked;
        }
        return rows;
    };
    const int one = inkedRows("HHH");
    EXPECT_GT(one, 5);
    EXPECT_GT(inkedRows("HHH\nHHH"), one * 3 / 2);
}

TEST_F(SceneRendererTest, AButtonWithoutArtIsAPlaceholderInTheColourOfItsPath) {
    auto& object = engine_->CreateObject("RunGame");
    object.AddComponent<platform::Button>();
    const Frame frame = Draw();
    // The 120-unit-high box is 40 pixels high around the middle; its fill shows above the name.
    EXPECT_EQ(frame.At(Width / 2, Height / 2 - 15), Argb(platform::PlaceholderColor("RunGame")));
}

// Sprites of one world unit, 64 pixels, drawn away from their names so their fill shows.
TEST_F(SceneRendererTest, SpritesDrawInSortingOrderWhateverTheirSceneOrder) {
    auto& front = AddSprite("Textures/Front", {0, 0, 0}, {2, 2});
    auto& back = AddSprite("Textures/Back", {0.5f, 0, 0}, {2, 2});
    front.sortingOrder = 2;
    back.sortingOrder = 1;
    const int y = Height / 2 - 50;  // above the names
    EXPECT_EQ(Draw().At(Width / 2 + 10, y), Placeholder("Textures/Front"));
    front.sortingOrder = 0;
    EXPECT_EQ(Draw().At(Width / 2 + 10, y), Placeholder("Textures/Back"));
}

TEST_F(SceneRendererTest, ASortingGroupSortsItsChildrenAsOne) {
    auto& group = engine_->CreateObject("Group");
    group.AddComponent<platform::SortingGroup>().sortingOrder = 5;
    auto& inGroup = AddSprite("Textures/InGroup", {0, 0, 0}, {2, 2}, &group);
    auto& outside = AddSprite("Textures/Outside", {0.5f, 0, 0}, {2, 2});
    inGroup.sortingOrder = -100;  // only counts inside the group
    outside.sortingOrder = 4;
    EXPECT_EQ(Draw().At(Width / 2 + 10, Height / 2 - 50), Placeholder("Textures/InGroup"));
}

TEST_F(SceneRendererTest, TheMainCameraDecidesWhatIsSeenAndHowLarge) {
    AddSprite("Textures/Chair", {2, 0, 0}, {1, 1});
    EXPECT_EQ(Draw().At(Width / 2 + 2 * 64, Height / 2 - 25), Placeholder("Textures/Chair"));
    auto& eye = engine_->CreateObject("Main Camera");
    eye.tag = "MainCamera";
    eye.transform().localPosition = {2, 0, -10};
    auto& camera = eye.AddComponent<platform::Camera>();
    camera.SetOrthographicSize(2.5f);  // 128 pixels per unit
    Frame frame = Draw();
    EXPECT_EQ(frame.At(Width / 2, Height / 2 - 55), Placeholder("Textures/Chair"));
    EXPECT_NE(frame.At(Width / 2, Height / 2 - 70), Placeholder("Textures/Chair")) << "half a unit is 64 pixels";
}

TEST_F(SceneRendererTest, AnImageFileReplacesThePlaceholderAndTakesTheSpritesColour) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(surface, nullptr, 0xffffffff);
    const auto file = data_.path() / "chair.png";
    ASSERT_EQ(IMG_SavePNG(surface, file.string().c_str()), 0);
    SDL_FreeSurface(surface);
    auto& chair = AddSprite("Textures/Chair", {0, 0, 0}, {2, 2});
    std::const_pointer_cast<platform::Sprite>(chair.sprite)->imageFile = file;
    chair.color = {1, 0, 0, 1};
    EXPECT_EQ(Draw().At(Width / 2 + 10, Height / 2 - 10), 0xffff0000u);
}

TEST_F(SceneRendererTest, ArtInsideAMaskShowsOnlyWithinIt) {
    auto& inside = AddSprite("Textures/Inside", {0, 0, 0}, {4, 4});
    inside.maskInteraction = platform::SpriteMaskInteraction::VisibleInsideMask;
    const Frame unmasked = Draw();
    EXPECT_NE(unmasked.At(Width / 2 + 50, Height / 2 - 50), Placeholder("Textures/Inside")) << "no mask: hidden";
    auto& mask = engine_->CreateObject("Mask").AddComponent<platform::SpriteMask>();
    mask.size = platform::Vec2{2, 2};
    const Frame masked = Draw();
    EXPECT_EQ(masked.At(Width / 2 + 50, Height / 2 - 50), Placeholder("Textures/Inside"));
    EXPECT_NE(masked.At(Width / 2 + 70, Height / 2 - 70), Placeholder("Textures/Inside")) << "past the mask's unit";
}

}  // namespace
