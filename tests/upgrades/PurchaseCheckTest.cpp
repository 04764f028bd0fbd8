#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/Log.h"
#include "upgrades/PurchaseCheck.h"

namespace Vexel {
namespace {

// The terms are read from the row inside the test, so what reading them logs belongs to its case.
using Terms = std::function<PurchaseTerms()>;

// The terms of a decoration row with these prices and claims.
Terms A(int64_t silver, int32_t gold, int32_t prestigeClaim = 0, int32_t hairClaim = -1, int32_t letterClaim = -1) {
    return [=] {
        Adorn row;
        row.Group = 200;
        row.NormalUnlockCost = silver;
        row.UnlockCost = gold;
        row.PrestigeClaim = prestigeClaim;
        row.HairClaim = hairClaim;
        row.LetterClaim = letterClaim;
        return PurchaseTerms::Of(row);
    };
}

// The terms of a hairstyle row with this price, currency and decoration claim.
Terms H(int32_t cost, int32_t type, std::string adornClaim = "-1") {
    return [=] {
        Hair row;
        row.Group = 300;
        row.UnlockCost = cost;
        row.UnlockCostType = type;
        row.PrestigeClaim = 0;
        row.LetterClaim = -1;
        row.AdornClaim = adornClaim;
        return PurchaseTerms::Of(row);
    };
}

// The player of every case: hairstyle 300 researched or not, letter 5 received or not,
// decoration 200 at some level.
struct Player {
    int64_t silver = 0;
    int64_t gold = 0;
    int64_t prestige = 0;
    int32_t advertsToday = 0;
    bool hairResearched = false;
    bool hasLetter = false;
    int32_t adornLevel = 0;
};

struct Expected {
    bool canBuy;
    bool advert;
    int64_t shortfall;
    int64_t silverPrice;
    int64_t goldPrice;
};

struct CheckCase {
    friend void PrintTo(const CheckCase& c, std::ostream* out) { *out << c.name; }
    const char* name;
    Terms terms;
    Player player;
    Expected expected;
    bool last = false;
    const char* logged = "";  // the error reading the row logs, if any
};

PlayerStanding StandingOf(const Player& p) {
    return {
        .silver = p.silver,
        .gold = p.gold,
        .prestige = p.prestige,
        .advertsToday = p.advertsToday,
        .adornLevel = [p](int32_t group) { return group == 200 ? p.adornLevel : 0; },
        .hairLevel = [p](int32_t group) { return group == 300 && p.hairResearched ? 1 : 0; },
        .hasLetter = [p](int32_t id) { return id == 5 && p.hasLetter; },
    };
}

class PurchaseCheckTable : public ::testing::TestWithParam<CheckCase> {};

TEST_P(PurchaseCheckTable, JudgesPriceClaimsAndTheTopUpAdvert) {
    const CheckCase& c = GetParam();
    const platform::LogCapture log;
    const PurchaseCheck check = PurchaseCheck::Evaluate(c.terms(), c.last, StandingOf(c.player));
    EXPECT_EQ(log.Text(), *c.logged ? std::string(c.logged) + "\n" : std::string());
    EXPECT_EQ(check.canBuy, c.expected.canBuy);
    EXPECT_EQ(check.priceDifferenceAdvert, c.expected.advert);
    EXPECT_EQ(check.shortfall, c.expected.shortfall);
    EXPECT_EQ(check.terms.price.silver, c.expected.silverPrice);
    EXPECT_EQ(check.terms.price.gold, c.expected.goldPrice);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PurchaseCheckTable,
    ::testing::Values(
        // Silver prices and the top-up advert's limits.
        CheckCase{"SilverCoveredExactly", A(500, 0), {.silver = 500}, {true, false, 0, 500, 0}},
        CheckCase{"ShortByExactly15000", A(15500, 0), {.silver = 500}, {false, true, 15000, 15500, 0}},
        CheckCase{"ShortBy15001", A(15501, 0), {.silver = 500}, {false, false, 15001, 15501, 0}},
        CheckCase{"FourteenAdvertsToday", A(600, 0), {.silver = 500, .advertsToday = 14}, {false, true, 100, 600, 0}},
        CheckCase{"FifteenAdvertsToday", A(600, 0), {.silver = 500, .advertsToday = 15}, {false, false, 100, 600, 0}},
        // Gold and both prices: both must be covered, and a gold price never offers the advert.
        CheckCase{"GoldShort", A(0, 10), {.silver = 99999, .gold = 9}, {false, false, 0, 0, 10}},
        CheckCase{"GoldCovered", A(-1, 10), {.gold = 10}, {true, false, 0, 0, 10}},
        CheckCase{"BothPricesOnlyGoldCovered", A(500, 10), {.silver = 400, .gold = 10}, {false, false, 100, 500, 10}},
        CheckCase{"BothPricesOnlySilverCovered", A(500, 10), {.silver = 500, .gold = 9}, {false, false, 0, 500, 10}},
        CheckCase{"BothPricesCovered", A(500, 10), {.silver = 500, .gold = 10}, {true, false, 0, 500, 10}},
        // Rows without a price are bought for nothing, never topped up with the whole balance.
        CheckCase{"FreeRowZeroPrices", A(0, 0), {.silver = 7}, {true, false, 0, 0, 0}},
        CheckCase{"FreeRowMinusOnePrices", A(-1, -1), {}, {true, false, 0, 0, 0}},
        CheckCase{"NegativeSilverPriceRefused", A(-500, 0), {.silver = 1000}, {false, false, 0, 0, 0}},
        CheckCase{"NegativeGoldPriceRefused", A(100, -20), {.silver = 1000, .gold = 50}, {false, false, 0, 100, 0}},
        // Claim fields 0 and -1 are no claim; a set claim must be met, and then no advert is offered.
        CheckCase{"ClaimFieldsZero", A(100, 0, 0, 0, 0), {.silver = 100}, {true, false, 0, 100, 0}},
        CheckCase{"ClaimFieldsMinusOne", A(100, 0, -1, -1, -1), {.silver = 100}, {true, false, 0, 100, 0}},
        CheckCase{"PrestigeExactlyMet", A(100, 0, 30), {.silver = 100, .prestige = 30}, {true, false, 0, 100, 0}},
        CheckCase{"PrestigeShortByOne", A(200, 0, 30), {.silver = 100, .prestige = 29}, {false, false, 100, 200, 0}},
        CheckCase{"HairstyleNotResearched", A(100, 0, 0, 300), {.silver = 100}, {false, false, 0, 100, 0}},
        CheckCase{"HairstyleResearched", A(100, 0, 0, 300), {.silver = 100, .hairResearched = true},
                  {true, false, 0, 100, 0}},
        CheckCase{"LetterMissing", A(200, 0, 0, -1, 5), {.silver = 100}, {false, false, 100, 200, 0}},
        CheckCase{"LetterReceived", A(100, 0, 0, -1, 5), {.silver = 100, .hasLetter = true}, {true, false, 0, 100, 0}},
        // The last level offers nothing, however rich the player.
        CheckCase{"LastLevelCovered", A(100, 0), {.silver = 100}, {false, false, 0, 100, 0}, true},
        CheckCase{"LastLevelShort", A(200, 0), {.silver = 100}, {false, false, 100, 200, 0}, true},
        // Hairstyle currencies: -1 is free whatever the price field, unknown types are refused.
        CheckCase{"HairFreeTypeIgnoresItsPrice", H(500, -1), {}, {true, false, 0, 0, 0}},
        CheckCase{"HairSilverShort", H(500, 0), {.silver = 400}, {false, true, 100, 500, 0}},
        CheckCase{"HairGoldShortNoAdvert", H(5, 1), {.silver = 9999, .gold = 4}, {false, false, 0, 0, 5}},
        CheckCase{"HairUnknownCurrencyRefused", H(5, 2), {.silver = 99, .gold = 99, .prestige = 99},
                  {false, false, 0, 0, 0}},
        CheckCase{"HairDecorationLevelExactlyMet", H(100, 0, "200,3"), {.silver = 100, .adornLevel = 3},
                  {true, false, 0, 100, 0}},
        CheckCase{"HairDecorationLevelBelow", H(100, 0, "200,3"), {.silver = 100, .adornLevel = 2},
                  {false, false, 0, 100, 0}},
        CheckCase{"HairMalformedDecorationClaimRefused", H(100, 0, "200"), {.silver = 100, .adornLevel = 9},
                  {false, false, 0, 100, 0}, false, "Hair 300 lv 0: bad AdornClaim \"200\""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PurchaseCheck, NamesTheClaimsNotMetInTheRowsOrder) {
    const PurchaseCheck check =
        PurchaseCheck::Evaluate(A(100, 0, 30, 300, 5)(), false, StandingOf({.prestige = 30}));
    ASSERT_EQ(check.unmet.size(), 2u);
    EXPECT_EQ(check.unmet[0].kind, Claim::Kind::Hair);
    EXPECT_EQ(check.unmet[1].kind, Claim::Kind::Letter);
    EXPECT_TRUE(check.Met(Claim::Kind::Prestige));
    EXPECT_FALSE(check.Met(Claim::Kind::Letter));
}

}  // namespace
}  // namespace Vexel
