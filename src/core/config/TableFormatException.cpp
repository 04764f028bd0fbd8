/*
 * Builds the exception for both kinds of place, a whole file or one row.
 */
#include "core/config/TableFormatException.h"

#include <utility>

namespace Vexel {

TableFormatException::TableFormatException(std::string file, std::string detail)
    : std::runtime_error(file + ": " + detail), file_(std::move(file)), detail_(std::move(detail)) {}

TableFormatException::TableFormatException(std::string file, size_t row, std::string field, std::string detail)
    : std::runtime_error(file + " row " + std::to_string(row) + (field.empty() ? "" : " field " + field) + ": " +
                         detail),
      file_(std::move(file)),
      row_(row),
      field_(std::move(field)),
      detail_(std::move(detail)) {}

}  // namespace Vexel
