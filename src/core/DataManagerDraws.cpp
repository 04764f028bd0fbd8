/*
 * Draws random values from table rows: a bubble text, a customer's show time and a salesman's
 * time. Each method fetches its row through the lookup getters, then asks the random source in
 * services_, so SetServices must have supplied one first.
 */
#include "core/DataManager.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "core/NotFoundKeyException.h"
#include "core/TextList.h"
#include "core/config/TextNumber.h"

namespace Vexel {

std::string DataManager::GetBulletBubbleStr(int set) const {
    // A copy, because the getter returns a reference into the table and the shuffle must not
    // reorder it.
    std::array<std::string, 3> lines = GetBulletBubble(set);
    // The upper bound is exclusive, so i + 1 lets a line stay in place. The last step can only
    // draw 0, yet still takes a number from the source.
    const auto& draw = Need(services_.randomRange, "random source");
    // Durstenfeld's shuffle, one draw per position down to the first.
    for (int i = int(lines.size()) - 1; i >= 0; --i) std::swap(lines[size_t(i)], lines[size_t(draw(0, i + 1))]);
    return lines[0];
}

int DataManager::SpecialCustomerShowTime(int group) const {
    const Customer& row = GetCustomer(group);
    const std::vector<std::string_view> parts = TextList::Split(row.SkillVal);
    if (parts.size() < 2) throw std::invalid_argument("SkillVal \"" + row.SkillVal + "\" is not a range \"a,b\"");
    const int first = TextNumber::ParseInt32(parts[0]);
    const int second = TextNumber::ParseInt32(parts[1]);
    // A range written the wrong way round still means the minutes between its two ends.
    const int low = std::min(first, second);
    // Capped one below the largest int so that high + 1 cannot overflow. "30,10" gives low 10 and
    // high 30, and the draw over (10, 31) can return both ends.
    const int high = std::min(std::max(first, second), std::numeric_limits<int>::max() - 1);
    return Need(services_.randomRange, "random source")(low, high + 1);
}

float DataManager::GetSalesmanTime(int group, int lv) const {
    // Only groups 701 to 800 have a time; others get -1 without a lookup, while a missing row
    // inside the range throws.
    if (group < 701 || group > 800) return -1;
    const Employee* row = GetEmployee(group, lv);
    if (row == nullptr)
        throw NotFoundKeyException("group " + std::to_string(group) + " lv " + std::to_string(lv) +
                                   " not find in Employee.json");
    return Need(services_.randomRangeReal, "random source")(row->SkillVal1, row->SkillVal2);
}

}  // namespace Vexel
