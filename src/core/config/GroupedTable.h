#pragma once
#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

namespace Vexel {

// Rows split by their group, keyed by the group written as decimal text. Groups enumerate in the
// order of their first row in the file, and each group keeps its rows in file order, so the
// element at index n of a group is its n-th row.
template <class Row>
class GroupedTable {
public:
    struct Group {
        std::string key;
        std::vector<Row> rows;
    };

    static GroupedTable ByGroupField(std::vector<Row> rows) {
        GroupedTable table;
        for (Row& row : rows) table.Append(row.Group, std::move(row));
        return table;
    }

    // The rows of a group, or nullptr when the group has none.
    const std::vector<Row>* Find(const std::string& key) const {
        auto found = index_.find(key);
        return found == index_.end() ? nullptr : &groups_[found->second].rows;
    }
    const std::vector<Row>* Find(int group) const {
        auto found = numbered_.find(group);
        return found == numbered_.end() ? nullptr : &groups_[found->second].rows;
    }

    // Element `position` of the group, or nullptr when the group or the position does not exist.
    const Row* At(int group, int position) const {
        const std::vector<Row>* rows = Find(group);
        if (rows == nullptr || position < 0 || static_cast<size_t>(position) >= rows->size()) return nullptr;
        return &(*rows)[static_cast<size_t>(position)];
    }

    size_t size() const { return groups_.size(); }
    bool empty() const { return groups_.empty(); }
    auto begin() const { return groups_.begin(); }
    auto end() const { return groups_.end(); }

private:
    void Append(int group, Row row) {
        auto [slot, added] = numbered_.try_emplace(group, groups_.size());
        if (added) {
            groups_.push_back(Group{std::to_string(group), {}});
            index_.emplace(groups_.back().key, slot->second);
        }
        groups_[slot->second].rows.push_back(std::move(row));
    }

    std::vector<Group> groups_;
    std::unordered_map<std::string, size_t> index_;
    std::unordered_map<int, size_t> numbered_;  // the same groups by their number
};

}  // namespace Vexel
