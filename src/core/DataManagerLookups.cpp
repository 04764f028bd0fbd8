/*
 * Finds rows of the loaded tables by group, level, id or text key. Most getters pass a predicate
 * and a message to FirstOrThrow, which scans a table from the front and throws
 * NotFoundKeyException on a miss. Grouped tables are narrowed by group first, and the bubble texts
 * are found by key. The getters that return a row pointer or a list report a miss as null or an
 * empty list instead. Returned references and pointers lead into the tables, so they hold only
 * while those tables stay unchanged.
 */
#include "core/DataManager.h"

#include <stdexcept>
#include <string>

#include "core/NotFoundKeyException.h"
#include "core/Res.h"
#include "core/TextList.h"

namespace Vexel {
namespace {

// Returns the first match in table order, so a duplicate key further down is never seen. The
// result refers into rows, which must outlive it: never pass a temporary vector. Callers build the
// message before the scan, so its cost is paid on successful lookups too.
template <class Row, class Matches>
const Row& FirstOrThrow(const std::vector<Row>& rows, Matches matches, const std::string& message) {
    for (const Row& row : rows)
        if (matches(row)) return row;
    throw NotFoundKeyException(message);
}

// Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on "'" + std::to_string(...) when optimising.
std::string Quoted(int key) {
    std::string text = "'";
    text += std::to_string(key);
    text += "'";
    return text;
}

}  // namespace

const std::vector<AppointmentTask>& DataManager::GetAppointmentTasks(int group) const {
    const std::vector<AppointmentTask>* rows = appointment_.Find(group);
    if (rows == nullptr)
        throw NotFoundKeyException(Quoted(group) + " not find in <b><color=#d42517>AppointmentTask.json</color></b>");
    return *rows;
}

const Customer& DataManager::GetCustomer(int group) const {
    return FirstOrThrow(
        customers_, [&](const Customer& row) { return row.Group == group; },
        Quoted(group) + " not find in Customer.json");
}

const Advertise& DataManager::GetAdvertise(int lv) const {
    return FirstOrThrow(
        advertises_, [&](const Advertise& row) { return row.Level == lv; }, Quoted(lv) + " not find in Advertise.json");
}

const DailyTasks& DataManager::GetDailyTasks(int id) const {
    return FirstOrThrow(
        dailyTasks_, [&](const DailyTasks& row) { return row.ID == id; }, Quoted(id) + " not find in DailyTasks.json");
}

const MainTask& DataManager::GetMainTask(int id) const {
    return FirstOrThrow(
        mainTasks_, [&](const MainTask& row) { return row.ID == id; }, Quoted(id) + " not find in MainTask.json");
}

const Advertising& DataManager::GetAdvertising(int group, int lv) const {
    // Stands in for the rows of an unknown group, so that case ends in the same exception as a
    // missing level. It is static because FirstOrThrow's result is a reference into the vector it
    // was given.
    static const std::vector<Advertising> none;
    const std::vector<Advertising>* rows = advertisings_.Find(group);
    return FirstOrThrow(
        rows != nullptr ? *rows : none, [&](const Advertising& row) { return row.Level == lv; },
        Quoted(lv) + " not find in advertising.json");
}

const UnlockFunc& DataManager::GetUnlockFunc(int id) const {
    return FirstOrThrow(
        unlockFuncs_, [&](const UnlockFunc& row) { return row.ID == id; },
        "ID " + std::to_string(id) + " not found in UnLockFunc.json");
}

const Letter& DataManager::GetLetter(int id) const {
    return FirstOrThrow(
        letters_, [&](const Letter& row) { return row.ID == id; },
        "ID:" + std::to_string(id) + " not found in Letter.json");
}

const Perfume& DataManager::GetPerfume(int id) const {
    return FirstOrThrow(
        perfumeDatas_, [&](const Perfume& row) { return row.ID == id; },
        "ID:" + std::to_string(id) + " not found in Prefume.json");
}

const Spices& DataManager::GetSpices(int id) const {
    return FirstOrThrow(
        spicesDatas_, [&](const Spices& row) { return row.ID == id; },
        "ID: " + std::to_string(id) + "not found in Spices.json");
}

const Sachet& DataManager::GetSachetBy(int lv) const {
    return FirstOrThrow(
        sachets_, [&](const Sachet& row) { return row.Level == lv; }, "The Sachet has not lv: " + std::to_string(lv));
}

const Product& DataManager::GetProduct(int group, int lv) const {
    // Products of groups 1001 to 1999 are looked up at level -1 whatever level the caller asks
    // for: group 1500 with lv 3 searches for level -1, while group 2000 with lv 3 searches for
    // level 3. The error message shows the level searched, not the one requested.
    const int level = group >= 1001 && group <= 1999 ? -1 : lv;
    return FirstOrThrow(
        productDatas_, [&](const Product& row) { return row.Group == group && row.Level == level; },
        "group " + std::to_string(group) + " lv " + std::to_string(level) + " not find in Product.json");
}

const std::array<std::string, 3>& DataManager::GetBulletBubble(int set) const {
    auto found = bulletBubbles_.find(set);
    if (found == bulletBubbles_.end()) throw NotFoundKeyException(Quoted(set) + " not find in BulletBubble.json");
    return found->second;
}

int DataManager::GetSoundID(const std::string& key) const {
    return FirstOrThrow(
               sounds_, [&](const Sound& row) { return row.Key == key; }, "'" + key + "' not find in Sound.json")
        .ID;
}

std::shared_ptr<const platform::AudioClip> DataManager::GetSoundClip(const std::string& key) const {
    // Resolved before the holder is checked, so an unknown key throws even when there is no Res; a
    // known key without a Res gives null.
    const int id = GetSoundID(key);
    const Res* holder = Res::Instance();
    if (!holder) return nullptr;
    // The id is a position in AudioClips, valid from 0 to size - 1. The sign is tested before the
    // cast to the unsigned size_t.
    if (id < 0 || size_t(id) >= holder->AudioClips.size()) {
        throw NotFoundKeyException("sound '" + key + "' has id " + std::to_string(id) + " beyond the audio clips");
    }
    return holder->AudioClips[size_t(id)];
}

const std::string& DataManager::GetSoundPath(const std::string& key) const {
    return FirstOrThrow(
               sounds_, [&](const Sound& row) { return row.Key == key; }, "'" + key + "' not find in Sound.json")
        .Path;
}

const std::string& DataManager::GetResPath(const std::string& key) const {
    return FirstOrThrow(
               resource_, [&](const Resource& row) { return row.Key == key; },
               "'" + key + "' not find in Resource.json")
        .Path;
}

// Ids are searched across all groups, and the first match wins. Unlike GetAppointmentTasks, a miss
// is an ordinary result here, so callers must test for null.
const AppointmentTask* DataManager::GetAppointmentTask(int id) const {
    for (const auto& group : appointment_)
        for (const AppointmentTask& row : group.rows)
            if (row.ID == id) return &row;
    return nullptr;
}

std::vector<const Spices*> DataManager::GetSpicesBySachetLv(int lv) const {
    std::vector<const Spices*> found;
    for (const Spices& row : spicesDatas_)
        if (row.Level == lv) found.push_back(&row);
    return found;
}

std::vector<const DailyTasks*> DataManager::GetAllDailysExLast() const {
    std::vector<const DailyTasks*> pool;
    // Written as i + 1 < size because size() - 1 would wrap around on an empty table. With no row
    // or one row the pool is empty; with five rows it holds the first four.
    for (size_t i = 0; i + 1 < dailyTasks_.size(); ++i) pool.push_back(&dailyTasks_[i]);
    return pool;
}

std::vector<const DailyTasks*> DataManager::GetAllCanUseDailysExLast() const {
    const int loginDays = Need(services_.playerLoginDays, "login-day count")();
    std::vector<const DailyTasks*> pool = GetAllDailysExLast();
    // Drops rows marked -1 and rows whose day is still ahead: with 3 login days, a DayofNum of 3
    // stays and 4 goes. The last table row is already gone, whatever its day.
    std::erase_if(pool, [&](const DailyTasks* row) { return row->DayofNum == -1 || row->DayofNum > loginDays; });
    return pool;
}

// The index is a position in customers_, not a group, and at() throws std::out_of_range beyond the
// end. A claim of "12,3" returns {12, 3}; any other count of numbers throws.
std::array<int, 2> DataManager::UnlcokNeedAdorn(size_t index) const {
    // The claim is written "group,level", so it splits at the comma.
    const std::string& claim = customers_.at(index).UnlockAdorn;
    const std::vector<int> numbers = TextList::Ints(claim);
    if (numbers.size() != 2) throw std::invalid_argument("decoration claim \"" + claim + "\" is not \"group,level\"");
    return {numbers[0], numbers[1]};
}

const std::string& DataManager::GetNeedSpices(int id) const {
    return GetPerfume(id).SpicesID;
}

}  // namespace Vexel
