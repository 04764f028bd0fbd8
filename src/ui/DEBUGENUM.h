/*
 * Numbers the debug panel's commands and gives each a name as text. The enum holds the values, and
 * the EnumNames specialisation lists the same members as pairs of value and name, so a new command
 * has to be entered in both.
 */
#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "core/EnumNames.h"

namespace Vexel {

// The command of one row of the debug panel, chosen per row in the window's template.
enum class DEBUGENUM : int32_t {
    // The numbers are written out and run from 0 to 21, so inserting a line does not shift the
    // others.
    Currency = 0,
    Adron = 1,
    Item = 2,
    Pary = 3,
    TherapeuticCentre = 4,
    MiniBig = 5,
    Produce = 6,
    Employee = 7,
    RandomLetter = 8,
    PostMan = 9,
    MailBox = 10,
    Hair = 11,
    AllHair = 12,
    AllAdron = 13,
    AllEmployee = 14,
    Letter = 15,
    AllItem = 16,
    AllLetter = 17,
    Spices = 18,
    AllSpices = 19,
    Perfume = 20,
    AllPerfume = 21,
};

template <>
struct EnumNames<DEBUGENUM> {
    // The size must grow with the list: a surplus entry does not compile, while a missing one
    // would leave a pair of value 0, which is Currency, with an empty name.
    static constexpr std::array<std::pair<DEBUGENUM, std::string_view>, 22> members{{
        {DEBUGENUM::Currency, "Currency"},
        {DEBUGENUM::Adron, "Adron"},
        {DEBUGENUM::Item, "Item"},
        {DEBUGENUM::Pary, "Pary"},
        {DEBUGENUM::TherapeuticCentre, "TherapeuticCentre"},
        {DEBUGENUM::MiniBig, "MiniBig"},
        {DEBUGENUM::Produce, "Produce"},
        {DEBUGENUM::Employee, "Employee"},
        {DEBUGENUM::RandomLetter, "RandomLetter"},
        {DEBUGENUM::PostMan, "PostMan"},
        {DEBUGENUM::MailBox, "MailBox"},
        {DEBUGENUM::Hair, "Hair"},
        {DEBUGENUM::AllHair, "AllHair"},
        {DEBUGENUM::AllAdron, "AllAdron"},
        {DEBUGENUM::AllEmployee, "AllEmployee"},
        {DEBUGENUM::Letter, "Letter"},
        {DEBUGENUM::AllItem, "AllItem"},
        {DEBUGENUM::AllLetter, "AllLetter"},
        {DEBUGENUM::Spices, "Spices"},
        {DEBUGENUM::AllSpices, "AllSpices"},
        {DEBUGENUM::Perfume, "Perfume"},
        {DEBUGENUM::AllPerfume, "AllPerfume"},
    }};
};

}  // namespace Vexel
