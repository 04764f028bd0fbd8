#pragma once
#include <cstdint>
#include <optional>

#include "ui/DialogPanel.h"

namespace Vexel {

// What a locked HUD icon says when tapped: what the player must get first, named after the very
// row the lock waits for. None (logged) when the table has no such row.
class LockDialog {
public:
    // The lock waits for hairstyle `group`.
    static std::optional<DialogText> ForHair(int32_t group);
    // The lock waits for decoration `group`.
    static std::optional<DialogText> ForAdorn(int32_t group);
    // Opens the generic dialog with the text, over no window.
    static void Show(const std::optional<DialogText>& text);
};

}  // namespace Vexel
