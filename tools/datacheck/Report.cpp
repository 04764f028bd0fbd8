#include "Report.h"

namespace Vexel::datacheck {

std::string Problem::Line() const {
    if (table.empty()) return text;  // a scene or template file: the text names file and object
    return table + " row " + (row ? std::to_string(*row) : "-") + " field " + (field.empty() ? "-" : field) + ": " +
           text;
}

}  // namespace Vexel::datacheck
