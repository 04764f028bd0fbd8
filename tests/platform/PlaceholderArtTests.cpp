/*
 * Checks the colours derived from asset paths: the same path gives the same colour on each call,
 * and a handful of similar paths give different ones with valid channels.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

#include "platform/PlaceholderArt.h"

using namespace platform;

namespace {

TEST(PlaceholderArtTest, AColourFollowsFromThePathAlone) {
    // Pinned so that a change of hash (std::hash differs between libraries) shows up here.
    Color colour = PlaceholderColor("Textures/Scene/Chair/1");
    // The second path is put together at run time, so equal text in separate storage must give an
    // equal colour.
    EXPECT_EQ(colour, PlaceholderColor(std::string("Textures/Scene/Chair/") + "1"));
    EXPECT_NEAR(colour.r, 0.85, 1e-3);
    EXPECT_NEAR(colour.g, 0.3825, 1e-3);
    EXPECT_NEAR(colour.b, 0.5695, 1e-3);
}

TEST(PlaceholderArtTest, NeighbouringAssetsGetDistinctOpaqueColours) {
    std::set<std::tuple<float, float, float>> seen;
    for (const char* path : {"Textures/Scene/Chair/1", "Textures/Scene/Chair/2", "Textures/Scene/Chair/3",
                             "Textures/UI/Coin", "Textures/UI/Gold"}) {
        Color colour = PlaceholderColor(path);
        EXPECT_EQ(colour.a, 1) << path;
        for (float channel : {colour.r, colour.g, colour.b}) {
            EXPECT_GE(channel, 0) << path;
            EXPECT_LE(channel, 1) << path;
        }
        seen.insert({colour.r, colour.g, colour.b});
    }
    // A set drops duplicates, so five entries for five paths mean that no two share a colour.
    // Alpha is left out of the tuple because it is 1 for all of them.
    EXPECT_EQ(seen.size(), 5u);
}

}  // namespace
