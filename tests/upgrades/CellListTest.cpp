/*
 * Checks that CellList rebuilds a list from a prefab: the old cells go, the requested number of
 * copies hangs under the content, and the content's height follows the cells. The fixture writes
 * its own small template, so no game prefab is needed.
 */
#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiComponents.h"
#include "upgrades/CellList.h"
#include "support/EngineFixture.h"

namespace Vexel {
namespace {

class CellListTest : public testsupport::EngineFixture {
protected:
    CellListTest() {
        platform::RegisterUiComponents(engine().registry());
        // The height of 40 is what the FitHeight check counts on.
        WriteData("Prefabs/UI/TestCell.json", R"({"name": "TestCell", "rect": {"sizeDelta": [200, 40]},
                                                  "children": [{"name": "Icon"}]})");
        platform::RectTransform::Of(content_);
    }

    platform::GameObject& content_ = engine().CreateObject("Content");
};

TEST_F(CellListTest, ReplacesEveryCellWithFreshCopiesOfTheTemplate) {
    const auto first = CellList::Rebuild(content_, "TestCell", 2);
    ASSERT_EQ(first.size(), 2u);
    const platform::Handle<platform::GameObject> old = first[0]->handle();
    const auto second = CellList::Rebuild(content_, "TestCell", 3);
    ASSERT_EQ(second.size(), 3u);
    // The handle is empty at once, while the children are counted only after a frame.
    EXPECT_EQ(old.Get(), nullptr);
    Frames(1);
    EXPECT_EQ(content_.children().size(), 3u);
    for (platform::GameObject* cell : second) {
        EXPECT_EQ(cell->parent(), &content_);
        EXPECT_NE(cell->FindChild("Icon"), nullptr);
    }
    CellList::FitHeight(content_, second);
    // Three cells of 40 each.
    EXPECT_FLOAT_EQ(platform::RectTransform::Of(content_).size().y, 120);
}

TEST_F(CellListTest, AMissingTemplateBuildsNothing) {
    // Builds a cell first, so the test also shows that a missing template still clears the old
    // list.
    CellList::Rebuild(content_, "TestCell", 1);
    EXPECT_TRUE(CellList::Rebuild(content_, "NoSuchCell", 4).empty());
    Frames(1);
    EXPECT_TRUE(content_.children().empty());
}

}  // namespace
}  // namespace Vexel
