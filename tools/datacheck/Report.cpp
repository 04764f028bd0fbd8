#include "Report.h"

namespace Vexel::datacheck {

std::string Problem::Line() const {
    return table + " row " + (row ? std::to_string(*row) : "-") + " field " + (field.empty() ? "-" : field) + ": " +
           text;
}

}  // namespace Vexel::datacheck
