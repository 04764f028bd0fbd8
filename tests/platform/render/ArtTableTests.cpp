/*
 * Checks how a JSON art table is read and looked up. A helper parses the text into an ArtTable,
 * and the tests ask it for pictures by path or for poses by skeleton, skin and animation. A look
 * number given to a layer then picks the emoji name, so one table can yield different people.
 * Faulty tables are expected to throw ArtTableError during parsing, before any lookup.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/ArtTable.h"

using namespace platform;
using Json = nlohmann::json;

namespace {

ArtTable Table(const char* text) { return ArtTable::Parse(Json::parse(text)); }

// Reads the bottom layer only. A missing picture becomes "(none)", so a failed lookup shows up as
// a readable mismatch instead of a null dereference.
std::string EmojiOf(const ArtPicture* picture, unsigned look = 0) {
    return picture ? picture->layers.at(0).EmojiFor(look) : "(none)";
}

TEST(ArtTableTest, APathFindsItsOwnEntryElseTheDeepestFolderEntryHoldingIt) {
    const ArtTable table = Table(R"({"pictures": {
        "Textures/Scene/Drops/Coin": {"emoji": "coin"},
        "Textures/Scene/*": {"emoji": "house"},
        "Textures/Scene/Spa/*": {"emoji": "bathtub"}}})");
    // Spa/3 lies under both folder entries and takes the deeper one. Drops/Gold has no entry of
    // its own and Drops has no folder entry, so it climbs to Scene. SceneX shares the leading
    // letters but is another folder, so the match has to stop at a slash.
    const struct {
        const char* path;
        const char* emoji;
    } cases[] = {
        {"Textures/Scene/Drops/Coin", "coin"},
        {"Textures/Scene/Spa/3", "bathtub"},
        {"Textures/Scene/Drops/Gold", "house"},
        {"Textures/Scene/Floor", "house"},
        {"Textures/SceneX/Floor", "(none)"},
        {"Textures/Other", "(none)"},
        {"Textures", "(none)"},
    };
    for (const auto& c : cases) EXPECT_EQ(EmojiOf(table.Picture(c.path)), c.emoji) << c.path;
}

TEST(ArtTableTest, LayersCarryTheirTintFlipScaleOffsetAndCrop) {
    const ArtTable table = Table(R"({"pictures": {
        "Chair": {"layers": [{"emoji": "chair"},
                             {"emoji": "barber-pole", "tint": "#ff000080", "flip": true, "grey": true,
                              "scale": [0.5, 0.25], "offset": [0.3, -0.2], "crop": [0.1, 0.2, 0.5, 0.6]}]},
        "Coin": {"emoji": "coin", "scale": 2}}})");
    const ArtPicture* chair = table.Picture("Chair");
    ASSERT_NE(chair, nullptr);
    // The sizes are asserted, not just expected, because the lines below index both layers.
    ASSERT_EQ(chair->layers.size(), 2u);
    EXPECT_EQ(chair->layers[0].tint, Color::White());
    EXPECT_FALSE(chair->layers[0].flip);
    const ArtLayer& pole = chair->layers[1];
    // The last two hex digits are the alpha: 80 is 128, so 128 / 255. The bare chair layer above
    // gets white as its default tint.
    EXPECT_EQ(pole.tint, (Color{1, 0, 0, 128 / 255.0f}));
    EXPECT_TRUE(pole.flip);
    EXPECT_TRUE(pole.grey);
    EXPECT_EQ(pole.scale, (Vec2{0.5f, 0.25f}));
    EXPECT_EQ(pole.offset, (Vec2{0.3f, -0.2f}));
    // The crop is a plain array, so both sides are copied into vectors to compare the four numbers
    // and not an address.
    EXPECT_EQ(std::vector<float>(std::begin(pole.crop), std::end(pole.crop)), (std::vector<float>{0.1f, 0.2f, 0.5f, 0.6f}));
    // A single number scales both axes, so 2 reads as {2, 2}.
    EXPECT_EQ(table.Picture("Coin")->layers[0].scale, (Vec2{2, 2}));
}

TEST(ArtTableTest, ALookNumberKeepsOneToneAcrossPicturesWithDifferentAlternatives) {
    const ArtTable table = Table(R"({"skeletons": {"guest": {
        "skins": {"default": {"emoji": ["woman-{tone}", "man-{tone}", "person-{tone}"]}},
        "animations": {"cut": {"motion": "work", "emoji": "woman-getting-haircut-{tone}"}}}}})");
    const std::vector<std::string>& tones = ArtTable::Tones();
    // Three skin alternatives times the number of tones: the tone must follow look % tones.size()
    // over the whole range.
    for (unsigned look = 0; look < 3 * tones.size(); ++look) {
        const std::string tone = tones[look % tones.size()];
        // "wait" is not among the animations, so the pose keeps the skin's picture.
        const std::string standing = EmojiOf(table.Pose("guest", "default", "wait")->picture, look);
        EXPECT_TRUE(standing.ends_with("-" + tone)) << standing;
        // "cut" offers one name where the skin offers three, yet the same look must give the same
        // tone. Otherwise a guest would change skin colour when the animation changes.
        EXPECT_EQ(EmojiOf(table.Pose("guest", "default", "cut")->picture, look), "woman-getting-haircut-" + tone);
    }
    // Looks that differ only in their alternative keep the tone and change the person.
    EXPECT_NE(EmojiOf(table.Pose("guest", "default", "")->picture, 0),
              EmojiOf(table.Pose("guest", "default", "")->picture, unsigned(tones.size())));
}

TEST(ArtTableTest, ASkeletonPoseTakesTheSkinElseTheDefaultAndTheAnimationsMotion) {
    const ArtTable table = Table(R"({"skeletons": {"guest": {
        "skins": {"default": {"emoji": "person"}, "bride": {"emoji": "woman-with-veil"}},
        "animations": {"walk": {"motion": "walk"}, "sit": {"motion": "sit"},
                       "cut": {"motion": "work", "emoji": "scissors"}}}}})");
    // "student" is no listed skin and falls back to the default. "cut" brings its own emoji, which
    // replaces the skin's. "dance" is unknown, so the skin stays and the motion is Still.
    const struct {
        const char* skin;
        const char* animation;
        const char* emoji;
        ArtMotion motion;
    } cases[] = {
        {"bride", "walk", "woman-with-veil", ArtMotion::Walk},
        {"student", "sit", "person", ArtMotion::Sit},
        {"default", "cut", "scissors", ArtMotion::Work},
        {"bride", "dance", "woman-with-veil", ArtMotion::Still},
    };
    for (const auto& c : cases) {
        auto pose = table.Pose("guest", c.skin, c.animation);
        ASSERT_TRUE(pose) << c.skin << " " << c.animation;
        EXPECT_EQ(EmojiOf(pose->picture), c.emoji) << c.skin << " " << c.animation;
        EXPECT_EQ(pose->motion, c.motion) << c.skin << " " << c.animation;
    }
    // Only skins and animations have fallbacks; an unknown skeleton yields no pose.
    EXPECT_FALSE(table.Pose("stylist", "default", "walk"));
}

TEST(ArtTableTest, EveryEmojiNameIsListedWithEachToneSpeltOut) {
    const ArtTable table = Table(R"({"pictures": {"Coin": {"emoji": "coin"}},
        "skeletons": {"guest": {"skins": {"default": {"layers": [{"emoji": ["man-{tone}", "chair"]}]}},
                                "animations": {"cut": {"motion": "work", "emoji": "scissors"}}}}})");
    std::set<std::string> expected{"coin", "chair", "scissors"};
    for (const std::string& tone : ArtTable::Tones()) expected.insert("man-" + tone);
    // Comparing whole sets also catches surplus names, such as a "man-{tone}" left unexpanded.
    EXPECT_EQ(table.EmojiNames(), expected);
}

TEST(ArtTableTest, AFaultyEntryIsRefusedNamingIt) {
    // Each text is well-formed JSON, so the refusal comes from the table's own checks. The message
    // is a fragment that starts with the entry's name where there is one; an animation is named as
    // skeleton/animation, as in "g/run".
    const struct {
        const char* json;
        const char* message;
    } cases[] = {
        {R"({"pictures": {"A": {"tint": "#fff"}}})", "\"A\": emoji needs a name or a list of names"},
        {R"({"pictures": {"A": {"emoji": ""}}})", "\"A\": emoji needs a name or a list of names"},
        {R"({"pictures": {"A": {"emoji": "coin", "tint": "#ggffff"}}})", "\"A\": tint needs"},
        {R"({"pictures": {"A": {"emoji": "coin", "sclae": 2}}})", "\"A\": unknown field \"sclae\""},
        {R"({"pictures": {"A": {"emoji": "coin", "offset": [1]}}})", "\"A\": offset needs 2 numbers"},
        {R"({"pictures": {"A": {"emoji": "coin", "crop": [0, 0, 0, 1]}}})", "\"A\": crop needs a width and height"},
        {R"({"pictures": {"A": {"emoji": "coin", "flip": 1}}})", "\"A\": flip needs true or false"},
        {R"({"pictures": {"A": {"emoji": "coin", "motion": "walk"}}})", "\"A\": motion belongs to skeleton"},
        {R"({"pictures": {"A": {"layers": [], "emoji": "coin"}}})", "\"A\": layers leave no room"},
        {R"({"skeletons": {"g": {"skins": {"kid": {"emoji": "child"}}}}})", "\"g\": needs a \"default\" skin"},
        {R"({"skeletons": {"g": {"skins": {"default": {"emoji": "child"}},
                                 "animations": {"run": {"motion": "fly"}}}}})", "\"g/run\": motion needs"},
        {R"({"sprites": {}})", "unknown section \"sprites\""},
    };
    for (const auto& c : cases) {
        try {
            Table(c.json);
            // Reached only when parsing did not throw, which would otherwise let the case pass
            // unnoticed.
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const ArtTableError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

}  // namespace
