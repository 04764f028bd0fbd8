#pragma once
#include <cstdint>
#include <span>

#include "core/RecordField.h"

namespace Vexel {

// Builds the saved record of one hairstyle group.
class HairBean {
public:
    class Hair {
    public:
        static std::span<const RecordField<Hair>> Fields();

        int32_t HairGroup = 0;

        int32_t HairLevel() const { return hairLevel_; }
        // Raises the state change Hair with "group,level".
        void SetHairLevel(int32_t level);

    private:
        int32_t hairLevel_ = 0;  // 0: not researched
    };

    HairBean(int32_t group, int32_t level);

    Hair HairEntity;
};

}  // namespace Vexel
