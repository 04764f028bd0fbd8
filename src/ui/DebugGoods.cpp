/*
 * Adds products, letters, spices and perfumes to the player state on behalf of the debug commands.
 * Each command that takes input reads its fields through DebugChecks, looks its target up and
 * tests the room left, and only then adds. Spices and perfumes share one path: KindOf describes
 * the chosen stock as a StockKind, and CheckStock and the add commands work from that description.
 * The commands over many rows make their additions inside one Atomically call.
 */
#include "ui/DebugGoods.h"

#include <limits>
#include <vector>

#include "core/BeanManager.h"
#include "core/DataManager.h"
#include "core/NotFoundKeyException.h"
#include "ui/DebugChecks.h"

namespace Vexel {
namespace {

constexpr int32_t BagSourceProduction = 1;
// Inclusive: group 1999 still goes in the bag with AddEveryProduct, group 2000 is skipped.
constexpr int32_t LastBagGroup = 1999;
// Counts are held as int32_t, so this is the ceiling for a spice or perfume. With 2147483600 held,
// 47 more fit and 48 do not.
constexpr int64_t MostUnits = std::numeric_limits<int32_t>::max();

std::string ProductName(int32_t group, int32_t level) {
    return "product " + std::to_string(group) + " level " + std::to_string(level);
}

// The bag entry of a product that fits `count` more units.
BagBean& BagPlace(int32_t group, int32_t level, int32_t count) {
    try {
        // The result is unused; the lookup serves as a test that the product exists. A
        // NotFoundKeyException from this or the bag lookup becomes a refusal.
        DataManager::Instance().GetProduct(group, level);
        BagBean& bean = BeanManager::Instance()->GetBagBean(group, level);
        DebugChecks::Fits(bean.Number, count, bean.MaxNum, "the bag's " + ProductName(group, level));
        return bean;
    } catch (const NotFoundKeyException&) {
        throw DebugRefused("there is no " + ProductName(group, level));
    }
}

// A spice or perfume count of the store by id.
struct StockKind {
    std::string what;
    std::vector<int32_t> ids;
    // Reads the count through a plain function pointer, because the two kinds keep it in different
    // beans; the lambdas in KindOf capture nothing and so convert to it.
    int32_t (*held)(BeanManager&, int32_t id);
    bool (BeanManager::*add)(int32_t id, int32_t count);
};

// Picks the name, the ids in table order, the reader and the adder for one stock. The four must
// belong to the same kind, or the check would test one count and the addition change another.
StockKind KindOf(DebugGoods::Stock stock) {
    const DataManager& data = DataManager::Instance();
    StockKind kind;
    if (stock == DebugGoods::Stock::Spices) {
        kind = {"spice", {}, [](BeanManager& beans, int32_t id) { return beans.GetSpicesBean(id).num; },
                &BeanManager::AddSpicesNum};
        for (const Spices& row : data.GetAllSpices()) kind.ids.push_back(row.ID);
    } else {
        kind = {"perfume", {}, [](BeanManager& beans, int32_t id) { return beans.GetPerfumeBean(id).num; },
                &BeanManager::AddPerfumeNum};
        for (const Perfume& row : data.GetAllPerfumes()) kind.ids.push_back(row.ID);
    }
    return kind;
}

// Refuses an unknown id or a count that would pass MostUnits; it changes nothing, so it can run
// over many ids before the first addition.
void CheckStock(const StockKind& kind, int32_t id, int32_t count) {
    int32_t held = 0;
    try {
        held = kind.held(*BeanManager::Instance(), id);
    } catch (const NotFoundKeyException&) {
        throw DebugRefused("there is no " + kind.what + " " + std::to_string(id));
    }
    DebugChecks::Fits(held, count, MostUnits, kind.what + " " + std::to_string(id));
}

}  // namespace

std::string DebugGoods::AddToBag(const DebugInputs& inputs) {
    const int32_t group = DebugChecks::Whole(inputs.Group, "Group");
    const int32_t level = DebugChecks::Whole(inputs.ID, "ID");
    const int32_t count = DebugChecks::Amount(inputs.Val);
    // Called for its checks alone; the returned entry is not needed, since the store adds by group
    // and level.
    BagPlace(group, level, count);
    BeanManager::Instance()->AddBagBeanNum(group, level, count, BagSourceProduction);
    return std::to_string(count) + " of " + ProductName(group, level) + " put in the bag";
}

std::string DebugGoods::AddEveryProduct(const DebugInputs& inputs) {
    const int32_t count = DebugChecks::Amount(inputs.Val);
    // Rows that passed the check are kept as pointers, so the table's rows must stay in place
    // until the additions below are done. One full bag place throws here, before any product has
    // been added.
    std::vector<const Product*> products;
    for (const Product& row : DataManager::Instance().GetAllProducts()) {
        if (row.Group > LastBagGroup) continue;
        BagPlace(row.Group, row.Level, count);
        products.push_back(&row);
    }
    BeanManager& beans = *BeanManager::Instance();
    beans.Atomically([&] {
        for (const Product* row : products) beans.AddBagBeanNumByProduct(row->Group, row->Level, count);
    });
    return std::to_string(count) + " of each of " + std::to_string(products.size()) + " products put in the bag";
}

std::string DebugGoods::ReceiveLetter(const DebugInputs& inputs) {
    const int32_t id = DebugChecks::Whole(inputs.ID, "ID");
    BeanManager& beans = *BeanManager::Instance();
    try {
        // Both lookups are tests whose results are unused: the letter must be in the data table
        // and in the player's letter beans before it is marked.
        DataManager::Instance().GetLetter(id);
        beans.GetAllLetterBean(id);
    } catch (const NotFoundKeyException&) {
        throw DebugRefused("there is no letter " + std::to_string(id));
    }
    beans.SetHadLetter(id);
    return "letter " + std::to_string(id) + " received";
}

std::string DebugGoods::ReceiveEveryLetter() {
    BeanManager& beans = *BeanManager::Instance();
    int received = 0;
    beans.Atomically([&] {
        for (const Letter& row : DataManager::Instance().GetAllLetter()) {
            if (row.Type == 0) continue;
            beans.SetHadLetter(row.ID);
            // Counts the rows marked, including letters the player already had.
            ++received;
        }
    });
    return std::to_string(received) + " letters received";
}

std::string DebugGoods::AddStock(Stock stock, const DebugInputs& inputs) {
    const StockKind kind = KindOf(stock);
    const int32_t id = DebugChecks::Whole(inputs.ID, "ID");
    const int32_t count = DebugChecks::Amount(inputs.Val);
    CheckStock(kind, id, count);
    (BeanManager::Instance()->*kind.add)(id, count);
    return std::to_string(count) + " of " + kind.what + " " + std::to_string(id) + " added";
}

std::string DebugGoods::AddEveryStock(Stock stock, const DebugInputs& inputs) {
    const StockKind kind = KindOf(stock);
    const int32_t count = DebugChecks::Amount(inputs.Val);
    // A separate pass before the additions, so a refusal at the last id still leaves the first one
    // untouched.
    for (int32_t id : kind.ids) CheckStock(kind, id, count);
    BeanManager& beans = *BeanManager::Instance();
    beans.Atomically([&] {
        for (int32_t id : kind.ids) (beans.*kind.add)(id, count);
    });
    return std::to_string(count) + " of each of " + std::to_string(kind.ids.size()) + " " + kind.what + "s added";
}

}  // namespace Vexel
