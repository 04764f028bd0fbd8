/*
 * Converts a table field into a price: 500 becomes a price of 500, 0 and -1 leave it free, and -2
 * marks it refused with both amounts at 0.
 */
#include "upgrades/PriceTag.h"

namespace Vexel {
namespace {

PriceTag FromField(int64_t field, int64_t PriceTag::*currency) {
    PriceTag price;
    if (field < -1) {
        price.refused = true;
    } else if (field >= 1) {
        price.*currency = field;
    }
    return price;
}

}  // namespace

PriceTag PriceTag::Silver(int64_t field) { return FromField(field, &PriceTag::silver); }

PriceTag PriceTag::Gold(int64_t field) { return FromField(field, &PriceTag::gold); }

}  // namespace Vexel
