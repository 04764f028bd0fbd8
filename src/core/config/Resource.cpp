/*
 * Ties the three JSON names of a Resource row to the members that hold them.
 */
#include "core/config/Resource.h"

namespace Vexel {

std::span<const RowField<Resource>> Resource::Fields() {
    static const RowField<Resource> fields[] = {
        {"ID", &Resource::ID},
        {"Key", &Resource::Key},
        {"Path", &Resource::Path},
    };
    return fields;
}

}  // namespace Vexel
