#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// SDL_image draws a dashed stroke from scratch memory it never wrote: the window frame's dashed
// seam came out with a streak across the frame, a different one in each run (and none under the
// sanitizers, whose allocator fills that memory). Our pictures draw each dash as a shape instead.
TEST(InterfacePictureTest, NoPictureOfOursAsksTheRasteriserForADashedStroke) {
    int pictures = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SALON_TEST_DATA_DIR)) {
        if (entry.path().extension() != ".svg") continue;
        ++pictures;
        std::ifstream file(entry.path());
        const std::string text{std::istreambuf_iterator<char>(file), {}};
        EXPECT_EQ(text.find("stroke-dasharray"), std::string::npos) << entry.path();
    }
    EXPECT_GT(pictures, 0) << "no pictures found under " << SALON_TEST_DATA_DIR;
}

}  // namespace
