/*
 * Loads the configuration tables through the supplied text loader and publishes the store for
 * global access. The constructor reads each table by its row type's name, groups some of them and
 * builds the language and comment-set indexes. Any failure withdraws the published pointer and
 * passes the exception on, so a partly loaded store is not left reachable.
 */
#include "core/DataManager.h"

#include <stdexcept>
#include <utility>

#include "core/NotFoundFilesException.h"
#include "core/config/JsonTable.h"
#include "platform/Log.h"

namespace Vexel {

DataManager* DataManager::instance_ = nullptr;

DataManager::DataManager(TextLoader loadText) : loadText_(std::move(loadText)) {
    // Set before the loading, so Instance() already works while tables are being read, though
    // later tables are still empty then.
    instance_ = this;
    try {
        languages_ = ReadTable<Language>();
        // Needs languages_ filled, since the index stores row positions.
        IndexLanguages();
        sounds_ = ReadTable<Sound>();
        resource_ = ReadTable<Resource>();
        adorns_ = GroupedTable<Adorn>::ByGroupField(ReadTable<Adorn>());
        hairs_ = GroupedTable<Hair>::ByGroupField(ReadTable<Hair>());
        customers_ = ReadTable<Customer>();
        employees_ = GroupedTable<Employee>::ByGroupField(ReadTable<Employee>());
        advertises_ = ReadTable<Advertise>();
        achieveLists_ = ReadTable<Achieve>();
        // Built from a copy, because the flat list in file order stays available beside the
        // groups.
        achieves_ = GroupedTable<Achieve>::ByGroupField(achieveLists_);
        dailyTasks_ = ReadTable<DailyTasks>();
        mainTasks_ = ReadTable<MainTask>();
        LoadBulletBubble();
        npcBubbles_ = ReadTable<NPCBubble>();
        employeeBubbles_ = ReadTable<EmployeeBubble>();
        advertisings_ = GroupedTable<Advertising>::ByGroupField(ReadTable<Advertising>());
        appointment_ = GroupedTable<AppointmentTask>::ByGroupField(ReadTable<AppointmentTask>());
        productDatas_ = ReadTable<Product>();
        unlockFuncs_ = ReadTable<UnlockFunc>();
        letters_ = ReadTable<Letter>();
        perfumeDatas_ = ReadTable<Perfume>();
        spicesDatas_ = ReadTable<Spices>();
        sachets_ = ReadTable<Sachet>();
    } catch (...) {
        // The destructor does not run when a constructor throws, so the pointer to the dying
        // object must be cleared here.
        instance_ = nullptr;
        throw;
    }
}

DataManager::~DataManager() {
    // A store built later may have taken over the pointer; destroying the older one must not
    // withdraw it.
    if (instance_ == this) instance_ = nullptr;
}

DataManager& DataManager::Instance() {
    if (instance_ == nullptr) throw std::logic_error("DataManager: the configuration store is not built");
    return *instance_;
}

template <class Row>
std::vector<Row> DataManager::ReadTable() const {
    const std::string name(Row::TableName);
    const std::optional<std::string> text = loadText_("Datas/" + name);
    if (!text) throw NotFoundFilesException("'" + name + "'not found");
    return JsonTable::Read<Row>(*text, "Datas/" + name);
}

void DataManager::IndexLanguages() {
    // try_emplace leaves an existing entry alone, so a repeated key keeps its first row.
    for (size_t i = 0; i < languages_.size(); ++i) languageIndex_.try_emplace(languages_[i].Key, i);
}

// Indexes the three comment keys by the set number in Odds, while the full row list stays in
// bulletBubbleList_. If two rows name set 7, the second only logs a warning.
void DataManager::LoadBulletBubble() {
    bulletBubbleList_ = ReadTable<BulletBubble>();
    for (size_t i = 0; i < bulletBubbleList_.size(); ++i) {
        const BulletBubble& row = bulletBubbleList_[i];
        // -1 names no set: the row's group reads the set of its own number.
        if (row.Odds == -1) continue;
        // A repeated set number is a data slip; keeping the first set is better than no salon.
        if (!bulletBubbles_.try_emplace(row.Odds, std::array{row.Dailog1, row.Dailog2, row.Dailog3}).second)
            platform::Log::Warning("Datas/BulletBubble row " + std::to_string(i) + ": comment set " +
                                   std::to_string(row.Odds) + " repeats; the first row keeps it");
    }
}

}  // namespace Vexel
