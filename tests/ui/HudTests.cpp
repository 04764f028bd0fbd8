/*
 * Checks what the player sees of the wallet and the day: the three counters, the icons and income
 * labels that fly to them, and the opening banner. The tests change the wallet, call the canvas or
 * go through HudLink, then look up the resulting objects and texts in the running game. Animations
 * are checked by advancing game time to just before and just after a change is due, so the order
 * of the waits matters. The language is shared by the whole process and is put back after each
 * test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "core/BeanBaseManager.h"
#include "core/BeanManager.h"
#include "core/Utils.h"
#include "core/links/HudLink.h"
#include "platform/RunStats.h"
#include "platform/ui/Text.h"
#include "ui/CanvasM.h"
#include "ui/IconFlyControl.h"
#include "ui/MenuPanel.h"
#include "ui/Multilingual.h"
#include "SalonWindows.h"

using namespace Vexel;

namespace {

// The language id handed to SetLanguage in the banner test.
constexpr int Russian = 30;

float Distance(platform::Vec3 a, platform::Vec3 b) {
    const platform::Vec3 d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

class Hud : public testsupport::SalonWindows {
protected:
    // The language is static and outlives the fixture, so without this reset a test that changes
    // it would alter the texts every later test sees.
    ~Hud() override { BeanBaseManager::SetLanguage(10); }

    std::string Counter(const std::string& name) { return Get<platform::Text>("MenuPanel/TopMenu/" + name + "/Number").text; }
    std::vector<IconFlyControl*> Icons() { return engine().FindObjectsOfType<IconFlyControl>(); }
    // The income labels on the canvas: texts that carry a "+".
    std::vector<platform::GameObject*> Labels() {
        std::vector<platform::GameObject*> labels;
        // Only direct children of the canvas are searched, so a "+" deeper in the menus is not
        // taken for an income label.
        for (auto& child : Find("").children())
            if (auto* text = child->GetComponent<platform::Text>(); text && text->text.find('+') != std::string::npos)
                labels.push_back(child.get());
        return labels;
    }
};

TEST_F(Hud, TheCountersShowTheWalletInShortFormAndFollowEveryChange) {
    EXPECT_EQ(Counter("Silver"), "200");  // a fresh wallet, shown at start
    // The amounts cover zero, the last value shown in full (999), the short form (1360 becomes
    // 1.360K), the first value past a signed 32-bit integer, and the largest 64-bit value, for
    // which an empty text is expected.
    const struct {
        int64_t amount;
        std::string shown;
    } cases[] = {
        {0, "0"}, {999, "999"}, {1360, "1.360K"}, {int64_t(1) << 31, Utils::BigNumberToString(int64_t(1) << 31)},
        {std::numeric_limits<int64_t>::max(), ""},
    };
    BeanManager& beans = *BeanManager::Instance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        beans.Currency.SetPlayerSilver(c.amount);
        beans.Currency.SetPlayerGold(c.amount);
        beans.Currency.SetPlayerPrestige(c.amount);
        EXPECT_EQ(Counter("Silver"), c.shown);
        EXPECT_EQ(Counter("Gold"), c.shown);
        EXPECT_EQ(Counter("Prestige"), c.shown);
    }
    // A payment through the wallet's own operation updates the counter too.
    beans.Currency.SetPlayerSilver(500);
    // 500 - 120 leaves 380, and the call must report success for the payment to count.
    ASSERT_TRUE(beans.AddPlayerSilver(-120));
    EXPECT_EQ(Counter("Silver"), "380");
    EXPECT_EQ(MenuPanel::Instance()->CounterTexts(), (std::array<std::string, 3>{"380", Counter("Gold"), Counter("Prestige")}));
}

TEST_F(Hud, ABurstOfIconsFliesFromAroundItsStartToTheCounterAndEndsWithinTwoThirdsOfASecond) {
    const platform::Vec3 start{1, -3, 0};
    const platform::Vec3 target = *CanvasM::Instance()->CurrencyPosition(IconFlyControl::ResType::Gold);
    // The counter may already have moved during start-up, so only the difference is compared.
    const int64_t flownBefore = game_->stats().Get("iconsFlown");
    CanvasM::Instance()->FlyIcon(IconFlyControl::ResType::Gold, start, target, "", 10);
    ASSERT_EQ(Icons().size(), 10u);
    // Icons start scattered up to 2 units around the start point; the extra 0.0001 absorbs float
    // rounding.
    for (auto* icon : Icons()) EXPECT_LE(Distance(icon->transform().position(), start), 2.0001f);
    EXPECT_TRUE(Labels().empty());  // no amount, no label
    EXPECT_EQ(game_->stats().Get("iconsFlown") - flownBefore, 10);
    // All ten are still flying at 0.6 seconds and gone at 0.7, which brackets two thirds of a
    // second.
    Seconds(0.6);
    ASSERT_EQ(Icons().size(), 10u);
    for (auto* icon : Icons()) EXPECT_LT(Distance(icon->transform().position(), target), Distance(start, target));
    Seconds(0.1);
    EXPECT_TRUE(Icons().empty());
}

TEST_F(Hud, TheIncomeLabelSitsByCurrencyRisesAfterADelayAndLeavesAfterTwoPointThreeSeconds) {
    const platform::Vec3 start{0, 2, 0};
    const struct {
        IconFlyControl::ResType type;
        // Vertical offset from the start point: with the start at y = 2, silver appears at 2.5,
        // gold at 1.5 and prestige at 2, so labels shown together do not overlap.
        float dy;
        std::string text;
    } cases[] = {
        {IconFlyControl::ResType::Silver, 0.5f, "Silver +120"},
        {IconFlyControl::ResType::Gold, -0.5f, "Gold +120"},
        {IconFlyControl::ResType::Prestige, 0, "Prestige +120"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        CanvasM::Instance()->FlyIcon(c.type, start, start, "120", 0);
        EXPECT_TRUE(Icons().empty());  // no icons for a count of 0, the label still shows
        ASSERT_EQ(Labels().size(), 1u);
        platform::GameObject* label = Labels().front();
        EXPECT_EQ(label->GetComponent<platform::Text>()->text, c.text);
        EXPECT_LT(Distance(label->transform().position(), start + platform::Vec3{0, c.dy, 0}), 1e-4f);
        const float placedY = label->transform().localPosition.y;
        // Counted from the label's creation, it is still in place at 0.75 seconds, has risen by
        // 0.95 and is gone by 2.35. Each case has to end with no labels, since the next one
        // expects exactly one.
        Seconds(0.75);
        EXPECT_FLOAT_EQ(label->transform().localPosition.y, placedY);
        Seconds(0.2);
        EXPECT_GT(label->transform().localPosition.y, placedY);
        Seconds(1.4);
        EXPECT_TRUE(Labels().empty());
    }
}

TEST_F(Hud, TheSalonReachesTheCountersThroughTheHudLink) {
    HudLink::Get().FlyCurrencyIcon(HudLink::Currency::Prestige, {0, 0, 0});
    ASSERT_EQ(Icons().size(), 1u);
    EXPECT_EQ(Icons().front()->TargetPos,
              *CanvasM::Instance()->CurrencyPosition(IconFlyControl::ResType::Prestige));
    HudLink::Get().FlyIcon(HudLink::Currency::Silver, {0, 0, 0}, "15", 3);
    // The single icon from the first call is still flying, so the three new ones make four.
    EXPECT_EQ(Icons().size(), 4u);
    EXPECT_EQ(Labels().size(), 1u);
    EXPECT_EQ(HudLink::Get().FindMenuImage("TopMenu/Silver"), &Find("MenuPanel/TopMenu/Silver"));
}

TEST_F(Hud, TheDayBannerGrowsStaysAndGoesOnANewDayAndFollowsTheLanguage) {
    auto& banner = Find("FloatBar");
    auto& text = Get<platform::Text>("FloatBar/Txt");
    const int day = BeanManager::Instance()->GetPlayerLoginDays();
    EXPECT_EQ(text.text, "Day " + std::to_string(day));
    EXPECT_TRUE(banner.activeSelf());
    // By now the banner has grown to full size; the further 2.2 seconds take it past its end.
    Seconds(0.3);
    EXPECT_FLOAT_EQ(banner.transform().localScale.x, 1);
    BeanBaseManager::SetLanguage(Russian);
    // The language change rebuilds the text from the stored key and argument, with no new call to
    // the banner.
    EXPECT_EQ(text.text, "День " + std::to_string(day));  // the key and the day are kept
    Seconds(2.2);
    EXPECT_FALSE(banner.activeSelf());
    EXPECT_FLOAT_EQ(banner.transform().localScale.x, 0);
}

TEST_F(Hud, ABannerTranslationWithABrokenPlaceholderShowsAsWrittenInsteadOfFailing) {
    auto& label = Get<Multilingual>("FloatBar/Txt");
    label.SetFormattedKey("Day {0:N} of {1}", {"3"});
    // The text asks for an argument {1} that was not given, so the raw string is shown with its
    // placeholders untouched.
    EXPECT_EQ(Get<platform::Text>("FloatBar/Txt").text, "Day {0:N} of {1}");
    label.SetFormattedKey("key_yingye", {"7"});
    EXPECT_EQ(Get<platform::Text>("FloatBar/Txt").text, "Day 7");
    label.SetKey("key_yingye");  // a plain key drops the arguments
    // If the earlier argument were still kept, this would read "Day 7".
    EXPECT_EQ(Get<platform::Text>("FloatBar/Txt").text, "Day {0}");
}

}  // namespace
