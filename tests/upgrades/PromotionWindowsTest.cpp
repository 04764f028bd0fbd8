/*
 * Opens the promotion list and the promotion confirmation in a running salon and checks what they
 * show and what they change. Each test sets up the level or the row first, opens the window, and
 * then reads its objects by path. List cells are matched by index with the rows DataManager
 * returns, so table order matters throughout. The confirmation test goes on to the counters in
 * PromotionMachine and the cool-down time in BeanManager, which the tap on Confirm must have set.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/BeanManager.h"
#include "core/DataManager.h"
#include "platform/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/PromotionMachine.h"
#include "upgrades/AdvertiseItem.h"
#include "../ui/SalonWindows.h"

using namespace Vexel;

namespace {

class PromotionWindows : public testsupport::SalonWindows {
protected:
    // The pointers are borrowed from the list's children, so the cells are fetched again after
    // each opening and not kept across a close.
    std::vector<platform::GameObject*> Cells() {
        std::vector<platform::GameObject*> cells;
        for (auto& child : Find("AdvertisePanel/Scroll View/Viewport/Content").children()) cells.push_back(child.get());
        return cells;
    }
    bool Active(platform::GameObject& cell, const std::string& path) {
        return cell.transform().Find(path)->gameObject().activeSelf();
    }
    // Lines are counted from 0 in child order, and the child at that place must carry a Text.
    std::string Line(platform::GameObject& cell, int line) {
        auto& information = cell.transform().Find("Information")->gameObject();
        return information.children()[size_t(line)]->GetComponent<platform::Text>()->text;
    }
    bool LineShown(platform::GameObject& cell, int line) {
        auto& information = cell.transform().Find("Information")->gameObject();
        return information.children()[size_t(line)]->activeSelf();
    }
    // A cell without a sprite gives an empty string, so a missing picture fails the comparison and
    // does not crash the test.
    std::string IconOf(platform::GameObject& cell) {
        auto sprite = cell.transform().Find("IconBg/Icon")->gameObject().GetComponent<platform::Image>()->sprite;
        return sprite ? sprite->path : "";
    }
};

TEST_F(PromotionWindows, TheListFramesTheCurrentAndThePassedLevelsAndGreysTheOnesAhead) {
    BeanManager::Instance()->SetAdvertiseLV(2);
    Open("AdvertisePanel");
    const std::vector<platform::GameObject*> cells = Cells();
    ASSERT_EQ(cells.size(), DataManager::Instance().GetAllAdvertise().size());
    // Entry i describes level i + 1: at level 2, cell 0 is finished, cell 1 is in use, and cells 2
    // and 3 take the "Ahead" picture. The loop indexes this array by cell, so it needs an entry
    // for each row of the table.
    const struct {
        bool used, finished;
        std::string icon;
    } expected[] = {
        {false, true, "Textures/UI/Promotion/1"},
        {true, false, "Textures/UI/Promotion/2"},
        {false, false, "Textures/UI/Promotion/3Ahead"},
        {false, false, "Textures/UI/Promotion/4Ahead"},
    };
    for (size_t i = 0; i < cells.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Active(*cells[i], "IconBg/KuangUse"), expected[i].used);
        EXPECT_EQ(Active(*cells[i], "IconBg/KuangFinish"), expected[i].finished);
        EXPECT_EQ(IconOf(*cells[i]), expected[i].icon);
    }
    // No data-change subscription: the list follows the level at the next opening.
    Tap("AdvertisePanel/Close");
    BeanManager::Instance()->SetAdvertiseLV(3);
    Open("AdvertisePanel");
    EXPECT_TRUE(Active(*Cells()[1], "IconBg/KuangFinish"));
    EXPECT_TRUE(Active(*Cells()[2], "IconBg/KuangUse"));
}

TEST_F(PromotionWindows, ACellTellsTheRangeTheGuestsItAttractsAndTheTapsOfARound) {
    Open("AdvertisePanel");
    platform::GameObject& first = *Cells()[0];
    EXPECT_EQ(first.transform().Find("Title")->gameObject().GetComponent<platform::Text>()->text, "Flyers");
    EXPECT_EQ(first.transform().Find("Unlockinf/MultilingualTxt")->gameObject().GetComponent<platform::Text>()->text, "0");
    EXPECT_EQ(Line(first, 0), "Reach: the neighbourhood");
    // Customer names resolved, joined with "," and no trailing one.
    const DataManager& data = DataManager::Instance();
    const std::string names = data.GetLanguageTxt(data.GetCustomer(100).Name) + "," + data.GetLanguageTxt(data.GetCustomer(1000).Name);
    EXPECT_EQ(Line(first, 1), "Attracts: " + names);
    EXPECT_EQ(Line(first, 2), "5 taps bring in one guest");
    EXPECT_TRUE(LineShown(first, 2));
    // A level that attracts no particular guests shows two lines.
    Advertise plain = data.GetAllAdvertise()[0];
    // An NPC value of "-1" stands for no particular guests. The row is a copy, so the loaded table
    // keeps its own value. The line about taps then moves up from place 2 to place 1.
    plain.NPC = "-1";
    first.GetComponent<AdvertiseItem>()->SetData(plain);
    EXPECT_EQ(Line(first, 1), "5 taps bring in one guest");
    EXPECT_FALSE(LineShown(first, 2));
}

TEST_F(PromotionWindows, ThePaidPromotionsConfirmationNamesTheLevelAndGrantsThePromotion) {
    Open("AdvertiseClickPanel");
    EXPECT_EQ(Get<platform::Text>("AdvertiseClickPanel/Info").text, "Flyers: watch a video for 5 automatic promotions");
    // Read before the tap, because the 300 seconds checked below are counted from this moment,
    // with one second of tolerance.
    const platform::DateTime tapped = engine().clock().Now();
    Tap("AdvertiseClickPanel/Confirm");
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(PromotionMachine::AutoTotalNum, DataManager::Instance().GetAdvertise(1).Number);
    EXPECT_NEAR(BeanManager::Instance()->GetAdvertiseCDTime().SecondsSince(tapped), 300, 1);
    EXPECT_TRUE(PromotionMachine::Instance()->InCd());
}

}  // namespace
