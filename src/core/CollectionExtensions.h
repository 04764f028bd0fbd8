#pragma once
#include <iterator>
#include <optional>
#include <utility>

#include "platform/Engine.h"
#include "platform/RandomSource.h"

namespace Vexel {

// Uniform picks and in-place shuffles over the game's shared random source.
class CollectionExtensions {
public:
    // The element at a uniformly drawn index; the default value (0, none) for an empty collection.
    template <class C>
    static auto Random(const C& items) -> std::remove_cvref_t<decltype(*std::begin(items))> {
        using T = std::remove_cvref_t<decltype(*std::begin(items))>;
        const int count = int(std::size(items));
        if (count == 0) return T{};
        return *std::next(std::begin(items), Source().Range(0, count));
    }

    // Durstenfeld's in-place Fisher-Yates: from the last element down to the first, each swapped
    // with one drawn at or below it (the first still takes a draw).
    template <class C>
    static void Shuffle(C& items) {
        for (int i = int(std::size(items)) - 1; i >= 0; --i) {
            const int j = Source().Range(0, i + 1);
            using std::swap;
            swap(*std::next(std::begin(items), i), *std::next(std::begin(items), j));
        }
    }

    template <class C>
    static C& ShuffleEx(C& items) {
        Shuffle(items);
        return items;
    }

    // The entry, key or value at a uniformly drawn position of a map.
    template <class M>
    static auto RandomKeyValuePair(const M& map) -> std::optional<typename M::value_type> {
        if (map.empty()) return std::nullopt;
        return *std::next(map.begin(), Source().Range(0, int(map.size())));
    }
    template <class M>
    static auto RandomKey(const M& map) -> std::optional<typename M::key_type> {
        auto entry = RandomKeyValuePair(map);
        return entry ? std::optional(entry->first) : std::nullopt;
    }
    template <class M>
    static auto RandomValue(const M& map) -> std::optional<typename M::mapped_type> {
        auto entry = RandomKeyValuePair(map);
        return entry ? std::optional(entry->second) : std::nullopt;
    }

    // The key of the first entry whose value equals `value`.
    template <class M>
    static auto GetKeyByVaule(const M& map, const typename M::mapped_type& value)
        -> std::optional<typename M::key_type> {
        for (const auto& [key, v] : map) {
            if (v == value) return key;
        }
        return std::nullopt;
    }

private:
    static platform::RandomSource& Source() { return platform::Engine::Current().random(); }
};

}  // namespace Vexel
