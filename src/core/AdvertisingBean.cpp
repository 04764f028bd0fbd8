/*
 * Pairs the fields of an advert-boost record with their names in one static table.
 */
#include "core/AdvertisingBean.h"

namespace Vexel {

std::span<const RecordField<AdvertisingBean>> AdvertisingBean::Fields() {
    // Static, because the returned span only views the array. A field left out of this list is not
    // known to code that walks it.
    static const RecordField<AdvertisingBean> fields[] = {
        {"Level", &AdvertisingBean::Level},
        {"Group", &AdvertisingBean::Group},
        {"AddCustomOpen", &AdvertisingBean::AddCustomOpen},
        {"AddEarningsHair", &AdvertisingBean::AddEarningsHair},
        {"AddEarningsMeijia", &AdvertisingBean::AddEarningsMeijia},
        {"AddEarningsFood", &AdvertisingBean::AddEarningsFood},
        {"ClickNum", &AdvertisingBean::ClickNum},
        {"TimeShow", &AdvertisingBean::TimeShow},
    };
    return fields;
}

}  // namespace Vexel
