/*
 * Loads the game's tables through their own row types and answers lookups on them by field name.
 * Tables::Load runs LoadOne for each type in RowTypes; a table that fails leaves a problem behind
 * and stays out of the map, which operator[] later turns into Unavailable. The typed readers, Show
 * and both Find overloads go through Table::Value, the one place that maps a field name to a
 * column. Groups and RowAt share one idea of level: the position of a row among those of its
 * group.
 */
#include "Tables.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <tuple>

#include "core/config/Achieve.h"
#include "core/config/Adorn.h"
#include "core/config/Advertise.h"
#include "core/config/Advertising.h"
#include "core/config/AppointmentTask.h"
#include "core/config/BulletBubble.h"
#include "core/config/Customer.h"
#include "core/config/DailyTasks.h"
#include "core/config/Employee.h"
#include "core/config/EmployeeBubble.h"
#include "core/config/Hair.h"
#include "core/config/JsonTable.h"
#include "core/config/Language.h"
#include "core/config/Letter.h"
#include "core/config/MainTask.h"
#include "core/config/NPCBubble.h"
#include "core/config/Perfume.h"
#include "core/config/Product.h"
#include "core/config/Resource.h"
#include "core/config/Sachet.h"
#include "core/config/Sound.h"
#include "core/config/Spices.h"
#include "core/config/TextNumber.h"
#include "core/config/UnlockFunc.h"

namespace Vexel::datacheck {
namespace {

using RowTypes = std::tuple<Language, Sound, Resource, Adorn, Hair, Customer, Employee, Advertise, Achieve, DailyTasks,
                            MainTask, BulletBubble, NPCBubble, EmployeeBubble, Advertising, AppointmentTask, Product,
                            UnlockFunc, Letter, Perfume, Spices, Sachet>;

// Nothing is returned when the file cannot be opened, while an empty file gives an empty string
// and is left for the parser to judge.
std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    // Anything but a regular file (a pipe would block the check for ever) is no table.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Row supplies both the file name, through TableName, and the fields to parse.
template <class Row>
void LoadOne(const std::filesystem::path& datas, std::map<std::string, Table, std::less<>>& tables,
             Problems& problems) {
    const std::string name(Row::TableName);
    const std::optional<std::string> text = ReadFile(datas / (name + ".json"));
    if (!text) {
        problems.push_back({name, std::nullopt, "", "'" + name + "'not found as a regular file"});
        return;
    }
    try {
        tables.emplace(name, Table::From(name, JsonTable::Read<Row>(*text, "Datas/" + name)));
    } catch (const TableFormatException& error) {
        // The exception carries the row, field and detail, so the problem points at the exact cell
        // where these are known.
        problems.push_back({name, error.Row(), error.Field(), error.Detail()});
    }
}

}  // namespace

Tables Tables::Load(const std::filesystem::path& datas, Problems& problems) {
    Tables loaded;
    // The tuple is built just for its element types. The comma fold runs from left to right, so
    // load problems are filed in the order of RowTypes.
    std::apply([&](auto... rows) { (LoadOne<decltype(rows)>(datas, loaded.tables_, problems), ...); }, RowTypes{});
    return loaded;
}

const Table& Tables::operator[](std::string_view name) const {
    // Uses find because the map is const here and a missing table must not be added. The
    // transparent std::less<> lets the string_view be compared without building a string.
    auto found = tables_.find(name);
    if (found == tables_.end()) throw Unavailable{};
    return found->second;
}

const Cell& Table::Value(size_t row, std::string_view field) const {
    // Column numbers agree between fields_ and rows_ because Table::From fills both in the order
    // of Row::Fields(). A row past the end makes at() throw std::out_of_range.
    for (size_t column = 0; column < fields_.size(); ++column)
        if (fields_[column] == field) return rows_.at(row)[column];
    throw std::logic_error("datacheck: " + name_ + " has no field " + std::string(field));
}

// Strict about the type: a real-number cell throws even when its value is whole.
int64_t Table::Int(size_t row, std::string_view field) const {
    const Cell& cell = Value(row, field);
    if (const int64_t* value = std::get_if<int64_t>(&cell)) return *value;
    throw std::logic_error("datacheck: " + name_ + "." + std::string(field) + " is not a whole-number field");
}

double Table::Real(size_t row, std::string_view field) const {
    const Cell& cell = Value(row, field);
    if (const double* value = std::get_if<double>(&cell)) return *value;
    // Whole-number cells are widened, so a numeric check can read either kind of field through
    // Real.
    if (const int64_t* value = std::get_if<int64_t>(&cell)) return double(*value);
    throw std::logic_error("datacheck: " + name_ + "." + std::string(field) + " is not a number field");
}

// The reference points into the table, so it must not outlive it.
const std::string& Table::Text(size_t row, std::string_view field) const {
    const Cell& cell = Value(row, field);
    if (const std::string* value = std::get_if<std::string>(&cell)) return *value;
    throw std::logic_error("datacheck: " + name_ + "." + std::string(field) + " is not a text field");
}

std::string Table::Show(size_t row, std::string_view field) const {
    const Cell& cell = Value(row, field);
    if (const std::string* text = std::get_if<std::string>(&cell)) return "\"" + *text + "\"";
    if (const double* real = std::get_if<double>(&cell)) return TextNumber::FormatReal(*real);
    // With text and real ruled out, the whole number is the last type the cell can hold.
    return std::to_string(std::get<int64_t>(cell));
}

// Cells are equal only if they hold the same type as well as the same value: a whole 3 does not
// match a real 3.0. Pass the value in the type the field is stored as.
std::optional<size_t> Table::Find(std::string_view field, const Cell& value) const {
    for (size_t row = 0; row < rows_.size(); ++row)
        if (Value(row, field) == value) return row;
    return std::nullopt;
}

// Both values must sit in the same row; matches spread over two rows do not count.
std::optional<size_t> Table::Find(std::string_view field, const Cell& value, std::string_view other,
                                  const Cell& otherValue) const {
    for (size_t row = 0; row < rows_.size(); ++row)
        if (Value(row, field) == value && Value(row, other) == otherValue) return row;
    return std::nullopt;
}

// Rows of a group need not be adjacent. Group values 7, 3, 7 give group 7 with rows 0 and 2, then
// group 3 with row 1.
std::vector<Table::Group> Table::Groups() const {
    std::vector<Group> groups;
    for (size_t row = 0; row < rows_.size(); ++row) {
        const int64_t id = Int(row, "Group");
        auto group = std::find_if(groups.begin(), groups.end(), [&](const Group& g) { return g.id == id; });
        // Inserting may move the vector's storage, so the iterator is replaced by the one insert
        // returns.
        if (group == groups.end()) group = groups.insert(groups.end(), Group{id, {}});
        group->rows.push_back(row);
    }
    return groups;
}

std::optional<size_t> Table::RowAt(int64_t group, int64_t level) const {
    if (level < 0) return std::nullopt;
    int64_t position = 0;
    for (size_t row = 0; row < rows_.size(); ++row)
        if (Int(row, "Group") == group && position++ == level) return row;
    return std::nullopt;
}

}  // namespace Vexel::datacheck
