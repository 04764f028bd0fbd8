#pragma once
#include <nlohmann/json.hpp>

namespace testsupport {

// A finished tutorial (saved step 18) has seen its guests' group, whose first visit then opened
// nothing; a save that says so keeps the window of that first visit out of the way, unless the
// keys name the customers themselves.
inline void SeeTheTutorialsGuests(nlohmann::json& keys) {
    if (!keys.contains("GUIDE") || keys["GUIDE"] != 18 || keys.contains("Customer")) return;
    keys["Customer"] = {{"100", {{"Group", 100}, {"attended", true}, {"Unlocked", true}, {"GUIDEFirst", true}}}};
}

}  // namespace testsupport
