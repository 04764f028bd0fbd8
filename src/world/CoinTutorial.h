#pragma once

namespace Vexel {

class DropCoin;

// The tutorial steps that the first coin drives: its landing points the tutorial at it, and the
// tap that collects it leads on to the hairstyle button.
class CoinTutorial {
public:
    static void OnCoinLanded(DropCoin& coin);
    static void OnCoinTapped();
};

}  // namespace Vexel
