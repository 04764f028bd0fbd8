/*
 * Turns a preference store into a plain map of texts, so a test can compare two saves with one
 * equality check. StoredState() walks FullSaveKeys(), adds the achievement list, and reads each
 * value through Stored().
 */
#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/PreferenceStore.h"

namespace testsupport {

// The keys the player-state store's full save writes, in its order.
inline const std::vector<std::string>& FullSaveKeys() {
    static const std::vector<std::string> keys = {
        "TherapeuticCentre", "PerfumeResearchCentre", "Letter", "PostManWorkTime", "PostManPocket", "JunkFirstShow",
        "Perfume", "Spices", "SpicesShopTime", "SpicesShop", "GotoMarket", "ADUSEDCOUND", "SettingRedDotShow",
        "Language", "Sound", "PlayerGold", "PlayerPrestige", "PlayerSilver", "PlayerLoginTime", "PlayerLoginDay",
        "GUIDE", "GUIDEAD009", "Adorn", "Hair", "Employee", "Customer", "CurrentMainTask", "MainTask", "DailyTask",
        "DailyTaskTime", "Advertise", "AdvertiseCDTime", "ADLevel", "AppointmentTask", "Bag", "ProductBean",
        "PlatformNum", "SachetNumber", "SachetTime"};
    return keys;
}

// A stored value as text, integers marked, so texts and integers never compare equal.
inline std::string Stored(const platform::PreferenceStore& store, const std::string& key) {
    if (!store.HasKey(key)) return "(missing)";
    // The fallback "\x01" comes back when the key exists but holds no text, and the value is then
    // read as an integer: a stored 5 gives "int 5", a stored "5" gives "5".
    const std::string text = store.GetString(key, "\x01");
    return text == "\x01" ? "int " + std::to_string(store.GetInt(key)) : text;
}

inline std::map<std::string, std::string> StoredState(const platform::PreferenceStore& store) {
    std::map<std::string, std::string> state;
    // A key that is absent still gets an entry, "(missing)", so a lost key shows up as a
    // difference.
    for (const std::string& key : FullSaveKeys()) state[key] = Stored(store, key);
    state["AchieveBeanList"] = Stored(store, "AchieveBeanList");
    return state;
}

}  // namespace testsupport
