#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Report.h"
#include "Tables.h"

namespace Vexel::datacheck {

// One check: the table and field it is about, and what it does.
struct Check {
    std::string table;
    std::string field;
    std::function<void(const Tables&, Report&)> run;
};

// The rows a value may point at: rows of `table` whose `field` holds it, and that `accept` takes
// (any row when it is empty); `need` words what `accept` asks, for the message.
struct Ref {
    std::string table;
    std::string field;
    std::string need;
    std::function<bool(const Tables&, const Table&, size_t row)> accept;
};

// One row as a rule sees it, with the field of its check at hand.
struct RowView {
    const Tables& tables;
    const Table& table;
    size_t row;
    const std::string& field;

    int64_t Int() const { return table.Int(row, field); }
    int64_t Int(std::string_view other) const { return table.Int(row, other); }
    double Real() const { return table.Real(row, field); }
    const std::string& Text() const { return table.Text(row, field); }
    const std::string& Text(std::string_view other) const { return table.Text(row, other); }
    std::string Show() const { return table.Show(row, field); }
};

// A rule for one row; returns the problem, or none when the row is fine.
using RowRule = std::function<std::optional<std::string>(const RowView&)>;

// No two rows share the value (`skip` may not count, such as "-1").
Check Unique(std::string table, std::string field, std::optional<Cell> skip = std::nullopt);
// The values are 0 to n - 1, each once: they index a picture or clip array.
Check DenseIds(std::string table, std::string field);
// Row n holds n.
Check IdIsPosition(std::string table, std::string field);
// Every group's n-th row has Level n, as the game looks levels up by position.
Check LevelIsPosition(std::string table);
// A row holds each of the values.
Check Required(std::string table, std::string field, std::vector<Cell> values);
// A whole number names a row of the target; `none` means no reference.
Check RefersTo(std::string table, std::string field, Ref target, std::optional<int64_t> none = -1);
// A comma-separated list of whole numbers, or "-1", each naming a row of the target; `count`
// fixes the number of parts when not 0.
Check ListRefersTo(std::string table, std::string field, Ref target, size_t count = 0);
// A "group,level" claim on a grouped table, or "-1".
Check ClaimRefersTo(std::string table, std::string field, std::string target);
// The text is a key of the Language table; `none` is allowed as it stands.
Check TextKey(std::string table, std::string field, std::optional<std::string> none = std::nullopt);
// A resource path stays inside the packaged data.
Check SafePath(std::string table, std::string field, bool backslashMeansSlash);
// Applies a rule to every row.
Check Each(std::string table, std::string field, RowRule rule);
// Any other check over the tables.
Check Rule(std::string table, std::string field, std::function<void(const Tables&, Report&)> run);

// The problem with `value` as a reference to `target`, if any.
std::optional<std::string> RefProblem(const Tables& tables, const Ref& target, int64_t value);

// Rule helpers.
RowRule AtLeast(int64_t minimum);
// Applies `rule` only to rows that `when` takes.
RowRule OnlyWhere(std::function<bool(const RowView&)> when, RowRule rule);
// The text is whole numbers separated by commas (`count` parts when not 0); empty when `allowEmpty`.
RowRule WholeNumbers(size_t count = 0, bool allowEmpty = false);
bool IsWholeNumberList(const std::string& text, size_t count = 0);

}  // namespace Vexel::datacheck
