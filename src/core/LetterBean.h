#pragma once
#include <cstdint>
#include <span>

#include "core/RecordField.h"

namespace Vexel {

// Saved record: one letter.
struct LetterBean {
    static std::span<const RecordField<LetterBean>> Fields();

    int32_t id = 0;
    bool getted = false;  // the letter was received
    bool getteMiJi = false;  // its secret tip was revealed
};

}  // namespace Vexel
