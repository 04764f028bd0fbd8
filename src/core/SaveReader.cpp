/*
 * Turns stored preferences into typed values while telling a missing key, a readable value and an
 * unreadable one apart. The store is probed with marker defaults: getting the marker back means
 * that the key holds another type. Failures go through Unreadable or Repaired, which log and have
 * the save copied before the caller gets a replacement value it could write back.
 */
#include "core/SaveReader.h"

#include <climits>

#include "core/TextParse.h"
#include "core/config/TextNumber.h"
#include "platform/Log.h"

namespace Vexel {
namespace {

// Saved JSON can be long; the log line shows its start.
std::string Excerpt(std::string_view value) {
    // Counted in bytes: a value of 121 is shown as its first 120 and three dots.
    constexpr size_t limit = 120;
    if (value.size() <= limit) return std::string(value);
    return std::string(value.substr(0, limit)) + "...";
}

}  // namespace

int32_t SaveReader::Int(std::string_view key, int32_t fallback, std::optional<int32_t> whenUnreadable) {
    if (!store_.HasKey(key)) return fallback;
    const int32_t low = store_.GetInt(key, INT_MIN);
    // One INT_MIN answer could be the default or the stored value, so a second default settles it.
    // A stored INT_MIN comes back both times, while a value that is no 32-bit integer gives
    // INT_MIN and then INT_MAX.
    if (low != INT_MIN || store_.GetInt(key, INT_MAX) == INT_MIN) return low;
    // Not an integer of the store: a hand-edited save may hold the number as text.
    const std::string text = store_.GetString(key, "\x01");
    // The marker coming back means the value is neither a 32-bit integer nor text.
    if (text == "\x01") {
        Unreadable(key, "an integer beyond 32 bits", "out of range");
        return whenUnreadable.value_or(fallback);
    }
    try {
        return TextNumber::ParseInt32(text);
    } catch (const std::exception&) {
        Unreadable(key, text, "not a 32-bit integer");
        return whenUnreadable.value_or(fallback);
    }
}

int64_t SaveReader::Amount(std::string_view key, int64_t fallback) {
    if (!store_.HasKey(key)) return fallback;
    const std::string text = store_.GetString(key, "\x01");
    // The amount is not held as text, so Int reads it as an integer and does its own logging.
    if (text == "\x01") return Int(key, int32_t(fallback));
    try {
        return TextNumber::ParseInt64(text);
    } catch (const std::exception&) {
        Unreadable(key, text, "not a 64-bit amount");
        return fallback;
    }
}

bool SaveReader::Flag(std::string_view key, bool fallback) {
    const std::optional<std::string> text = StoredText(key);
    // None covers a missing key and a stored number alike; StoredText has already logged the
    // number.
    if (!text) return fallback;
    try {
        return ParseFlag(*text);
    } catch (const std::exception&) {
        Unreadable(key, *text, text->empty() ? "empty" : "not True or False");
        return fallback;
    }
}

platform::DateTime SaveReader::Date(std::string_view key, platform::DateTime fallback,
                                    std::optional<platform::DateTime> today,
                                    std::optional<platform::DateTime> whenUnreadable) {
    bool unreadable = false;
    const std::optional<std::string> text = StoredText(key, unreadable);
    // Already logged by StoredText. The flag separates this case from a missing key, which gets
    // `fallback` and never `whenUnreadable`.
    if (unreadable) return whenUnreadable.value_or(fallback);
    if (!text) return fallback;
    // A key read with a day of its own (the tip desk's) reads an empty value as that day's midnight.
    if (text->empty() && today) return today->Date();
    if (auto date = platform::DateTime::Parse(*text, today)) return *date;
    Unreadable(key, *text, text->empty() ? "empty" : "not a date");
    return whenUnreadable.value_or(fallback);
}

std::string SaveReader::Text(std::string_view key, std::string_view fallback) {
    if (!store_.HasKey(key)) return std::string(fallback);
    const std::string text = store_.GetString(key, "\x01");
    if (text != "\x01") return text;
    // A stored number is not converted to text: it is logged and the fallback is used.
    Unreadable(key, std::to_string(store_.GetInt(key)), "not a text");
    return std::string(fallback);
}

void SaveReader::Repaired(std::string_view key, std::string_view what) {
    platform::Log::Warning("Saved value \"" + std::string(key) + "\": " + std::string(what));
    copy_.KeepOnce();
}

// Sets `unreadable` to true for a stored number but never back to false, so the caller must start
// it at false.
std::optional<std::string> SaveReader::StoredText(std::string_view key, bool& unreadable) {
    if (!store_.HasKey(key)) return std::nullopt;
    const std::string text = store_.GetString(key, "\x01");
    if (text == "\x01") {
        Unreadable(key, std::to_string(store_.GetInt(key)), "a number where a text belongs");
        unreadable = true;
        return std::nullopt;
    }
    return text;
}

RecordJson::BadEntry SaveReader::BadEntry(std::string_view key) {
    // The key is copied into the callback so that it does not depend on the caller's view; the
    // reader itself must outlive the callback.
    return [this, key = std::string(key)](const std::string& entry, const std::string& reason) {
        Repaired(key, "entry " + entry + " cannot be read (" + reason + "); it is left out");
    };
}

void SaveReader::Unreadable(std::string_view key, std::string_view value, std::string_view reason) {
    platform::Log::Warning("Saved value \"" + std::string(key) + "\" cannot be read (" + std::string(reason) +
                           "): " + Excerpt(value) + "; using its default");
    copy_.KeepOnce();
}

}  // namespace Vexel
