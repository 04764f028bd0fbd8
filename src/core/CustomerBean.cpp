/*
 * Maps the saved field names of a customer group to its members.
 */
#include "core/CustomerBean.h"

namespace Vexel {

std::span<const RecordField<CustomerBean>> CustomerBean::Fields() {
    // Static, so the returned span stays valid after the call.
    static const RecordField<CustomerBean> fields[] = {
        {"Group", &CustomerBean::Group},
        {"attended", &CustomerBean::attended},
        {"Unlocked", &CustomerBean::Unlocked},
        {"GetedReward", &CustomerBean::GetedReward},
        {"GUIDEFirst", &CustomerBean::GUIDEFirst},
    };
    return fields;
}

}  // namespace Vexel
