/*
 * Lists the JSON names of a Sachet row beside pointers to the members that store them.
 */
#include "core/config/Sachet.h"

namespace Vexel {

std::span<const RowField<Sachet>> Sachet::Fields() {
    // The pointer's type picks the variant alternative, int64_t for TotalSilver and CostSilver and
    // int32_t for the rest, so retyping a member also changes its entry.
    static const RowField<Sachet> fields[] = {
        {"ID", &Sachet::ID},
        {"Level", &Sachet::Level},
        {"TotalSilver", &Sachet::TotalSilver},
        {"NumSilver", &Sachet::NumSilver},
        {"TotalGold", &Sachet::TotalGold},
        {"NumGold", &Sachet::NumGold},
        {"EmptyItem", &Sachet::EmptyItem},
        {"NumSpicesMin", &Sachet::NumSpicesMin},
        {"NumSpicesMax", &Sachet::NumSpicesMax},
        {"TotalItem", &Sachet::TotalItem},
        {"CostSilver", &Sachet::CostSilver},
        {"OpenNum", &Sachet::OpenNum},
        {"ViewAd", &Sachet::ViewAd},
    };
    return fields;
}

}  // namespace Vexel
