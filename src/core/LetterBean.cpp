/*
 * Ties a saved letter's JSON names to its members, in the order RecordJson::Write stores them.
 */
#include "core/LetterBean.h"

namespace Vexel {

std::span<const RecordField<LetterBean>> LetterBean::Fields() {
    static const RecordField<LetterBean> fields[] = {
        {"id", &LetterBean::id},
        {"getted", &LetterBean::getted},
        {"getteMiJi", &LetterBean::getteMiJi},
    };
    return fields;
}

}  // namespace Vexel
