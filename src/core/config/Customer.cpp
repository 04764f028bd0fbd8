/*
 * Lists which JSON member fills which field of a guest row, for JsonTable to search by name.
 */
#include "core/config/Customer.h"

namespace Vexel {

std::span<const RowField<Customer>> Customer::Fields() {
    // Matching is case-sensitive, so the lower-case "reward" and "type" and the spelling
    // "SkillTpye" have to agree with the table. AppointmentTask is a text field, so a JSON number
    // 5 there is stored as "5".
    static const RowField<Customer> fields[] = {
        {"ID", &Customer::ID},
        {"Group", &Customer::Group},
        {"Name", &Customer::Name},
        {"Description", &Customer::Description},
        {"Icon", &Customer::Icon},
        {"MasterUnlock", &Customer::MasterUnlock},
        {"UnlockPrestige", &Customer::UnlockPrestige},
        {"UnlockAdorn", &Customer::UnlockAdorn},
        {"UnlockLetter", &Customer::UnlockLetter},
        {"UnlockHair", &Customer::UnlockHair},
        {"UnlockAdvertise", &Customer::UnlockAdvertise},
        {"HairChose", &Customer::HairChose},
        {"SkillDesc", &Customer::SkillDesc},
        {"SkillTpye", &Customer::SkillTpye},
        {"SkillVal", &Customer::SkillVal},
        {"Story", &Customer::Story},
        {"reward", &Customer::reward},
        {"type", &Customer::type},
        {"AppointmentTask", &Customer::AppointmentTask},
    };
    return fields;
}

}  // namespace Vexel
