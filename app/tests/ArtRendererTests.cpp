/*
 * Draws small scenes with a made-up art table and checks single pixels or whole-frame differences.
 * Solid squares of known colour stand for the emoji, so a pixel tells which picture was drawn,
 * where, and whether it was mirrored or tinted. Sprites and interface images cover the picture
 * table, and guests cover the skeleton table with its looks and motions. Positions are worked out
 * from the screen centre at 64 pixels a unit.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "RenderFixture.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonData.h"
#include "platform/input/Input.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiEventSystem.h"

using namespace apptest;

namespace {

// Packed as alpha, red, green, blue from the highest byte down, to compare with the pixels of a
// frame.
constexpr uint32_t Red = 0xffff0000u, Blue = 0xff0000ffu, Green = 0xff00ff00u, White = 0xffffffffu;

// Pictures from the art table: an emoji set of plain squares stands in for the real one.
class ArtRendererTest : public RenderTest {
protected:
    // Each picture entry exercises one feature, and "missing" is left out of the emoji list on
    // purpose. Guests may look like "halves" or "green", while "work" replaces the look with blue.
    ArtRendererTest() {
        UseArt(R"({
            "pictures": {
                "Textures/Coin": {"emoji": "red"},
                "Textures/Chair": {"layers": [{"emoji": "red"}, {"emoji": "blue", "scale": 0.25, "offset": [0.25, 0.25]}]},
                "Textures/Silver": {"emoji": "red", "grey": true},
                "Textures/Halves": {"emoji": "halves", "flip": true},
                "Textures/Gone": {"emoji": "missing"}},
            "skeletons": {"guest": {
                "skins": {"default": {"emoji": ["halves", "green"]}},
                "animations": {"walk": {"motion": "walk"}, "idle": {"motion": "idle"}, "sit": {"motion": "sit"},
                               "work": {"motion": "work", "emoji": "blue"}}}}})",
               {{"red", "#ff0000"}, {"blue", "#0000ff"}, {"green", "#00ff00"}, {"halves", "#ff0000", "#0000ff"}});
    }

    // The path serves as both the object's name and the key looked up in the art table, and the
    // size is in world units.
    platform::SpriteRenderer& AddSprite(const char* path, platform::Vec2 size) {
        auto& renderer = engine_->CreateObject(path).AddComponent<platform::SpriteRenderer>();
        renderer.sprite = MakeSprite(path, size);
        return renderer;
    }

    // The skeleton is named "guest" to match the art table's entry. Its four animations last one
    // second each, and the animation is set after the data that defines it.
    platform::SkeletonAnimation& AddGuest(platform::Vec3 position, const char* animation) {
        auto& object = engine_->CreateObject("Guest");
        object.transform().localPosition = position;
        auto& guest = object.AddComponent<platform::SkeletonAnimation>();
        guest.SetSkeletonData(std::make_shared<platform::SkeletonData>(platform::SkeletonData::FromJson(
            "guest", nlohmann::json::parse(R"({"size": [1, 2], "skins": ["default"], "animations": {
                "walk": {"duration": 1}, "idle": {"duration": 1}, "sit": {"duration": 1}, "work": {"duration": 1}}})"))));
        guest.SetAnimationName(animation);
        return guest;
    }

    // Centre of the screen: world (0, 0); 64 pixels a world unit.
    static constexpr int X = Width / 2, Y = Height / 2;
};

TEST_F(ArtRendererTest, ASpriteWithoutAFileIsDrawnFromItsEmojiKeptSquareInsteadOfAPlaceholder) {
    AddSprite("Textures/Coin", {2, 1});
    const Frame frame = Draw();
    EXPECT_EQ(frame.At(X, Y), Red);
    // A 2 x 1 box draws its emoji 1 x 1: the sides stay clear.
    EXPECT_NE(frame.At(X - 50, Y), Red);
    // The emoji reaches 32 pixels to either side of the centre, so 28 is inside it, while 50 is
    // still in the 128 pixel wide box but past the emoji.
    EXPECT_EQ(frame.At(X - 28, Y), Red);
    EXPECT_EQ(Counts().placeholders, 0);
}

TEST_F(ArtRendererTest, LayersAreDrawnInOrderAtTheirScaleAndOffset) {
    AddSprite("Textures/Chair", {2, 2});
    const Frame frame = Draw();
    // The blue quarter-size layer sits a quarter of the box right of and above the centre.
    EXPECT_EQ(frame.At(X + 32, Y - 32), Blue);
    // The box is 128 pixels wide, so the blue layer is 32 wide and centred 32 to the right and up.
    // It starts 16 pixels from the centre, which leaves the centre red.
    EXPECT_EQ(frame.At(X, Y), Red);
    EXPECT_EQ(frame.At(X - 32, Y + 32), Red);
}

TEST_F(ArtRendererTest, GreyFlipAndTheSpritesOwnColourApply) {
    AddSprite("Textures/Silver", {1, 1}).gameObject().transform().localPosition = {-2, 0, 0};
    AddSprite("Textures/Halves", {1, 1});
    auto& tinted = AddSprite("Textures/Coin", {1, 1});
    tinted.gameObject().transform().localPosition = {2, 0, 0};
    tinted.color = {0.5f, 1, 1, 1};
    const Frame frame = Draw();
    const uint32_t grey = frame.At(X - 128, Y);
    EXPECT_EQ(RedOf(grey), GreenOf(grey));
    EXPECT_EQ(GreenOf(grey), BlueOf(grey));
    // Equal channels would also hold for black, so the brightness is checked as well.
    EXPECT_GT(RedOf(grey), 40);
    // Flipped: the blue half shows on the left.
    EXPECT_EQ(frame.At(X - 16, Y), Blue);
    EXPECT_EQ(frame.At(X + 16, Y), Red);
    // Half of full red is 127.5, so either rounding passes.
    EXPECT_NEAR(RedOf(frame.At(X + 128, Y)), 128, 1);
}

TEST_F(ArtRendererTest, AnEmojiMissingFromTheSetLeavesThePlaceholderAndIsCounted) {
    AddSprite("Textures/Gone", {1, 1});
    // The second way to end at a placeholder: this path has no entry at all, while the first has
    // one whose emoji does not exist.
    AddSprite("Textures/NotInTheTable", {1, 1}).gameObject().transform().localPosition = {2, 0, 0};
    const Frame frame = Draw();
    EXPECT_EQ(frame.At(X, Y), Placeholder("Textures/Gone"));
    EXPECT_EQ(frame.At(X + 128, Y), Placeholder("Textures/NotInTheTable"));
    EXPECT_EQ(Counts().placeholders, 2);
    Draw();
    // The counter is not reset between frames: two placeholders in two frames make four.
    EXPECT_EQ(Counts().placeholders, 4) << "counted in every frame drawn";
}

TEST_F(ArtRendererTest, ImagesOfTheInterfaceUseTheArtAndKeepTheirFill) {
    platform::UiEventSystem::Of(*engine_);
    auto& canvas = engine_->CreateObject("Canvas").AddComponent<platform::Canvas>();
    auto& bar = engine_->CreateObject("Bar", &canvas.gameObject());
    auto& rect = platform::RectTransform::Of(bar);
    rect.SetSizeDelta({200, 100});
    rect.SetPosition({float(X), float(Y), 0});
    auto& image = bar.AddComponent<platform::Image>();
    image.sprite = MakeSprite("Textures/Coin");
    image.type = platform::ImageType::Filled;
    image.SetFillAmount(0.5f);
    const Frame frame = Draw();
    // The bar is 200 pixels wide, so at half fill the points 50 pixels to either side of the
    // centre fall in the filled and the clear half.
    EXPECT_EQ(frame.At(X - 50, Y), Red);
    EXPECT_NE(frame.At(X + 50, Y), Red) << "the unfilled half";
    EXPECT_EQ(Counts().placeholders, 0);
}

TEST_F(ArtRendererTest, EachGuestKeepsTheLookItWasFirstDrawnWith) {
    auto& first = AddGuest({-2, 0, 0}, "idle");
    auto& second = AddGuest({2, 0, 0}, "idle");
    const Frame before = Draw();
    // A guest gone and one come: the others keep theirs.
    first.gameObject().SetActive(false);
    // Placed 192 pixels above the centre, away from the point compared below.
    AddGuest({0, 3, 0}, "idle");
    const Frame after = Draw();
    EXPECT_EQ(after.At(X + 128, Y), before.At(X + 128, Y));
    second.SetAnimationName("walk");
    EXPECT_EQ(Draw().At(X + 128 - 16, Y + 16), before.At(X + 128 - 16, Y + 16)) << "walking keeps the look";
}

TEST_F(ArtRendererTest, WalkingWaitingSittingAndBeingServedLookDifferent) {
    auto& guest = AddGuest({0, 0, 0}, "idle");
    // Each call steps the same engine, so time adds up from one call to the next and the frames
    // depend on the order in which they are taken.
    auto frameOf = [&](const char* animation, double seconds) {
        guest.SetAnimationName(animation);
        engine_->Step(float(seconds));
        return Draw();
    };
    const Frame idle = frameOf("idle", 0.0);
    const Frame walking = frameOf("walk", 0.125);
    const Frame walkingLater = frameOf("walk", 0.125);
    const Frame sitting = frameOf("sit", 0.125);
    const Frame working = frameOf("work", 0.0);
    EXPECT_GT(walking.Differing(idle), 0u);
    EXPECT_GT(walkingLater.Differing(walking), 0u) << "a hop moves on";
    EXPECT_GT(sitting.Differing(idle), 0u);
    // Sitting draws smaller, feet on the ground: the top of the standing picture is clear.
    EXPECT_NE(sitting.At(X - 10, Y - 25), idle.At(X - 10, Y - 25));
    // The table gives "work" an emoji of its own, which replaces the guest's look whatever that
    // is.
    EXPECT_EQ(working.At(X, Y), Blue) << "its own picture";
}

TEST_F(ArtRendererTest, AGuestTurnedTheOtherWayIsMirrored) {
    auto& guest = AddGuest({0, 0, 0}, "sit");
    const Frame facing = Draw();
    guest.skeleton().SetScaleX(-1);
    const Frame turned = Draw();
    const uint32_t left = facing.At(X - 10, Y + 20), right = facing.At(X + 10, Y + 20);
    // With the plain green look both sides would match and the mirror check below would prove
    // nothing, so the test stops here in that case.
    ASSERT_NE(left, right) << "a two-coloured look";
    EXPECT_EQ(turned.At(X - 10, Y + 20), right);
    EXPECT_EQ(turned.At(X + 10, Y + 20), left);
}

TEST_F(ArtRendererTest, ATapOnAGuestSquashesItBriefly) {
    // Without an input module the tap watch returns at once and no press is ever recorded.
    auto& input = engine_->AddModule(std::make_unique<platform::Input>());
    AddGuest({0, 0, 0}, "sit");
    const Frame still = Draw();
    // The centre is the same point whether y is counted from the top or the bottom.
    input.InjectTouch(0, platform::TouchPhase::Began, {float(X), float(Y)});
    engine_->Step(1 / 60.0f);
    const Frame tapped = Draw();
    engine_->Step(0.1f);
    // About 0.1 of the squash's 0.25 seconds have passed, which gives sin(0.4 pi), roughly 0.95 of
    // the full squash.
    const Frame squashed = Draw();
    engine_->Step(0.5f);
    const Frame after = Draw();
    EXPECT_GT(squashed.Differing(still), 0u);
    EXPECT_GE(squashed.Differing(still), tapped.Differing(still));
    // An exact match also needs a sitting picture that does not move by itself over this time.
    EXPECT_EQ(after.Differing(still), 0u) << "back to its shape";
}

}  // namespace
