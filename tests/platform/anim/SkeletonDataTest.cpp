#include "platform/anim/SkeletonData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "platform/Log.h"
#include "platform/anim/Skeleton.h"
#include "platform/anim/SkeletonLibrary.h"

namespace platform {
namespace {

using nlohmann::json;

TEST(SkeletonData, ReadsSizeScaleSkinsAndEvents) {
    SkeletonData data = SkeletonData::FromJson("icon", json::parse(R"({
        "size": [1.5, 2.5], "scale": 0.01, "skins": ["chuandan", "zhaopai"],
        "animations": {"animation": {"duration": 2, "events": [{"name": "late", "time": 1.5}, {"name": "early", "time": 0.5}]}}})"));
    EXPECT_EQ(data.Size(), (Vec2{1.5f, 2.5f}));
    EXPECT_FLOAT_EQ(data.Scale(), 0.01f);
    EXPECT_EQ(data.Skins(), (std::vector<std::string>{"default", "chuandan", "zhaopai"}));
    EXPECT_EQ(data.DefaultSkin(), "default");
    const AnimationData* animation = data.FindAnimation("animation");
    ASSERT_NE(animation, nullptr);
    ASSERT_EQ(animation->events.size(), 2u);
    EXPECT_EQ(animation->events[0].name, "early");
    EXPECT_EQ(data.FindAnimation("missing"), nullptr);
}

TEST(SkeletonData, RejectsBrokenData) {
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
    skeleton.SetScaleX(-1);
    skeleton.Reset();
    EXPECT_EQ(skeleton.Skin(), "default");
    EXPECT_EQ(skeleton.ScaleX(), 1);
}

class SkeletonLibraryTest : public testing::Test {
protected:
    SkeletonLibraryTest() : root(std::filesystem::temp_directory_path() / ("salon-skeletons-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(root / "Skeletons");
        Write("train", R"({"animations": {"kaijin": {"duration": 2}}})");
        Write("broken", R"({"animations": {"kaijin": {"duration": -1}}})");
    }
    ~SkeletonLibraryTest() override { std::filesystem::remove_all(root); }

    void Write(const std::string& name, const std::string& text) { std::ofstream(root / "Skeletons" / (name + ".json")) << text; }

    std::filesystem::path root;
};

TEST_F(SkeletonLibraryTest, LoadsEachSkeletonOnce) {
    SkeletonLibrary library(root);
    std::shared_ptr<const SkeletonData> train = library.Find("train");
    ASSERT_NE(train, nullptr);
    EXPECT_EQ(train->Name(), "train");
    std::filesystem::remove(root / "Skeletons" / "train.json");
    EXPECT_EQ(library.Find("train"), train);
}

TEST_F(SkeletonLibraryTest, MissingBrokenOrEscapingNamesReadAsNone) {
    SkeletonLibrary library(root);
    LogCapture capture;
    EXPECT_EQ(library.Find("ghost"), nullptr);
    EXPECT_EQ(library.Find("broken"), nullptr);
    EXPECT_EQ(library.Find("../Skeletons/train"), nullptr);
    EXPECT_EQ(library.Find("/etc/passwd"), nullptr);
    EXPECT_TRUE(capture.Contains("Skeleton not found: ghost"));
    EXPECT_TRUE(capture.Contains("broken"));
}

}  // namespace
}  // namespace platform
