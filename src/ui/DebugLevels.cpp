/*
 * Sets the levels of decorations, hairstyles and employees with one pair of templates. Set and
 * SetAllToOne choose the table, the word for the message and the store's setter for a kind, then
 * SetOne handles a single group and SetAll the whole table. The three must match, because the
 * group is checked against the table but written through the setter.
 */
#include "ui/DebugLevels.h"

#include "core/BeanManager.h"
#include "core/DataManager.h"
#include "ui/DebugChecks.h"

namespace Vexel {
namespace {

using Setter = void (BeanBaseManager::*)(int32_t group, int32_t level);

// Checks both fields and the group before the setter runs. The message gives the level actually
// set and, when it was lowered to the last row, also the level asked for.
template <class Row>
std::string SetOne(const GroupedTable<Row>& table, const std::string& what, Setter set, const DebugInputs& inputs) {
    const int32_t group = DebugChecks::Whole(inputs.Group, "Group");
    const int32_t asked = DebugChecks::Whole(inputs.ID, "ID");
    const std::vector<Row>* rows = table.Find(group);
    if (!rows) throw DebugRefused(what + " group " + std::to_string(group) + " has no rows");
    bool clamped = false;
    const int32_t level = DebugChecks::Level(asked, rows->size(), clamped);
    (BeanManager::Instance()->*set)(group, level);
    std::string message = what + " " + std::to_string(group) + " set to level " + std::to_string(level);
    if (clamped) message += " (its last row; " + std::to_string(asked) + " is beyond it)";
    return message;
}

template <class Row>
std::string SetAll(const GroupedTable<Row>& table, const std::string& what, Setter set) {
    BeanManager& beans = *BeanManager::Instance();
    int groups = 0;
    beans.Atomically([&] {
        for (const auto& group : table) {
            // Levels count from 0, so level 1 is the second row and a group with a single row has
            // none.
            if (group.rows.size() < 2) continue;
            ++groups;
            // The setter runs once per row, so a group of three rows is set three times but adds
            // one to the count.
            for (const Row& row : group.rows) (beans.*set)(row.Group, 1);
        }
    });
    return std::to_string(groups) + " " + what + " groups set to level 1";
}

}  // namespace

std::string DebugLevels::Set(Kind kind, const DebugInputs& inputs) {
    const DataManager& data = DataManager::Instance();
    switch (kind) {
        case Kind::Adorn: return SetOne(data.GetAllAdorns(), "decoration", &BeanBaseManager::SetAdornLv, inputs);
        case Kind::Hair: return SetOne(data.GetAllHairs(), "hairstyle", &BeanBaseManager::SetHairLv, inputs);
        case Kind::Employee: return SetOne(data.GetAllEmployees(), "employee", &BeanBaseManager::SetEmployeeLv, inputs);
    }
    // Reached only for a value outside Kind; DebugCommands::Run does not turn this exception into
    // a refusal.
    throw std::out_of_range("no such level kind");
}

std::string DebugLevels::SetAllToOne(Kind kind) {
    const DataManager& data = DataManager::Instance();
    switch (kind) {
        case Kind::Adorn: return SetAll(data.GetAllAdorns(), "decoration", &BeanBaseManager::SetAdornLv);
        case Kind::Hair: return SetAll(data.GetAllHairs(), "hairstyle", &BeanBaseManager::SetHairLv);
        case Kind::Employee: return SetAll(data.GetAllEmployees(), "employee", &BeanBaseManager::SetEmployeeLv);
    }
    throw std::out_of_range("no such level kind");
}

}  // namespace Vexel
