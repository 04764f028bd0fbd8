/*
 * Turns the game's notifications into sounds, achievement counts, quest progress, comment bubbles
 * and dialogs. OnStart subscribes and OnDestroy ends the subscription; in between, DataNotify
 * picks the reactions for each notice and leaves those that depend on tutorial state to
 * SpecialGuest and MuchJunk. The effects go through one ReactionTargets object, made on first use
 * unless UseTargets supplied it. Reactions run through React, so a failing one is logged and the
 * others still happen.
 */
#include "goals/DataExchangeCenter.h"

#include <any>
#include <exception>
#include <stdexcept>
#include <string>

#include "core/EnumNames.h"
#include "core/GameManager.h"
#include "core/config/Adorn.h"
#include "core/config/Employee.h"
#include "goals/ReactionTargets.h"
#include "platform/Handle.h"
#include "platform/Log.h"
#include "salon/AbstractGuest.h"
#include "salon/Tourist.h"
#include "world/Garbage.h"

namespace Vexel {
namespace {

// Raisers hand a scene object by pointer or by handle, and a configuration row by pointer.
template <class T>
T* BodyObject(const NotifyBody* body) {
    if (body == nullptr) return nullptr;
    // any_cast matches the exact stored type only and, given a pointer, returns null on a mismatch
    // instead of throwing, so both forms can be tried in turn.
    if (T* const* pointer = std::any_cast<T*>(&body->obj)) return *pointer;
    if (const auto* handle = std::any_cast<platform::Handle<T>>(&body->obj)) return handle->Get();
    return nullptr;
}

template <class Row>
const Row* BodyRow(const NotifyBody* body) {
    if (body == nullptr) return nullptr;
    // Only a pointer to a const row matches; a row stored as a plain non-const pointer is treated
    // as absent.
    const Row* const* row = std::any_cast<const Row*>(&body->obj);
    return row == nullptr ? nullptr : *row;
}

// A Tourist pointer inside the any does not match its base class, so the derived type needs its
// own attempt.
AbstractGuest* BodyGuest(const NotifyBody* body) {
    if (AbstractGuest* guest = BodyObject<AbstractGuest>(body)) return guest;
    return BodyObject<Tourist>(body);
}

// Meant for use inside React, which turns the exception into a log entry naming the reaction that
// lacked its object.
template <class T>
T& Needed(T* object, const char* what) {
    if (object == nullptr) throw std::invalid_argument(std::string("the notification carries no ") + what);
    return *object;
}

}  // namespace

// Defined here, where ReactionTargets is a complete type, as the deleter of its unique_ptr
// requires.
DataExchangeCenter::DataExchangeCenter() = default;
DataExchangeCenter::~DataExchangeCenter() = default;

void DataExchangeCenter::OnStart() {
    if (auto* game = GameManager::Instance()) {
        subscription_ =
            game->NotifyHandle.Subscribe([this](Notify id, const NotifyBody* body) { DataNotify(id, body); });
    }
}

// The subscribed lambda holds this object's pointer, so it must be dropped before the object goes.
void DataExchangeCenter::OnDestroy() { subscription_.Reset(); }

void DataExchangeCenter::UseTargets(std::unique_ptr<ReactionTargets> targets) { targets_ = std::move(targets); }

ReactionTargets& DataExchangeCenter::Targets() {
    // Made late so that UseTargets can supply other targets first; the default is then never
    // built.
    if (!targets_) targets_ = std::make_unique<ReactionTargets>(engine());
    return *targets_;
}

// Runs the reaction at once, so callers may capture locals by reference. Only exceptions derived
// from std::exception are caught.
void DataExchangeCenter::React(Notify notify, std::string_view what, const std::function<void()>& reaction) {
    try {
        reaction();
    } catch (const std::exception& failure) {
        platform::Log::Error("The reaction \"" + std::string(what) + "\" to " + NameOf(notify).value_or("?") +
                             " failed: " + failure.what());
    }
}

void DataExchangeCenter::DataNotify(Notify notify, const NotifyBody* value) {
    ReactionTargets& targets = Targets();
    // Each helper wraps its single effect in its own React: if the sound for Junk fails, the
    // achievement and the daily task still count.
    const auto sound = [&](const char* key) { React(notify, "sound", [&] { targets.PlaySound(key); }); };
    const auto achieve = [&](const char* group) {
        React(notify, "achievement", [&] { targets.UpdateAchieve(group); });
    };
    const auto daily = [&](int32_t type) {
        // These daily tasks pass -1 as the group; only the finished haircut passes a real one.
        React(notify, "daily task", [&] { targets.AddDailyTaskFinishValue(type, -1); });
    };
    const auto main = [&](TaskType type, int32_t v) {
        React(notify, "main quest", [&] { targets.AddMainTaskProgress(v, type); });
    };
    const auto comments = [&](int32_t group) { React(notify, "comments", [&] { targets.SpawnBubbleAdron(group); }); };
    const auto hideDialog = [&] { React(notify, "hide dialog", [&] { targets.HideDialog(); }); };

    switch (notify) {
        case Notify::Junk: sound("Rubbish"); achieve("700"); daily(1); break;
        case Notify::GetOutThief: daily(4); achieve("600"); hideDialog(); break;
        case Notify::GetOutBully: daily(3); achieve("900"); hideDialog(); break;
        case Notify::GetOutRich: achieve("800"); break;
        // The last argument is the comment group that SpecialGuest shows, different for each kind
        // of guest.
        case Notify::Thief: SpecialGuest(notify, value, 2); break;
        case Notify::Bully: SpecialGuest(notify, value, 3); break;
        case Notify::Rich: SpecialGuest(notify, value, 4); break;
        case Notify::Invest: comments(5); break;
        case Notify::MuchJunk: MuchJunk(value); break;
        case Notify::Promoter: SpecialGuest(notify, value, 7); break;
        case Notify::FinishPromo: comments(8); break;
        case Notify::FullTips: comments(10); break;
        case Notify::LookAD: achieve("1000"); daily(2); break;
        case Notify::ClickAdvertise: daily(6); achieve("1100"); break;
        case Notify::CutHairFinish:
            achieve("1200");
            daily(7);
            // Kept apart from the call above because it needs the guest: a notice without one
            // still counts daily task 7.
            React(notify, "daily task of the guest's group", [&] {
                targets.AddDailyTaskFinishValue(8, Needed(BodyGuest(value), "guest").groupId);
            });
            break;
        case Notify::UnlockCustomer: achieve("400"); break;
        case Notify::UnlockAdorn: {
            sound("putup");
            achieve("300");
            main(TaskType::A, 0);
            const Adorn* row = BodyRow<Adorn>(value);
            // Without a row the sound, achievement and quest have already counted; only the
            // dialogs and comments need its group.
            if (row == nullptr) break;
            React(notify, "unlock dialogs", [&] { targets.AdornUnlocked(row->Group); });
            AdornComments(notify, row->Group);
            break;
        }
        case Notify::UpgradeAdorn:
            main(TaskType::A, 0);
            if (const Adorn* row = BodyRow<Adorn>(value)) AdornComments(notify, row->Group);
            break;
        case Notify::UnlockEmpolyee:
            // A missing row skips just the camera move; the quest progresses either way.
            if (const Employee* row = BodyRow<Employee>(value))
                React(notify, "camera", [&] { targets.FocusEmployee(row->Group); });
            main(TaskType::D, 0);
            break;
        case Notify::UpgradeEmpolyee: main(TaskType::D, 0); break;
        case Notify::UnlockHair:
            main(TaskType::B, 0);
            achieve("500");
            comments(29);
            // The toast is delayed, so it runs outside this call and ShowTips wraps itself in
            // React again.
            Invoke("ShowTips", ShowTipsDelay, [this] { ShowTips(); });
            break;
        case Notify::UpgradeHair: main(TaskType::B, 0); break;
        case Notify::TherapeuticCentre:
        case Notify::PerfumeResearchCentre: main(TaskType::G, 1); break;
        case Notify::TrainComing: achieve("1700"); break;
        // Listed without a reaction, so these notices are accepted and do nothing.
        case Notify::JinLao:
        case Notify::CutHair:
        case Notify::Letter:
        case Notify::PostMan:
        case Notify::Hongxing: break;
    }
}

// A guest that comes while a tutorial holds the dialogs keeps its group's
// first-sighting flag, so the next guest of the group is introduced once the tutorial is over.
void DataExchangeCenter::SpecialGuest(Notify notify, const NotifyBody* value, int32_t comments) {
    ReactionTargets& targets = Targets();
    // Lives outside the reaction because the comments depend on it. If the reaction throws before
    // setting it, for instance, it stays false and the comments still appear.
    bool held = false;
    React(notify, "first sighting", [&] {
        held = DialogsHeld();
        if (held) return;
        AbstractGuest& guest = Needed(BodyGuest(value), "guest");
        if (targets.GetCustomerGuideFirst(guest.groupId)) targets.FirstSighting(guest, notify);
    });
    if (!held) React(notify, "comments", [&] { targets.SpawnBubbleAdron(comments); });
}

void DataExchangeCenter::MuchJunk(const NotifyBody* value) {
    ReactionTargets& targets = Targets();
    React(Notify::MuchJunk, "junk", [&] {
        // The order decides: held dialogs mark the junk guide finished without showing it,
        // otherwise an unfinished guide runs the tutorial, and only after that does the amount of
        // litter start or stop the comments.
        if (DialogsHeld()) {
            targets.SetFinishJunkGuide();
        } else if (!targets.GetFinishJunkGuide()) {
            targets.JunkTutorial(Needed(BodyObject<Garbage>(value), "garbage piece"));
        } else if (targets.GarbageCount() >= 2) {
            // A set handle means the routine is already running, so repeated notices do not start
            // a second one.
            if (!garbageBubble_) garbageBubble_ = StartRoutine(GarbageBubble());
        } else if (garbageBubble_) {
            StopRoutine(garbageBubble_);
            // Cleared after stopping, or the next pile of litter would find a set handle and start
            // no comments.
            garbageBubble_ = {};
        }
    });
}

bool DataExchangeCenter::DialogsHeld() {
    return Targets().GetUnlockTherapeuticCentre() && Targets().TutorialRunning();
}

void DataExchangeCenter::AdornComments(Notify notify, int32_t group) {
    // Groups 3401 to 4000 get no comments, and those up to 600 share one set: 250 asks for 600,
    // while 601 asks for 601 and 4001 for 4001.
    if (group >= 3401 && group <= 4000) return;
    const int32_t comments = group <= 600 ? 600 : group;
    React(notify, "comments", [&] { Targets().SpawnBubbleAdron(comments); });
}

// The comments go on while litter lies about; the routine ends itself once at most one piece is
// left, however the others went (a tap or the cleaner), so no comment outlives the junk.
platform::Routine DataExchangeCenter::GarbageBubble() {
    // The first comment comes at once, and the litter is counted again after each wait.
    while (Targets().GarbageCount() >= 2) {
        React(Notify::MuchJunk, "comments", [this] { Targets().SpawnBubbleAdron(6); });
        co_await platform::WaitSeconds{GarbageBubbleSeconds};
    }
    // The routine clears its own handle on ending, so MuchJunk can start a new one later.
    garbageBubble_ = {};
}

void DataExchangeCenter::ShowTips() {
    React(Notify::UnlockHair, "toast", [this] { Targets().ShowTips("key_faxingjiesuo"); });
}

}  // namespace Vexel
