#pragma once
#include <string>

#include "ui/DebugInputs.h"

namespace Vexel {

// The debug commands that put goods in the player's hands: products in the bag, letters,
// spices and perfumes, through the player-state store. A command over many rows checks them all
// before it adds to any.
class DebugGoods {
public:
    enum class Stock { Spices, Perfume };

    // Val units of the product of group Group, level ID, with source area 1.
    static std::string AddToBag(const DebugInputs& inputs);
    // Val units of every product of a group below 2000.
    static std::string AddEveryProduct(const DebugInputs& inputs);
    // Letter ID is marked received.
    static std::string ReceiveLetter(const DebugInputs& inputs);
    // Every letter whose type is not 0 is marked received.
    static std::string ReceiveEveryLetter();
    // Val units of the spice or perfume ID.
    static std::string AddStock(Stock stock, const DebugInputs& inputs);
    // Val units of every spice or perfume of the table.
    static std::string AddEveryStock(Stock stock, const DebugInputs& inputs);
};

}  // namespace Vexel
