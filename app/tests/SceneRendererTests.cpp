/*
 * Checks what the scene renderer draws by building small scenes, reading frames back and looking
 * at chosen pixels. The reference is either an earlier frame or the placeholder colour that
 * belongs to a sprite's path. Pixel positions follow from the default camera: the world's origin
 * is the middle of the window, a unit is 64 pixels, and y grows upwards in the world but downwards
 * in the frame. Tests change components between two Draw calls and expect the next frame to show
 * it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "RenderFixture.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/camera/Camera.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/SpriteRenderer.h"

using namespace apptest;

namespace {

// The salon's world: sprites and skeletons through the main camera.
class SceneRendererTest : public RenderTest {
protected:
    platform::SkeletonAnimation& AddSkeleton(platform::Vec3 position) {
        auto& object = engine_->CreateObject("Guest");
        object.transform().localPosition = position;
        auto& animation = object.AddComponent<platform::SkeletonAnimation>();
        animation.SetSkeletonData(GuestSkeleton());
        return animation;
    }

    // The path names the object and also picks the placeholder colour, so a test recognises the
    // sprite by Placeholder(path).
    platform::SpriteRenderer& AddSprite(const char* path, platform::Vec3 position, platform::Vec2 size,
                                        platform::GameObject* parent = nullptr) {
        auto& object = engine_->CreateObject(path, parent);
        object.transform().localPosition = position;
        auto& renderer = object.AddComponent<platform::SpriteRenderer>();
        renderer.sprite = MakeSprite(path, size);
        return renderer;
    }
};

TEST_F(SceneRendererTest, ASkeletonIsABoxOfItsSizeAtItsPlaceNamingThePlayingAnimation) {
    // The empty frame is the reference: a pixel that differs from it was covered by the box.
    const Frame empty = Draw();
    auto& guest = AddSkeleton({1, 2, 0});
    guest.SetAnimationName("walk");
    const Frame walking = Draw();
    // World (1, 2) is pixel (244, 192); the box is 64 x 128 pixels.
    EXPECT_NE(walking.At(244, 140), empty.At(244, 140));
    // The box spans columns 212 to 276 and rows 128 to 256. This point is just inside its lower
    // left corner, while row 125 and column 279 below lie three pixels past its edges.
    EXPECT_NE(walking.At(214, 250), empty.At(214, 250));
    EXPECT_EQ(walking.At(244, 125), empty.At(244, 125)) << "above the box";
    EXPECT_EQ(walking.At(279, 192), empty.At(279, 192)) << "right of the box";
    guest.SetAnimationName("idle");
    const Frame idle = Draw();
    EXPECT_GT(idle.Differing(walking), 0u);
    EXPECT_EQ(idle.At(244, 140), walking.At(244, 140)) << "only the caption changes";
}

// The brightest pixel across a grid line: the line may fall on either pixel of its edge.
uint32_t BrightestNear(const Frame& frame, int x, int y, int dx, int dy) {
    // The step (dx, dy) runs across the line: (1, 0) at column 180 looks at columns 178 to 182.
    // Alpha is masked off so that only the colour is compared.
    uint32_t brightest = 0;
    for (int i = -2; i <= 2; ++i) brightest = std::max(brightest, frame.At(x + i * dx, y + i * dy) & 0xffffffu);
    return brightest;
}

// The empty world's grid has no line of its own through the origin: one once showed as a seam
// across the salon's backdrop in wide windows.
TEST_F(SceneRendererTest, TheBackdropGridLinesThroughTheOriginLookLikeAnyOther) {
    const Frame empty = Draw();
    // The origin is pixel (180, 320), one world unit is 64 pixels; row 100 and column 100 cross no line.
    const uint32_t originColumn = BrightestNear(empty, 180, 100, 1, 0);
    // With lines at columns 116 and 180, the five pixels around column 150 hold only the ground
    // between them.
    EXPECT_GT(originColumn, BrightestNear(empty, 150, 100, 1, 0)) << "the grid is drawn";
    EXPECT_EQ(originColumn, BrightestNear(empty, 244, 100, 1, 0));
    EXPECT_EQ(BrightestNear(empty, 100, 320, 0, 1), BrightestNear(empty, 100, 256, 0, 1));
}

TEST_F(SceneRendererTest, AnInactiveObjectIsNotDrawn) {
    const Frame empty = Draw();
    auto& guest = AddSkeleton({0, 0, 0});
    guest.gameObject().SetActive(false);
    EXPECT_EQ(Draw().Differing(empty), 0u);
}

TEST_F(SceneRendererTest, SpritesDrawInSortingOrderWhateverTheirSceneOrder) {
    auto& front = AddSprite("Textures/Front", {0, 0, 0}, {2, 2});
    auto& back = AddSprite("Textures/Back", {0.5f, 0, 0}, {2, 2});
    front.sortingOrder = 2;
    back.sortingOrder = 1;
    // Front covers columns 116 to 244 and Back 148 to 276, so column 190 lies in both and shows
    // whichever was drawn last.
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
    // Above the child's -100 but below the group's 5: if the child's own order counted outside the
    // group, Outside would cover it.
    outside.sortingOrder = 4;
    EXPECT_EQ(Draw().At(Width / 2 + 10, Height / 2 - 50), Placeholder("Textures/InGroup"));
}

TEST_F(SceneRendererTest, TheMainCameraDecidesWhatIsSeenAndHowLarge) {
    AddSprite("Textures/Chair", {2, 0, 0}, {1, 1});
    // The chair's centre is at column 308 and its top at row 288, so row 295 is inside it, near
    // the top.
    EXPECT_EQ(Draw().At(Width / 2 + 2 * 64, Height / 2 - 25), Placeholder("Textures/Chair"));
    auto& eye = engine_->CreateObject("Main Camera");
    eye.tag = "MainCamera";
    // Looking at x = 2 moves the chair to the middle of the window.
    eye.transform().localPosition = {2, 0, -10};
    auto& camera = eye.AddComponent<platform::Camera>();
    // The size is half the visible height: 640 pixels over 5 units.
    camera.SetOrthographicSize(2.5f);  // 128 pixels per unit
    Frame frame = Draw();
    EXPECT_EQ(frame.At(Width / 2, Height / 2 - 55), Placeholder("Textures/Chair"));
    EXPECT_NE(frame.At(Width / 2, Height / 2 - 70), Placeholder("Textures/Chair")) << "half a unit is 64 pixels";
}

TEST_F(SceneRendererTest, AnImageFileReplacesThePlaceholderAndTakesTheSpritesColour) {
    // White leaves the sprite's colour unchanged when the two are multiplied, so the expected
    // pixel is pure red.
    const auto file = WritePng("chair.png", std::vector<uint32_t>(8, 0xffffffff));
    auto& chair = AddSprite("Textures/Chair", {0, 0, 0}, {2, 2});
    // The renderer holds its sprite as const; the cast is allowed because MakeSprite created the
    // object non-const.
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
    // Two units are 128 pixels, so the mask reaches 64 pixels from the middle: an offset of 50 is
    // within it and 70 is past it, though still inside the sprite, which reaches 128.
    mask.size = platform::Vec2{2, 2};
    const Frame masked = Draw();
    EXPECT_EQ(masked.At(Width / 2 + 50, Height / 2 - 50), Placeholder("Textures/Inside"));
    EXPECT_NE(masked.At(Width / 2 + 70, Height / 2 - 70), Placeholder("Textures/Inside")) << "past the mask's unit";
}

}  // namespace
