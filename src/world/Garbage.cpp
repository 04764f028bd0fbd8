/*
 * Runs one piece of litter from its set-up until a tap hands it back to its manager. InitGrabage
 * ties the piece to that manager and picks its look, then OnStart begins a loop that looks for a
 * queueing guest to scare. A tap goes through RecycleGarbage, which sets isCollected and destroys
 * the object.
 */
#include "world/Garbage.h"

#include "core/CollectionExtensions.h"
#include "core/GameEvents.h"
#include "core/Tools.h"
#include "core/links/TutorialLink.h"
#include "platform/FieldReader.h"
#include "platform/GameObject.h"
#include "platform/RunStats.h"
#include "platform/Transform.h"
#include "salon/Tourist.h"
#include "salon/TouristsManager.h"
#include "world/DialogManager.h"
#include "world/GarbageManager.h"

namespace Vexel {

void Garbage::LoadFields(platform::FieldReader& fields) {
    fields.ReadSprites("sprites", sprites);
    fields.ReadComponent("render", render);
}

void Garbage::InitGrabage(GarbageManager& mgr) {
    garbageMgr = mgr;
    transform().SetParent(&mgr.transform(), true);
    currentSprite = CollectionExtensions::Random(sprites);
    if (render && currentSprite) render->sprite = currentSprite;
}

void Garbage::OnStart() { StartRoutine(notifyNearByGuest()); }

platform::Routine Garbage::notifyNearByGuest() {
    while (true) {
        co_await platform::WaitSeconds{2};
        ScareOneGuest();
    }
}

void Garbage::ScareOneGuest() {
    TouristsManager* guests = TouristsManager::Instance();
    if (!guests) return;
    // Candidates who stand in no line are passed over, and the return below ends the search at the
    // first one who does, so a call scares one guest at most.
    for (Tourist* guest : guests->FindVicinalTourist(transform(), ScareRadius, ScareCandidates)) {
        GuestQueue* line = guest->currentQueue.Get();
        if (!line) continue;
        line->RemoveItem(*guest);
        guests->GuestAccelerateLeave(*guest);
        if (DialogManager* speech = DialogManager::Instance()) speech->ExactDialogTrigger(guest->transform(), 7);
        platform::RunStats::Count(engine(), "guestsScared");
        return;
    }
}

void Garbage::OnColliderRelease() {
    // RecycleGarbage sets isCollected, so a tap that still arrives after collection neither
    // recycles nor notifies again.
    if (Tools::IsPointerOverUI() || isCollected) return;
    if (garbageMgr) garbageMgr->RecycleGarbage(*this);
    GameEvents::Notification(Notify::Junk, NotifyBody("Grabage", platform::Handle<Garbage>(*this)));
    // Only the player's own tap closes the litter hint; the cleaner's sweep leaves other hints be.
    TutorialLink::Get().HideDialog();
}

}  // namespace Vexel
