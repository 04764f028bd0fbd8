/*
 * Builds small scenes of canvases, images and texts, draws them into a frame and checks chosen
 * pixels or the box around the changed ones. The fixture's helpers chain a canvas, a node below it
 * and the component on that node, and turn frame pixels, which count downwards, into canvas
 * positions, which count upwards. Where the exact shape is unknown, as with glyphs, a test first
 * draws an empty canvas and later measures the difference from it. Many tests change a component
 * in place and draw again, so the order of changes and draws matters within a test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "RenderFixture.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/camera/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEventSystem.h"

using namespace apptest;

namespace {

// Each colour uses channels that are fully on or off, so it comes out of drawing without rounding
// and can be compared exactly. The pixels hold alpha in the top byte, then red, green and blue.
constexpr platform::Color Red{1, 0, 0, 1}, Green{0, 1, 0, 1}, Blue{0, 0, 1, 1};
constexpr uint32_t RedPixel = 0xffff0000u, GreenPixel = 0xff00ff00u, BluePixel = 0xff0000ffu;

// Pixels a frame has that another lacks, and the box around them.
struct Ink {
    // The box starts inverted, so the first accepted pixel sets all four sides. Without any ink it
    // stays inverted and its sides mean nothing, which is why tests that could meet an empty box
    // check the count first. The sides are inclusive: a single column of ink has left equal to
    // right.
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    size_t count = 0;

    // Both frames must have the same size, since the empty one is read at the coordinates of the
    // drawn one. The filter sees the drawn pixel, not the one it replaced, and so can pick out one
    // colour of a mixed picture.
    static Ink Between(const Frame& drawn, const Frame& empty,
                       const std::function<bool(uint32_t)>& accept = [](uint32_t) { return true; }) {
        Ink ink;
        for (int y = 0; y < drawn.height; ++y) {
            for (int x = 0; x < drawn.width; ++x) {
                if (drawn.At(x, y) == empty.At(x, y) || !accept(drawn.At(x, y))) continue;
                ink.left = std::min(ink.left, x), ink.right = std::max(ink.right, x);
                ink.top = std::min(ink.top, y), ink.bottom = std::max(ink.bottom, y);
                ++ink.count;
            }
        }
        return ink;
    }
    float CenterX() const { return float(left + right) / 2; }
    float CenterY() const { return float(top + bottom) / 2; }
};

// The interface over the window: canvases over the screen at scale 1, so a canvas unit is a pixel.
// Nodes are placed by the frame pixel of their centre (from the top-left).
class InterfaceRendererTest : public RenderTest {
protected:
    InterfaceRendererTest() { platform::UiEventSystem::Of(*engine_); }

    platform::Canvas& AddCanvas(const char* name, int sortingOrder = 0) {
        auto& canvas = engine_->CreateObject(name).AddComponent<platform::Canvas>();
        canvas.sortingOrder = sortingOrder;
        return canvas;
    }
    platform::GameObject& AddNode(const char* name, platform::Component& parent, platform::Vec2 center,
                                  platform::Vec2 size) {
        auto& object = engine_->CreateObject(name, &parent.gameObject());
        auto& rect = platform::RectTransform::Of(object);
        rect.SetSizeDelta(size);
        // The vertical axis is flipped here: in a frame 640 pixels high, the pixel row 100 becomes
        // the position 540. The position is absolute and not relative to the parent, so a nested
        // node is also given by its place in the frame. The size is set first, and the centre then
        // lands on the given point.
        rect.SetPosition({center.x, float(Height) - center.y, 0});
        return object;
    }
    platform::Image& AddImage(const char* name, platform::Component& parent, platform::Vec2 center,
                              platform::Vec2 size, platform::Color color) {
        auto& image = AddNode(name, parent, center, size).AddComponent<platform::Image>();
        image.SetColor(color);
        return image;
    }
    platform::Text& AddText(platform::Component& parent, platform::Vec2 center, platform::Vec2 size, const char* text,
                            int fontSize = 30) {
        auto& label = AddNode("Label", parent, center, size).AddComponent<platform::Text>();
        label.text = text;
        label.fontSize = fontSize;
        return label;
    }
};

TEST_F(InterfaceRendererTest, TheInterfaceIsDrawnAboveTheWorld) {
    auto& chair = engine_->CreateObject("Chair").AddComponent<platform::SpriteRenderer>();
    chair.sprite = MakeSprite("Textures/Chair", {2, 2});
    auto& canvas = AddCanvas("Canvas");
    AddImage("Cover", canvas, {180, 320}, {40, 40}, Red);
    const Frame frame = Draw();
    EXPECT_EQ(frame.At(180, 320), RedPixel);
    // The cover reaches 20 pixels from its centre, so 50 pixels above it the larger chair must
    // still show.
    EXPECT_EQ(frame.At(180, 320 - 50), Placeholder("Textures/Chair")) << "the world around it";
}

TEST_F(InterfaceRendererTest, CanvasesDrawInSortingOrderAndTheirNodesInHierarchyOrder) {
    // The canvas that belongs on top is created first, so creation order alone would give the
    // wrong picture. Blue spans x 130 to 230, red 150 to 250 and green 50 to 150: x 170 tests red
    // against blue, x 140 blue against green, and x 100 has green alone.
    auto& upper = AddCanvas("Upper", 1);
    auto& lower = AddCanvas("Lower", 0);
    AddImage("Back", upper, {180, 320}, {100, 100}, Blue);
    AddImage("Front", upper, {200, 320}, {100, 100}, Red);
    AddImage("Below", lower, {100, 320}, {100, 100}, Green);
    const Frame frame = Draw();
    EXPECT_EQ(frame.At(170, 320), RedPixel) << "the later sibling is above";
    EXPECT_EQ(frame.At(140, 320), BluePixel) << "the canvas of higher order is above the later one";
    EXPECT_EQ(frame.At(100, 320), GreenPixel);
    // Changing the field is enough, because the order is taken up by the next draw. Green now
    // covers blue at x 140, where both lie.
    lower.sortingOrder = 2;
    EXPECT_EQ(Draw().At(140, 320), GreenPixel);
}

TEST_F(InterfaceRendererTest, AFilledImageShowsOnlyItsFillAmount) {
    // Each case names one pixel that the fill must cover and one that it must leave out. The bar
    // spans x 80 to 280, so a quarter from origin 0 ends at x 130, between the probes 90 and 140,
    // and a quarter from origin 1 begins at x 230, between 220 and 270. For vertical fills origin
    // 0 is the bottom edge. Three quarters of the radial fill leave out just the lower right part,
    // where (240, 110) lies.
    struct Case {
        platform::FillMethod method;
        int origin;
        float amount;
        int insideX, insideY;
        int outsideX, outsideY;
    };
    // The bar is 200 x 40 pixels around (180, 100).
    const Case cases[] = {
        {platform::FillMethod::Horizontal, 0, 0.25f, 90, 100, 140, 100},
        {platform::FillMethod::Horizontal, 1, 0.25f, 270, 100, 220, 100},
        {platform::FillMethod::Vertical, 0, 0.5f, 180, 115, 180, 85},
        {platform::FillMethod::Vertical, 1, 0.5f, 180, 85, 180, 115},
        // From the bottom, clockwise: the quarter between the downward and the leftward ray.
        {platform::FillMethod::Radial360, 0, 0.25f, 120, 110, 240, 110},
        {platform::FillMethod::Radial360, 0, 0.75f, 240, 90, 240, 110},
    };
    auto& canvas = AddCanvas("Canvas");
    auto& bar = AddImage("Bar", canvas, {180, 100}, {200, 40}, Red);
    bar.type = platform::ImageType::Filled;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "method " << int(c.method) << ", origin " << c.origin << ", " << c.amount);
        bar.fillMethod = c.method;
        bar.fillOrigin = c.origin;
        bar.SetFillAmount(c.amount);
        const Frame frame = Draw();
        EXPECT_EQ(frame.At(c.insideX, c.insideY), RedPixel);
        EXPECT_NE(frame.At(c.outsideX, c.outsideY), RedPixel);
        int red = 0;
        for (int y = 80; y < 120; ++y) {
            for (int x = 80; x < 280; ++x) red += frame.At(x, y) == RedPixel;
        }
        // The two probes cannot tell how far the fill goes, so its area is measured as well. Of
        // the bar's 8000 pixels a quarter is 2000, and the tolerance of 0.02 allows 160 more or
        // fewer for the edges of the radial shapes.
        EXPECT_NEAR(red / (200.0 * 40.0), c.amount, 0.02);
    }
    // The bar still has the radial method of the last case, so this is the check that a radial
    // fill of zero leaves no sliver.
    bar.SetFillAmount(0);
    EXPECT_NE(Draw().At(180, 100), RedPixel) << "nothing at 0";
}

// Covers three ways an image gets its pixels: a plain colour, a picture file and a placeholder.
// All three must pass through the grey conversion. The two materials differ just in their string,
// so the last frame shows that having a material is not by itself enough to turn an image grey.
TEST_F(InterfaceRendererTest, TheGreyMaterialDrawsByBrightnessAlone) {
    auto& canvas = AddCanvas("Canvas");
    auto& plain = AddImage("Plain", canvas, {60, 100}, {80, 80}, {1, 0.5f, 0, 1});
    auto& file = AddImage("File", canvas, {180, 100}, {80, 80}, {1, 1, 1, 1});
    file.sprite = [&] {
        auto sprite = MakeSprite("Textures/Red");
        sprite->imageFile = WritePng("red.png", std::vector<uint32_t>(4, RedPixel));
        return sprite;
    }();
    auto& placeholder = AddImage("Placeholder", canvas, {300, 100}, {80, 80}, {1, 1, 1, 1});
    placeholder.sprite = MakeSprite("Textures/Lock");
    const int y = 70;  // above the placeholder's name
    const Frame coloured = Draw();
    const auto gray = std::make_shared<platform::Material>(platform::Material{"Gray"});
    const auto other = std::make_shared<platform::Material>(platform::Material{"Glow"});
    for (platform::Image* image : {&plain, &file, &placeholder}) image->SetMaterial(gray);
    const Frame grey = Draw();
    for (platform::Image* image : {&plain, &file, &placeholder}) image->SetMaterial(other);
    const Frame otherMaterial = Draw();
    for (int x : {60, 180, 300}) {
        SCOPED_TRACE(x);
        const uint32_t before = coloured.At(x, y), after = grey.At(x, y);
        // A pixel that was grey already would pass the brightness checks without any conversion,
        // so this rules it out first.
        ASSERT_FALSE(RedOf(before) == GreenOf(before) && GreenOf(before) == BlueOf(before)) << "coloured to begin with";
        // These are the usual luma weights, which add up to 1. Pure red gives 0.299 * 255, about
        // 76, in all three channels; the tolerance of 1.5 leaves room for rounding.
        const double brightness = 0.299 * RedOf(before) + 0.587 * GreenOf(before) + 0.114 * BlueOf(before);
        EXPECT_NEAR(RedOf(after), brightness, 1.5);
        EXPECT_NEAR(GreenOf(after), brightness, 1.5);
        EXPECT_NEAR(BlueOf(after), brightness, 1.5);
        EXPECT_EQ(otherMaterial.At(x, y), before) << "other materials draw like the default";
    }
}

// The viewport shows y 270 to 370, while its content runs from y 150 to 450 and is cut at both
// ends. The label is a child of the content, not of the viewport, so the mask has to reach further
// down than its direct children.
TEST_F(InterfaceRendererTest, AScrollViewShowsItsContentOnlyInsideItsViewport) {
    auto& canvas = AddCanvas("Canvas");
    auto& viewport = AddImage("Viewport", canvas, {180, 320}, {200, 100}, Blue);
    auto& mask = viewport.gameObject().AddComponent<platform::RectMask>();
    auto& content = AddImage("Content", viewport, {180, 300}, {100, 300}, Red);
    auto& label = AddText(content, {180, 420}, {100, 40}, "HHHH");
    Frame frame = Draw();
    EXPECT_EQ(frame.At(180, 320), RedPixel);
    EXPECT_EQ(frame.At(180, 272), RedPixel) << "just inside the top edge";
    EXPECT_NE(frame.At(180, 268), RedPixel) << "just above it";
    EXPECT_NE(frame.At(180, 380), RedPixel) << "below it";
    const Frame withText = frame;
    label.text.clear();
    // The label lies at y 400 to 440, outside the viewport. If any of its glyphs leaked through,
    // removing the text would change the frame.
    EXPECT_EQ(Draw().Differing(withText), 0u) << "the text below the viewport is hidden too";
    // Scrolled up: the content's end and the text come into view.
    content.transform().localPosition.y += 120;
    frame = Draw();
    EXPECT_EQ(frame.At(225, 325), RedPixel);
    EXPECT_NE(frame.At(225, 345), RedPixel);
    EXPECT_NE(frame.At(180, 200), RedPixel);
    label.text = "HHHH";
    // The text was cleared before scrolling, so the frame it is compared with shows the scrolled
    // content without glyphs.
    EXPECT_GT(Draw().Differing(frame), 20u);
    mask.SetEnabled(false);
    EXPECT_EQ(Draw().At(180, 200), RedPixel) << "without the mask nothing is clipped";
}

TEST_F(InterfaceRendererTest, ATextSitsInItsRectangleAsItsAlignmentSays) {
    struct Case {
        platform::TextAnchor alignment;
        float across;  // 0 left, 0.5 centre, 1 right
        float down;    // 0 top, 0.5 middle, 1 bottom
    };
    const Case cases[] = {
        {platform::TextAnchor::UpperLeft, 0, 0},       {platform::TextAnchor::UpperRight, 1, 0},
        {platform::TextAnchor::MiddleCenter, 0.5f, 0.5f}, {platform::TextAnchor::MiddleLeft, 0, 0.5f},
        {platform::TextAnchor::LowerCenter, 0.5f, 1},  {platform::TextAnchor::LowerRight, 1, 1},
    };
    // The rectangle spans x 30..330 and y 220..420.
    auto& canvas = AddCanvas("Canvas");
    const Frame empty = Draw();
    auto& text = AddText(canvas, {180, 320}, {300, 200}, "HHH");
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.alignment));
        text.alignment = c.alignment;
        // The glyph sizes depend on the font, so the expected place is worked out from the
        // measured ink. With ink 60 wide, right alignment expects its left side at 30 + (300 - 60)
        // * 1 = 270, and centring expects it at 150.
        const Ink ink = Ink::Between(Draw(), empty);
        ASSERT_GT(ink.count, 0u);
        const float width = float(ink.right - ink.left), height = float(ink.bottom - ink.top);
        // Where the ink would start if it filled the free room as the alignment says.
        EXPECT_NEAR(ink.left, 30 + (300 - width) * c.across, 6);
        // The line is taller than the capitals: room above them and below for descenders.
        EXPECT_NEAR(ink.top, 220 + (200 - height) * c.down, 12);
    }
}

TEST_F(InterfaceRendererTest, FontSizesAreCanvasUnits) {
    auto& canvas = AddCanvas("Canvas");
    const Frame empty = Draw();
    // The text is centred on the middle of the screen, the point about which the canvas scales.
    // Its size may therefore change but its centre may not.
    AddText(canvas, {180, 320}, {300, 200}, "HHH").alignment = platform::TextAnchor::MiddleCenter;
    const Ink single = Ink::Between(Draw(), empty);
    canvas.scaleFactor = 2;
    // The new scale is applied to the canvas by this call before the second frame is drawn.
    canvas.Refresh();
    const Ink doubled = Ink::Between(Draw(), empty);
    EXPECT_NEAR(doubled.bottom - doubled.top, 2 * (single.bottom - single.top), 3);
    EXPECT_NEAR(doubled.CenterX(), single.CenterX(), 2) << "the canvas grows about the screen's centre";
}

TEST_F(InterfaceRendererTest, TextsAreWrittenInLatinCyrillicAndChinese) {
    auto& canvas = AddCanvas("Canvas");
    const Frame empty = Draw();
    auto& text = AddText(canvas, {180, 320}, {300, 100}, "Salon");
    const Frame latin = Draw();
    text.text = "Салон";
    const Frame cyrillic = Draw();
    text.text = "美发沙龍";
    const Frame chinese = Draw();
    EXPECT_GT(latin.Differing(empty), 100u);
    EXPECT_GT(cyrillic.Differing(latin), 100u);
    EXPECT_GT(chinese.Differing(cyrillic), 100u);
}

TEST_F(InterfaceRendererTest, LineFeedsBreakTextsIntoLines) {
    auto& canvas = AddCanvas("Canvas");
    const Frame empty = Draw();
    auto& text = AddText(canvas, {180, 320}, {300, 300}, "HHH");
    const Ink one = Ink::Between(Draw(), empty);
    text.text = "HHH\nHHH";
    const Ink two = Ink::Between(Draw(), empty);
    // The second line adds its own height and the gap between the lines, so the box is more than
    // twice as high as that of one line.
    EXPECT_GT(two.bottom - two.top, 2 * (one.bottom - one.top));
    EXPECT_EQ(two.right - two.left, one.right - one.left) << "the lines stand under each other";
    // Exact equality needs both lines to be rasterised alike: the second has to start at the same
    // x and a whole number of pixels lower, or its smoothed edges would differ.
    EXPECT_EQ(two.count, 2 * one.count);
}

TEST_F(InterfaceRendererTest, RichTextRunsKeepTheirColoursAndAShadowFallsBehind) {
    auto& canvas = AddCanvas("Canvas");
    const Frame empty = Draw();
    auto& text = AddText(canvas, {180, 320}, {300, 100}, "<color=#FF0000>HHH</color><color=#0000FF>HHH</color>", 40);
    // Builds a filter for pixels in which one channel clearly dominates. Pure red has a sum of 255
    // and passes, white has 765 and fails, and the darker smoothed edge pixels fail the threshold
    // of 200.
    auto strong = [](int (*channel)(uint32_t)) {
        return [channel](uint32_t pixel) { return channel(pixel) > 200 && RedOf(pixel) + GreenOf(pixel) + BlueOf(pixel) < 300; };
    };
    const Frame runs = Draw();
    const Ink red = Ink::Between(runs, empty, strong(RedOf)), blue = Ink::Between(runs, empty, strong(BlueOf));
    ASSERT_GT(red.count, 50u);
    ASSERT_GT(blue.count, 50u);
    // The runs are neighbours on one line, so the small allowance is for glyph edges that touch.
    EXPECT_LT(red.right, blue.left + 3) << "the red run comes first";

    text.text = "HHH";
    auto& shadow = text.gameObject().AddComponent<platform::Shadow>();
    shadow.effectColor = {0, 1, 0, 1};
    // The distance is in canvas units with y upwards, so -4 moves the shadow down. In the frame,
    // where y grows downwards, its bottom is therefore 4 pixels greater than that of the text.
    shadow.effectDistance = {4, -4};
    const Frame shaded = Draw();
    const Ink white = Ink::Between(shaded, empty, [](uint32_t p) { return RedOf(p) > 240 && GreenOf(p) > 240 && BlueOf(p) > 240; });
    const Ink green = Ink::Between(shaded, empty, strong(GreenOf));
    ASSERT_GT(green.count, 20u);
    EXPECT_NEAR(green.right, white.right + 4, 1) << "moved right";
    EXPECT_NEAR(green.bottom, white.bottom + 4, 1) << "and down";
    EXPECT_LT(green.count, white.count) << "mostly hidden behind the text";
}

TEST_F(InterfaceRendererTest, AnImageFileIsDrawnUprightInTheImagesColourAndAPlaceholderWithoutOne) {
    auto& canvas = AddCanvas("Canvas");
    auto& picture = AddImage("Picture", canvas, {100, 200}, {80, 80}, {1, 1, 1, 1});
    picture.sprite = [&] {
        auto sprite = MakeSprite("Textures/Flag");
        // The pixels are listed row by row from the top: white above, blue below. The image spans
        // y 160 to 240, so rows 175 and 225 fall into different halves, and a picture drawn upside
        // down would swap them.
        sprite->imageFile = WritePng("flag.png", {0xffffffff, 0xffffffff, BluePixel, BluePixel});
        return sprite;
    }();
    auto& missing = AddImage("Missing", canvas, {260, 200}, {80, 80}, {1, 1, 1, 1});
    missing.sprite = MakeSprite("Textures/Missing");
    Frame frame = Draw();
    EXPECT_EQ(frame.At(100, 175), 0xffffffffu) << "the file's top row on top";
    EXPECT_EQ(frame.At(100, 225), BluePixel);
    EXPECT_EQ(frame.At(260, 170), Placeholder("Textures/Missing"));
    // The image's colour multiplies the file's pixels channel by channel. White becomes red, while
    // blue has no red to keep and turns into opaque black.
    picture.SetColor(Red);
    frame = Draw();
    EXPECT_EQ(frame.At(100, 175), RedPixel);
    EXPECT_EQ(frame.At(100, 225), 0xff000000u);
}

TEST_F(InterfaceRendererTest, ASkeletonInACanvasIsPlacedWithItsNode) {
    auto& canvas = AddCanvas("Canvas");
    auto& back = AddImage("Back", canvas, {100, 400}, {200, 300}, Blue);
    // The node is just 10 by 10, yet the skeleton must appear at its own size: the node gives the
    // place and not the extent.
    auto& node = AddNode("Hostess", canvas, {100, 400}, {10, 10});
    node.AddComponent<platform::SkeletonAnimation>().SetSkeletonData(GuestSkeleton());
    AddImage("Front", canvas, {100, 490}, {40, 40}, Red);
    const Frame frame = Draw();
    // One by two world units: 100 x 200 canvas units, x 50..150, y 300..500.
    EXPECT_EQ(frame.At(100, 310), Placeholder("Skeletons/guest")) << "above the image before it";
    EXPECT_EQ(frame.At(100, 295), BluePixel) << "above the box";
    EXPECT_EQ(frame.At(155, 400), BluePixel) << "right of the box";
    EXPECT_EQ(frame.At(100, 495), RedPixel) << "below the image after it";
    // With the image before it gone, the skeleton must still be drawn in the same place, so it
    // does not depend on what lies beneath.
    back.gameObject().SetActive(false);
    EXPECT_EQ(Draw().At(100, 310), Placeholder("Skeletons/guest"));
}

TEST_F(InterfaceRendererTest, ACameraCanvasLiesOverTheCamerasView) {
    auto& eye = engine_->CreateObject("Main Camera");
    eye.tag = "MainCamera";
    // The camera stands away from the origin, so a canvas that stayed at the origin instead of
    // following the view would miss the probes.
    eye.transform().localPosition = {7, -3, -10};
    eye.AddComponent<platform::Camera>().SetOrthographicSize(2);
    auto& canvas = AddCanvas("Canvas");
    canvas.renderMode = platform::CanvasRenderMode::ScreenSpaceCamera;
    canvas.Refresh();
    auto& image = engine_->CreateObject("Badge", &canvas.gameObject());
    auto& rect = platform::RectTransform::Of(image);
    rect.SetSizeDelta({40, 40});
    // The offset counts from the middle of the canvas with y upwards: (180 + 100, 320 + 50) gives
    // the pixel (280, 370). AddNode is not used, because it places nodes by frame pixels and not
    // relative to the view.
    rect.SetAnchoredPosition({100, -50});
    image.AddComponent<platform::Image>().SetColor(Red);
    const Frame frame = Draw();
    EXPECT_EQ(frame.At(280, 370), RedPixel);
    // The badge reaches 20 pixels from its centre. Offsets of 18 inside and 22 outside pin down
    // its scale as well as its place.
    EXPECT_EQ(frame.At(280 + 18, 370 - 18), RedPixel);
    EXPECT_NE(frame.At(280 + 22, 370), RedPixel);
}

}  // namespace
