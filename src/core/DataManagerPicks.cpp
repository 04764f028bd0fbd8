// The weighted rolls, the appointment offer, the auction bids and the perfume of a mixture.
#include <algorithm>
#include <climits>
#include <cmath>
#include <random>
#include <set>

#include "core/BeanManager.h"
#include "core/DataManager.h"
#include "core/NotFoundKeyException.h"
#include "core/Utils.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace Vexel {
namespace {

// Percentages are written with two decimals; rounding keeps 0.53 % at 53 in 10 000 where the cut
// of its float product would give 52 and hand the lost share to the fallback.
int Weight(float percent) { return int(std::lround(double(percent) * 100.0)); }

// Rolls 0 to 9999 fall on the rows in file order, each row taking as many rolls as it weighs, so a
// table whose weights add up to 10 000 gives every row exactly its share.
template <class Row, class Percent>
const Row* Roll(const std::vector<Row>& rows, int odd, Percent percent) {
    int64_t left = odd;
    for (const Row& row : rows) {
        const int weight = Weight(row.*percent);
        if (left < weight) return &row;
        left -= weight;
    }
    return nullptr;
}

// A bound raised by the auction house's percentage, the product in single precision cut toward zero.
int Raised(int bound, int percent) {
    const double raise = std::trunc(double(float(percent) / 100.0f * float(bound)));
    return int(std::clamp(double(bound) + raise, double(INT_MIN), double(INT_MAX)));
}

}  // namespace

const Product* DataManager::GetProduct(int odd) const { return Roll(productDatas_, odd, &Product::PrayOdd); }

const Spices& DataManager::GetSpicesOdd(int odd) const {
    if (spicesDatas_.empty()) throw NotFoundKeyException("no row in Spices.json");
    const Spices* row = Roll(spicesDatas_, odd, &Spices::Odd);
    return row != nullptr ? *row : spicesDatas_.front();
}

std::vector<const AppointmentTask*> DataManager::GetIdleAppointmentTasks(int group) const {
    if (BeanManager::Instance() == nullptr) throw std::logic_error("DataManager: the player state is not built");
    BeanManager& beans = *BeanManager::Instance();
    std::vector<const AppointmentTask*> idle;
    for (const AppointmentTask& row : GetAppointmentTasks(group))
        if (!beans.GetAppointmentTaskBean(row.ID).TaskGeted && row.NeedPrestige <= beans.GetPlayerPrestige())
            idle.push_back(&row);
    return idle;
}

const AppointmentTask* DataManager::PickAppointmentTask(int group) {
    const AppointmentTask* picked = nullptr;
    try {
        const auto& draw = Need(services_.randomRange, "random source");
        for (const AppointmentTask* row : GetIdleAppointmentTasks(group)) {
            if (draw(0, 100) < row->Odd) {
                picked = row;
                break;
            }
        }
    } catch (const std::exception& error) {
        platform::Log::Warning(std::string("No appointment for group ") + std::to_string(group) + ": " + error.what());
        return nullptr;
    }
    if (picked == nullptr) return nullptr;
    const platform::DateTime now = platform::Engine::Current().clock().Now();
    auto last = AppointmentTaskRecords.find(group);
    if (last != AppointmentTaskRecords.end() && now.SecondsSince(last->second) < 600) return nullptr;
    AppointmentTaskRecords[group] = now;
    return picked;
}

std::pair<std::vector<int>, int> DataManager::GetRandomPrice(int id, int type) const {
    int min = -1, max = -1;
    if (type == 1) std::tie(min, max) = std::pair(GetSpices(id).PriceMin, GetSpices(id).PriceMax);
    else if (type == 0) std::tie(min, max) = std::pair(GetPerfume(id).PriceMin, GetPerfume(id).PriceMax);
    const BeanManager* beans = BeanManager::Instance();
    const Adorn* house = beans == nullptr ? nullptr : GetAdorn(3800, beans->GetAdornLv(3800));
    const int percent = house == nullptr ? 0 : house->AuctiontPer;
    max = Raised(max, percent);
    min = Raised(min, percent);
    // A range written the wrong way round still means the prices between its two ends.
    if (max < min) std::swap(min, max);
    // The drawn prices run from min up to max - 1, or are min alone when that is empty.
    const int top = std::max(min, max - 1);
    const int64_t spread = int64_t(max) - min;
    int wanted = 3;
    if (spread > 3) {
        const int drawn = Need(services_.randomRange, "random source")(3, int(std::min<int64_t>(spread, INT_MAX - 1)) + 1);
        wanted = std::min(drawn, 5);
    }
    std::set<int> prices;
    for (int attempt = 0; attempt < 50 && int(prices.size()) < wanted; ++attempt) {
        std::mt19937 generator(uint32_t(Utils::GetRandomSpeed()));
        prices.insert(std::uniform_int_distribution<int>(min, top)(generator));
    }
    std::vector<int> sorted(prices.begin(), prices.end());
    return {sorted, sorted.back()};
}

const Perfume& DataManager::GetPerfumeFromSpices(const std::string& spices) const {
    for (const Perfume& row : perfumeDatas_)
        if (row.SpicesID == spices) return row;
    return GetPerfume(48);
}

}  // namespace Vexel
