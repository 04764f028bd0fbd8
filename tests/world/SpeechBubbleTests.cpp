/*
 * Checks what guests say, how often, for how long and where their bubbles stand. The fixture swaps
 * the packaged guest lines for the test's own rows before the world starts, then stops arrivals so
 * that no stranger speaks. The tests ask the dialog manager for lines or bubbles, advance game
 * time, and read the boxes still open from the manager's shared list. Bubbles are told apart by
 * their text or by the object they follow.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/ui/Text.h"
#include "salon/SpineCharacter.h"
#include "salon/Tourist.h"
#include "support/SalonWorld.h"
#include "world/DialogBox.h"
#include "world/DialogManager.h"

using namespace Vexel;

namespace {

// A salon without arrivals whose guest lines are the test's own rows.
class SpeechTest : public ::testing::Test {
protected:
    explicit SpeechTest(nlohmann::json keys = nlohmann::json::object()) : world_(std::move(keys)) {}

    void StartWithGuestRows(const std::vector<nlohmann::json>& rows) {
        world_.EditTable("NPCBubble", [&](nlohmann::json& table) { table = rows; });
        world_.Start();
        world_.StopSpawning();
    }
    DialogManager& Speech() { return *DialogManager::Instance(); }
    std::vector<DialogBox*> Open() {
        std::vector<DialogBox*> open;
        // The list can hold handles whose box is already gone; they are passed over, and the rest
        // keep their order, oldest first.
        for (const auto& box : DialogManager::aliveDialogBox)
            if (box) open.push_back(box.Get());
        return open;
    }
    // The column called Odds carries the number of the situation, while the chance of the roll
    // stands in Probability.
    static nlohmann::json Row(int id, int condition, int probability, const std::string& dialog) {
        return {{"ID", id}, {"Group", -1}, {"Dialog", dialog}, {"Odds", condition}, {"Probability", probability}};
    }
    // How often a rolled guest line of the condition comes out in `tries` draws.
    int Shown(int condition, int tries) {
        int shown = 0;
        for (int i = 0; i < tries; ++i) shown += Speech().TryGuestDialog(-1, condition).has_value();
        return shown;
    }

    testsupport::SalonWorld world_;
};

TEST_F(SpeechTest, TheRollShowsALineWhenADrawFromZeroToNinetyNineIsAtMostItsChance) {
    StartWithGuestRows({Row(1, 0, -1, "never"), Row(2, 1, 0, "rarely"), Row(3, 2, 99, "always"),
                        Row(4, 3, 50, "half")});
    struct Case {
        int condition;
        int low, high;  // shown in 4000 draws
    };
    // A chance of -1 is below any draw, so nothing shows. A chance of 0 wins on the draw 0 alone,
    // about 40 times in 4000. A chance of 99 always wins, and 50 wins on 51 draws of 100, about
    // 2040 times. The bands around these leave room for luck, yet a plain less-than would fail at
    // 0 and at 99.
    for (const Case& c : {Case{0, 0, 0}, Case{1, 10, 80}, Case{2, 4000, 4000}, Case{3, 1800, 2300}}) {
        const int shown = Shown(c.condition, 4000);
        EXPECT_TRUE(shown >= c.low && shown <= c.high) << "condition " << c.condition << ": " << shown;
    }
    // A situation without rows says nothing, with or without a roll.
    EXPECT_FALSE(Speech().TryGuestDialog(-1, 7));
    EXPECT_FALSE(Speech().GetGuestDialog(-1, 7));
    EXPECT_EQ(Speech().GetGuestDialog(-1, 0), "never");  // no roll for the exact lines
}

TEST_F(SpeechTest, ASpeakersNewBubbleReplacesItsOldOneAndGetsItsOwnFullTime) {
    StartWithGuestRows({Row(1, 7, 100, "first")});
    Tourist& guest = world_.NewGuest(100, {0, 0});
    Tourist& other = world_.NewGuest(100, {3, 0});
    // Times from here: both first bubbles would end at 4 s. The guest speaks again at 3 s, so that
    // bubble runs to 7 s; the checks fall at 4.5 s and 7.1 s.
    Speech().Create(guest.transform(), "one", 4);
    Speech().Create(other.transform(), "other", 4);
    world_.Run(3);
    Speech().Create(guest.transform(), "two", 4);
    // The old bubble goes in the same call that makes the new one, so there are never three.
    ASSERT_EQ(Open().size(), 2u);
    EXPECT_EQ(Open().back()->dialogText->text, "two");

    world_.Run(1.5);  // the first bubble's time is up; the replacement has its own
    ASSERT_EQ(Open().size(), 1u);
    EXPECT_EQ(Open().front()->dialogText->text, "two");
    world_.Run(2.6);
    EXPECT_TRUE(Open().empty());
}

TEST_F(SpeechTest, ABubbleFollowsItsSpeakerAndStaysWhereItWasWhenTheSpeakerGoes) {
    StartWithGuestRows({Row(1, 7, 100, "Yuck")});
    Tourist& guest = world_.NewGuest(100, {1, 2});
    Speech().ExactDialogTrigger(guest.transform(), 7);
    ASSERT_EQ(Open().size(), 1u);
    DialogBox& bubble = *Open().front();
    EXPECT_EQ(bubble.dialogText->text, "Yuck");
    // The bubble hangs under the scene's panel and not under the guest, so it has to copy his
    // position and can outlive him.
    EXPECT_EQ(bubble.transform().parent(), &world_.engine().FindPath("Canvas/SceneUIPanel")->transform());
    const platform::Vec2 offset = bubble.offset;

    guest.transform().SetPosition({-2, 1, 0});
    world_.Step();
    EXPECT_NEAR(bubble.transform().position().x, -2 + offset.x, 1e-4);
    EXPECT_NEAR(bubble.transform().position().y, 1 + offset.y, 1e-4);

    world_.engine().Destroy(guest.gameObject());
    // With the speaker destroyed there is nothing left to follow, and the bubble must keep its
    // last place rather than vanish or jump.
    world_.Run(1);
    ASSERT_EQ(Open().size(), 1u);
    EXPECT_NEAR(bubble.transform().position().x, -2 + offset.x, 1e-4);
    world_.Run(3.1);  // the exact lines show for 4 s
    EXPECT_TRUE(Open().empty());
}

TEST_F(SpeechTest, TheVicinityChainTakesTheFirstFourGuestsAndStopsAtOneSeatedStill) {
    StartWithGuestRows({Row(1, 8, 100, "thief!")});
    std::vector<Tourist*> near;
    // Six guests stand from x 0 to 1.5, more than the four who may speak, so the limit is what
    // ends the first chain.
    for (int i = 0; i < 6; ++i) near.push_back(&world_.NewGuest(100, {0.3f * float(i), 0}));
    Tourist& far = world_.NewGuest(100, {5, 0});
    (void)far;
    platform::GameObject& thief = world_.engine().CreateObject("Thief");

    Speech().UniversialVicinalDialogTrigger(thief.transform(), 2, 4, 8);
    std::vector<platform::GameObject*> speakers;
    for (DialogBox* box : Open()) speakers.push_back(box->follow.Get());
    EXPECT_EQ(speakers, (std::vector<platform::GameObject*>{&near[0]->gameObject(), &near[1]->gameObject(),
                                                             &near[2]->gameObject(), &near[3]->gameObject()}));
    // The first chain's bubbles must be gone, or they would be counted with those of the second.
    world_.Run(1.6);
    ASSERT_TRUE(Open().empty());

    near[1]->character->avatar->autoSwitchIdleWalk = false;  // seated, being served
    Speech().UniversialVicinalDialogTrigger(thief.transform(), 2, 4, 8);
    // The seated guest ends the chain instead of being skipped: the two behind him, who spoke
    // before, stay silent too.
    ASSERT_EQ(Open().size(), 1u);
    EXPECT_EQ(Open().front()->follow.Get(), &near[0]->gameObject());
}

class SpeechLanguageTest : public SpeechTest {
protected:
    SpeechLanguageTest() : SpeechTest({{"Language", 41}}) {}
};

TEST_F(SpeechLanguageTest, PackagedLinesSpeakThePlayersLanguage) {
    // Starts the world directly, since StartWithGuestRows would replace the packaged lines this
    // test is about.
    world_.Start();
    world_.StopSpawning();
    Tourist& guest = world_.NewGuest(100, {0, 0});
    Speech().ExactDialogTrigger(guest.transform(), 7);
    ASSERT_EQ(Open().size(), 1u);
    const std::string line = Open().front()->dialogText->text;
    // Two lines fit the situation and either may be drawn, so both are accepted.
    EXPECT_TRUE(line == "咦，誰扔的垃圾？" || line == "我才不在垃圾旁邊排隊！") << line;
}

TEST_F(SpeechTest, GuestsWaitingForTheBarberChatterOnTheirOwn) {
    StartWithGuestRows({Row(1, 0, 100, "waiting")});
    GuestQueue& line = *world_.context().barberServer->queue;
    // The count is taken before the guest joins, so he is placed right behind those already in
    // line.
    Tourist& guest = world_.NewGuest(100, line.Slot(line.QueueCount()));
    line.Enqueue(guest);
    // Every 1 to 5 s a waiting guest speaks; the line's only members are the first arrival and this one.
    ASSERT_TRUE(world_.RunUntil([&] { return !Open().empty(); }, 5.1));
    DialogBox& bubble = *Open().front();
    EXPECT_EQ(bubble.dialogText->text, "waiting");
    bool fromTheLine = false;
    // Either member may have spoken first, so the bubble's speaker is looked for among them all. A
    // member that is no Tourist would make the cast throw and the test fail.
    for (IQueueUp* member : line.GetInnerQueue())
        fromTheLine |= &dynamic_cast<Tourist&>(*member).gameObject() == bubble.follow.Get();
    EXPECT_TRUE(fromTheLine);
}

}  // namespace
