#pragma once
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/OrderedMap.h"
#include "core/SaveReader.h"
#include "core/config/TextNumber.h"
#include "platform/DateTime.h"

namespace Vexel {

// What the load does with saved records that the game can no longer use: records of ids that
// left the tables are dropped, numbers outside their range are brought back into it. Each repair
// is logged and keeps a copy of the save as it was found.
class SaveRepair {
public:
    // The id of a map key, none when the key is not a whole number.
    static std::optional<int32_t> IdOf(const std::string& key) {
        try {
            return TextNumber::ParseInt32(key);
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }

    template <class V, class Known>
    static void DropUnknown(OrderedMap<V>& map, SaveReader& reader, std::string_view key, Known known) {
        std::vector<std::string> stale;
        for (const auto& [id, value] : map) {
            const std::optional<int32_t> number = IdOf(id);
            if (!number || !known(*number)) stale.push_back(id);
        }
        for (const std::string& id : stale) {
            reader.Repaired(key, "entry " + id + " is not in the tables any more; it is left out");
            map.Erase(id);
        }
    }

    template <class V, class Known>
    static void DropUnknown(std::vector<V>& list, SaveReader& reader, std::string_view key, Known known) {
        const size_t before = list.size();
        std::erase_if(list, [&](const V& value) { return !known(value); });
        if (list.size() != before)
            reader.Repaired(key, std::to_string(before - list.size()) + " entries the game can no longer use are left out");
    }

    // The value clamped to [low, high], logged when it had to move.
    template <class Number>
    static Number Clamp(SaveReader& reader, std::string_view key, const std::string& what, Number value, Number low,
                        Number high) {
        const Number clamped = std::clamp(value, low, std::max(low, high));
        if (clamped != value)
            reader.Repaired(key, what + " " + std::to_string(value) + " is out of range; using " + std::to_string(clamped));
        return clamped;
    }

    // A time that can lie at most until `latest` (the end of the longest wait there is), logged
    // when it was later.
    static platform::DateTime NoLaterThan(SaveReader& reader, std::string_view key, platform::DateTime value,
                                          platform::DateTime latest) {
        if (value <= latest) return value;
        reader.Repaired(key, "time " + value.ToText() + " lies beyond the longest wait; using " + latest.ToText());
        return latest;
    }
};

}  // namespace Vexel
