#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "Report.h"
#include "core/config/RowField.h"

namespace Vexel::datacheck {

using Cell = std::variant<int64_t, double, std::string>;

// One table read through its row type, with its fields reachable by name so that checks can be
// written as data. A field name the row type does not have is a mistake in a check and throws
// std::logic_error.
class Table {
public:
    struct Group {
        int64_t id;
        std::vector<size_t> rows;  // positions in the file; element n is the group's level n
    };

    template <class Row>
    static Table From(std::string name, const std::vector<Row>& rows);

    const std::string& Name() const { return name_; }
    size_t Size() const { return rows_.size(); }
    int64_t Int(size_t row, std::string_view field) const;
    double Real(size_t row, std::string_view field) const;
    const std::string& Text(size_t row, std::string_view field) const;
    const Cell& Value(size_t row, std::string_view field) const;
    // Any cell as it would read in a message.
    std::string Show(size_t row, std::string_view field) const;

    // The first row holding the value in the field.
    std::optional<size_t> Find(std::string_view field, const Cell& value) const;
    std::optional<size_t> Find(std::string_view field, const Cell& value, std::string_view other,
                               const Cell& otherValue) const;
    // Rows split by the Group field, groups in the order of their first row.
    std::vector<Group> Groups() const;
    // The row at `level` of the group, counted by position as the game does.
    std::optional<size_t> RowAt(int64_t group, int64_t level) const;

private:
    std::string name_;
    std::vector<std::string> fields_;
    std::vector<std::vector<Cell>> rows_;
};

// The 22 tables of a data folder. Reading a table that failed to load throws Unavailable, which
// skips the check that asked: its failure is already reported.
class Tables {
public:
    struct Unavailable {};

    static Tables Load(const std::filesystem::path& datas, Problems& problems);
    const Table& operator[](std::string_view name) const;

private:
    std::map<std::string, Table, std::less<>> tables_;
};

template <class Row>
Table Table::From(std::string name, const std::vector<Row>& rows) {
    Table table;
    table.name_ = std::move(name);
    for (const RowField<Row>& field : Row::Fields()) table.fields_.emplace_back(field.name);
    for (const Row& row : rows) {
        std::vector<Cell>& cells = table.rows_.emplace_back();
        for (const RowField<Row>& field : Row::Fields())
            std::visit(
                [&](auto member) {
                    const auto& value = row.*member;
                    if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>)
                        cells.emplace_back(value);
                    else if constexpr (std::is_floating_point_v<std::decay_t<decltype(value)>>)
                        cells.emplace_back(double(value));
                    else
                        cells.emplace_back(int64_t(value));
                },
                field.member);
    }
    return table;
}

}  // namespace Vexel::datacheck
