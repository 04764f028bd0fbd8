#pragma once
#include <cstdint>
#include <span>

#include "core/RecordField.h"
#include "platform/DateTime.h"

namespace Vexel {

// Builds the saved record of one decoration or station group.
class AdornBean {
public:
    class Adorn {
    public:
        static std::span<const RecordField<Adorn>> Fields();

        int32_t AdornGroup = 0;
        int32_t UsedCount = 0;  // wishing pool: free wishes used today
        platform::DateTime ProductTime;  // production line: end of the running product; zero: idle
        int32_t ParyAdCount = 0;  // wishing pool: advert wishes used today
        bool ParyFreeCd = false;
        platform::DateTime ParyTime;  // wishing pool: next refresh of the counters
        int64_t AdVidwCount = 0;

        int32_t AdornLevel() const { return adornLevel_; }
        // Raises the state change Adorn with "group,level".
        void SetAdornLevel(int32_t level);

    private:
        int32_t adornLevel_ = 0;  // 0: not built
    };

    AdornBean(int32_t group, int32_t level);

    Adorn AdornEntity;
};

}  // namespace Vexel
