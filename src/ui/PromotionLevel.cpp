/*
 * Turns the saved promotion level into a table row, and a level into a skin name, clamping levels
 * that are out of range.
 */
#include "ui/PromotionLevel.h"

#include <algorithm>
#include <array>

#include "core/BeanManager.h"
#include "core/DataManager.h"

namespace Vexel {
namespace {

constexpr std::array<std::string_view, 4> AdvertiseSkin{"chuandan", "zhaopai", "dianshi", "wangluo"};

}  // namespace

int32_t PromotionLevel::Current() {
    const int32_t rows = int32_t(DataManager::Instance().GetAllAdvertise().size());
    const BeanManager* beans = BeanManager::Instance();
    // std::clamp needs a lower bound no greater than the upper one, so an empty table counts as
    // one row.
    return std::clamp(beans ? beans->GetAdvertiseLV() : 1, 1, std::max(rows, 1));
}

const Advertise& PromotionLevel::Row() { return DataManager::Instance().GetAdvertise(Current()); }

std::string_view PromotionLevel::Skin(int32_t level) {
    return AdvertiseSkin[size_t(std::clamp(level - 1, 0, int32_t(AdvertiseSkin.size()) - 1))];
}

}  // namespace Vexel
