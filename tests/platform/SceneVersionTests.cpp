/*
 * Checks that the engine's scene version moves when the scene's shape changes and stays put
 * otherwise. Each VersionCase pairs one change with the expected answer; the parameterised test
 * builds a small tree, reads the version, applies the change and compares. Creation, destruction,
 * parenting, sibling order and active or enabled state count as shape, while position, name and
 * idle frames do not.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/EngineFixture.h"

using namespace platform;

namespace {

class Part : public Component {};

// Root with children A (holding B) and C; A carries a component. Each case makes one change
// and says whether the scene's shape changed with it: the passes that keep an order of the scene
// rely on every such change being seen at once.
class SceneVersionTest;

struct VersionCase {
    const char* name;
    std::function<void(SceneVersionTest&)> change;
    bool changes;
};

class SceneVersionTest : public testsupport::EngineFixture, public ::testing::WithParamInterface<VersionCase> {
public:
    // The closing frame runs before a test reads its starting version, so effects of the setup are
    // not mistaken for the change under test.
    SceneVersionTest() {
        root = &engine().CreateObject("Root");
        a = &engine().CreateObject("A", root);
        b = &engine().CreateObject("B", a);
        c = &engine().CreateObject("C", root);
        part = &a->AddComponent<Part>();
        Frames(1);
    }
    using testsupport::EngineFixture::engine;
    using testsupport::EngineFixture::Frames;

    GameObject *root, *a, *b, *c;
    Part* part;
};

// The test itself steps no frame between the change and the second reading, so a destroyed object
// must already count at that point. Only inequality matters; the version may move by any amount.
TEST_P(SceneVersionTest, ChangesExactlyWithTheShapeOfTheScene) {
    const uint64_t before = engine().SceneVersion();
    GetParam().change(*this);
    EXPECT_EQ(engine().SceneVersion() != before, GetParam().changes);
}

// Setting a flag to the value it already holds must leave the version alone: A is active from the
// start, so SetActive(true) expects false. C is created after A, so making it the first sibling is
// a real reorder.
INSTANTIATE_TEST_SUITE_P(
    Changes, SceneVersionTest,
    ::testing::Values(
        VersionCase{"ChildCreated", [](SceneVersionTest& t) { t.engine().CreateObject("D", t.c); }, true},
        VersionCase{"RootCreated", [](SceneVersionTest& t) { t.engine().CreateObject("Other"); }, true},
        VersionCase{"Deactivated", [](SceneVersionTest& t) { t.a->SetActive(false); }, true},
        VersionCase{"ParentDeactivated", [](SceneVersionTest& t) { t.root->SetActive(false); }, true},
        VersionCase{"ActivatedAgain", [](SceneVersionTest& t) { t.a->SetActive(true); }, false},
        VersionCase{"Reparented", [](SceneVersionTest& t) { t.b->transform().SetParent(&t.c->transform()); }, true},
        VersionCase{"Reordered", [](SceneVersionTest& t) { t.c->transform().SetAsFirstSibling(); }, true},
        VersionCase{"ComponentAdded", [](SceneVersionTest& t) { t.c->AddComponent<Part>(); }, true},
        VersionCase{"ComponentDisabled", [](SceneVersionTest& t) { t.part->SetEnabled(false); }, true},
        VersionCase{"ComponentEnabledAgain", [](SceneVersionTest& t) { t.part->SetEnabled(true); }, false},
        VersionCase{"ComponentDestroyed", [](SceneVersionTest& t) { t.engine().Destroy(*t.part); }, true},
        VersionCase{"ObjectDestroyed", [](SceneVersionTest& t) { t.engine().Destroy(*t.b); }, true},
        VersionCase{"Moved", [](SceneVersionTest& t) { t.a->transform().localPosition = {3, 4, 0}; }, false},
        VersionCase{"Renamed", [](SceneVersionTest& t) { t.a->SetName("Renamed"); }, false},
        VersionCase{"FrameWithoutChanges", [](SceneVersionTest& t) { t.Frames(2); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
