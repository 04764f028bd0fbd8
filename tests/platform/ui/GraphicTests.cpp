/*
 * Checks the triangles that images, texts and shadow effects produce, without drawing anything.
 * The fixture loads one scene with a bar, a sprite and a label; a test alters a component and then
 * asks for its mesh as a flat triangle list, in which a quad takes six vertices. Mesh effects on
 * the same object are already applied in that list, so a test that wants bare glyphs has to
 * disable the outline first. Positions are relative to the middle of the graphic's rectangle.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/ui/Image.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/Text.h"
#include "UiFixture.h"

using namespace platform;

namespace {

// Eight shadow steps, as the game's outline effect runs them.
class EightWayOutline : public Shadow {
public:
    // Each pass turns the current range into a displaced shadow and leaves an untouched copy after
    // it, which becomes the range of the next pass. Eight passes over n vertices therefore give
    // 9n, with the original look at the end and so drawn on top.
    void ModifyMesh(VertexHelper& mesh) override {
        std::vector<UiVertex> stream;
        mesh.GetUIVertexStream(stream);
        // Taken before the loop because the stream grows with each pass while the range stays n
        // long.
        const size_t n = stream.size();
        size_t start = 0;
        for (int i = -1; i <= 1; ++i) {
            for (int j = -1; j <= 1; ++j) {
                // Without a displacement the copy would lie exactly under the mesh.
                if (i == 0 && j == 0) continue;
                ApplyShadow(stream, Color32::From(effectColor), start, start + n, effectDistance.x * float(i),
                            effectDistance.y * float(j));
                start += n;
            }
        }
        mesh.Clear();
        mesh.AddUIVertexTriangleStream(stream);
    }
};

// Sums half the absolute cross product of each triangle in the xy plane, so the winding does not
// matter, but overlapping triangles count twice. A 50 x 100 quad gives 2500 + 2500 = 5000.
float TriangleArea(const std::vector<UiVertex>& stream) {
    float area = 0;
    for (size_t i = 0; i + 2 < stream.size(); i += 3) {
        const Vec3 a = stream[i].position, b = stream[i + 1].position, c = stream[i + 2].position;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area;
}

class GraphicTest : public testsupport::UiFixture {
protected:
    GraphicTest() {
        WriteData("Textures/sprites.json", R"({"Textures/UI/coin": [0.5, 0.75]})");
        // The manifest has to be on disk before the new Resources is made, and the old engine is
        // gone before its successor is built.
        engine_ = nullptr;  // rebuilt so the sprite manifest is read
        platform::EngineServices services;
        services.resources = std::make_unique<Resources>(data_.path());
        engine_ = std::make_unique<Engine>(std::move(services));
        // Component types must be registered before LoadScene, because the scene names them as
        // strings, the test's own outline included.
        RegisterUiComponents(engine().registry());
        engine().registry().Register<EightWayOutline>("EightWayOutline");
        // Both pointers referred to modules of the destroyed engine, so they have to be set again
        // before a fixture helper uses them.
        input_ = &engine().AddModule(std::make_unique<Input>());
        events_ = &engine().AddModule(std::make_unique<UiEventSystem>(engine()));
        LoadScene(CanvasScene(R"(
            {"name": "Bar", "rect": {"sizeDelta": [200, 100]},
             "components": [{"type": "Image", "imageType": "Filled", "fillAmount": 0.25}]},
            {"name": "Coin", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1]},
             "components": [{"type": "Image", "sprite": "Textures/UI/coin"}]},
            {"name": "Label", "rect": {"sizeDelta": [300, 40]},
             "components": [{"type": "Text", "text": "A", "fontSize": 20, "color": [1, 1, 1, 0.5]},
                            {"type": "EightWayOutline", "effectColor": [0, 0, 0, 1], "effectDistance": [1, 1]}]})"));
    }

    // Builds a new mesh on each call, so a field changed just before shows up without running a
    // frame.
    std::vector<UiVertex> Stream(const std::string& path) {
        VertexHelper mesh;
        Get<Graphic>(path).BuildMesh(mesh);
        std::vector<UiVertex> stream;
        mesh.GetUIVertexStream(stream);
        return stream;
    }
};

struct FillCase {
    const char* name;
    FillMethod method;
    int origin;
    float amount;
    // The clamped amount times 20000: a quarter is 5000, and 1.5 counts as 1.
    float area;  // of the 200 x 100 bar
    Vec2 probe;  // a point of the bar's space the fill must cover
};

class ImageFillTest : public GraphicTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(ImageFillTest, DrawsTheFilledShareFromTheOrigin) {
    const FillCase& c = GetParam();
    auto& bar = Get<Image>("Canvas/Bar");
    bar.fillMethod = c.method;
    bar.fillOrigin = c.origin;
    bar.SetFillAmount(c.amount);
    const auto stream = Stream("Canvas/Bar");
    EXPECT_NEAR(TriangleArea(stream), c.area, 0.5f);
    // The area alone cannot tell a fill from the left from one from the right, so a point inside
    // the expected part is tested as well.
    bool covered = false;
    for (size_t i = 0; i + 2 < stream.size(); i += 3) {
        const Vec3 a = stream[i].position, b = stream[i + 1].position, d = stream[i + 2].position;
        // The sign tells on which side of the edge p to q the probe lies. Three results of one
        // sign, zero included, put it inside or on the border, whichever way the triangle winds.
        auto side = [&](Vec3 p, Vec3 q) { return (q.x - p.x) * (c.probe.y - p.y) - (q.y - p.y) * (c.probe.x - p.x); };
        const float s1 = side(a, b), s2 = side(b, d), s3 = side(d, a);
        covered |= (s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0);
    }
    EXPECT_TRUE(covered);
}

// The bar spans -100..100 by -50..50. A quarter from the left covers x -100..-50, which holds -90;
// a clockwise quarter from the top is the upper right quadrant, with (50, 25) at its centre.
INSTANTIATE_TEST_SUITE_P(
    Fills, ImageFillTest,
    ::testing::Values(FillCase{"HorizontalFromLeft", FillMethod::Horizontal, 0, 0.25f, 5000, {-90, 0}},
                      FillCase{"HorizontalFromRight", FillMethod::Horizontal, 1, 0.25f, 5000, {90, 0}},
                      FillCase{"VerticalFromTop", FillMethod::Vertical, 1, 0.5f, 10000, {0, 40}},
                      FillCase{"RadialQuarterFromTopClockwise", FillMethod::Radial360, 2, 0.25f, 5000, {50, 25}},
                      FillCase{"RadialFull", FillMethod::Radial360, 0, 1, 20000, {-99, -49}},
                      FillCase{"Clamped", FillMethod::Horizontal, 0, 1.5f, 20000, {99, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GraphicTest, AnEmptyFillDrawsNothingAndTheAmountIsClamped) {
    auto& bar = Get<Image>("Canvas/Bar");
    bar.SetFillAmount(-0.2f);
    EXPECT_EQ(bar.fillAmount(), 0);
    EXPECT_TRUE(Stream("Canvas/Bar").empty());
}

TEST_F(GraphicTest, NativeSizeIsTheSpritesSizeInInterfacePixelsAndPinsTheAnchors) {
    auto& coin = Get<Image>("Canvas/Coin");
    coin.SetNativeSize();
    // The manifest's 0.5 x 0.75 becomes 50 x 75, a factor of 100. The coin starts with stretched
    // anchors, under which its size would follow the parent, hence the check that they now
    // coincide.
    EXPECT_EQ(RectAt("Canvas/Coin").size(), (Vec2{50, 75}));
    EXPECT_EQ(RectAt("Canvas/Coin").anchorMax(), RectAt("Canvas/Coin").anchorMin());
}

TEST_F(GraphicTest, AnEightWayOutlineOfOneGlyphGivesNineCopiesWithTheGlyphOnTop) {
    const auto stream = Stream("Canvas/Label");
    ASSERT_EQ(stream.size(), 54u);
    // The glyph itself, last and untouched: a 10 x 20 quad at the upper left of the label.
    const Vec3 glyphCorner = stream[48].position;
    // The label spans -150..150 by -20..20, so a 20 high glyph at the top has its lower left
    // corner at y 0. The colour's alpha of 0.5 is 127.5 in bytes and rounds to 128.
    EXPECT_EQ(glyphCorner, (Vec3{-150, 0, 0}));
    EXPECT_EQ(stream[48].color, (Color32{255, 255, 255, 128}));
    // In the order of the nested loops of ModifyMesh, x outside and y inside, with the centre left
    // out.
    const int offsets[8][2] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}};
    for (int pass = 0; pass < 8; ++pass) {
        const UiVertex& v = stream[size_t(pass) * 6];
        EXPECT_EQ(v.position, glyphCorner + Vec3(float(offsets[pass][0]), float(offsets[pass][1]), 0)) << pass;
        EXPECT_EQ(v.color, (Color32{0, 0, 0, 128})) << pass;  // the glyph's alpha carries over
    }
}

TEST_F(GraphicTest, AShadowStepPutsOneDisplacedCopyUnderTheMesh) {
    // Left on, the outline would multiply the quads and the count of 12, one shadow and one glyph,
    // would not hold.
    Find("Canvas/Label").GetComponent<EightWayOutline>()->SetEnabled(false);
    auto& shadow = Find("Canvas/Label").AddComponent<Shadow>();
    shadow.effectDistance = {2, -3};
    shadow.useGraphicAlpha = false;
    const auto stream = Stream("Canvas/Label");
    ASSERT_EQ(stream.size(), 12u);
    EXPECT_EQ(stream[0].position, stream[6].position + Vec3(2, -3, 0));
    EXPECT_EQ(stream[0].color, Color32::From(shadow.effectColor));
}

TEST_F(GraphicTest, TextLinesAlignInsideTheRectangleAndBlanksMakeNoGlyphs) {
    auto& label = Get<Text>("Canvas/Label");
    label.text = "ab c\n\xE5\xA5\xBD";  // a wide character on the second line
    label.alignment = TextAnchor::MiddleCenter;
    Find("Canvas/Label").GetComponent<EightWayOutline>()->SetEnabled(false);
    const auto stream = Stream("Canvas/Label");
    ASSERT_EQ(stream.size(), 4u * 6);
    // Line one is 4 x 10 wide, line two 20; the two lines of 20 sit around the middle.
    EXPECT_EQ(stream[0].position, (Vec3{-20, 0, 0}));
    // The blank and the line break add no vertices, so a, b and c fill 0 to 17 and the wide
    // character starts at 18.
    EXPECT_EQ(stream[18].position, (Vec3{-10, -20, 0}));
    EXPECT_EQ(label.PlainText(), "ab c\n\xE5\xA5\xBD");
}

TEST_F(GraphicTest, ATextTooWideForItsBoxWrapsAndEachLineKeepsTheAlignment) {
    auto& label = Get<Text>("Canvas/Label");
    label.fontSize = 100;  // six letters to the 300 wide box
    label.text = "abcd ef";
    Find("Canvas/Label").GetComponent<EightWayOutline>()->SetEnabled(false);
    struct Case {
        TextAnchor alignment;
        Vec3 firstLine, secondLine;  // the lower left corners of "a" and of "e"
    };
    // The text is 350 wide and breaks into "abcd" (200) and "ef" (100), the blank between them not
    // counting. Both lines are 100 high and may run out of the 40 high box: from the top edge at
    // 20 the first line's bottom is -80 and the second's -180; from the bottom edge the second
    // sits at -20 and the first at 80.
    const Case cases[] = {
        {TextAnchor::MiddleCenter, {-100, 0, 0}, {-50, -100, 0}},
        {TextAnchor::UpperRight, {-50, -80, 0}, {50, -180, 0}},
        {TextAnchor::LowerLeft, {-150, 80, 0}, {-150, -20, 0}},
    };
    for (const Case& c : cases) {
        label.alignment = c.alignment;
        const auto stream = Stream("Canvas/Label");
        ASSERT_EQ(stream.size(), 6u * 6);
        EXPECT_EQ(stream[0].position, c.firstLine) << int(c.alignment);
        EXPECT_EQ(stream[24].position, c.secondLine) << int(c.alignment);
    }
}

}  // namespace
