/*
 * Builds checks over data tables, each made of a table name, a field name and a function that
 * reports what is wrong. Building a check reads no data; the function looks its tables up when it
 * is run. It carries on after a bad row, so one run can report many problems. The functions hold
 * their own copies of the arguments, since they outlive the call that made them. A test of single
 * rows is written as a RowRule, which returns a problem text or nothing, and Each turns it into a
 * check.
 */
#include "CheckKinds.h"

#include <algorithm>
#include <map>

#include "core/TextList.h"
#include "core/config/TextNumber.h"

namespace Vexel::datacheck {
namespace {

// Quotes text, so that the text "5" and the number 5 look different in a report. What is neither
// text nor real must be a whole number, as std::get throws on anything else.
std::string Show(const Cell& value) {
    if (const std::string* text = std::get_if<std::string>(&value)) return "\"" + *text + "\"";
    if (const double* real = std::get_if<double>(&value)) return TextNumber::FormatReal(*real);
    return std::to_string(std::get<int64_t>(value));
}

}  // namespace

// Returns nothing when the reference holds. The row has to exist first; only then is accept, if
// the target has one, asked about it, and need supplies the words for a refusal.
std::optional<std::string> RefProblem(const Tables& tables, const Ref& target, int64_t value) {
    const Table& table = tables[target.table];
    const std::optional<size_t> row = table.Find(target.field, value);
    if (!row) return "no " + target.table + " row with " + target.field + " " + std::to_string(value);
    if (target.accept && !target.accept(tables, table, *row))
        return target.table + " " + target.field + " " + std::to_string(value) + " is not " + target.need;
    return std::nullopt;
}

// Leaves the parsing to TextList::Ints and takes an exception as a no. A count of 0 accepts a list
// of any length.
bool IsWholeNumberList(const std::string& text, size_t count) {
    try {
        const std::vector<int> numbers = TextList::Ints(text);
        return count == 0 || numbers.size() == count;
    } catch (const std::exception&) {
        return false;
    }
}

// Reports later rows against the first one with the same value: for 5, 7, 5, 5 the rows 2 and 3
// both repeat row 0. A value equal to skip may occur any number of times.
Check Unique(std::string table, std::string field, std::optional<Cell> skip) {
    return {table, field, [table, field, skip](const Tables& tables, Report& report) {
                const Table& t = tables[table];
                // Cells are ordered by type before value, so a text and a number are never taken
                // for the same key.
                std::map<Cell, size_t> first;
                for (size_t row = 0; row < t.Size(); ++row) {
                    const Cell& value = t.Value(row, field);
                    if (skip && value == *skip) continue;
                    // emplace leaves an existing entry as it is, so seen still gives the first
                    // row.
                    auto [seen, added] = first.emplace(value, row);
                    if (!added) report.Row(row, "repeats " + Show(value) + " of row " + std::to_string(seen->second));
                }
            }};
}

// Needs no separate test for gaps: if n rows have ids from 0 to n - 1 and none repeats, each id is
// used once. With the ids 0, 2, 2 the missing 1 shows up as the repeated 2. The order of the rows
// does not matter.
Check DenseIds(std::string table, std::string field) {
    return {table, field, [table, field](const Tables& tables, Report& report) {
                const Table& t = tables[table];
                std::map<int64_t, size_t> first;
                const int64_t count = int64_t(t.Size());
                for (size_t row = 0; row < t.Size(); ++row) {
                    const int64_t id = t.Int(row, field);
                    // An id out of range gets this one report and stays out of the map, so it is
                    // not reported again as a repeat.
                    if (id < 0 || id >= count)
                        report.Row(row, "id " + std::to_string(id) + " is outside 0 to " + std::to_string(count - 1) +
                                            ": the ids index an array and must run from 0 without gaps");
                    else if (auto [seen, added] = first.emplace(id, row); !added)
                        report.Row(row, "repeats id " + std::to_string(id) + " of row " + std::to_string(seen->second));
                }
            }};
}

// Stricter than DenseIds because the order counts too: the ids 1, 0 pass there, but here both rows
// are reported.
Check IdIsPosition(std::string table, std::string field) {
    return {table, field, [table, field](const Tables& tables, Report& report) {
                const Table& t = tables[table];
                for (size_t row = 0; row < t.Size(); ++row)
                    if (t.Int(row, field) != int64_t(row))
                        report.Row(row, "is " + t.Show(row, field) + "; the ids must run 0, 1, 2, ... in file order");
            }};
}

Check LevelIsPosition(std::string table) {
    return {table, "Level", [table](const Tables& tables, Report& report) {
                const Table& t = tables[table];
                // Positions start again at 0 in each group and follow the order in which the group
                // lists its rows. With levels 0, 1, 3 the third row is reported, since its
                // position is 2.
                for (const Table::Group& group : t.Groups())
                    for (size_t level = 0; level < group.rows.size(); ++level)
                        if (t.Int(group.rows[level], "Level") != int64_t(level))
                            report.Row(group.rows[level], "is " + t.Show(group.rows[level], "Level") +
                                                              " but the row is level " + std::to_string(level) +
                                                              " of group " + std::to_string(group.id));
            }};
}

Check Required(std::string table, std::string field, std::vector<Cell> values) {
    return {table, field, [table, field, values](const Tables& tables, Report& report) {
                const Table& t = tables[table];
                // A missing value has no row to point at, so it is reported for the table as a
                // whole.
                for (const Cell& value : values)
                    if (!t.Find(field, value)) report.Whole("no row with " + field + " " + Show(value));
            }};
}

Check RefersTo(std::string table, std::string field, Ref target, std::optional<int64_t> none) {
    return {table, field, [table, field, target, none](const Tables& tables, Report& report) {
                const Table& t = tables[table];
                for (size_t row = 0; row < t.Size(); ++row) {
                    const int64_t value = t.Int(row, field);
                    // The none value is let through before the lookup, so the target table needs
                    // no row for it.
                    if (none && value == *none) continue;
                    const std::optional<std::string> problem = RefProblem(tables, target, value);
                    if (!problem) continue;
                    // RefProblem also objects to a row that exists but is not accepted. The hint
                    // is added only when the row is missing: with none at -1, an unknown 99 gets
                    // "(-1 means none)" at the end, while a refused row does not.
                    const bool missing = !tables[target.table].Find(target.field, value);
                    report.Row(row, *problem + (none && missing ? " (" + std::to_string(*none) + " means none)" : ""));
                }
            }};
}

Check ListRefersTo(std::string table, std::string field, Ref target, size_t count) {
    return {table, field, [table, field, target, count](const Tables& tables, Report& report) {
                const Table& t = tables[table];
                for (size_t row = 0; row < t.Size(); ++row) {
                    const std::string& text = t.Text(row, field);
                    // Only the exact text "-1" stands for no reference; inside a longer list it
                    // gets no such exemption.
                    if (text == "-1") continue;
                    // Comes before the numbers are read below, because TextList::Ints can throw
                    // and that would end the check for the remaining rows.
                    if (!IsWholeNumberList(text, count)) {
                        report.Row(row, "\"" + text + "\" is neither \"-1\" nor " +
                                            (count ? std::to_string(count) + " " : "") +
                                            "comma-separated whole numbers");
                        continue;
                    }
                    // Each number is looked up by itself, so one row can be reported several
                    // times.
                    for (int value : TextList::Ints(text))
                        if (auto problem = RefProblem(tables, target, value)) report.Row(row, *problem);
                }
            }};
}

Check ClaimRefersTo(std::string table, std::string field, std::string target) {
    return {table, field, [table, field, target](const Tables& tables, Report& report) {
                const Table& t = tables[table];
                for (size_t row = 0; row < t.Size(); ++row) {
                    const std::string& text = t.Text(row, field);
                    if (text == "-1") continue;
                    // Ensures that there are two numbers before claim[0] and claim[1] are read. In
                    // "200,3" the group is 200 and the level 3.
                    if (!IsWholeNumberList(text, 2)) {
                        report.Row(row, "\"" + text + "\" is neither \"-1\" nor \"group,level\"");
                        continue;
                    }
                    const std::vector<int> claim = TextList::Ints(text);
                    if (!tables[target].RowAt(claim[0], claim[1]))
                        report.Row(row, "claims " + target + " group " + std::to_string(claim[0]) + " level " +
                                            std::to_string(claim[1]) + ", which has no row");
                }
            }};
}

Check TextKey(std::string table, std::string field, std::optional<std::string> none) {
    return {table, field, [table, field, none](const Tables& tables, Report& report) {
                const Table& t = tables[table];
                const Table& language = tables["Language"];
                for (size_t row = 0; row < t.Size(); ++row) {
                    const std::string& key = t.Text(row, field);
                    // Comes before the test for an empty key, so a caller can let even the empty
                    // text stand for none.
                    if (none && key == *none) continue;
                    if (key.empty())
                        report.Row(row, "has no text key");
                    else if (!language.Find("Key", key))
                        report.Row(row, "text key \"" + key + "\" has no Language row");
                }
            }};
}

// Reports paths that are absolute, contain a colon or have a ".." part. With backslashMeansSlash a
// backslash is first turned into a slash; otherwise it is itself the problem and the row is not
// examined further. An empty path passes.
Check SafePath(std::string table, std::string field, bool backslashMeansSlash) {
    return {table, field, [table, field, backslashMeansSlash](const Tables& tables, Report& report) {
                const Table& t = tables[table];
                for (size_t row = 0; row < t.Size(); ++row) {
                    // A copy, because the slashes may be rewritten; later reports show the
                    // rewritten path.
                    std::string path = t.Text(row, field);
                    if (path.find('\\') != std::string::npos) {
                        if (!backslashMeansSlash) {
                            report.Row(row, "path \"" + path + "\" uses \"\\\"; write \"/\"");
                            continue;
                        }
                        std::replace(path.begin(), path.end(), '\\', '/');
                    }
                    // A colon counts wherever it stands, which covers drive letters such as "C:".
                    const bool absolute = (!path.empty() && path.front() == '/') || path.find(':') != std::string::npos;
                    bool climbs = false;
                    // Walks the parts between slashes. When no slash is left, min gives the end of
                    // the text, so the last part is compared too, and start then passes the end
                    // and stops the loop. Only a whole part counts: "a/../b" is reported although
                    // it leads back inside, "a/..b" is not.
                    for (size_t start = 0; start <= path.size();) {
                        const size_t slash = std::min(path.find('/', start), path.size());
                        if (path.compare(start, slash - start, "..") == 0) climbs = true;
                        start = slash + 1;
                    }
                    if (absolute || climbs) report.Row(row, "path \"" + path + "\" leaves the packaged data");
                }
            }};
}

// The rule sees one row at a time and can return one problem for it; comparing rows with each
// other takes a check that walks the table itself.
Check Each(std::string table, std::string field, RowRule rule) {
    return {table, field, [table, field, rule](const Tables& tables, Report& report) {
                const Table& t = tables[table];
                for (size_t row = 0; row < t.Size(); ++row)
                    if (auto problem = rule(RowView{tables, t, row, field})) report.Row(row, *problem);
            }};
}

// Takes a ready function for a check that fits none of the other kinds. The arguments can be moved
// because no lambda here needs a second copy.
Check Rule(std::string table, std::string field, std::function<void(const Tables&, Report&)> run) {
    return {std::move(table), std::move(field), std::move(run)};
}

// The minimum itself passes.
RowRule AtLeast(int64_t minimum) {
    return [minimum](const RowView& row) -> std::optional<std::string> {
        if (row.Int() >= minimum) return std::nullopt;
        return "is " + row.Show() + "; it must be at least " + std::to_string(minimum);
    };
}

// Where the condition is false the row passes and rule is not run, so rule may rely on the
// condition.
RowRule OnlyWhere(std::function<bool(const RowView&)> when, RowRule rule) {
    return
        [when, rule](const RowView& row) -> std::optional<std::string> { return when(row) ? rule(row) : std::nullopt; };
}

// With allowEmpty an empty text passes before the parser sees it. A count of 0 leaves the length
// open and is also left out of the message.
RowRule WholeNumbers(size_t count, bool allowEmpty) {
    return [count, allowEmpty](const RowView& row) -> std::optional<std::string> {
        const std::string& text = row.Text();
        if ((allowEmpty && text.empty()) || IsWholeNumberList(text, count)) return std::nullopt;
        return "\"" + text + "\" is not " + (count ? std::to_string(count) + " " : "") +
               "comma-separated whole numbers";
    };
}

}  // namespace Vexel::datacheck
