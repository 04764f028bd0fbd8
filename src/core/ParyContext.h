#pragma once
#include <cstdint>

namespace Vexel {

// The wishing pool's allowance as the store hands it to the pool window and takes it back.
struct ParyContext {
    int32_t Type = 0;  // 0 free wishes, 1 advert wishes
    int32_t Count = 0;  // wishes left of that kind
    int32_t MaxCount = 0;  // that kind's daily allowance
};

}  // namespace Vexel
