#pragma once
#include <charconv>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Vexel {

// A map from text keys that walks in insertion order. Values never move once added, so a caller
// may keep a reference to a record while the map grows. Records are mostly keyed by a number
// written as decimal text; those are also found by the number, without building the text.
template <class V>
class OrderedMap {
public:
    using Entry = std::pair<const std::string, V>;

    V* Find(const std::string& key) {
        auto found = index_.find(key);
        return found == index_.end() ? nullptr : &found->second->second;
    }
    const V* Find(const std::string& key) const {
        auto found = index_.find(key);
        return found == index_.end() ? nullptr : &found->second->second;
    }
    bool Contains(const std::string& key) const { return index_.contains(key); }
    // The record under the key std::to_string(key).
    V* Find(int32_t key) {
        auto found = numbered_.find(key);
        return found == numbered_.end() ? nullptr : &found->second->second;
    }
    const V* Find(int32_t key) const {
        auto found = numbered_.find(key);
        return found == numbered_.end() ? nullptr : &found->second->second;
    }
    bool Contains(int32_t key) const { return numbered_.contains(key); }

    // Adds the value under a new key; an existing key keeps its value and position.
    V& TryAdd(const std::string& key, V value) {
        if (V* existing = Find(key)) return *existing;
        entries_.push_back(std::make_unique<Entry>(key, std::move(value)));
        index_.emplace(key, entries_.back().get());
        if (std::optional<int32_t> number = NumberOf(key)) numbered_.emplace(*number, entries_.back().get());
        return entries_.back()->second;
    }
    // Replaces the value of an existing key in place, or appends a new key.
    V& Put(const std::string& key, V value) {
        if (V* existing = Find(key)) return *existing = std::move(value);
        return TryAdd(key, std::move(value));
    }
    void Erase(const std::string& key) {
        auto found = index_.find(key);
        if (found == index_.end()) return;
        Entry* entry = found->second;
        index_.erase(found);
        if (std::optional<int32_t> number = NumberOf(key)) numbered_.erase(*number);
        std::erase_if(entries_, [entry](const std::unique_ptr<Entry>& e) { return e.get() == entry; });
    }
    void Clear() {
        entries_.clear();
        index_.clear();
        numbered_.clear();
    }

    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

    template <class E, class It>
    class Iterator {
    public:
        using value_type = E;
        using difference_type = std::ptrdiff_t;
        Iterator() = default;
        explicit Iterator(It it) : it_(it) {}
        E& operator*() const { return **it_; }
        E* operator->() const { return it_->get(); }
        Iterator& operator++() {
            ++it_;
            return *this;
        }
        Iterator operator++(int) {
            Iterator copy = *this;
            ++it_;
            return copy;
        }
        bool operator==(const Iterator& other) const { return it_ == other.it_; }

    private:
        It it_{};
    };
    using iterator = Iterator<Entry, typename std::vector<std::unique_ptr<Entry>>::iterator>;
    using const_iterator = Iterator<const Entry, typename std::vector<std::unique_ptr<Entry>>::const_iterator>;
    iterator begin() { return iterator(entries_.begin()); }
    iterator end() { return iterator(entries_.end()); }
    const_iterator begin() const { return const_iterator(entries_.begin()); }
    const_iterator end() const { return const_iterator(entries_.end()); }

private:
    // The number a key is the decimal text of, exactly as std::to_string writes it.
    static std::optional<int32_t> NumberOf(const std::string& key) {
        int32_t number = 0;
        const char* end = key.data() + key.size();
        auto [stop, error] = std::from_chars(key.data(), end, number);
        if (error != std::errc() || stop != end || std::to_string(number) != key) return std::nullopt;
        return number;
    }

    std::vector<std::unique_ptr<Entry>> entries_;
    std::unordered_map<std::string, Entry*> index_;
    std::unordered_map<int32_t, Entry*> numbered_;
};

}  // namespace Vexel
