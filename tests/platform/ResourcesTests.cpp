#include <gtest/gtest.h>

#include <fstream>

#include "platform/Resources.h"
#include "support/TempDir.h"

using namespace platform;

namespace {

void Touch(const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << "x";
}

// Rendered sounds live in the build's own data folder, beside the packaged content.
TEST(ResourcesTest, FilesTheBuildMadeAreFoundAfterThePackagedOnesAndStayConfined) {
    testsupport::TempDir data, built;
    Touch(built.path() / "Sounds" / "Coin.wav");
    Touch(built.path() / "Sounds" / "Bell.wav");
    Touch(data.path() / "Sounds" / "Bell.ogg");
    Touch(built.path() / "secret.wav");
    const Resources resources(data.path(), built.path());

    auto coin = resources.LoadClip("Sounds/Coin");
    ASSERT_TRUE(coin && coin->soundFile);
    EXPECT_EQ(*coin->soundFile, built.path() / "Sounds" / "Coin.wav");
    // A file shipped in the package wins over a rendered one.
    EXPECT_EQ(resources.LoadClip("Sounds/Bell")->soundFile, data.path() / "Sounds" / "Bell.ogg");
    EXPECT_EQ(resources.LoadClip("Sounds/../secret"), nullptr);
    EXPECT_EQ(resources.LoadClip("Sounds/Missing"), nullptr);
    // Without a build folder only the package is searched.
    EXPECT_EQ(Resources(data.path()).LoadClip("Sounds/Coin"), nullptr);
}

}  // namespace
