/*
 * Builds a small object hierarchy and checks which objects an ObjectPath finds in it. A path is a
 * list of names parted by slashes that must match the end of an object's full path, and a double
 * star stands for zero or more names. The tests mostly go through Found, which turns the matches
 * into readable paths, so that their order and activity are compared too.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/script/ObjectPath.h"
#include "platform/GameObject.h"
#include "support/EngineFixture.h"

using namespace Vexel;

namespace {

// Canvas/AdornPanel/Grid/AdornItem (x2, the second inactive), Canvas/AdornItem,
// Canvas/Image/Button (1), Hidden (inactive root)/AdornItem, and a root "AdornItem".
class ObjectPathTest : public testsupport::EngineFixture {
protected:
    // Creation order matters: the expected lists follow the hierarchy, parents before children and
    // siblings in the order they are created here.
    ObjectPathTest() {
        platform::GameObject& canvas = engine().CreateObject("Canvas");
        platform::GameObject& grid = engine().CreateObject("Grid", &engine().CreateObject("AdornPanel", &canvas));
        engine().CreateObject("AdornItem", &grid);
        engine().CreateObject("AdornItem", &grid).SetActive(false);
        engine().CreateObject("AdornItem", &canvas);
        engine().CreateObject("Button (1)", &engine().CreateObject("Image", &canvas));
        platform::GameObject& hidden = engine().CreateObject("Hidden");
        engine().CreateObject("AdornItem", &hidden);
        // Only the root is switched off. Its child stays active itself but not in the hierarchy,
        // and FindAll must leave it out by default.
        hidden.SetActive(false);
        engine().CreateObject("AdornItem");
    }

    std::vector<std::string> Found(const std::string& path, bool includeInactive = false) {
        std::vector<std::string> paths;
        for (platform::GameObject* object : ObjectPath(path).FindAll(engine(), includeInactive)) {
            // The suffix tells apart objects with the same path, such as the two items in Grid.
            paths.push_back(object->Path() + (object->activeInHierarchy() ? "" : " (inactive)"));
        }
        return paths;
    }
};

using Paths = std::vector<std::string>;

TEST_F(ObjectPathTest, MatchesTheEndOfActiveObjectsPathsInHierarchyOrder) {
    EXPECT_EQ(Found("AdornItem"), (Paths{"Canvas/AdornPanel/Grid/AdornItem", "Canvas/AdornItem", "AdornItem"}));
    EXPECT_EQ(Found("Grid/AdornItem"), (Paths{"Canvas/AdornPanel/Grid/AdornItem"}));
    EXPECT_EQ(Found("Canvas/AdornItem"), (Paths{"Canvas/AdornItem"}));
    // The names must follow one another: AdornPanel is not AdornItem's parent.
    EXPECT_EQ(Found("AdornPanel/AdornItem"), Paths{});
    EXPECT_EQ(Found("Image/Button (1)"), (Paths{"Canvas/Image/Button (1)"}));
    // A name must match as a whole, so "Button" does not find "Button (1)".
    EXPECT_EQ(Found("Button"), Paths{});
}

TEST_F(ObjectPathTest, DoubleStarStandsForAnyNumberOfNames) {
    EXPECT_EQ(Found("AdornPanel/**/AdornItem"), (Paths{"Canvas/AdornPanel/Grid/AdornItem"}));
    // The double star covers AdornPanel/Grid for the first match and no name at all for the
    // second.
    EXPECT_EQ(Found("Canvas/**/AdornItem"), (Paths{"Canvas/AdornPanel/Grid/AdornItem", "Canvas/AdornItem"}));
    // A double star at the end may be empty as well, so Canvas itself is in the list.
    EXPECT_EQ(Found("Canvas/**"), (Paths{"Canvas", "Canvas/AdornPanel", "Canvas/AdornPanel/Grid",
                                         "Canvas/AdornPanel/Grid/AdornItem", "Canvas/AdornItem", "Canvas/Image",
                                         "Canvas/Image/Button (1)"}));
    EXPECT_EQ(Found("**/Grid/**/AdornItem"), (Paths{"Canvas/AdornPanel/Grid/AdornItem"}));
}

TEST_F(ObjectPathTest, InactiveObjectsAndThoseBelowThemCountOnlyWhenAskedFor) {
    EXPECT_EQ(Found("AdornItem", true),
              (Paths{"Canvas/AdornPanel/Grid/AdornItem", "Canvas/AdornPanel/Grid/AdornItem (inactive)",
                     "Canvas/AdornItem", "Hidden/AdornItem (inactive)", "AdornItem"}));
    EXPECT_EQ(Found("Hidden/AdornItem"), Paths{});
}

TEST_F(ObjectPathTest, AnObjectBeingDestroyedNoLongerMatches) {
    // No frame is played after Destroy, so the object must drop out of the matches at once.
    engine().Destroy(*engine().FindPath("Canvas/AdornItem"));
    EXPECT_EQ(Found("Canvas/AdornItem"), Paths{});
}

TEST(ObjectPathText, EmptyNamesAreRefused) {
    // A leading, doubled or trailing slash leaves an empty name, which the constructor refuses
    // before there is a search.
    for (const char* path : {"", "/Close", "Window//Close", "Window/"}) {
        EXPECT_THROW(ObjectPath{path}, std::invalid_argument) << path;
    }
}

}  // namespace
