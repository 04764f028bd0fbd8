/*
 * Checks how the sprite holder finds sprites by name and by index, and that its lists line up with
 * the packaged game data. The fixture writes a small sprite manifest and a prefab, then rebuilds
 * the engine so that the manifest is read; each call to Holder() instantiates that prefab once
 * more. The last test needs no fixture: it starts the packaged game and compares the holder found
 * there with the data tables.
 */
#include <gtest/gtest.h>

#include "core/DataManager.h"
#include "game/GameComponents.h"
#include "core/GameManager.h"
#include "game/GameSession.h"
#include "core/Res.h"
#include "support/EngineFixture.h"
#include "support/PackagedGame.h"

using namespace Vexel;
using RESTYPE = Res::RESTYPE;

namespace {

class ResTest : public testsupport::EngineFixture {
protected:
    ResTest() {
        RegisterGameComponents(engine().registry());
        WriteData("Textures/sprites.json", R"({"T/a/x": [1, 1], "T/b/x": [1, 1], "T/c/y": [1, 1], "T/s/0": [1, 1]})");
        WriteData("Prefabs/Holder.json", R"({"name": "Holder", "components": [{"type": "Res",
            "Products": ["T/a/x", "T/b/x", "T/c/y"], "Hairs": ["T/a/x"], "Spices": ["T/s/0"], "Mail": ["T/c/y"]}]})");
        RebuildEngine();
    }
    void RebuildEngine() {  // the sprite manifest is read when the resources are made
        // The old engine is destroyed before its successor is built, so the two never exist side
        // by side.
        engine_ = nullptr;
        platform::EngineServices services;
        services.resources = std::make_unique<platform::Resources>(data_.path());
        engine_ = std::make_unique<platform::Engine>(std::move(services));
        RegisterGameComponents(engine().registry());
    }
    Res& Holder() { return *engine().Instantiate("Prefabs/Holder")->GetComponent<Res>(); }
};

TEST_F(ResTest, NamedLookupTakesTheFirstMatchAndNeverServesHairsOrClips) {
    Res& res = Holder();
    // A name is matched against the last part of the sprite path: "T/a/x" and "T/b/x" both answer
    // to "x", and the lower index wins.
    EXPECT_EQ(res.GetSpriteByName("x", RESTYPE::Products), res.Products[0]);
    EXPECT_EQ(res.GetSpriteByName("y", RESTYPE::Products), res.Products[2]);
    EXPECT_EQ(res.GetSpriteByName("X", RESTYPE::Products), nullptr);  // names are case-sensitive
    EXPECT_EQ(res.GetSpriteByName("x", RESTYPE::Hairs), nullptr);
    EXPECT_EQ(res.GetSpriteByName("x", RESTYPE::AudioClips), nullptr);
    EXPECT_THROW(res.GetSpriteByName("x", static_cast<RESTYPE>(8)), std::out_of_range);
}

TEST_F(ResTest, IndexLookupServesSpicesAndPerfumeOnly) {
    Res& res = Holder();
    EXPECT_EQ(res.GetSpriteByIdx(0, RESTYPE::Spices), res.Spices[0]);
    // Mail holds one sprite here, so the null comes from its type and not from the index.
    EXPECT_EQ(res.GetSpriteByIdx(0, RESTYPE::Mail), nullptr);
    EXPECT_THROW(res.GetSpriteByIdx(0, RESTYPE::Custom), std::out_of_range);
    // Spices has a single entry, so 1 is the first index past the end.
    EXPECT_THROW(res.GetSpriteByIdx(1, RESTYPE::Spices), std::out_of_range);
}

TEST_F(ResTest, ALaterHolderReplacesTheInstance) {
    Res& first = Holder();
    EXPECT_EQ(Res::Instance(), &first);
    Res& second = Holder();
    EXPECT_EQ(Res::Instance(), &second);
}

TEST(PackagedResources, TheHolderMatchesTheTablesIdsAndNames) {
    GameSessionOptions options = testsupport::PackagedGame(3);
    GameSession game(std::move(options));
    game.Start();
    for (int i = 0; i < 3; ++i) game.Step();
    ASSERT_NE(Res::Instance(), nullptr);
    const Res& res = *Res::Instance();
    auto& data = DataManager::Instance();
    for (const char* key : {"BGM", "BtnClick", "Silver", "Gold", "Cut", "Haircutcompleted", "Rubbish", "putup",
                            "Attack", "Clown"}) {
        // The sound id is the index into AudioClips, so reordering the clips or the sound table on
        // its own breaks the match.
        EXPECT_EQ(res.AudioClips.at(size_t(data.GetSoundID(key)))->path, data.GetSoundPath(key)) << key;
    }
    for (auto& row : data.GetAllCustomer()) EXPECT_NE(res.GetSpriteByName(row.Icon, RESTYPE::Custom), nullptr) << row.Icon;
    EXPECT_NE(res.GetSpriteByName("ui_keren_weijiesuo", RESTYPE::Custom), nullptr);
    EXPECT_NE(res.GetSpriteByName("qiantai", RESTYPE::EmployeeHeads), nullptr);
    EXPECT_EQ(res.Hairs.size(), 13u);
}

}  // namespace
