/*
 * Defines the keys of the player's state and a compile-time table of their names. The enum gives
 * each key its number and the EnumNames specialization gives the text for it, so a new key has to
 * be added to both.
 */
#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "core/EnumNames.h"

namespace Vexel {

// The player-state keys. A member that names a saved value is stored under its own name; its
// number is also the id of the state-change event.
enum class Bean : int32_t {
    // The numbers run without a gap from 0 to 43, with Min just below them. Renumbering a member
    // changes its event id, and renaming one that is stored changes the key its value is found
    // under, so odd spellings have to stay.
    Min = -1, Language = 0, Sound = 1, PlayerGold = 2, PlayerPrestige = 3, PlayerSilver = 4, PlayerLoginDay = 5,
    PlayerLoginTime = 6, Adorn = 7, Hair = 8, Employee = 9, EmployeeADLock = 10, Customer = 11, Advertise = 12,
    AdvertiseCDTime = 13, DailyTask = 14, DailyTaskTime = 15, MainTask = 16, CurrentMainTask = 17, Dialog = 18,
    ADDialog = 19, TipBalance = 20, TipTimestamp = 21, ADLevel = 22, GUIDE = 23, GUIDEAD009 = 24,
    AppointmentTask = 25, Bag = 26, TherapeuticCentre = 27, ProductBean = 28, PlatformNum = 29, Letter = 30,
    PostManWorkTime = 31, PostManPocket = 32, JunkFirstShow = 33, Perfume = 34, Spices = 35, SpicesShopTime = 36,
    SpicesShop = 37, GotoMarket = 38, PerfumeResearchCentre = 39, SachetTime = 40, SachetNumber = 41,
    ADUSEDCOUND = 42, SettingRedDotShow = 43,
};

template <>
struct EnumNames<Bean> {
    // The size is 44 keys plus Min. It has to grow with the enum: one entry too many does not
    // compile, but one too few does, and the array then ends in a zeroed pair, which reads as
    // Language, the member with value 0, with an empty name. Names are matched to members by the
    // pairs, not by position.
    static constexpr std::array<std::pair<Bean, std::string_view>, 45> members{{
        {Bean::Min, "Min"}, {Bean::Language, "Language"}, {Bean::Sound, "Sound"}, {Bean::PlayerGold, "PlayerGold"},
        {Bean::PlayerPrestige, "PlayerPrestige"}, {Bean::PlayerSilver, "PlayerSilver"},
        {Bean::PlayerLoginDay, "PlayerLoginDay"}, {Bean::PlayerLoginTime, "PlayerLoginTime"},
        {Bean::Adorn, "Adorn"}, {Bean::Hair, "Hair"}, {Bean::Employee, "Employee"},
        {Bean::EmployeeADLock, "EmployeeADLock"}, {Bean::Customer, "Customer"}, {Bean::Advertise, "Advertise"},
        {Bean::AdvertiseCDTime, "AdvertiseCDTime"}, {Bean::DailyTask, "DailyTask"},
        {Bean::DailyTaskTime, "DailyTaskTime"}, {Bean::MainTask, "MainTask"},
        {Bean::CurrentMainTask, "CurrentMainTask"}, {Bean::Dialog, "Dialog"}, {Bean::ADDialog, "ADDialog"},
        {Bean::TipBalance, "TipBalance"}, {Bean::TipTimestamp, "TipTimestamp"}, {Bean::ADLevel, "ADLevel"},
        {Bean::GUIDE, "GUIDE"}, {Bean::GUIDEAD009, "GUIDEAD009"}, {Bean::AppointmentTask, "AppointmentTask"},
        {Bean::Bag, "Bag"}, {Bean::TherapeuticCentre, "TherapeuticCentre"}, {Bean::ProductBean, "ProductBean"},
        {Bean::PlatformNum, "PlatformNum"}, {Bean::Letter, "Letter"}, {Bean::PostManWorkTime, "PostManWorkTime"},
        {Bean::PostManPocket, "PostManPocket"}, {Bean::JunkFirstShow, "JunkFirstShow"}, {Bean::Perfume, "Perfume"},
        {Bean::Spices, "Spices"}, {Bean::SpicesShopTime, "SpicesShopTime"}, {Bean::SpicesShop, "SpicesShop"},
        {Bean::GotoMarket, "GotoMarket"}, {Bean::PerfumeResearchCentre, "PerfumeResearchCentre"},
        {Bean::SachetTime, "SachetTime"}, {Bean::SachetNumber, "SachetNumber"}, {Bean::ADUSEDCOUND, "ADUSEDCOUND"},
        {Bean::SettingRedDotShow, "SettingRedDotShow"},
    }};
};

}  // namespace Vexel
