#pragma once
#include <cstdint>
#include <span>

#include "core/RecordField.h"
#include "platform/DateTime.h"

namespace Vexel {

// Saved record: one advert-boost group.
struct AdvertisingBean {
    static std::span<const RecordField<AdvertisingBean>> Fields();

    int32_t Level = 0;  // from 1
    int32_t Group = 0;
    bool AddCustomOpen = false;  // extra-guests boost running (groups 200 and 400)
    bool AddEarningsHair = false;  // haircut-price boost running (group 300)
    bool AddEarningsMeijia = false;  // beauty-station price boost running (group 500)
    bool AddEarningsFood = false;  // station-tip boost running (group 600)
    int32_t ClickNum = 0;  // adverts watched toward the next level
    platform::DateTime TimeShow;  // when the running boost ends; zero when none runs or it has no end
};

}  // namespace Vexel
