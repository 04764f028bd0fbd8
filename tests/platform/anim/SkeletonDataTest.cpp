/*
 * Checks how skeleton descriptions are parsed from JSON, looked up by name through Resources, and
 * used by a Skeleton that holds the current skin and scale. The parsed data is shared as a pointer
 * to const, so what changes per instance lives in Skeleton. Loading has two kinds of failure that
 * callers must tell apart: a name that finds nothing gives null, while a file with bad content
 * throws.
 */
#include "platform/anim/SkeletonData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/anim/Skeleton.h"
#include "platform/Resources.h"
#include "support/TempDir.h"

namespace platform {
namespace {

using nlohmann::json;

TEST(SkeletonData, ReadsSizeScaleSkinsAndEvents) {
    SkeletonData data = SkeletonData::FromJson("icon", json::parse(R"({
        "size": [1.5, 2.5], "scale": 0.01, "skins": ["chuandan", "zhaopai"],
        "animations": {"animation": {"duration": 2, "events": [{"name": "late", "time": 1.5}, {"name": "early", "time": 0.5}]}}})"));
    EXPECT_EQ(data.Size(), (Vec2{1.5f, 2.5f}));
    EXPECT_FLOAT_EQ(data.Scale(), 0.01f);
    // The "default" skin is put ahead of the listed ones although the JSON doesn't name it.
    EXPECT_EQ(data.Skins(), (std::vector<std::string>{"default", "chuandan", "zhaopai"}));
    EXPECT_EQ(data.DefaultSkin(), "default");
    const AnimationData* animation = data.FindAnimation("animation");
    ASSERT_NE(animation, nullptr);
    ASSERT_EQ(animation->events.size(), 2u);
    // The JSON lists "late" at 1.5 s first, so parsing has to sort events by time.
    EXPECT_EQ(animation->events[0].name, "early");
    EXPECT_EQ(data.FindAnimation("missing"), nullptr);
}

TEST(SkeletonData, RejectsBrokenData) {
    // In order: no animations, a missing duration, a zero duration, an event at 1.5 s in a 1 s
    // animation, an event without a name, a zero scale, and a size with one number.
    const char* broken[] = {
        R"({})",
        R"({"animations": {"a": {}}})",
        R"({"animations": {"a": {"duration": 0}}})",
        R"({"animations": {"a": {"duration": 1, "events": [{"name": "e", "time": 1.5}]}}})",
        R"({"animations": {"a": {"duration": 1, "events": [{"time": 0.5}]}}})",
        R"({"scale": 0, "animations": {}})",
        R"({"size": [1], "animations": {}})",
    };
    for (const char* text : broken) EXPECT_THROW(SkeletonData::FromJson("bad", json::parse(text)), std::invalid_argument) << text;
}

TEST(Skeleton, UnknownSkinKeepsTheCurrentOne) {
    Skeleton skeleton(std::make_shared<const SkeletonData>(
        SkeletonData::FromJson("icon", json::parse(R"({"skins": ["zhaopai"], "animations": {}})"))));
    EXPECT_EQ(skeleton.Skin(), "default");
    EXPECT_TRUE(skeleton.SetSkin("zhaopai"));
    LogCapture capture;
    EXPECT_FALSE(skeleton.SetSkin("wangluo"));
    EXPECT_TRUE(capture.Contains("Skin not found: wangluo"));
    EXPECT_EQ(skeleton.Skin(), "zhaopai");
    // Reset must undo both changes, so the skin and the scale are moved off their defaults first.
    skeleton.SetScaleX(-1);
    skeleton.Reset();
    EXPECT_EQ(skeleton.Skin(), "default");
    EXPECT_EQ(skeleton.ScaleX(), 1);
}

TEST(SkeletonData, LoadsByNameFromTheSkeletonFolder) {
    testsupport::TempDir data;
    std::filesystem::create_directories(data.path() / "Skeletons");
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // Load reads it.
    std::ofstream(data.path() / "Skeletons" / "train.json") << R"({"animations": {"kaijin": {"duration": 2}}})";
    std::ofstream(data.path() / "Skeletons" / "broken.json") << R"({"animations": {"kaijin": {"duration": -1}}})";
    std::ofstream(data.path() / "Skeletons" / "garbled.json") << R"({"animations": )";
    Resources resources(data.path());
    std::shared_ptr<const SkeletonData> train = SkeletonData::Load(resources, "train");
    ASSERT_NE(train, nullptr);
    EXPECT_EQ(train->Name(), "train");
    EXPECT_EQ(SkeletonData::Load(resources, "ghost"), nullptr);
    // The file exists at that path, yet a name that climbs out of the folder is treated as not
    // found.
    EXPECT_EQ(SkeletonData::Load(resources, "../Skeletons/train"), nullptr);
    EXPECT_THROW(SkeletonData::Load(resources, "broken"), std::invalid_argument);
    // Text cut off in the middle surfaces as std::invalid_argument too, not as the JSON library's
    // own parse error, so callers need to catch one type only.
    EXPECT_THROW(SkeletonData::Load(resources, "garbled"), std::invalid_argument);
}

// Every guest of a kind shares one parsed skeleton: the file is read once per set of resources.
TEST(SkeletonData, IsReadOnceAndSharedAfterwards) {
    testsupport::TempDir data;
    std::filesystem::create_directories(data.path() / "Skeletons");
    std::ofstream(data.path() / "Skeletons" / "guest.json") << R"({"animations": {"walk": {"duration": 1}}})";
    Resources resources(data.path());
    std::shared_ptr<const SkeletonData> first = SkeletonData::Load(resources, "guest");
    ASSERT_NE(first, nullptr);
    // With the file gone, a second Load can succeed only from what was kept in memory.
    std::filesystem::remove(data.path() / "Skeletons" / "guest.json");
    EXPECT_EQ(SkeletonData::Load(resources, "guest"), first);
    // A fresh Resources on the same folder finds nothing, which shows the kept data belongs to the
    // Resources object and not to the process.
    EXPECT_EQ(SkeletonData::Load(Resources(data.path()), "guest"), nullptr);
}

}  // namespace
}  // namespace platform
