#pragma once
#include <exception>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/config/JsonConversions.h"
#include "core/config/RowField.h"
#include "core/config/TableFormatException.h"

namespace Vexel {

// Reads a table file: one JSON array whose objects are the rows, in file order. A member whose
// name equals a field name (case-sensitive) sets that field, other members are skipped, and a
// field without a member keeps its zero value. Failures throw TableFormatException naming `file`.
class JsonTable {
public:
    template <class Row>
    static std::vector<Row> Read(std::string_view text, const std::string& file) {
        const nlohmann::json array = ParseRows(text, file);
        std::vector<Row> rows;
        rows.reserve(array.size());
        for (size_t index = 0; index < array.size(); ++index) {
            Row& row = rows.emplace_back();
            for (const auto& [name, value] : array[index].items()) {
                const RowField<Row>* field = FindField<Row>(name);
                if (field == nullptr) continue;
                try {
                    Assign(row, *field, value);
                } catch (const std::exception& error) {
                    throw TableFormatException(file, index, name, error.what());
                }
            }
        }
        return rows;
    }

private:
    // Parses the text and checks that it is an array of objects.
    static nlohmann::json ParseRows(std::string_view text, const std::string& file);

    template <class Row>
    static const RowField<Row>* FindField(std::string_view name) {
        for (const RowField<Row>& field : Row::Fields())
            if (field.name == name) return &field;
        return nullptr;
    }

    template <class Row>
    static void Assign(Row& row, const RowField<Row>& field, const nlohmann::json& value) {
        std::visit(
            [&](auto member) {
                using Value = std::remove_reference_t<decltype(row.*member)>;
                if constexpr (std::is_same_v<Value, int32_t>)
                    row.*member = JsonConversions::ToInt32(value);
                else if constexpr (std::is_same_v<Value, int64_t>)
                    row.*member = JsonConversions::ToInt64(value);
                else if constexpr (std::is_same_v<Value, float>)
                    row.*member = JsonConversions::ToFloat(value);
                else
                    row.*member = JsonConversions::ToText(value);
            },
            field.member);
    }
};

}  // namespace Vexel
