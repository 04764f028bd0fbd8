#pragma once
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>

namespace Vexel {

// A table file that is not a JSON array of rows, or a value that does not convert to its field.
// The message names the file and the place: line and column for broken JSON, row and field for
// a value.
class TableFormatException : public std::runtime_error {
public:
    TableFormatException(std::string file, std::string detail);
    TableFormatException(std::string file, size_t row, std::string field, std::string detail);

    const std::string& File() const { return file_; }
    // The row's position in the file, when the problem is in one row.
    std::optional<size_t> Row() const { return row_; }
    const std::string& Field() const { return field_; }
    const std::string& Detail() const { return detail_; }

private:
    std::string file_;
    std::optional<size_t> row_;
    std::string field_;
    std::string detail_;
};

}  // namespace Vexel
