/*
 * Checks how the default save and cache folders are picked from environment variables. Each test
 * walks a table of cases, puts the variables in place with scoped guards and compares the returned
 * folder with the expected path. The guards restore the earlier values as they leave scope, so one
 * case does not leak into the next.
 */
#include "platform/SaveFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace platform {
namespace {

// Sets or clears one environment variable for the lifetime of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old value is copied into a string, since the setenv or unsetenv below may invalidate
        // the text getenv returned.
        if (const char* old = std::getenv(name)) previous_ = old;
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    ~ScopedEnv() {
        // An empty optional means the variable was unset before, which differs from set but empty.
        if (previous_) setenv(name_, previous_->c_str(), 1);
        else unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> previous_;
};

struct FolderCase {
    const char* description;
    const char* dataHome;  // the variable's value; nullptr: unset
    const char* expected;
};

TEST(SaveFolderTest, PrefersAnAbsoluteDataHomeOverTheHomeFolder) {
    const FolderCase cases[] = {
        {"absolute data home", "/data/xdg", "/data/xdg/BeautySalon"},
        {"unset", nullptr, "/home/ann/.local/share/BeautySalon"},
        {"empty", "", "/home/ann/.local/share/BeautySalon"},
        {"relative, which the standard says to ignore", "data/xdg", "/home/ann/.local/share/BeautySalon"},
    };
    ScopedEnv home("HOME", "/home/ann");
    for (const FolderCase& c : cases) {
        ScopedEnv dataHome("XDG_DATA_HOME", c.dataHome);
        EXPECT_EQ(DefaultSaveFolder("BeautySalon"), std::filesystem::path(c.expected)) << c.description;
    }
}

TEST(SaveFolderTest, TheCacheFolderFollowsTheSameRulesWithItsOwnVariable) {
    const FolderCase cases[] = {
        {"absolute cache home", "/cache/xdg", "/cache/xdg/BeautySalon"},
        {"unset", nullptr, "/home/ann/.cache/BeautySalon"},
        {"relative, which the standard says to ignore", "cache", "/home/ann/.cache/BeautySalon"},
    };
    ScopedEnv home("HOME", "/home/ann");
    // Set so that a cache folder wrongly taken from the data variable would show up as /data/xdg.
    ScopedEnv dataHome("XDG_DATA_HOME", "/data/xdg");
    for (const FolderCase& c : cases) {
        ScopedEnv cacheHome("XDG_CACHE_HOME", c.dataHome);
        EXPECT_EQ(DefaultCacheFolder("BeautySalon"), std::filesystem::path(c.expected)) << c.description;
    }
}

}  // namespace
}  // namespace platform
