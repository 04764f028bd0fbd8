/*
 * Checks the texts that describe a decoration's effects, with a language table whose entries show
 * which key was used and which values went in. Most entries read like "e2={0}", so an expected
 * string such as "e2=15%" proves both the key and the number. The rows are filled by hand, except
 * for the production line, whose product is looked up in the loaded tables.
 */
#include <gtest/gtest.h>

#include "support/LanguageRows.h"
#include "support/PlayerStateWorld.h"
#include "upgrades/UpgradeTexts.h"

namespace Vexel {
namespace {

using testsupport::PlayerStateWorld;

// Effect keys that show which key and which values a line was made of.
class UpgradeTextsTest : public ::testing::Test {
protected:
    UpgradeTextsTest() {
        std::vector<std::pair<std::string, std::string>> texts;
        for (int line = 1; line <= 13; ++line)
            texts.emplace_back(std::string("key_adornInfo_").append(std::to_string(line)),
                               std::string("e").append(std::to_string(line)).append("={0}"));
        // Index 8 is key_adornInfo_9, the one line that takes three values: level, product name
        // and amount.
        texts[8].second = "made lv{0} {1} x{2}";
        texts.emplace_back("key_product_1_name", "Shampoo");
        world_.Table("Language", testsupport::LanguageRows(texts));
        world_.Start();
    }

    PlayerStateWorld world_;
};

TEST_F(UpgradeTextsTest, ListLinesFollowTheShopTypeCodesInOrder) {
    Adorn row;
    row.Group = 200;
    row.SpeedAdditionAllVal = 15;
    row.OutputAllVal = 5'000'000'000;
    // A code picks the key one number higher: 1 gives e2 and 5 gives e6. Order and repeats are
    // kept, while 0, 13 and an empty list give no line. The output of 5,000,000,000 would not fit
    // in 32 bits.
    const std::pair<const char*, const char*> cases[] = {
        {"1,5", "e2=15%\ne6=5000000000\n"}, {"5,1", "e6=5000000000\ne2=15%\n"},   {"0", ""},
        {"5,5", "e6=5000000000\ne6=5000000000\n"}, {"", ""}, {"13", ""}};
    for (const auto& [codes, text] : cases) {
        row.ShopType = codes;
        EXPECT_EQ(UpgradeTexts::ShopTypeLines(row), text) << codes;
    }
}

TEST_F(UpgradeTextsTest, AnUnbuiltProductionLineDescribesWhatItsFirstLevelMakes) {
    const Adorn& line = *world_.data().GetAdorn(2700, 0);
    ASSERT_EQ(line.ItemGroup, 0);
    Adorn row = line;
    // Changes a copy, so the loaded row keeps its own codes. Code 8 leads to key_adornInfo_9. The
    // level 0 row has item group 0, so the product has to come from the level 1 row.
    row.ShopType = "8";
    const Adorn& first = *world_.data().GetAdorn(2700, 1);
    const Product& product = world_.data().GetProduct(first.ItemGroup, 1);
    EXPECT_EQ(UpgradeTexts::ShopTypeLines(row),
              "made lv1 " + world_.data().GetLanguageTxt(product.Name) + " x" + std::to_string(product.UseNum) + "\n");
}

TEST_F(UpgradeTextsTest, EffectLinesShowOnlyWhatTheNextLevelGivesAndThePrestigeItPays) {
    Adorn next;
    next.PrestigeAddition = 3;
    next.PrestigeAllVal = 4;
    next.SpeedAddition = 10;
    next.AuctiontPer = 7;
    const std::vector<std::string> lines = UpgradeTexts::EffectLines(next);
    ASSERT_EQ(lines.size(), 13u);
    // The line shows PrestigeAllVal, 4, and not PrestigeAddition, 3. Effects the level does not
    // give stay as empty strings, so each effect keeps its place among the 13.
    EXPECT_EQ(lines[0], "e1=4");
    EXPECT_EQ(lines[1], "e2=10%");
    EXPECT_EQ(lines[12], "e13=7");
    for (size_t i = 2; i < 12; ++i) EXPECT_EQ(lines[i], "") << i;
}

TEST_F(UpgradeTextsTest, TheNameIsResolvedBeforeTheLevelIsAdded) {
    EXPECT_EQ(UpgradeTexts::NameAndLevel("key_product_1_name", 3),
              "<color=#679ACA>Shampoo Lv: </color><color=#F2877C>3</color>");
}

}  // namespace
}  // namespace Vexel
