#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "core/Utils.h"
#include "support/HeadlessRun.h"

#ifdef SALON_HEADLESS_BINARY
namespace {

using testsupport::Headless;
using testsupport::RunResult;

int64_t Figure(const nlohmann::json& report, const std::string& name) { return report.value(name, int64_t(0)); }

int64_t Served(const nlohmann::json& report, const std::string& kind) {
    return report.contains("guestsServed") ? report["guestsServed"].value(kind, int64_t(0)) : 0;
}

// What the thrifty player's purchases cost in one currency.
int64_t Spent(const nlohmann::json& report, const std::string& currency) {
    int64_t spent = 0;
    for (const auto& purchase : report.value("purchases", nlohmann::json::array()))
        spent += purchase["price"][currency].get<int64_t>();
    return spent;
}

int64_t Rewards(const nlohmann::json& report, const std::string& currency) {
    return report.contains("rewardsCollected") ? report["rewardsCollected"].value(currency, int64_t(0)) : 0;
}

// The money adds up: what was earned is what the finished services dropped, less what still lies
// on the floor, and the wallet holds exactly that and the collected rewards on top of what it
// started with, less what the purchases cost.
void ExpectMoneyAddsUp(const nlohmann::json& report, int64_t startSilver) {
    EXPECT_EQ(Figure(report, "silverEarned") + Figure(report, "silverOnFloor"), Figure(report, "silverDropped"));
    EXPECT_EQ(Figure(report, "coinsCollected") + Figure(report, "coinsOnFloor"), Figure(report, "coinsDropped"));
    EXPECT_EQ(Figure(report, "silver"),
              startSilver + Figure(report, "silverEarned") + Rewards(report, "silver") - Spent(report, "silver"));
    EXPECT_EQ(Figure(report, "gold"), Rewards(report, "gold") - Spent(report, "gold"));
}

// The HUD counters read the wallet in its short form, and every collected coin flew its icon
// (rewards and purchases fly theirs too).
void ExpectHudShowsTheWallet(const nlohmann::json& report) {
    ASSERT_TRUE(report.contains("hud")) << report.dump();
    const nlohmann::json expected = {Vexel::Utils::BigNumberToString(Figure(report, "silver")),
                                     Vexel::Utils::BigNumberToString(Figure(report, "gold")),
                                     Vexel::Utils::BigNumberToString(Figure(report, "prestige"))};
    EXPECT_EQ(report["hud"], expected);
    if (report.value("purchases", nlohmann::json::array()).empty() && !report.contains("rewardsCollected")) {
        EXPECT_EQ(Figure(report, "iconsFlown"), Figure(report, "coinsCollected"));
    } else {
        EXPECT_GT(Figure(report, "iconsFlown"), Figure(report, "coinsCollected"));
    }
}

TEST(SalonRunner, TheFirstChairServesAGuestEveryTenSecondsForTenMinutesOfAutoplay) {
    const RunResult run = Headless("--scenario first-chair --seconds 600 --autoplay --seed 1");
    ASSERT_EQ(run.exitCode, 0) << run.report.dump();
    const nlohmann::json& r = run.report;
    EXPECT_EQ(r["scene"], "Main");
    // One guest each ten seconds, and those the promotion the salon's guidance points at calls.
    const int64_t regulars = Figure(r, "guestsSpawned") - Figure(r, "bonusGuestsSpawned");
    EXPECT_GE(regulars, 59);
    EXPECT_LE(regulars, 61);
    // Every regular guest but the last few was served and has left; the ones present are on their way.
    EXPECT_GE(Served(r, "Barber"), regulars - 3);
    EXPECT_EQ(Figure(r, "guestsLeft") + Figure(r, "guestsInSalon"), Figure(r, "guestsSpawned"));
    EXPECT_EQ(Figure(r, "guestsStranded"), 0);
    EXPECT_EQ(Figure(r, "coinsDropped"), Served(r, "Barber"));
    EXPECT_GT(Figure(r, "silverEarned"), 0);
    ExpectMoneyAddsUp(r, 200);
    ExpectHudShowsTheWallet(r);
    EXPECT_NE(r["hud"][0], "200");
    EXPECT_LE(Figure(r, "autoplayTaps"), 600 * 2);
}

TEST(SalonRunner, WithoutThePlayerGuestsWaitUnderTheirBubbleAndNothingIsEarned) {
    const RunResult run = Headless("--scenario first-chair --seconds 120 --seed 1");
    ASSERT_EQ(run.exitCode, 0);
    const nlohmann::json& r = run.report;
    EXPECT_EQ(Figure(r, "guestsSpawned"), 9);  // one at the chair and a full line of eight
    EXPECT_EQ(Figure(r, "bubblesOpen"), 1);
    EXPECT_EQ(Served(r, "Barber"), 0);
    EXPECT_EQ(Figure(r, "coinsDropped"), 0);
    EXPECT_EQ(Figure(r, "silverEarned"), 0);
    EXPECT_EQ(Figure(r, "silver"), 200);
    ExpectHudShowsTheWallet(r);
    EXPECT_EQ(Figure(r, "guestsStranded"), 0);
}

TEST(SalonRunner, HiredStaffCollectTheWaitersTipsWithoutThePlayer) {
    const RunResult run = Headless("--scenario staffed --seconds 600 --seed 1");
    ASSERT_EQ(run.exitCode, 0) << run.report.dump();
    const nlohmann::json& r = run.report;
    EXPECT_EQ(r.value("autoplayTaps", int64_t(-1)), 0);
    EXPECT_EQ(Served(r, "Barber"), 0);  // nobody confirms a hairstyle: every coin is a tip
    EXPECT_EQ(Figure(r, "coinsDropped"), 9);  // the waiter's tip every 60 s, the first after a minute
    EXPECT_GT(Figure(r, "coinsCollected"), 0);
    ExpectMoneyAddsUp(r, 200);
    ExpectHudShowsTheWallet(r);
    ASSERT_EQ(r["staff"].size(), 3u) << r.dump();
    std::map<std::string, nlohmann::json> staff;
    for (const auto& employee : r["staff"]) staff[employee["name"]] = employee;
    EXPECT_EQ(staff["Waiter"]["jobs"], 9);
    EXPECT_GT(staff["Cashier"]["jobs"], 0);
    EXPECT_EQ(staff["Cleaner"]["jobs"], 0);  // there is no garbage yet
    for (const auto& [name, employee] : staff)
        EXPECT_TRUE(employee["state"] == "working" || employee["state"] == "resting") << name;
}

TEST(SalonRunner, TheSameSeedGivesTheSameRunAndAnotherSeedAnotherOne) {
    // Long enough for the first-visit windows of the opening, which the player closes only on its
    // 30 s rounds, to leave every kind of station time to serve.
    const RunResult first = Headless("--scenario busy --seconds 120 --autoplay --seed 7");
    const RunResult again = Headless("--scenario busy --seconds 120 --autoplay --seed 7");
    const RunResult other = Headless("--scenario busy --seconds 120 --autoplay --seed 8");
    ASSERT_EQ(first.exitCode, 0);
    EXPECT_EQ(first.report, again.report);
    EXPECT_NE(first.report, other.report);
    // Guests went on from the barber to every kind of beauty station, and the money adds up.
    for (const char* kind : {"SPA", "Facial", "NailArt", "ZuLiao"}) EXPECT_GT(Served(first.report, kind), 0) << kind;
    EXPECT_EQ(Figure(first.report, "guestsStranded"), 0);
    ExpectMoneyAddsUp(first.report, 50000);
}

// An hour of the thrifty player from the first chair: it buys within its first turns and keeps
// buying, each purchase one level up, and the levels at the end are those the purchases reached.
TEST(SalonRunner, TheThriftyPlayerKeepsBuyingTheCheapestStepFromTheFirstChair) {
    const RunResult run = Headless("--scenario first-chair --seconds 3600 --autoplay --seed 1");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const nlohmann::json& r = run.report;
    const nlohmann::json& purchases = r["purchases"];
    ASSERT_GE(purchases.size(), 10u) << r.dump();
    EXPECT_LT(purchases[0]["second"].get<double>(), 120);
    EXPECT_GT(purchases.back()["second"].get<double>(), 3000);
    std::map<std::string, nlohmann::json> levels = {{"decoration", {{"200", 1}}}, {"hairstyle", {{"100", 1}}}};
    double previous = 0;
    for (const auto& purchase : purchases) {
        SCOPED_TRACE(purchase.dump());
        EXPECT_GE(purchase["second"].get<double>(), previous);
        previous = purchase["second"].get<double>();
        nlohmann::json& level = levels[purchase["list"].get<std::string>()][std::to_string(purchase["group"].get<int>())];
        EXPECT_EQ(purchase["level"], level.is_null() ? 1 : level.get<int>() + 1);
        level = purchase["level"];
        EXPECT_EQ(purchase["price"]["gold"], 0) << "a thrifty player pays silver";
    }
    EXPECT_EQ(r["adornLevels"], levels["decoration"]);
    EXPECT_EQ(r["hairLevels"], levels["hairstyle"]);
    ExpectMoneyAddsUp(r, 200);
    ExpectHudShowsTheWallet(r);
    EXPECT_EQ(Figure(r, "guestsStranded"), 0);
    EXPECT_EQ(r, Headless("--scenario first-chair --seconds 3600 --autoplay --seed 1").report);
}

// In the busy salon first visits open their window by themselves; the player collects each
// reward, so coins go on being tapped up.
// From an empty save the autoplay plays the tutorial first, tapping only what it shows, buys the
// first chair and the second hairstyle there, and then goes on as the thrifty player.
TEST(SalonRunner, AFreshGamePlaysTheTutorialToTheEndAndTheMoneyAddsUp) {
    for (const char* seed : {"1", "2", "3"}) {
        SCOPED_TRACE(std::string("seed ") + seed);
        const RunResult run = Headless(std::string("--seconds 600 --autoplay --seed ") + seed);
        ASSERT_EQ(run.exitCode, 0) << run.errors;
        const nlohmann::json& r = run.report;
        EXPECT_EQ(r.value("tutorialStep", -1), 19);
        EXPECT_EQ(r.value("tutorialDone", false), true);
        const nlohmann::json& purchases = r["purchases"];
        ASSERT_GE(purchases.size(), 2u) << r.dump();
        EXPECT_EQ(purchases[0]["list"], "decoration");
        EXPECT_EQ(purchases[0]["group"], 200);
        EXPECT_EQ(purchases[1]["list"], "hairstyle");
        EXPECT_EQ(purchases[1]["level"], 1);
        EXPECT_GE(r["adornLevels"].value("200", 0), 1);
        ExpectMoneyAddsUp(r, 200);
        EXPECT_EQ(r.value("errors", -1), 0);
    }
}

// The busy salon before any customer group has visited: each group's first guest opens its
// first-visit window, whose reward the thrifty player collects.
TEST(SalonRunner, TheThriftyPlayerCollectsTheFirstVisitRewardsAndTheCoinsGoOn) {
    nlohmann::json unvisited =
        nlohmann::json::parse(std::ifstream(std::string(SALON_TEST_FIXTURES_DIR) + "/../scenarios/busy.json"));
    unvisited.erase("Customer");
    const testsupport::TempDir folder;
    const std::string scenario = (folder.path() / "unvisited.json").string();
    std::ofstream(scenario) << unvisited.dump();
    const RunResult run = Headless("--scenario " + scenario + " --seconds 300 --autoplay --seed 3");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const nlohmann::json& r = run.report;
    const auto shown = r["windowsShown"].get<std::vector<std::string>>();
    EXPECT_NE(std::find(shown.begin(), shown.end(), "CustomShowPanel"), shown.end()) << r.dump();
    EXPECT_GT(Rewards(r, "silver") + Rewards(r, "gold"), 0);
    EXPECT_LE(Figure(r, "coinsOnFloor"), 10);
    ExpectMoneyAddsUp(r, 50000);
}

// Ten minutes of autoplay on each scenario give exactly the recorded figures: work on the engine
// or the frame must leave play unchanged. A deliberate change of play records new figures; figures
// added to the report later are not part of the record.
class RecordedFigures : public testing::TestWithParam<const char*> {};

TEST_P(RecordedFigures, TenMinutesOfAutoplayGiveTheRecordedReport) {
    const nlohmann::json recorded =
        nlohmann::json::parse(std::ifstream(SALON_TEST_FIXTURES_DIR "/headless-figures.json"))[GetParam()];
    const RunResult run = Headless(std::string("--scenario ") + GetParam() + " --seconds 600 --autoplay --seed 7");
    ASSERT_EQ(run.exitCode, 0);
    for (const auto& [name, figure] : recorded.items())
        EXPECT_EQ(run.report.value(name, nlohmann::json()), figure) << name << " in " << run.report.dump();
}

INSTANTIATE_TEST_SUITE_P(Scenarios, RecordedFigures, testing::Values("first-chair", "busy"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return info.param == std::string("busy") ? "Busy" : "FirstChair";
                         });

TEST(SalonRunner, AnUnknownScenarioIsRefused) { EXPECT_NE(Headless("--scenario no-such-save --frames 5").exitCode, 0); }

}  // namespace
#endif
