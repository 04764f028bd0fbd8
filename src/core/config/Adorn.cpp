/*
 * Links the column names of the decoration table to the members of a row, so that code can go
 * through a row's columns without naming them one by one. The list is built once and shared by
 * later calls. It holds 32-bit, 64-bit and text members side by side.
 */
#include "core/config/Adorn.h"

namespace Vexel {

// A new column needs both a member in the struct and an entry here; a member without an entry
// cannot be reached through this list.
std::span<const RowField<Adorn>> Adorn::Fields() {
    // Entries follow the column order of the table file. The strings are the keys of the data, so
    // a spelling such as "AuctiontPer" can change only together with the table.
    static const RowField<Adorn> fields[] = {
        {"ID", &Adorn::ID},
        {"Group", &Adorn::Group},
        {"Level", &Adorn::Level},
        {"Name", &Adorn::Name},
        {"Description", &Adorn::Description},
        {"NormalUnlockCost", &Adorn::NormalUnlockCost},
        {"UnlockCost", &Adorn::UnlockCost},
        {"PrestigeClaim", &Adorn::PrestigeClaim},
        {"HairClaim", &Adorn::HairClaim},
        {"LetterClaim", &Adorn::LetterClaim},
        {"PrestigeAddition", &Adorn::PrestigeAddition},
        {"PrestigeAllVal", &Adorn::PrestigeAllVal},
        {"SpeedAddition", &Adorn::SpeedAddition},
        {"SpeedAdditionAllVal", &Adorn::SpeedAdditionAllVal},
        {"TipAddition", &Adorn::TipAddition},
        {"TipAdditionAllVal", &Adorn::TipAdditionAllVal},
        {"TipMax", &Adorn::TipMax},
        {"TipMaxAllVal", &Adorn::TipMaxAllVal},
        {"OtherCost", &Adorn::OtherCost},
        {"OtherCostAllVal", &Adorn::OtherCostAllVal},
        {"Output", &Adorn::Output},
        {"OutputAllVal", &Adorn::OutputAllVal},
        {"PrayADNum", &Adorn::PrayADNum},
        {"PrayNum", &Adorn::PrayNum},
        {"PrayAllNum", &Adorn::PrayAllNum},
        {"GetItemNum", &Adorn::GetItemNum},
        {"GetItemAllNum", &Adorn::GetItemAllNum},
        {"UseCount", &Adorn::UseCount},
        {"UseAllCount", &Adorn::UseAllCount},
        {"MakeTime", &Adorn::MakeTime},
        {"MakeCost", &Adorn::MakeCost},
        {"ItemGroup", &Adorn::ItemGroup},
        {"ComingTime", &Adorn::ComingTime},
        {"CustomerNum", &Adorn::CustomerNum},
        {"MiniGameMax", &Adorn::MiniGameMax},
        {"AuctiontPer", &Adorn::AuctiontPer},
        {"Icon", &Adorn::Icon},
        {"ShopType", &Adorn::ShopType},
    };
    return fields;
}

}  // namespace Vexel
