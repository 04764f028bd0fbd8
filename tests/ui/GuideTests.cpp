// The tutorial as a new player meets it: a fresh game, the overlay over the salon, and only the
// tap the overlay points at going through.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/DataManager.h"
#include "core/SDK.h"
#include "game/script/GuideTarget.h"
#include "game/script/TapProbe.h"
#include "platform/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "core/links/TutorialLink.h"
#include "salon/ChoosehairBubble.h"
#include "support/SalonWorld.h"
#include "ui/GuideManager.h"
#include "ui/GuidePanel.h"
#include "ui/MenuPanel.h"
#include "ui/Multilingual.h"
#include "ui/UIManagers.h"
#include "ui/Windows.h"
#include "upgrades/AdornItem.h"
#include "upgrades/AdornPanel.h"
#include "upgrades/HairItem.h"
#include "upgrades/HairPanel.h"

namespace {

using Vexel::GuideManager;
using Vexel::GuidePanel;

// A player on a fresh game who taps what the tutorial shows, once every half second.
class FreshGame : public ::testing::Test {
protected:
    // Measured in engine time, not real time, so the pace of the taps does not depend on how fast
    // the test runs.
    static constexpr double SecondsBetweenTaps = 0.5;

    void SetUp() override {
        // The hook goes in before the world starts, so a label reported during start-up is
        // recorded too.
        Vexel::SDK::TutorialLabelSeen = [this](const std::string& label) { labels.push_back(label); };
        world.Start();
    }
    // The hook is static and captures this fixture, so it must be cleared before the fixture goes;
    // otherwise the next label reported would write into a destroyed vector.
    void TearDown() override { Vexel::SDK::TutorialLabelSeen = nullptr; }

    GuideManager& guide() { return *GuideManager::Instance(); }
    GuidePanel& panel() { return *guide().Panel(); }
    int Step() { return guide().GuideStep(); }
    platform::Input& input() { return *world.engine().Module<platform::Input>(); }

    // A click, as the desktop player taps.
    void Tap(platform::Vec2 point) {
        // Press and release each get a frame of their own at the same point, so the game sees a
        // button go down and then up. One tap therefore moves the world on by two frames, and
        // callers may find the step already changed when it returns.
        input().InjectMouseButton(0, true, point);
        world.Step();
        input().InjectMouseButton(0, false, point);
        world.Step();
    }

    // Taps the tutorial's target until the step is reached; false when it is not within the time.
    bool PlayTo(int step, double seconds = 180) {
        // Starting half a second in the past lets the first tap go out at once, even at engine
        // time 0: 0 - (-0.5) is already 0.5.
        double lastTap = -SecondsBetweenTaps;
        return world.RunUntil(
            [&] {
                // The test is "at least", so a step that passes by itself does not hang the wait.
                // A caller that needs the exact step has to compare Step() afterwards.
                if (Step() >= step) return true;
                if (world.engine().Time() - lastTap >= SecondsBetweenTaps) {
                    // There may be no target for a while, for example while a window opens. The
                    // time of the last tap then stays as it was, so the tap goes out on the first
                    // check that finds a target.
                    if (auto next = Vexel::GuideTarget::Next(world.engine())) {
                        lastTap = world.engine().Time();
                        Tap(next->point);
                    }
                }
                // Checked again because the tap above has stepped the world and may itself have
                // reached the step.
                return Step() >= step;
            },
            seconds);
    }

    std::string DialogKey() {
        // Compares the translation key rather than the visible text, so the checks hold in
        // whatever language is set. A missing text node gives an empty key, but a node that exists
        // must carry a Multilingual.
        auto* text = panel().transform().Find("Dialog/Txt");
        return text ? text->gameObject().GetComponent<Vexel::Multilingual>()->Key() : "";
    }
    // Asks for the whole chain of parents, so a dialog box left active inside a closed panel
    // counts as not shown.
    bool DialogShown() { return panel().DialogBox() && panel().DialogBox()->activeInHierarchy(); }
    bool MarkShown() { return panel().Mark() && panel().Mark()->activeInHierarchy(); }

    platform::Vec2 CentreOf(platform::GameObject& object) {
        // The optional is dereferenced unchecked: pass only an object that has a centre on the
        // screen, one that is active and laid out.
        return *Vexel::TapProbe(world.engine()).CentreOf(object);
    }
    // Whether the overlay takes a tap at that point (so nothing beneath it gets it).
    bool Refused(platform::Vec2 point) {
        // The taker can be a child deep inside the panel, so its parents are walked up to the
        // panel's own object. A point where nothing takes the tap gives false: refused means
        // caught by the overlay, not merely missed.
        const auto taker = Vexel::TapProbe(world.engine()).TakerAt(point);
        for (const platform::GameObject* at = taker.object; at; at = at->parent())
            if (at == &panel().gameObject()) return true;
        return false;
    }
    platform::GameObject& Hud(const char* path) { return *Vexel::MenuPanel::Instance()->FindMenuImage(path); }

    // Declared before the world, so it is destroyed after it.
    std::vector<std::string> labels;
    testsupport::SalonWorld world{{{"GUIDE", 0}}};
};

// Plays the whole tutorial through PlayTo alone, then checks the three things it leaves behind:
// the saved state, the silver balance and the sequence of labels.
TEST_F(FreshGame, IsPlayedToTheEndByTappingOnlyWhatTheTutorialPointsAt) {
    ASSERT_TRUE(guide().RunGuide());
    EXPECT_EQ(world.beans().GetPlayerSilver(), 200);
    ASSERT_TRUE(PlayTo(GuideManager::ClosedStep)) << "stuck at step " << Step();
    EXPECT_FALSE(guide().RunGuide());
    EXPECT_FALSE(panel().gameObject().activeSelf());
    // The closed tutorial is saved as finished.
    EXPECT_EQ(world.beans().GuideStep, GuideManager::FirstFinishedStep);
    // The player taps through buying one decoration; 200 is the same id whose price is looked up
    // below.
    EXPECT_EQ(world.beans().GetAdornLv(200), 1);
    const Vexel::DataManager& data = Vexel::DataManager::Instance();
    auto* hairs = dynamic_cast<Vexel::HairPanel*>(Vexel::UIManagers::Instance()->GetWindow("HairPanel"));
    ASSERT_NE(hairs, nullptr);
    // The second cell of the hair list is the one the tutorial marks at step 12, so its group is
    // the hairstyle bought.
    const int32_t secondHair = hairs->Items()[1]->CurrHair->Group;
    EXPECT_EQ(world.beans().GetHairLv(secondHair), 1);
    // Prices are read from the level 0 rows, since both purchases go from level 0 to level 1.
    const int64_t prices = data.GetAdorn(200, 0)->NormalUnlockCost + data.GetHair(secondHair, 0)->UnlockCost;
    EXPECT_GT(world.session().stats().Get("silverEarned"), 0);
    // The balance must add up exactly: the opening 200, less both purchases, plus what the guests
    // paid. With prices of 150 and 30 earned, for instance, it would have to be 80. A purchase
    // charged twice or a coin paid without being counted fails here.
    EXPECT_EQ(world.beans().GetPlayerSilver(), 200 - prices + world.session().stats().Get("silverEarned"));
    // The vectors are compared whole, so order and repeats count: a label that is missing, sent
    // twice or sent early fails the test. The last label is expected four times in a row.
    const std::vector<std::string> expected = {
        "qidong",         "zhuangshi",  "zhuangshijinru", "dianjiyihao",    "yihao",
        "yihaoup",        "zhujiemian", "lifa",           "dianjiqipao",    "shouqian",       "faxing",
        "faxingjiemian",  "dianjifaxing", "faxingtanchuang", "chenggongfaxing", "guanbifaxing", "xuanchuan",
        "dianjixuanchuan", "dianjixuanchuan", "dianjixuanchuan", "dianjixuanchuan"};
    EXPECT_EQ(labels, expected);
}

// What each step shows: the dialog's key and place, whether the mark shows and what it marks.
TEST_F(FreshGame, EachStepShowsItsDialogAndMarksItsTarget) {
    struct Shown {
        int step;
        const char* key;
        bool dialog;
        bool mark;
    };
    // Steps 4, 7, 10 and 13 have no row here. From step 11 on the key's number is one behind the
    // step, so step 11 shows key_guid_10 and step 16 shows key_guid_15. Step 17 has a mark but
    // neither a dialog nor a key.
    const Shown table[] = {
        {0, "key_guid_0", true, false},   {1, "key_guid_1", true, true},   {2, "key_guid_2", true, true},
        {3, "key_guid_3", true, true},    {5, "key_guid_5", true, false},  {6, "key_guid_6", true, true},
        {8, "key_guid_8", true, false},   {9, "key_guid_9", true, false},  {11, "key_guid_10", true, true},
        {12, "key_guid_11", true, true},  {14, "key_guid_13", true, true}, {15, "key_guid_14", true, false},
        {16, "key_guid_15", true, false}, {17, "", false, true},
    };
    // One game runs through all the rows, so they must stay in rising order; PlayTo cannot go
    // back.
    for (const Shown& row : table) {
        ASSERT_TRUE(PlayTo(row.step)) << "stuck at step " << Step();
        // PlayTo also succeeds when a step has been passed, so the exact step is checked before
        // anything on the screen is.
        ASSERT_EQ(Step(), row.step);
        // Let the step's window finish opening and its guidance settle.
        world.Run(0.3);
        // A step that moves on by itself during the settling time is no longer on screen, so its
        // row cannot be judged and is skipped.
        if (Step() != row.step) continue;
        SCOPED_TRACE("step " + std::to_string(row.step));
        EXPECT_TRUE(panel().gameObject().activeInHierarchy());
        EXPECT_EQ(DialogKey(), row.key);
        EXPECT_EQ(DialogShown(), row.dialog);
        EXPECT_EQ(MarkShown(), row.mark);
    }
}

// At each step the overlay refuses the HUD icons, another cell and the salon floor, and lets
// the one target through.
TEST_F(FreshGame, TheMaskRefusesEveryTapButTheTarget) {
    using Objects = std::function<platform::GameObject*()>;
    // Targets are functions rather than pointers because the windows and cells do not exist yet
    // when the table is built. Each is looked up when its row runs and gives null until it is
    // there. The inner lambda copies name and path, as it outlives this call.
    const auto window = [](const char* name, const char* path) -> Objects {
        return [=]() -> platform::GameObject* {
            Vexel::Windows* shown = Vexel::UIManagers::Instance()->GetWindow(name);
            platform::Transform* found = shown ? shown->transform().Find(path) : nullptr;
            return found ? &found->gameObject() : nullptr;
        };
    };
    const auto hud = [](const char* path) -> Objects {
        return [=] { return Vexel::MenuPanel::Instance()->FindMenuImage(path); };
    };
    const auto dialog = [this]() -> platform::GameObject* { return panel().DialogButton(); };
    // The first open bubble, or null while no guest has one, which keeps the wait below going.
    const auto bubble = []() -> platform::GameObject* {
        auto open = Vexel::ChoosehairBubble::OpenBubbles();
        return open.empty() ? nullptr : &open.front()->gameObject();
    };
    const auto decoration = [](size_t index) -> Objects {
        return [=]() -> platform::GameObject* {
            auto* list = dynamic_cast<Vexel::AdornPanel*>(Vexel::UIManagers::Instance()->GetWindow("AdornPanel"));
            // The size check covers a window that exists before its cells have been filled in.
            return list && list->Items().size() > index ? &list->Items()[index]->gameObject() : nullptr;
        };
    };
    const auto hairstyle = [](size_t index) -> Objects {
        return [=]() -> platform::GameObject* {
            auto* list = dynamic_cast<Vexel::HairPanel*>(Vexel::UIManagers::Instance()->GetWindow("HairPanel"));
            return list && list->Items().size() > index ? &list->Items()[index]->gameObject() : nullptr;
        };
    };
    // The coin lies on the floor: the tap goes through the mark to its collider.
    const Objects coin = nullptr;
    // An empty target stands for something in the salon rather than in the interface; the wait
    // below then accepts any taker that is not part of the interface.
    struct Row {
        int step;
        Objects target;
        std::vector<Objects> refused;
    };
    // The list includes icons that are themselves the target at steps 1, 11 and 17. They are left
    // out when the points are gathered, so the rows can share it.
    const std::vector<Objects> icons = {hud("BottomMenu/AdornIcon"), hud("BottomMenu/HairIcon"),
                                        hud("BottomMenu/AdvertiseClick"), hud("BottomMenu/TaskIcon"),
                                        hud("LeftMenu/SettingIcon")};
    const auto plus = [&](std::vector<Objects> more) {
        std::vector<Objects> all = icons;
        all.insert(all.end(), more.begin(), more.end());
        return all;
    };
    // Step 12 has two rows: first the cell in the hair list, then the button of the window which
    // that cell opens. Such rows must stay next to each other, because the second is recognised by
    // having the same step as the row before.
    const Row table[] = {
        {0, dialog, icons},
        {1, hud("BottomMenu/AdornIcon"), icons},
        {2, decoration(0), {decoration(1), decoration(2), window("AdornPanel", "Close")}},
        {3, window("AdornInfoPanel", "Button/Enable"), {window("AdornInfoPanel", "Close")}},
        {4, dialog, icons},
        {5, dialog, icons},
        {6, bubble, icons},
        {7, coin, icons},
        {8, dialog, icons},
        {9, dialog, icons},
        {11, hud("BottomMenu/HairIcon"), icons},
        {12, hairstyle(1), {hairstyle(0), hairstyle(2), window("HairPanel", "Close")}},
        {12, window("HairInfoPanel", "Button/Enable"), {window("HairInfoPanel", "Close")}},
        {14, window("HairPanel", "Close"), {hairstyle(0), hairstyle(1)}},
        {15, dialog, icons},
        {16, dialog, icons},
        {17, hud("BottomMenu/AdvertiseClick"), plus({})},
    };
    const platform::Vec2 floor{world.engine().device().screenWidth * 0.5f, world.engine().device().screenHeight * 0.45f};
    const Vexel::TapProbe probe(world.engine());
    // Kept apart from the rest of the panel because a tap the mask swallows can be repeated for
    // real, while one on the dialog could move the tutorial on.
    const platform::GameObject* maskPanel = &panel().transform().Find("MaskPanel")->gameObject();
    // No step is -1, so the first row is never taken for the second half of a pair.
    int previous = -1;
    for (const Row& row : table) {
        ASSERT_TRUE(PlayTo(row.step)) << "stuck at step " << Step();
        SCOPED_TRACE("step " + std::to_string(row.step));
        // A step with two targets: the first one's tap leads to the second.
        if (row.step == previous) Tap(Vexel::GuideTarget::Next(world.engine())->point);
        previous = row.step;
        // The step waits for its target to show (a window opening, a coin landing).
        ASSERT_TRUE(world.RunUntil(
            [&] {
                auto next = Vexel::GuideTarget::Next(world.engine());
                if (!next) return false;
                // The probe only asks who would get the tap; nothing is pressed, so the wait can
                // repeat it without changing the game.
                const auto taker = probe.TakerAt(next->point);
                if (!row.target) return taker.object && !taker.interface;
                platform::GameObject* target = row.target();
                return target && Vexel::TapProbe::Reaches(taker, *target);
            },
            30));
        // Window animations must have ended before the centres are measured, or the points would
        // be stale by the time they are tapped.
        world.Run(0.3);
        // Everything else is caught by the mask, or by the dialog above it.
        std::vector<platform::Vec2> caught;
        std::vector<std::optional<platform::Vec2>> points = {floor};
        for (const Objects& other : row.refused) {
            platform::GameObject* object = other();
            // Leaves out what has not been created, what is hidden and the current target itself,
            // the one object that is meant to let a tap through.
            if (object && object->activeInHierarchy() && object != panel().Target()) points.push_back(CentreOf(*object));
        }
        for (const auto& at : points) {
            // A list cell can lie outside the visible screen, where a player could not tap it.
            if (!probe.OnScreen(*at)) continue;
            const auto taker = probe.TakerAt(*at);
            EXPECT_TRUE(Refused(*at)) << "a tap at " << at->x << "," << at->y << " reached " << (taker.object ? taker.object->name() : "nothing");
            // Only points the mask itself took are tapped below; a point on the dialog is checked
            // but left alone.
            if (taker.object == maskPanel) caught.push_back(*at);
        }
        // Taps the mask caught change nothing.
        const std::vector<std::string> open = Vexel::UIManagers::Instance()->OpenWindowNames();
        for (platform::Vec2 at : caught) Tap(at);
        world.Run(0.3);
        EXPECT_EQ(Vexel::UIManagers::Instance()->OpenWindowNames(), open);
        // With the same windows open and the same step, the refused taps have neither reached
        // anything beneath nor advanced the tutorial.
        EXPECT_EQ(Step(), row.step);
    }
    EXPECT_EQ(Step(), 17);
}

TEST_F(FreshGame, TheMarkCoversAListCellAndTheDialogSitsAtItsPlace) {
    ASSERT_TRUE(PlayTo(2));
    world.Run(0.3);
    // The cast gives null if any other window is on top, so the assertion also proves that step 2
    // has opened the decoration list.
    auto* list = dynamic_cast<Vexel::AdornPanel*>(Vexel::UIManagers::Instance()->GetShowedWindow());
    ASSERT_NE(list, nullptr);
    platform::GameObject& cell = list->Items().front()->gameObject();
    const auto cellRect = *cell.TransformAs<platform::RectTransform>()->ScreenRect();
    const auto markRect = *panel().Mark()->TransformAs<platform::RectTransform>()->ScreenRect();
    // Both rectangles are in screen pixels, and one pixel of rounding is allowed on every side.
    EXPECT_NEAR(markRect.x, cellRect.x, 1);
    EXPECT_NEAR(markRect.y, cellRect.y, 1);
    EXPECT_NEAR(markRect.width, cellRect.width, 1);
    EXPECT_NEAR(markRect.height, cellRect.height, 1);
    // The first finger points at the cell's centre.
    platform::GameObject* finger = panel().transform().Find("Finger") ? &panel().transform().Find("Finger")->gameObject() : nullptr;
    ASSERT_NE(finger, nullptr);
    EXPECT_TRUE(finger->activeSelf());
    const platform::Vec2 tip = *Vexel::TapProbe(world.engine()).CentreOf(cell);
    // The finger's position is in world space, so it goes through the canvas to screen pixels
    // before it can be compared with the cell's centre.
    const platform::Vec2 fingerAt =
        panel().Mark()->TransformAs<platform::RectTransform>()->canvas()->WorldToScreenPoint(finger->transform().position());
    EXPECT_NEAR(fingerAt.x, tip.x, 1);
    EXPECT_NEAR(fingerAt.y, tip.y, 1);

    // The dialog: 0 two thirds up, 1 the centre, 2 on the bottom edge, anything else where it was.
    const float height = float(world.engine().device().screenHeight);
    auto* dialog = panel().DialogBox()->TransformAs<platform::RectTransform>();
    // Screen y grows upwards from the bottom edge, so the top is y plus height. These are lambdas
    // because the dialog moves between the checks and has to be measured anew.
    const auto topOf = [&] { return dialog->ScreenRect()->y + dialog->ScreenRect()->height; };
    const auto bottomOf = [&] { return dialog->ScreenRect()->y; };
    panel().ShowDialog(nullptr, "key_guid_1", 2, 0, true, nullptr);
    world.Run(0.3);
    EXPECT_NEAR(bottomOf(), 0, 2);
    panel().ShowDialog(nullptr, "key_guid_1", 1, 0, true, nullptr);
    world.Run(0.3);
    // Place 1 puts the top edge of the dialog, not its middle, at half the height.
    EXPECT_NEAR(topOf(), height / 2, 2);
    panel().ShowDialog(nullptr, "key_guid_1", 0, 0, true, nullptr);
    world.Run(0.3);
    // The division is done in whole pixels before doubling: a height of 1136 gives 378 * 2 = 756,
    // not 757.
    EXPECT_NEAR(topOf(), float(int(height) / 3 * 2), 2);
    panel().ShowDialog(nullptr, "key_guid_1", 3, 0, true, nullptr);
    world.Run(0.3);
    // Place 3 leaves the dialog alone, so it still stands where place 0 put it. This check depends
    // on the call just before it.
    EXPECT_NEAR(topOf(), float(int(height) / 3 * 2), 2);
}

TEST_F(FreshGame, TheCoinIsMarkedWhereItLandsAndTheTapOnTheMarkCollectsIt) {
    ASSERT_TRUE(PlayTo(7));
    // Step 7 can begin before the coin has landed, so the panel and its mark are waited for.
    ASSERT_TRUE(world.RunUntil([&] { return panel().gameObject().activeSelf() && MarkShown(); }, 30));
    EXPECT_EQ(DialogKey(), "key_guid_7");
    // The coin is not an interface object, so the mark itself serves as the target.
    EXPECT_EQ(panel().Target(), panel().Mark());
    const auto next = Vexel::GuideTarget::Next(world.engine());
    ASSERT_TRUE(next);
    const auto taker = Vexel::TapProbe(world.engine()).TakerAt(next->point);
    ASSERT_NE(taker.object, nullptr);
    EXPECT_FALSE(taker.interface) << "the mark must let the tap through to the coin";
    // Read before the tap, so that the coin's payment is the only change expected.
    const int64_t silver = world.beans().GetPlayerSilver();
    Tap(next->point);
    // The two frames inside Tap are enough to collect the coin and move on; nothing further is
    // run.
    EXPECT_EQ(Step(), 8);
    EXPECT_GT(world.beans().GetPlayerSilver(), silver);
    EXPECT_FALSE(MarkShown());
    EXPECT_EQ(DialogKey(), "key_guid_8");
}

TEST_F(FreshGame, ATargetDestroyedUnderTheMaskTakesTheMaskWithIt) {
    ASSERT_TRUE(PlayTo(6));
    world.Run(0.3);
    ASSERT_TRUE(MarkShown());
    std::vector<Vexel::ChoosehairBubble*> bubbles = Vexel::ChoosehairBubble::OpenBubbles();
    // Only one guest may be asking at this step; a second bubble would leave it unclear which one
    // is marked.
    ASSERT_EQ(bubbles.size(), 1u);
    world.engine().Destroy(bubbles.front()->gameObject());
    // One frame lets the destruction take effect and the panel notice that its target is gone.
    world.Step();
    EXPECT_FALSE(MarkShown());
    EXPECT_FALSE(Vexel::TutorialLink::Get().HasClickTarget());
    // With nothing to let through, the filter takes every tap.
    EXPECT_TRUE(Refused(CentreOf(Hud("BottomMenu/AdornIcon"))));
}

TEST_F(FreshGame, AOneOffDialogDuringAStepGivesTheStepBackWhenItCloses) {
    ASSERT_TRUE(PlayTo(1));
    world.Run(0.3);
    platform::GameObject* adornIcon = &Hud("BottomMenu/AdornIcon");
    ASSERT_EQ(panel().Target(), adornIcon);
    // The dialog does not close by itself on a tap; the callback has to hide it, which is what
    // hands the panel back to the step.
    Vexel::TutorialLink::Get().ShowDialog("key_guid_106", 1, nullptr, [] { Vexel::TutorialLink::Get().HideDialog(); });
    EXPECT_TRUE(guide().RunWeakGuide());
    EXPECT_EQ(DialogKey(), "key_guid_106");
    EXPECT_FALSE(MarkShown());
    world.Run(0.3);
    const auto tap = Vexel::GuideTarget::Next(world.engine());
    // While the one-off dialog is up the place to tap is the dialog, although step 1 is still
    // waiting for its icon.
    ASSERT_TRUE(tap && tap->onDialog);
    Tap(tap->point);
    EXPECT_FALSE(guide().RunWeakGuide());
    EXPECT_TRUE(panel().gameObject().activeSelf());
    EXPECT_EQ(DialogKey(), "key_guid_1");
    // Key and target are back as soon as the dialog hides, while the mark is only checked after
    // one more frame.
    EXPECT_EQ(panel().Target(), adornIcon);
    world.Step();
    EXPECT_TRUE(MarkShown());
    // Hiding when no one-off dialog shows leaves the step's guidance alone.
    Vexel::TutorialLink::Get().HideDialog();
    EXPECT_TRUE(panel().gameObject().activeSelf());
    EXPECT_EQ(DialogKey(), "key_guid_1");
}

TEST_F(FreshGame, TheClosingStepWaitsTwoSecondsAndKeepsEighteenSaved) {
    ASSERT_TRUE(PlayTo(GuideManager::FirstFinishedStep));
    EXPECT_FALSE(panel().gameObject().activeSelf());
    // The panel is already closed, but the tutorial still counts as running until the closed step
    // is reached.
    EXPECT_TRUE(guide().RunGuide());
    // 1.9 seconds and then 0.2 more, 2.1 in all, bracket the two-second wait from both sides.
    world.Run(1.9);
    EXPECT_EQ(Step(), GuideManager::FirstFinishedStep);
    world.Run(0.2);
    EXPECT_EQ(Step(), GuideManager::ClosedStep);
    EXPECT_FALSE(guide().RunGuide());
    // The closed step lives only in the running game; the saved value stays at the first finished
    // step.
    EXPECT_EQ(world.beans().GuideStep, GuideManager::FirstFinishedStep);
}

// Outside the tutorial the steps show nothing, and one-off dialogs still do.
class FinishedGame : public ::testing::Test {
protected:
    void SetUp() override { world.Start(); }
    testsupport::SalonWorld world;
};

TEST_F(FinishedGame, AStepShowsNothingButAOneOffDialogShowsWithTheReceptionistsHead) {
    GuideManager& guide = *GuideManager::Instance();
    GuidePanel& panel = *guide.Panel();
    ASSERT_FALSE(guide.RunGuide());
    // A step's guidance sent after the tutorial is over must be ignored, so the panel stays
    // closed.
    Vexel::TutorialLink::Get().DoGuide(nullptr, "key_guid_0", 2, true, nullptr);
    EXPECT_FALSE(panel.gameObject().activeSelf());
    bool tapped = false;
    Vexel::TutorialLink::Get().ShowDialog("key_guid_107", 1, nullptr, [&] {
        tapped = true;
        Vexel::TutorialLink::Get().HideDialog();
    });
    EXPECT_TRUE(panel.gameObject().activeSelf());
    EXPECT_TRUE(guide.RunWeakGuide());
    const auto* head = panel.transform().Find("Dialog/Head")->gameObject().GetComponent<platform::Image>();
    ASSERT_NE(head->sprite, nullptr);
    // Only part of the sprite's path is compared, so its folder and extension do not matter.
    EXPECT_NE(head->sprite->path.find("qiantai"), std::string::npos);
    // The one-off dialog holds the back key.
    world.engine().Module<platform::Input>()->InjectKey(platform::Key::Escape);
    world.Run(0.3);
    // The back key must not open a window behind the dialog either.
    EXPECT_TRUE(Vexel::UIManagers::Instance()->OpenWindowNames().empty());
    world.Run(0.3);
    platform::GameObject& button = *panel.DialogButton();
    const platform::Vec2 at = *Vexel::TapProbe(world.engine()).CentreOf(button);
    auto& input = *world.engine().Module<platform::Input>();
    input.InjectMouseButton(0, true, at);
    world.Step();
    input.InjectMouseButton(0, false, at);
    world.Step();
    // The tap ran the callback, and the hide inside it closed the panel, as no tutorial step is
    // left to return to.
    EXPECT_TRUE(tapped);
    EXPECT_FALSE(guide.RunWeakGuide());
    EXPECT_FALSE(panel.gameObject().activeSelf());
}

}  // namespace
