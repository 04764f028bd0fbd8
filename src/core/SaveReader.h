#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/OrderedMap.h"
#include "core/RecordJson.h"
#include "core/SaveCopy.h"
#include "platform/DateTime.h"
#include "platform/PreferenceStore.h"

namespace Vexel {

// Reads saved values in their stored forms. A missing key gives the caller's default. A value
// that does not read in its form never stops the game: it is logged with its key and text, the
// save file is copied aside once (before anything overwrites it) and the default is used. A map
// or list entry that does not read is left out the same way.
class SaveReader {
public:
    SaveReader(platform::PreferenceStore& store, SaveCopy& copy) : store_(store), copy_(copy) {}

    // `whenUnreadable` replaces the default for a value that is there but does not read.
    int32_t Int(std::string_view key, int32_t fallback, std::optional<int32_t> whenUnreadable = std::nullopt);
    // A 64-bit amount as decimal text.
    int64_t Amount(std::string_view key, int64_t fallback);
    // "True" or "False" in any letter case.
    bool Flag(std::string_view key, bool fallback);
    // The fixed date text; `today` also admits a time of day alone.
    platform::DateTime Date(std::string_view key, platform::DateTime fallback,
                            std::optional<platform::DateTime> today = std::nullopt,
                            std::optional<platform::DateTime> whenUnreadable = std::nullopt);
    std::string Text(std::string_view key, std::string_view fallback);

    // None when the key is missing or unreadable (an empty value included).
    template <class V>
    std::optional<OrderedMap<V>> StoredMap(std::string_view key) {
        const std::optional<std::string> text = StoredText(key);
        if (!text) return std::nullopt;
        try {
            return RecordJson::ReadMap<V>(*text, BadEntry(key));
        } catch (const std::exception& error) {
            Unreadable(key, *text, error.what());
            return std::nullopt;
        }
    }
    template <class V>
    OrderedMap<V> Map(std::string_view key) {
        return StoredMap<V>(key).value_or(OrderedMap<V>{});
    }
    template <class V>
    std::vector<V> List(std::string_view key) {
        const std::optional<std::string> text = StoredText(key);
        if (!text) return {};
        try {
            return RecordJson::ReadList<V>(*text, BadEntry(key));
        } catch (const std::exception& error) {
            Unreadable(key, *text, error.what());
            return {};
        }
    }

    // A value that reads but is out of its range, or an entry the game can no longer use, and
    // what is done with it instead.
    void Repaired(std::string_view key, std::string_view what);

private:
    // The text of a key; none when it is missing or holds a number where a text belongs (logged).
    std::optional<std::string> StoredText(std::string_view key) {
        bool unreadable = false;
        return StoredText(key, unreadable);
    }
    std::optional<std::string> StoredText(std::string_view key, bool& unreadable);
    RecordJson::BadEntry BadEntry(std::string_view key);
    void Unreadable(std::string_view key, std::string_view value, std::string_view reason);

    platform::PreferenceStore& store_;
    SaveCopy& copy_;
};

}  // namespace Vexel
