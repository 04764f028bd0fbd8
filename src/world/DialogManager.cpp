/*
 * Chooses speech lines and manages the bubbles that show them. Triggers and two endless routines
 * draw a random row matching a group and a condition, most of them also roll its chance, and a
 * resulting line goes to Create. Create removes the speaker's open bubble before it adds a new one
 * to the shared list. Bubbles leave that list through RemoveDialogBox, whether they are replaced
 * or their own timer closes them.
 */
#include "world/DialogManager.h"

#include <algorithm>

#include "core/CollectionExtensions.h"
#include "core/DataManager.h"
#include "platform/Engine.h"
#include "platform/FieldReader.h"
#include "platform/GameObject.h"
#include "platform/RunStats.h"
#include "platform/Transform.h"
#include "salon/GameContext.h"
#include "salon/SpineCharacter.h"
#include "salon/Tourist.h"
#include "salon/TouristsManager.h"
#include "world/DialogBox.h"

namespace Vexel {

namespace {

constexpr float EmployeeSeconds = 2;
constexpr float ExactSeconds = 4;
constexpr float GuestSeconds = 1.5f;
constexpr float QueueSeconds = 4;

// One row of the speaker's group and situation, drawn uniformly; none when no row matches.
template <class Row>
const Row* DrawRow(const std::vector<Row>& rows, int group, int condition) {
    // Pointers into the caller's table are collected, so the drawn row stays valid only as long as
    // that table does.
    std::vector<const Row*> matching;
    for (const Row& row : rows)
        if (row.Group == group && row.Odds == condition) matching.push_back(&row);
    return CollectionExtensions::Random(matching);
}

// The line in the player's language; a line that is no text key shows as it is written.
std::string LineOf(const std::string& dialog) { return DataManager::Instance().GetLanguageTxt(dialog); }

template <class Row>
std::optional<std::string> RolledLine(platform::RandomSource& random, const Row* row) {
    // The row speaks when the roll does not exceed its Probability: with 30, a roll of 12 or 30
    // speaks and 45 stays silent. With 100 it always speaks.
    if (!row || random.Range(0, 100) > row->Probability) return std::nullopt;
    return LineOf(row->Dialog);
}

}  // namespace

void DialogManager::LoadFields(platform::FieldReader& fields) {
    fields.ReadPrefab("dialogPrfab", dialogPrfab);
    fields.Read("barberQueueDialogMinInterval", barberQueueDialogMinInterval);
    fields.Read("barberQueueDialogMaxInterval", barberQueueDialogMaxInterval);
}

void DialogManager::OnCreate() {
    instance_ = this;
    // The list is static and outlives a manager, so each new one starts it empty.
    aliveDialogBox.clear();
}

void DialogManager::OnStart() {
    StartRoutine(BarberQueueDialogRoutine());
    StartRoutine(BarberServiceDialogRoutine());
}

void DialogManager::OnDestroy() {
    // Only the registered manager clears the pointer; if a newer one has taken over, its
    // registration stays.
    if (instance_.Get() == this) instance_.Reset();
    aliveDialogBox.clear();
}

std::optional<std::string> DialogManager::TryGuestDialog(int characterId, int condition) {
    return RolledLine(engine().random(), DrawRow(DataManager::Instance().GetGuestBubbles(), characterId, condition));
}

std::optional<std::string> DialogManager::GetGuestDialog(int characterId, int condition) {
    // Same draw as TryGuestDialog but without the chance roll, so a matching row always gives its
    // line.
    const NPCBubble* row = DrawRow(DataManager::Instance().GetGuestBubbles(), characterId, condition);
    if (!row) return std::nullopt;
    return LineOf(row->Dialog);
}

std::optional<std::string> DialogManager::TryEmployeeDialog(int groupId, int condition) {
    return RolledLine(engine().random(), DrawRow(DataManager::Instance().GetEmployeeBubbles(), groupId, condition));
}

void DialogManager::Create(platform::Transform& tran, const std::string& content, float duration) {
    const platform::GameObject* speaker = &tran.gameObject();
    // Walks a copy of the list, because RemoveDialogBox erases from the original and would
    // invalidate the iteration.
    for (const auto& open : std::vector(aliveDialogBox))
        if (open && open->follow.Get() == speaker) RemoveDialogBox(*open);
    // Checked after the removal, so the speaker's old bubble goes even when there is no template
    // for a new one.
    if (!dialogPrfab) return;
    const GameContext* context = GameContext::Ctx();
    // Without a game context the bubble is created with no parent panel.
    platform::GameObject* panel = context ? context->sceneUIPanel.Get() : nullptr;
    auto* bubble = engine().Instantiate(*dialogPrfab, panel).GetComponent<DialogBox>();
    if (!bubble) throw std::logic_error("the speech bubble template has no DialogBox");
    // Starts the bubble's timer, which later calls back into RemoveDialogBox.
    bubble->InitDialog(tran, content, duration);
    aliveDialogBox.emplace_back(bubble);
    platform::RunStats::Count(engine(), "speechBubbles");
}

void DialogManager::RemoveDialogBox(DialogBox& d) {
    // Also sweeps out handles whose bubbles no longer exist.
    std::erase_if(aliveDialogBox, [&](const platform::Handle<DialogBox>& open) { return !open || open == &d; });
    // The method is static and has no manager at hand, so the bubble's own engine destroys it.
    d.engine().Destroy(d.gameObject());
}

void DialogManager::ShowOver(platform::Transform& speaker, const std::optional<std::string>& line, float duration) {
    if (line) Create(speaker, *line, duration);
}

void DialogManager::EmployeeDialogTrigger(platform::Transform& employeeTran, int groupId, int condition) {
    ShowOver(employeeTran, TryEmployeeDialog(groupId, condition), EmployeeSeconds);
}

void DialogManager::ExactDialogTrigger(platform::Transform& origin, int condition) {
    // Group -1 is the one used for every guest line requested in this class; this trigger skips
    // the chance roll.
    ShowOver(origin, GetGuestDialog(-1, condition), ExactSeconds);
}

void DialogManager::BarberServiceCompleteTrigger(Tourist& t) {
    ShowOver(t.transform(), TryGuestDialog(-1, 2), GuestSeconds);
}

void DialogManager::UniversialVicinalDialogTrigger(platform::Transform& origin, float radius, int max, int condition) {
    const TouristsManager* guests = TouristsManager::Instance();
    if (!guests) return;
    // Both checks below end the whole loop instead of skipping one guest. If the second of three
    // guests draws no line, only the first gets a bubble and the third is not tried.
    for (Tourist* guest : guests->FindVicinalTourist(origin, radius, max)) {
        const std::optional<std::string> line = TryGuestDialog(-1, condition);
        if (!line) return;
        const SpineCharacter* avatar = guest->character ? guest->character->avatar.Get() : nullptr;
        // A guest without a character or avatar passes this check and still speaks.
        if (avatar && !avatar->autoSwitchIdleWalk) return;
        Create(guest->transform(), *line, GuestSeconds);
    }
}

Tourist* DialogManager::RandomQueuedBarberGuest() {
    const GameContext* context = GameContext::Ctx();
    const Server* barber = context ? context->barberServer.Get() : nullptr;
    if (!barber || !barber->queue) return nullptr;
    // The queue's members are not necessarily Tourists; another kind of member turns into null
    // here, and the queue routine then shows nothing this round.
    return dynamic_cast<Tourist*>(CollectionExtensions::Random(barber->queue->GetInnerQueue()));
}

Tourist* DialogManager::RandomGuestInBarberChair() {
    const GameContext* context = GameContext::Ctx();
    const Server* barber = context ? context->barberServer.Get() : nullptr;
    if (!barber) return nullptr;
    // Only seats whose service is in the Work state count, so a guest who has sat down but is not
    // being worked on is left out.
    std::vector<Tourist*> served;
    for (const auto& seat : barber->services)
        if (seat && seat->currentGuest && seat->GetServiceState() == ServiceState::Work)
            served.push_back(seat->currentGuest.Get());
    return CollectionExtensions::Random(served);
}

platform::Routine DialogManager::BarberQueueDialogRoutine() {
    while (true) {
        // The wait is drawn anew each round, by default between 1 and 5 seconds.
        co_await platform::WaitSeconds{
            engine().random().Range(barberQueueDialogMinInterval, barberQueueDialogMaxInterval)};
        // The line is drawn before its speaker, so an empty line still uses up the draw.
        if (const std::optional<std::string> line = TryGuestDialog(-1, 0))
            if (Tourist* guest = RandomQueuedBarberGuest()) Create(guest->transform(), *line, QueueSeconds);
    }
}

platform::Routine DialogManager::BarberServiceDialogRoutine() {
    while (true) {
        // Rolls once a second, so the Probability of the condition 1 rows sets how often seated
        // guests chatter.
        co_await platform::WaitSeconds{1};
        if (const std::optional<std::string> line = TryGuestDialog(-1, 1))
            if (Tourist* guest = RandomGuestInBarberChair()) Create(guest->transform(), *line, GuestSeconds);
    }
}

}  // namespace Vexel
