/*
 * Associates the JSON names of a perfume row with its fields for JsonTable.
 */
#include "core/config/Perfume.h"

namespace Vexel {

std::span<const RowField<Perfume>> Perfume::Fields() {
    // SpicesID is kept as unsplit text, so reading does not check the recipe's form.
    static const RowField<Perfume> fields[] = {
        {"ID", &Perfume::ID},
        {"Name", &Perfume::Name},
        {"Description", &Perfume::Description},
        {"PriceMin", &Perfume::PriceMin},
        {"PriceMax", &Perfume::PriceMax},
        {"SpicesID", &Perfume::SpicesID},
        {"Quality", &Perfume::Quality},
    };
    return fields;
}

}  // namespace Vexel
