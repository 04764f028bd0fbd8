#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace Vexel::datacheck {

struct Problem {
    std::string table;  // empty for a scene or template file, whose text names it
    std::optional<size_t> row;  // none for a problem of the whole table
    std::string field;
    std::string text;

    // "<Table> row <n> field <Field>: <problem>", with "-" for a missing row or field; for a
    // scene or template "<file>: object '<path>': <problem>".
    std::string Line() const;
};

using Problems = std::vector<Problem>;

// Where one check files its problems: its table and field are filled in.
class Report {
public:
    Report(Problems& problems, std::string table, std::string field)
        : problems_(problems), table_(std::move(table)), field_(std::move(field)) {}

    void Row(size_t row, std::string text) { problems_.push_back({table_, row, field_, std::move(text)}); }
    void Row(size_t row, std::string field, std::string text) {
        problems_.push_back({table_, row, std::move(field), std::move(text)});
    }
    void Whole(std::string text) { problems_.push_back({table_, std::nullopt, field_, std::move(text)}); }

private:
    Problems& problems_;
    std::string table_;
    std::string field_;
};

}  // namespace Vexel::datacheck
