#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/config/RowField.h"

namespace Vexel {

// A kind of guest, or a special guest's scheduling row.
struct Customer {
    static constexpr std::string_view TableName = "Customer";
    // The members in file order, as named in the table's JSON objects.
    static std::span<const RowField<Customer>> Fields();

    int32_t ID = 0;
    int32_t Group = 0;
    std::string Name;         // text key
    std::string Description;  // text key
    std::string Icon;         // picture name among the customer icons
    std::string MasterUnlock;
    int32_t UnlockPrestige = 0;   // -1: none
    std::string UnlockAdorn;      // "group,level" or "-1"
    int32_t UnlockLetter = 0;     // -1: none
    int32_t UnlockHair = 0;       // -1: none
    int32_t UnlockAdvertise = 0;  // shown only
    std::string HairChose;        // comma-separated hairstyle groups or "-1"
    std::string SkillDesc;        // text key of a format filled with the two parts of SkillVal
    int32_t SkillTpye = 0;        // 0 price multiplier, 1 repeat and speed-up, 2 extra prestige, 3 extra gold
    std::string SkillVal;         // "x,y"; on a scheduling row the delay range "a,b" in minutes
    int32_t Story = 0;
    int32_t reward = 0;  // first-visit reward, -1: none
    int32_t type = 0;    // currency of reward
    std::string AppointmentTask;
};

}  // namespace Vexel
