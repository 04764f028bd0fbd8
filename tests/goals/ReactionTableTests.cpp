/*
 * Feeds notifications to a DataExchangeCenter and checks which reactions it runs, in which order.
 * The center acts through ReactionTargets, replaced here by a recorder that writes every action as
 * a short string and answers the center's questions from plain fields. Raise clears the record,
 * sends one notification and returns what was written. For reactions that come later, tests
 * advance the engine with Frames and read the recorder's calls directly.
 */
#include <gtest/gtest.h>

#include <any>
#include <list>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/EnumNames.h"
#include "core/config/Adorn.h"
#include "core/config/Employee.h"
#include "goals/DataExchangeCenter.h"
#include "goals/ReactionTargets.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Log.h"
#include "salon/AbstractGuest.h"
#include "salon/Tourist.h"
#include "support/EngineFixture.h"
#include "world/Garbage.h"

namespace Vexel {
namespace {

using Calls = std::vector<std::string>;

// Writes down every call the reactions make, answers their questions from its fields, and fails
// the call named in `failing`.
class RecordingTargets : public ReactionTargets {
public:
    using ReactionTargets::ReactionTargets;

    Calls calls;
    // Holds the complete recorded text of a call, such as "ach 700"; any call whose text is equal
    // throws.
    std::string failing;
    bool centreUnlocked = false;
    bool tutorialRunning = false;
    // These two defaults keep ordinary tests simple: a guest still counts as a first sighting,
    // while the junk tutorial counts as done and so stays out of garbage tests.
    bool guideFirst = true;
    bool junkGuideShown = true;
    size_t garbage = 0;

    void PlaySound(const std::string& key) override { Record("sound " + key); }
    void UpdateAchieve(const std::string& group) override { Record("ach " + group); }
    void AddDailyTaskFinishValue(int32_t type, int32_t npc) override {
        Record("daily " + std::to_string(type) + " " + std::to_string(npc));
    }
    void AddMainTaskProgress(int32_t value, TaskType type) override {
        // The enum value indexes the string, so 1 gives A and 7 gives G, with 0 shown as "?".
        // Progress of 0 on type 1 is recorded as "main A 0".
        Record(std::string("main ") + "?ABCDEFG"[int(type)] + " " + std::to_string(value));
    }
    void SpawnBubbleAdron(int32_t group) override { Record("comments " + std::to_string(group)); }
    void FocusEmployee(int32_t group) override { Record("camera " + std::to_string(group)); }
    void ShowTips(const std::string& key) override { Record("toast " + key); }
    void HideDialog() override { Record("hide dialog"); }
    bool GetUnlockTherapeuticCentre() const override { return centreUnlocked; }
    bool TutorialRunning() const override { return tutorialRunning; }
    // Gives the same answer for every group, so a test sets the flag without naming one.
    bool GetCustomerGuideFirst(int32_t) const override { return guideFirst; }
    bool GetFinishJunkGuide() const override { return junkGuideShown; }
    // Only records the call and leaves junkGuideShown as it was, so the fixture's answer changes
    // only when a test changes it.
    void SetFinishJunkGuide() override { Record("junk tutorial shown"); }
    size_t GarbageCount() const override { return garbage; }
    void FirstSighting(AbstractGuest& guest, Notify kind) override {
        Record("first sighting " + NameOf(kind).value_or("?") + " of " + std::to_string(guest.groupId));
    }
    void JunkTutorial(Garbage&) override { Record("junk tutorial"); }
    void AdornUnlocked(int32_t group) override { Record("unlock dialogs " + std::to_string(group)); }

private:
    // Writes the call down before throwing, so a failed reaction still shows in the list and its
    // place in the order can be checked.
    void Record(std::string call) {
        calls.push_back(call);
        if (call == failing) throw std::runtime_error("broken " + call);
    }
};

class ReactionTable : public testsupport::EngineFixture {
protected:
    // Wires a real center to the recorder and prepares one body of each object kind. The group
    // numbers turn up in the expected strings: 3000 in "first sighting Thief of 3000" and 5 in
    // "daily 8 5".
    ReactionTable() {
        center_ = &engine().CreateObject("Start").AddComponent<DataExchangeCenter>();
        auto targets = std::make_unique<RecordingTargets>(engine());
        // The plain pointer is taken before ownership moves to the center; it stays valid as long
        // as the center keeps these targets.
        targets_ = targets.get();
        center_->UseTargets(std::move(targets));
        // Only the notifications' bodies: their objects stay inactive, outside any salon.
        guest_ = &Inactive("guest").AddComponent<AbstractGuest>();
        guest_->groupId = 3000;
        tourist_ = &Inactive("tourist").AddComponent<Tourist>();
        tourist_->groupId = 5;
        garbage_ = &Inactive("garbage").AddComponent<Garbage>();
    }

    platform::GameObject& Inactive(std::string name) {
        platform::GameObject& object = engine().CreateObject(std::move(name));
        object.SetActive(false);
        return object;
    }
    // Returns a copy, so a later Raise can clear the record without changing an earlier result.
    // The NotifyBody lives only for this call, so a delayed reaction can't keep a pointer to it.
    Calls Raise(Notify notify, std::any body = {}) {
        targets_->calls.clear();
        NotifyBody value("key", std::move(body));
        center_->DataNotify(notify, &value);
        return targets_->calls;
    }
    // Rows live in a std::list because adding to it never moves the earlier ones; with a vector,
    // pointers already handed out could dangle. The cast to a const pointer fixes the type stored
    // in the std::any, which must match exactly when it is read.
    std::any AdornRow(int32_t group) {
        rows_.push_back({});
        rows_.back().Group = group;
        return std::any(static_cast<const Adorn*>(&rows_.back()));
    }

    DataExchangeCenter* center_ = nullptr;
    RecordingTargets* targets_ = nullptr;
    AbstractGuest* guest_ = nullptr;
    Tourist* tourist_ = nullptr;
    Garbage* garbage_ = nullptr;
    std::list<Adorn> rows_;
    Employee employee_{};
};

TEST_F(ReactionTable, EachNotificationRunsItsReactionsInOrder) {
    employee_.Group = 1000;
    struct Row {
        Notify notify;
        // A function, so the body is made only when its row runs.
        std::function<std::any()> body;
        Calls expected;
    };
    const auto none = [] { return std::any(); };
    const auto guest = [this] { return std::any(guest_); };
    // The lists are compared whole, so a missing, extra or swapped call fails the row.
    // Notifications listed both with and without a body show which reactions need it: UnlockAdorn
    // without a row still plays the sound and counts progress, but skips the dialogs and comments.
    // Promoter carries a Handle instead of a plain pointer, and both must be understood as a
    // guest.
    const std::vector<Row> rows{
        {Notify::Junk, none, {"sound Rubbish", "ach 700", "daily 1 -1"}},
        {Notify::GetOutThief, none, {"daily 4 -1", "ach 600", "hide dialog"}},
        {Notify::GetOutBully, none, {"daily 3 -1", "ach 900", "hide dialog"}},
        {Notify::GetOutRich, none, {"ach 800"}},
        {Notify::Thief, guest, {"first sighting Thief of 3000", "comments 2"}},
        {Notify::Bully, guest, {"first sighting Bully of 3000", "comments 3"}},
        {Notify::Rich, guest, {"first sighting Rich of 3000", "comments 4"}},
        {Notify::Invest, none, {"comments 5"}},
        {Notify::JinLao, none, {}},
        {Notify::Promoter, [this] { return std::any(platform::Handle<AbstractGuest>(*guest_)); },
         {"first sighting Promoter of 3000", "comments 7"}},
        {Notify::FinishPromo, none, {"comments 8"}},
        {Notify::FullTips, none, {"comments 10"}},
        {Notify::LookAD, none, {"ach 1000", "daily 2 -1"}},
        {Notify::ClickAdvertise, none, {"daily 6 -1", "ach 1100"}},
        {Notify::CutHair, none, {}},
        {Notify::CutHairFinish, [this] { return std::any(tourist_); }, {"ach 1200", "daily 7 -1", "daily 8 5"}},
        {Notify::UnlockCustomer, none, {"ach 400"}},
        {Notify::UnlockAdorn, [this] { return AdornRow(200); },
         {"sound putup", "ach 300", "main A 0", "unlock dialogs 200", "comments 600"}},
        {Notify::UnlockAdorn, none, {"sound putup", "ach 300", "main A 0"}},
        {Notify::UpgradeAdorn, [this] { return AdornRow(601); }, {"main A 0", "comments 601"}},
        {Notify::UpgradeAdorn, none, {"main A 0"}},
        {Notify::UnlockEmpolyee, [this] { return std::any(static_cast<const Employee*>(&employee_)); },
         {"camera 1000", "main D 0"}},
        {Notify::UnlockEmpolyee, none, {"main D 0"}},
        {Notify::UpgradeEmpolyee, none, {"main D 0"}},
        {Notify::UnlockHair, none, {"main B 0", "ach 500", "comments 29"}},
        {Notify::UpgradeHair, none, {"main B 0"}},
        {Notify::TherapeuticCentre, none, {"main G 1"}},
        {Notify::Letter, none, {}},
        {Notify::PostMan, none, {}},
        {Notify::PerfumeResearchCentre, none, {"main G 1"}},
        {Notify::TrainComing, none, {"ach 1700"}},
        {Notify::Hongxing, none, {}},
    };
    // value() throws for a notification that has no name, so each one listed here must have one.
    for (const Row& row : rows) EXPECT_EQ(Raise(row.notify, row.body()), row.expected) << NameOf(row.notify).value();
}

// Each reaction must be isolated: an exception from one is logged and the next still runs. The
// failing call stays in the expected list because the recorder writes it before throwing.
TEST_F(ReactionTable, AFailingReactionIsLoggedAndTheOthersStillRun) {
    struct Row {
        Notify notify;
        std::function<std::any()> body;
        std::string failing;
        Calls expected;
    };
    const std::vector<Row> rows{
        {Notify::Junk, [] { return std::any(); }, "ach 700", {"sound Rubbish", "ach 700", "daily 1 -1"}},
        // A decoration group without comments or dialogs must not stop the purchase that saved it.
        {Notify::UnlockAdorn, [this] { return AdornRow(2500); }, "unlock dialogs 2500",
         {"sound putup", "ach 300", "main A 0", "unlock dialogs 2500", "comments 2500"}},
        {Notify::Thief, [this] { return std::any(guest_); }, "first sighting Thief of 3000",
         {"first sighting Thief of 3000", "comments 2"}},
    };
    for (const Row& row : rows) {
        targets_->failing = row.failing;
        // A fresh capture for each row, so a message logged for an earlier row can't satisfy this
        // one.
        platform::LogCapture log;
        EXPECT_EQ(Raise(row.notify, row.body()), row.expected) << row.failing;
        EXPECT_TRUE(log.Contains("broken " + row.failing)) << log.Text();
    }
}

TEST_F(ReactionTable, ABodyWithoutItsObjectSkipsOnlyTheReactionThatReadsIt) {
    platform::LogCapture log;
    // The full list for this notification ends with "daily 8 5"; with no tourist in the body only
    // that entry drops out.
    EXPECT_EQ(Raise(Notify::CutHairFinish), (Calls{"ach 1200", "daily 7 -1"}));
    // A body of the wrong type counts as having no guest. The sighting is skipped with a log
    // message, and the comments, which don't read the body, still run.
    EXPECT_EQ(Raise(Notify::Thief, std::string("not a guest")), (Calls{"comments 2"}));
    EXPECT_TRUE(log.Contains("carries no guest")) << log.Text();
}

TEST_F(ReactionTable, DecorationCommentsFollowTheGroupBands) {
    // Samples both sides of each band's edge. Groups 200 and 600 share comments 600, 601 and 3400
    // use their own number, 3401 and 4000 have none, and 4001 uses its own number again. nullopt
    // stands for no comments call.
    const std::vector<std::pair<int32_t, std::optional<int32_t>>> cases{
        {200, 600}, {600, 600}, {601, 601}, {3400, 3400}, {3401, std::nullopt}, {4000, std::nullopt}, {4001, 4001}};
    for (auto [group, comments] : cases) {
        Calls expected{"main A 0"};
        if (comments) expected.push_back("comments " + std::to_string(*comments));
        EXPECT_EQ(Raise(Notify::UpgradeAdorn, AdornRow(group)), expected) << group;
    }
}

// A sighting is held back only when the centre is unlocked and a tutorial is running; either one
// alone lets it through. In the last case the group was introduced before, so the comments come
// without a sighting.
TEST_F(ReactionTable, ATutorialHoldsBackFirstSightingsOnlyOnceTheBackYardIsOpen) {
    struct Case {
        bool centreUnlocked, tutorialRunning, guideFirst;
        Calls expected;
    };
    const std::vector<Case> cases{
        {false, true, true, {"first sighting Bully of 3000", "comments 3"}},
        {true, false, true, {"first sighting Bully of 3000", "comments 3"}},
        // Held back: no comments, and the flag stays, so the group's next guest is introduced.
        {true, true, true, {}},
        {false, false, false, {"comments 3"}},
    };
    for (const Case& c : cases) {
        targets_->centreUnlocked = c.centreUnlocked;
        targets_->tutorialRunning = c.tutorialRunning;
        targets_->guideFirst = c.guideFirst;
        // guest_ is already an AbstractGuest pointer, so it turns into a std::any of the right
        // type without a cast.
        EXPECT_EQ(Raise(Notify::Bully, guest_), c.expected)
            << c.centreUnlocked << c.tutorialRunning << c.guideFirst;
    }
}

TEST_F(ReactionTable, TheFirstGarbagePieceStartsTheJunkTutorialUnlessATutorialHoldsIt) {
    targets_->junkGuideShown = false;
    targets_->garbage = 1;
    EXPECT_EQ(Raise(Notify::MuchJunk, platform::Handle<Garbage>(*garbage_)), (Calls{"junk tutorial"}));
    targets_->centreUnlocked = targets_->tutorialRunning = true;
    // While a tutorial holds the floor, the junk tutorial is marked as shown instead of being
    // played. One piece is too few for comments, so no routine is left running in either case.
    EXPECT_EQ(Raise(Notify::MuchJunk, platform::Handle<Garbage>(*garbage_)), (Calls{"junk tutorial shown"}));
    EXPECT_FALSE(center_->GarbageBubbleRunning());
}

TEST_F(ReactionTable, GarbageCommentsRepeatWhileTwoPiecesLieAbout) {
    const auto spawn = [this](size_t pieces) {
        targets_->garbage = pieces;
        return Raise(Notify::MuchJunk, platform::Handle<Garbage>(*garbage_));
    };
    // One piece is below the threshold of two, and with the tutorial already shown nothing else
    // reacts.
    EXPECT_EQ(spawn(1), Calls{});
    EXPECT_EQ(spawn(2), Calls{"comments 6"});
    EXPECT_TRUE(center_->GarbageBubbleRunning());
    // A third piece while the routine runs must neither start another nor comment at once, or the
    // comments would double up.
    EXPECT_EQ(spawn(3), Calls{}) << "a second routine";
    // At 60 frames a second this is 29 seconds, just short of the 30-second repeat. The next 61
    // frames pass that point with one frame to spare for rounding.
    Frames(29 * 60);
    EXPECT_EQ(targets_->calls, Calls{});
    Frames(61);
    EXPECT_EQ(targets_->calls, Calls{"comments 6"});

    // A spawn into an empty floor stops it.
    EXPECT_EQ(spawn(1), Calls{});
    EXPECT_FALSE(center_->GarbageBubbleRunning());
    // Longer than one full interval, so a routine that had only been paused would show itself by
    // commenting.
    Frames(31 * 60);
    EXPECT_EQ(targets_->calls, Calls{});
}

// Here the routine stops by itself, without another spawn: when its wait ends it finds too little
// garbage, makes no comment and finishes.
TEST_F(ReactionTable, GarbageCommentsEndOnceTheJunkIsCollected) {
    targets_->garbage = 2;
    Raise(Notify::MuchJunk, platform::Handle<Garbage>(*garbage_));
    EXPECT_EQ(Raise(Notify::Junk), (Calls{"sound Rubbish", "ach 700", "daily 1 -1"}));
    // The recorder's count doesn't follow the notifications, so the collected pieces are taken
    // away by hand.
    targets_->garbage = 0;
    targets_->calls.clear();
    Frames(31 * 60);
    EXPECT_EQ(targets_->calls, Calls{});
    EXPECT_FALSE(center_->GarbageBubbleRunning());
    // The next litter starts them again.
    targets_->garbage = 2;
    // An immediate comment proves that a new routine began, since one still waiting from before
    // would have kept silent.
    EXPECT_EQ(Raise(Notify::MuchJunk, platform::Handle<Garbage>(*garbage_)), Calls{"comments 6"});
}

// The toast isn't among the calls made at once, so only later frames can bring it. After 6 frames,
// 0.1 seconds, it must be missing; after 18, 0.3 seconds, it must have come exactly once. The gap
// on both sides of 0.2 seconds keeps the test clear of rounding by a frame.
TEST_F(ReactionTable, AHairstyleUnlockShowsItsToastAFifthOfASecondLater) {
    Raise(Notify::UnlockHair);
    targets_->calls.clear();
    Frames(6);
    EXPECT_EQ(targets_->calls, Calls{});
    Frames(12);
    EXPECT_EQ(targets_->calls, Calls{"toast key_faxingjiesuo"});
}

}  // namespace
}  // namespace Vexel
