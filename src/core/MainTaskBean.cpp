/*
 * Ties a saved task's JSON names to its members; a renamed entry would no longer match records
 * already stored.
 */
#include "core/MainTaskBean.h"

namespace Vexel {

std::span<const RecordField<MainTaskBean>> MainTaskBean::Fields() {
    static const RecordField<MainTaskBean> fields[] = {
        {"ID", &MainTaskBean::ID},
        {"Finised", &MainTaskBean::Finised},
        {"GetReward", &MainTaskBean::GetReward},
        {"ProgressVal", &MainTaskBean::ProgressVal},
    };
    return fields;
}

}  // namespace Vexel
