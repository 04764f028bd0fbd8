/*
 * Checks two layers of the camera code: converting between screen and world points, and a virtual
 * camera steering the main one within a polygon. The conversion tests run one body over several
 * screen shapes, eye positions and sizes. The rig tests place the virtual camera, let a frame
 * pass, and read the result from the main camera, because the rig itself stays where it was put.
 * Confinement is therefore worked out afresh from the rig's wish, and a view pushed aside returns
 * when the bounds allow it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

#include "platform/Geometry2D.h"
#include "platform/camera/Camera.h"
#include "platform/camera/CameraConfiner.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/physics/PolygonCollider2D.h"
#include "support/WorldFixture.h"

using namespace platform;

namespace {

struct View {
    const char* name;
    int width, height;
    Vec3 eye;
    // Half the view's height in world units; the width follows from the screen's proportions.
    float size;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// struct's raw bytes.
void PrintTo(const View& c, std::ostream* out) { *out << c.name; }

class CameraConversionTest : public testsupport::WorldFixture, public ::testing::WithParamInterface<View> {
protected:
    void SetUp() override {
        engine().device().screenWidth = GetParam().width;
        engine().device().screenHeight = GetParam().height;
        camera_->transform().localPosition = GetParam().eye;
        camera_->SetOrthographicSize(GetParam().size);
    }
};

TEST_P(CameraConversionTest, ScreenCornersMeetTheViewEdgesAndPointsRoundTrip) {
    const View& v = GetParam();
    // For the portrait phone this is 5 * 1080 / 1920 = 2.8125.
    const float halfWidth = v.size * float(v.width) / float(v.height);
    const Vec3 bottomLeft = camera_->ScreenToWorldPoint({0, 0, -1});
    EXPECT_FLOAT_EQ(bottomLeft.x, v.eye.x - halfWidth);
    EXPECT_FLOAT_EQ(bottomLeft.y, v.eye.y - v.size);
    // The z of a screen point is an offset from the eye along the world's z axis, so -1 lands one
    // unit below the eye's own z.
    EXPECT_FLOAT_EQ(bottomLeft.z, v.eye.z - 1);
    const Vec3 topRight = camera_->ScreenToWorldPoint({float(v.width), float(v.height), 10});
    EXPECT_FLOAT_EQ(topRight.x, v.eye.x + halfWidth);
    EXPECT_FLOAT_EQ(topRight.y, v.eye.y + v.size);
    const Vec3 centre = camera_->WorldToScreenPoint({v.eye.x, v.eye.y, 0});
    EXPECT_FLOAT_EQ(centre.x, v.width / 2.0f);
    EXPECT_FLOAT_EQ(centre.y, v.height / 2.0f);
    // The reverse rule: world z minus eye z, here 0 - (-10) = 10.
    EXPECT_FLOAT_EQ(centre.z, -v.eye.z);

    for (Vec3 world : {Vec3{0.1f, -7.3f, -2}, Vec3{v.eye.x + 3.25f, v.eye.y - 1.5f, 0}, Vec3{-40, 25, 5}}) {
        const Vec3 back = camera_->ScreenToWorldPoint(camera_->WorldToScreenPoint(world));
        EXPECT_NEAR(back.x, world.x, 1e-4f);
        EXPECT_NEAR(back.y, world.y, 1e-4f);
        EXPECT_NEAR(back.z, world.z, 1e-4f);
    }
    for (Vec2 screen : {Vec2{1, 1}, Vec2{333.5f, 1200}, Vec2{float(v.width), 0}}) {
        const Vec3 back = camera_->WorldToScreenPoint(camera_->ScreenToWorldPoint({screen, 3}));
        // Pixels get a looser tolerance than world units because errors are scaled up: at size 5
        // on a 1920-pixel-high screen one unit is 192 pixels.
        EXPECT_NEAR(back.x, screen.x, 1e-2f);
        EXPECT_NEAR(back.y, screen.y, 1e-2f);
        EXPECT_NEAR(back.z, 3, 1e-4f);
    }
}

INSTANTIATE_TEST_SUITE_P(Views, CameraConversionTest,
                         ::testing::Values(View{"PortraitPhone", 1080, 1920, {0, 0, -10}, 5},
                                           View{"MovedAndZoomedOut", 1080, 1920, {12.5f, -3, -10}, 14.5f},
                                           View{"LandscapeDesktop", 1280, 720, {-4, 7.25f, -10}, 8}),
                         [](const auto& info) { return std::string(info.param.name); });

// A virtual camera confined to a hexagon 40 wide at the middle and 20 high.
class CameraRigTest : public testsupport::WorldFixture {
protected:
    CameraRigTest() {
        big = &Bounds("BigBound", {{-20, -10}, {20, -10}, {25, 0}, {20, 10}, {-20, 10}, {-25, 0}});
        small = &Bounds("SmallBound", {{-10, -8}, {10, -8}, {10, 8}, {-10, 8}});
        auto& object = engine().CreateObject("VirtualCamera");
        object.transform().localPosition = {0, 0, -10};
        rig = &object.AddComponent<VirtualCamera>();
        confiner = &object.AddComponent<CameraConfiner>();
        confiner->SetBoundingShape(big);
    }

    PolygonCollider2D& Bounds(const char* name, std::vector<Vec2> points) {
        auto& shape = engine().CreateObject(name).AddComponent<PolygonCollider2D>();
        shape.points = std::move(points);
        shape.SetEnabled(false);  // shape data only: no taps, no contacts
        return shape;
    }

    // Whether the main camera's view, shrunk about its centre by `scale`, lies inside the bounds.
    bool ViewInside(const PolygonCollider2D& bounds, float scale = 1) const {
        const Vec2 centre = camera_->transform().position().xy();
        // The slight shrink keeps corners that rest exactly on an edge from being judged outside
        // through rounding.
        const Vec2 half = camera_->ViewHalfExtents() * (scale * 0.9999f);
        // Testing the four corners is enough because the bounds used here are convex: if the
        // corners are inside, so is the rectangle.
        for (Vec2 corner : {centre + half, centre - half, centre + Vec2{half.x, -half.y}, centre + Vec2{-half.x, half.y}}) {
            if (!geometry::PolygonContains(bounds.WorldPoints(), corner)) return false;
        }
        return true;
    }

    PolygonCollider2D* big;
    PolygonCollider2D* small;
    VirtualCamera* rig;
    CameraConfiner* confiner;
};

TEST_F(CameraRigTest, TheMainCameraTakesTheRigsPlaceAndSizeWhenTheViewFits) {
    rig->transform().localPosition = {3, -2, -10};
    rig->SetOrthographicSize(4);
    Frames(1);
    EXPECT_EQ(camera_->transform().position(), (Vec3{3, -2, -10}));
    EXPECT_EQ(camera_->orthographicSize(), 4);
}

TEST_F(CameraRigTest, TheViewStaysInsideAsTheSizeGrows) {
    // Close to the slanted upper right side, so a growing view is pushed back both from the top
    // and from the slope.
    rig->transform().localPosition = {21, 8, -10};
    // Size 10 is the largest that can fit, since the bounds are 20 high.
    for (float size : {3.0f, 5.0f, 7.0f, 9.0f, 10.0f}) {
        rig->SetOrthographicSize(size);
        Frames(1);
        EXPECT_EQ(camera_->orthographicSize(), size);
        EXPECT_TRUE(ViewInside(*big)) << "size " << size;
        EXPECT_EQ(rig->transform().position(), (Vec3{21, 8, -10})) << "the rig itself is not moved";
    }
    // Taller than the bounds: the view rests on their middle line, as far right as a fitting copy can go.
    rig->SetOrthographicSize(12);
    Frames(1);
    EXPECT_NEAR(camera_->transform().position().y, 0, 1e-3f);
    // Scaling by 10/12 brings the half height of 12 down to 10, the tallest copy that fits.
    EXPECT_TRUE(ViewInside(*big, 10.0f / 12.0f));
    // Shows that the oversized view is still drawn toward the rig at x 21 instead of falling back
    // to the middle.
    EXPECT_GT(camera_->transform().position().x, 10);
}

TEST_F(CameraRigTest, SwitchingTheBoundsReconfinesAtOnce) {
    rig->transform().localPosition = {15, 0, -10};
    Frames(1);
    EXPECT_FLOAT_EQ(camera_->transform().position().x, 15);
    confiner->SetBoundingShape(small);
    // Read without a frame in between: setting a shape has to move the main camera itself. The
    // view's right edge rests on the bounds' edge at x 10.
    EXPECT_FLOAT_EQ(camera_->transform().position().x, 10 - camera_->ViewHalfExtents().x);
    EXPECT_TRUE(ViewInside(*small));
    confiner->SetBoundingShape(big);
    // Back at the rig's own x, which would be lost if confinement had been applied to the already
    // confined position.
    EXPECT_FLOAT_EQ(camera_->transform().position().x, 15);
}

// The bounds change after the view was confined to them; the next frame confines it to the new ones.
struct BoundsChange {
    const char* name;
    // Edits the shape directly and doesn't tell the confiner, which has to notice by itself.
    std::function<void(PolygonCollider2D&)> change;
    float rightEdge;  // of the changed bounds
};

class BoundsChangeTest : public CameraRigTest, public ::testing::WithParamInterface<BoundsChange> {};

TEST_P(BoundsChangeTest, TheNextFrameConfinesTheViewToTheChangedBounds) {
    confiner->SetBoundingShape(small);
    rig->transform().localPosition = {15, 0, -10};
    Frames(1);
    // Makes sure the view was confined to the old bounds first; otherwise the test would not show
    // that anything was recalculated.
    ASSERT_FLOAT_EQ(camera_->transform().position().x, 10 - camera_->ViewHalfExtents().x);
    GetParam().change(*small);
    Frames(1);
    EXPECT_FLOAT_EQ(camera_->transform().position().x, GetParam().rightEdge - camera_->ViewHalfExtents().x);
    EXPECT_TRUE(ViewInside(*small));
}

// The right edge starts at x 10. Moving the shape by -3 puts it at 7, editing the points puts it
// at 6, and the unchanged case guards against a recalculation that drifts.
INSTANTIATE_TEST_SUITE_P(
    Changes, BoundsChangeTest,
    ::testing::Values(BoundsChange{"Unchanged", [](PolygonCollider2D&) {}, 10},
                      BoundsChange{"Moved", [](PolygonCollider2D& s) { s.transform().localPosition = {-3, 0, 0}; }, 7},
                      BoundsChange{"PointsEdited",
                                   [](PolygonCollider2D& s) { s.points = {{-10, -8}, {6, -8}, {6, 8}, {-10, 8}}; }, 6}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CameraRigTest, TheMainCameraFollowsTheActiveRig) {
    auto& closeUp = engine().CreateObject("CloseUp");
    closeUp.transform().localPosition = {-4, 1, -10};
    auto& second = closeUp.AddComponent<VirtualCamera>();
    second.SetOrthographicSize(3);
    // One above the fixture's rig, so the choice doesn't depend on which was created first.
    second.priority = rig->priority + 1;
    Frames(1);
    EXPECT_EQ(camera_->transform().position(), (Vec3{-4, 1, -10}));
    EXPECT_EQ(camera_->orthographicSize(), 3);
    // Deactivating the object is enough to hand the camera back to the rig of lower priority, with
    // both its place and its size.
    closeUp.SetActive(false);
    Frames(1);
    EXPECT_EQ(camera_->transform().position(), (Vec3{0, 0, -10}));
    EXPECT_EQ(camera_->orthographicSize(), rig->orthographicSize());
}

}  // namespace
