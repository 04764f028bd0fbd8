/*
 * Links the column names of the advertisement table to the members of a row, in one list that
 * calls share.
 */
#include "core/config/Advertise.h"

namespace Vexel {

std::span<const RowField<Advertise>> Advertise::Fields() {
    // Static storage is needed because the span returned below does not own the entries; a local
    // array would be gone when the caller reads it.
    static const RowField<Advertise> fields[] = {
        {"ID", &Advertise::ID},
        {"Name", &Advertise::Name},
        {"Describe", &Advertise::Describe},
        {"Level", &Advertise::Level},
        {"ClickNum", &Advertise::ClickNum},
        {"CdTime", &Advertise::CdTime},
        {"Number", &Advertise::Number},
        {"NpcRange", &Advertise::NpcRange},
        {"NPC", &Advertise::NPC},
        {"PrestigeClaim", &Advertise::PrestigeClaim},
        {"HairClaim", &Advertise::HairClaim},
        {"LetterClaim", &Advertise::LetterClaim},
    };
    return fields;
}

}  // namespace Vexel
