/*
 * Checks tweens that move, scale and turn scene objects, run through whole engine frames. Within a
 * frame the updates come first, then the tweens, then the late updates, and a probe component
 * records what the late stage sees. The rest covers how tweens end: by finishing, by being killed
 * through their target, or because the object or a linked component was destroyed. Those cut short
 * by destruction must not write again or fire their completion.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/tween/ObjectTweens.h"
#include "platform/tween/TweenModule.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

constexpr double kFrame = 1.0 / 60;

// Runs `onFirstUpdate` in its first per-frame call and records what its late call sees.
class Probe : public Component {
public:
    std::function<void()> onFirstUpdate;
    // One entry per frame, taken after the tweens have moved the object.
    std::vector<float> lateX;

    void OnUpdate() override {
        // Empties the member before calling, so the function runs once only.
        if (onFirstUpdate) std::exchange(onFirstUpdate, nullptr)();
    }
    void OnLateUpdate() override { lateX.push_back(transform().localPosition.x); }
};

class ObjectTweensTest : public testsupport::EngineFixture {
protected:
    // Asks for the tween module before the test body, so the first request does not come from
    // inside a frame.
    ObjectTweensTest() { TweenModule::Of(engine()); }

    GameObject& Make(const std::string& name, GameObject* parent = nullptr) {
        return engine().CreateObject(name, parent);
    }
    TweenEngine& tweens() { return TweenModule::Of(engine()); }

    std::vector<std::string> log;
};

TEST_F(ObjectTweensTest, TweenStartedInAnUpdatePlaysThatFrameBeforeTheLateCalls) {
    GameObject& object = Make("Mover");
    Probe& probe = object.AddComponent<Probe>();
    probe.onFirstUpdate = [&] { ObjectTweens::LocalMoveX(object.transform(), 6, 0.5).SetEase(Ease::Linear); };
    Frames(1);
    ASSERT_EQ(probe.lateX.size(), 1u);
    // Linear over 0.5 seconds, one frame covers 6 / 60 / 0.5 = 0.2. A tween that waited for the
    // next frame would leave 0 here.
    EXPECT_NEAR(probe.lateX[0], 6 * kFrame / 0.5, 1e-5);
}

TEST_F(ObjectTweensTest, DestroyedObjectStopsItsTweensSilently) {
    GameObject& coin = Make("Coin");
    ObjectTweens::Jump(coin.transform(), {3, 0, 0}, 0.5f, 2, 0.7).OnComplete([&] { log.push_back("landed"); });
    Sequence flight = tweens().NewSequence();
    flight.Append(ObjectTweens::Move(coin.transform(), {0, 5, 0}, 0.3)).AppendCallback([&] { log.push_back("flown"); });
    // Ten frames are about 0.17 seconds, so both the jump and the sequence are cut off midway. The
    // 60 frames afterwards outlast both.
    Frames(10);
    engine().Destroy(coin);
    Frames(60);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(tweens().ActiveCount(), 0u);
}

TEST_F(ObjectTweensTest, KillByObjectOrComponentReachesOnlyThatTarget) {
    GameObject& window = Make("Window");
    Probe& image = window.AddComponent<Probe>();
    float alpha = 1;
    ObjectTweens::Scale(window.transform(), {0.6f, 0.6f, 0.6f}, 0.15);
    ObjectTweens::LocalMoveY(window.transform(), 40, 0.2);
    // The target is the component, not its transform, so this tween can be killed apart from the
    // two above, although they share one object.
    tweens().To(&image, ObjectTweens::AliveWhile(image), [&] { return alpha; }, [&](float a) { alpha = a; }, 0.2f,
                0.15);
    Frames(1);
    EXPECT_EQ(ObjectTweens::Kill(image), 1);
    // Passing true finishes the tweens first, hence the exact end values below. The result counts
    // the scale and the move, both keyed to the transform.
    EXPECT_EQ(ObjectTweens::Kill(window.transform(), true), 2);
    EXPECT_EQ(window.transform().localScale, (Vec3{0.6f, 0.6f, 0.6f}));
    EXPECT_EQ(window.transform().localPosition.y, 40.0f);
    EXPECT_EQ(tweens().ActiveCount(), 0u);
}

TEST_F(ObjectTweensTest, TweenLinkedToItsComponentEndsWithIt) {
    GameObject& object = Make("Label");
    Probe& owner = object.AddComponent<Probe>();
    ObjectTweens::LocalMoveY(object.transform(), 50, 3)
        .SetRelative()
        .SetLink(ObjectTweens::AliveWhile(owner))
        .OnComplete([&] { log.push_back("done"); });
    Frames(5);
    engine().Destroy(owner);
    // Read after the destruction but before another frame, so one late write would already show.
    float y = object.transform().localPosition.y;
    Frames(300);
    EXPECT_EQ(object.transform().localPosition.y, y);
    EXPECT_TRUE(log.empty());
}

TEST_F(ObjectTweensTest, EachAdapterWritesOnlyItsOwnValue) {
    GameObject& parent = Make("Parent");
    // A shifted and turned parent keeps world and local coordinates apart: a local move to {0, 0,
    // 0} would put the child at world x 10, not 0.
    parent.transform().localPosition = {10, 0, 0};
    parent.transform().localRotation = 90;
    GameObject& child = Make("Child", &parent);
    Transform& t = child.transform();
    struct Case {
        const char* name;
        std::function<void()> start;
        std::function<bool()> check;
    };
    // Three different non-zero values, so an adapter that overwrites an axis it should leave alone
    // is noticed. The relative move, for instance, turns y 2 into 4 and keeps 1 and -5.
    const Vec3 origin{1, 2, -5};
    std::vector<Case> cases = {
        {"LocalMoveX", [&] { ObjectTweens::LocalMoveX(t, -500, 1); },
         [&] { return t.localPosition == Vec3{-500, 2, -5}; }},
        {"LocalMoveY", [&] { ObjectTweens::LocalMoveY(t, 7, 1); }, [&] { return t.localPosition == Vec3{1, 7, -5}; }},
        {"LocalMove", [&] { ObjectTweens::LocalMove(t, {3, 4, 0}, 1); },
         [&] { return t.localPosition == Vec3{3, 4, 0}; }},
        {"LocalMove by", [&] { ObjectTweens::LocalMove(t, {0, 2, 0}, 1).SetRelative(); },
         [&] { return t.localPosition == Vec3{1, 4, -5}; }},
        {"Move (world)", [&] { ObjectTweens::Move(t, {0, 0, 0}, 1); },
         [&] { return Vec3::Distance(t.position(), {0, 0, 0}) < 1e-4f; }},
        {"LocalJump", [&] { ObjectTweens::LocalJump(t, {4, 2, -5}, 0.5f, 2, 0.7); },
         [&] { return t.localPosition == Vec3{4, 2, -5}; }},
        {"Jump (world)", [&] { ObjectTweens::Jump(t, {12, 3, -5}, 0.6f, 2, 0.7); },
         [&] { return Vec3::Distance(t.position(), {12, 3, -5}) < 1e-4f; }},
        {"Scale", [&] { ObjectTweens::Scale(t, {1.5f, 1.5f, 1.5f}, 0.4); },
         [&] { return t.localScale == Vec3{1.5f, 1.5f, 1.5f} && t.localPosition == Vec3{1, 2, -5}; }},
        {"LocalRotate", [&] { ObjectTweens::LocalRotate(t, 45, 0.4); },
         [&] { return t.localRotation == 45 && t.localPosition == Vec3{1, 2, -5}; }},
    };
    for (const Case& c : cases) {
        // Resets the three properties, since the cases share one child.
        t.localPosition = origin;
        t.localScale = Vec3::One();
        t.localRotation = 0;
        c.start();
        // About 1.17 seconds, longer than the longest tween of one second, so none runs on into
        // the next case.
        Frames(70);
        EXPECT_TRUE(c.check()) << c.name;
    }
}

TEST_F(ObjectTweensTest, PathEndsAtItsTargetFacingTheLookAtPoint) {
    GameObject& canvas = Make("Canvas");
    // The parent's turn makes world and local rotation differ by 30 degrees; the check below reads
    // the world one.
    canvas.transform().localRotation = 30;
    GameObject& icon = Make("Icon", &canvas);
    Vec3 target{4, 4, 0};
    Vec3 start = icon.transform().position();
    ObjectTweens::Path(icon.transform(), {{start + Vec3{1, -1, 0}, target + Vec3{-1, 0, 0}, target}}, 0.5, target)
        .OnComplete([&] { log.push_back("arrived"); });
    Frames(10);
    Vec3 toward = target - icon.transform().position();
    // Checked in mid-flight, since at the target the direction has no length and gives no angle.
    EXPECT_NEAR(icon.transform().rotation(), std::atan2(toward.y, toward.x) * 180 / M_PI, 1e-3);
    // Together 40 frames, about 0.67 seconds, which is past the path's 0.5.
    Frames(30);
    EXPECT_LT(Vec3::Distance(icon.transform().position(), target), 1e-4f);
    EXPECT_EQ(log, (std::vector<std::string>{"arrived"}));
}

}  // namespace
