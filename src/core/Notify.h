/*
 * Numbers the gameplay notifications and pairs each id with its name as text through a
 * specialisation of EnumNames. The table is built at compile time and follows the order of the
 * ids, so an id added to the enum needs an entry there too.
 */
#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "core/EnumNames.h"

namespace Vexel {

// Notification ids raised by gameplay through GameManager::OnNotify.
enum class Notify : int32_t {
    // The ids run from 0 to 29 without a gap, each value written out, so inserting a name does not
    // renumber the others.
    Junk = 0, GetOutThief = 1, GetOutBully = 2, GetOutRich = 3, Thief = 4, Bully = 5, Rich = 6, Invest = 7,
    JinLao = 8, MuchJunk = 9, Promoter = 10, FinishPromo = 11, FullTips = 12, LookAD = 13, ClickAdvertise = 14,
    CutHair = 15, CutHairFinish = 16, UnlockCustomer = 17, UnlockAdorn = 18, UpgradeAdorn = 19,
    UnlockEmpolyee = 20, UpgradeEmpolyee = 21, UnlockHair = 22, UpgradeHair = 23, TherapeuticCentre = 24,
    Letter = 25, PostMan = 26, PerfumeResearchCentre = 27, TrainComing = 28, Hongxing = 29,
};

template <>
struct EnumNames<Notify> {
    // The size must grow with the list: a 31st entry under size 30 does not compile, while size 31
    // with 30 entries compiles and leaves a last pair of id 0, which is Junk, and an empty name.
    static constexpr std::array<std::pair<Notify, std::string_view>, 30> members{{
        {Notify::Junk, "Junk"}, {Notify::GetOutThief, "GetOutThief"}, {Notify::GetOutBully, "GetOutBully"},
        {Notify::GetOutRich, "GetOutRich"}, {Notify::Thief, "Thief"}, {Notify::Bully, "Bully"},
        {Notify::Rich, "Rich"}, {Notify::Invest, "Invest"}, {Notify::JinLao, "JinLao"},
        {Notify::MuchJunk, "MuchJunk"}, {Notify::Promoter, "Promoter"}, {Notify::FinishPromo, "FinishPromo"},
        {Notify::FullTips, "FullTips"}, {Notify::LookAD, "LookAD"}, {Notify::ClickAdvertise, "ClickAdvertise"},
        {Notify::CutHair, "CutHair"}, {Notify::CutHairFinish, "CutHairFinish"},
        {Notify::UnlockCustomer, "UnlockCustomer"}, {Notify::UnlockAdorn, "UnlockAdorn"},
        {Notify::UpgradeAdorn, "UpgradeAdorn"}, {Notify::UnlockEmpolyee, "UnlockEmpolyee"},
        {Notify::UpgradeEmpolyee, "UpgradeEmpolyee"}, {Notify::UnlockHair, "UnlockHair"},
        {Notify::UpgradeHair, "UpgradeHair"}, {Notify::TherapeuticCentre, "TherapeuticCentre"},
        {Notify::Letter, "Letter"}, {Notify::PostMan, "PostMan"},
        {Notify::PerfumeResearchCentre, "PerfumeResearchCentre"}, {Notify::TrainComing, "TrainComing"},
        {Notify::Hongxing, "Hongxing"},
    }};
};

}  // namespace Vexel
