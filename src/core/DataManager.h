#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/config/Achieve.h"
#include "core/config/Adorn.h"
#include "core/config/Advertise.h"
#include "core/config/Advertising.h"
#include "core/config/AppointmentTask.h"
#include "core/config/BulletBubble.h"
#include "core/config/Customer.h"
#include "core/config/DailyTasks.h"
#include "core/config/Employee.h"
#include "core/config/EmployeeBubble.h"
#include "core/config/GroupedTable.h"
#include "core/config/Hair.h"
#include "core/config/Language.h"
#include "core/config/Letter.h"
#include "core/config/MainTask.h"
#include "core/config/NPCBubble.h"
#include "core/config/Perfume.h"
#include "core/config/Product.h"
#include "core/config/Resource.h"
#include "core/config/Sachet.h"
#include "core/config/Sound.h"
#include "core/config/Spices.h"
#include "core/Utils.h"
#include "core/config/UnlockFunc.h"
#include "platform/DateTime.h"
#include "platform/Resources.h"

namespace Vexel {

// The configuration store: every table, loaded once at start-up and shared read-only. Rows are
// handed out by reference; a row or group that may be absent comes as a pointer, nullptr for none.
// Lookups by key throw NotFoundKeyException naming the key and the table.
class DataManager {
public:
    // Reads a packaged text resource by path ("Datas/Adorn", no extension); none when missing.
    using TextLoader = std::function<std::optional<std::string>(const std::string& path)>;

    // What a few lookups need from the rest of the game; the engine and the player-state store
    // plug them in once they exist. Using a lookup whose service is missing is a wiring error.
    struct Services {
        // The shared random source: a uniform whole number in [minInclusive, maxExclusive).
        std::function<int(int minInclusive, int maxExclusive)> randomRange;
        // A uniform real in [min, max], both ends possible.
        std::function<float(float min, float max)> randomRangeReal;
        // The interface language as a platform language number.
        std::function<int()> interfaceLanguage;
        // The number of days the player has logged in on.
        std::function<int()> playerLoginDays;
    };

    // Publishes itself as the instance, then loads the 22 tables in their fixed order. A missing
    // table throws NotFoundFilesException, a malformed one TableFormatException.
    explicit DataManager(TextLoader loadText);
    ~DataManager();
    DataManager(const DataManager&) = delete;
    DataManager& operator=(const DataManager&) = delete;

    // The store built last; throws std::logic_error before any is built.
    static DataManager& Instance();
    static bool HasInstance() { return instance_ != nullptr; }

    void SetServices(Services services) { services_ = std::move(services); }

    // Whole tables.
    const std::vector<Language>& Languages() const { return languages_; }
    const GroupedTable<Adorn>& GetAllAdorns() const { return adorns_; }
    const GroupedTable<Hair>& GetAllHairs() const { return hairs_; }
    const GroupedTable<Employee>& GetAllEmployees() const { return employees_; }
    const GroupedTable<Achieve>& GetAllAchieve() const { return achieves_; }
    const GroupedTable<Advertising>& GetAllAdvertisings() const { return advertisings_; }
    const GroupedTable<AppointmentTask>& GetAllAppointmentTask() const { return appointment_; }
    const std::vector<Achieve>& GetAchieves() const { return achieveLists_; }
    const std::vector<Customer>& GetAllCustomer() const { return customers_; }
    const std::vector<Advertise>& GetAllAdvertise() const { return advertises_; }
    const std::vector<DailyTasks>& GetAllDailys() const { return dailyTasks_; }
    const std::vector<MainTask>& GetAllMainTasks() const { return mainTasks_; }
    const std::vector<Product>& GetAllProducts() const { return productDatas_; }
    const std::vector<Letter>& GetAllLetter() const { return letters_; }
    const std::vector<Perfume>& GetAllPerfumes() const { return perfumeDatas_; }
    const std::vector<Spices>& GetAllSpices() const { return spicesDatas_; }
    const std::vector<Sachet>& GetAllSachets() const { return sachets_; }
    const std::vector<NPCBubble>& GetGuestBubbles() const { return npcBubbles_; }
    const std::vector<EmployeeBubble>& GetEmployeeBubbles() const { return employeeBubbles_; }

    // The rows of a group in file order; nullptr when the group has none.
    const std::vector<Adorn>* GetAdorns(int group) const { return adorns_.Find(group); }
    const std::vector<Hair>* GetHairs(int group) const { return hairs_.Find(group); }
    const std::vector<Employee>* GetEmployees(int group) const { return employees_.Find(group); }
    const std::vector<Achieve>* GetAchieves(int group) const { return achieves_.Find(group); }
    const std::vector<Achieve>* GetAchieves(const std::string& group) const { return achieves_.Find(group); }
    const std::vector<Advertising>* GetAdvertisingList(int group) const { return advertisings_.Find(group); }
    // Unlike the other groups, a missing one throws.
    const std::vector<AppointmentTask>& GetAppointmentTasks(int group) const;

    // Element `lv` of the group's rows; nullptr when the group has none or `lv` is outside them.
    const Adorn* GetAdorn(int group, int lv) const { return adorns_.At(group, lv); }
    const Hair* GetHair(int group, int lv) const { return hairs_.At(group, lv); }
    const Employee* GetEmployee(int group, int lv) const { return employees_.At(group, lv); }
    const Achieve* GetAchieve(int group, int index) const { return achieves_.At(group, index); }

    // The first row in file order with the key; throws NotFoundKeyException when none has it.
    const Customer& GetCustomer(int group) const;
    const Advertise& GetAdvertise(int lv) const;
    const DailyTasks& GetDailyTasks(int id) const;
    const MainTask& GetMainTask(int id) const;
    const Advertising& GetAdvertising(int group, int lv) const;
    const UnlockFunc& GetUnlockFunc(int id) const;
    const Letter& GetLetter(int id) const;
    const Perfume& GetPerfume(int id) const;
    const Spices& GetSpices(int id) const;
    const Sachet& GetSachetBy(int lv) const;
    // Special items (groups 1001 to 1999) have no levels: they are always looked up at level -1.
    const Product& GetProduct(int group, int lv) const;
    const std::array<std::string, 3>& GetBulletBubble(int set) const;
    int GetSoundID(const std::string& key) const;
    // The clip of a sound key from the shared resource holder (none before the holder exists).
    std::shared_ptr<const platform::AudioClip> GetSoundClip(const std::string& key) const;
    const std::string& GetSoundPath(const std::string& key) const;
    const std::string& GetResPath(const std::string& key) const;
    // The packaged resource at the path the Resource table gives the key, as T (a picture, a
    // sound, a template, a text); none when nothing is there. A key the table lacks fails as
    // GetResPath.
    template <class T>
    auto GetRes(const std::string& key) const {
        return Utils::GetRes<T>(GetResPath(key));
    }

    // nullptr when no appointment has the id.
    const AppointmentTask* GetAppointmentTask(int id) const;
    std::vector<const Spices*> GetSpicesBySachetLv(int lv) const;
    // Today's daily-task pool: every row but the completion task that the login days allow.
    std::vector<const DailyTasks*> GetAllCanUseDailysExLast() const;
    std::vector<const DailyTasks*> GetAllDailysExLast() const;
    // The two numbers of the "group,level" decoration claim of the Customer row at `index`.
    std::array<int, 2> UnlcokNeedAdorn(size_t index) const;
    const std::string& GetNeedSpices(int id) const;

    // The text of a key in the interface language; the key itself when it has no row.
    std::string GetLanguageTxt(const std::string& key) const;
    std::string GetLanguageTxt(const std::string& key, int language) const;
    // The skill text of the Customer row at `index`, filled with the parts of its SkillVal.
    std::string GetCustomerSkillDesc(size_t index) const;
    // The comment set of a group: its own set when the BulletBubble table names one, else the
    // group number itself; -1 for group -1.
    int GetBulletBubbleOdds(int group) const;

    // Random draws.
    // One of the set's three comment keys, each equally likely.
    std::string GetBulletBubbleStr(int set) const;
    // Whole minutes until a special guest of the customer group is due, from its SkillVal range.
    int SpecialCustomerShowTime(int group) const;
    // Hours of the postman's trip at his level; -1 for a group that is not a postman.
    float GetSalesmanTime(int group, int lv) const;

    // Weighted rolls over the table weights (PrayOdd and Odd are percentages; a row weighs its
    // percentage x 100, rounded). `odd` is a roll from 0 to 9999; a row is taken when the roll left
    // after the rows before it is below its weight.
    // The wishing-pool prize; none when the roll passes every row.
    const Product* GetProduct(int odd) const;
    // One spice-shop offer; the first row when the roll passes every row.
    const Spices& GetSpicesOdd(int odd) const;
    // The group's appointments that are not taken and whose prestige the player has.
    std::vector<const AppointmentTask*> GetIdleAppointmentTasks(int group) const;
    // The appointment offered to a guest of the group who sits down, at most one per group every
    // 600 s; none when no row passes its odds or the group is still waiting.
    const AppointmentTask* PickAppointmentTask(int group);
    // The bids of an auction of a perfume (type 0) or a spice (type 1): distinct prices in
    // ascending order and the highest of them.
    std::pair<std::vector<int>, int> GetRandomPrice(int id, int type) const;
    // The perfume whose recipe is exactly the text "a,b,c"; perfume 48 when none is.
    const Perfume& GetPerfumeFromSpices(const std::string& spices) const;

    // When each customer group was last offered an appointment; for this run only.
    std::unordered_map<int, platform::DateTime> AppointmentTaskRecords;

private:
    template <class Row>
    std::vector<Row> ReadTable() const;
    void LoadBulletBubble();
    void IndexLanguages();
    // The service, or std::logic_error naming it when it was never plugged in.
    template <class Service>
    static const Service& Need(const Service& service, const char* name) {
        if (!service) throw std::logic_error(std::string("DataManager: no ") + name + " is plugged in");
        return service;
    }

    static DataManager* instance_;

    TextLoader loadText_;
    Services services_;

    std::vector<Language> languages_;
    std::unordered_map<std::string, size_t> languageIndex_;  // key -> its first row
    std::vector<Sound> sounds_;
    std::vector<Resource> resource_;
    GroupedTable<Adorn> adorns_;
    GroupedTable<Hair> hairs_;
    std::vector<Customer> customers_;
    std::vector<Advertise> advertises_;
    GroupedTable<Employee> employees_;
    GroupedTable<Achieve> achieves_;
    std::vector<Achieve> achieveLists_;
    std::vector<DailyTasks> dailyTasks_;
    std::vector<MainTask> mainTasks_;
    std::unordered_map<int, std::array<std::string, 3>> bulletBubbles_;
    std::vector<BulletBubble> bulletBubbleList_;
    std::vector<NPCBubble> npcBubbles_;
    std::vector<EmployeeBubble> employeeBubbles_;
    GroupedTable<Advertising> advertisings_;
    GroupedTable<AppointmentTask> appointment_;
    std::vector<Product> productDatas_;
    std::vector<UnlockFunc> unlockFuncs_;
    std::vector<Letter> letters_;
    std::vector<Perfume> perfumeDatas_;
    std::vector<Spices> spicesDatas_;
    std::vector<Sachet> sachets_;
};

}  // namespace Vexel
