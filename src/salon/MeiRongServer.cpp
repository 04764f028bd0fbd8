/*
 * Plays out a facial on the first seat by switching the guest's pose, the worker's animation, the
 * bubble and the blanket together. GetServiceFunc builds the opening step and
 * GetCompleteServiceFunc the one that undoes it. Both capture handles and positions when built,
 * and skip whichever part is gone.
 */
#include "salon/MeiRongServer.h"

#include "platform/FieldReader.h"
#include "platform/GameObject.h"
#include "salon/Tourist.h"

namespace Vexel {

void MeiRongServer::LoadFields(platform::FieldReader& fields) {
    BeautyServer::LoadFields(fields);
    fields.ReadComponent("worker", worker);
}

Service* MeiRongServer::FirstSeat() const { return services.empty() ? nullptr : services.front().Get(); }

platform::SpriteRenderer* MeiRongServer::Blanket(const Service& seat) {
    // The blanket is the renderer at index 1; a seat with fewer than two has none, and callers
    // skip it.
    const auto& renderers = seat.GetSpriteRenderers();
    return renderers.size() > 1 ? renderers[1].Get() : nullptr;
}

void MeiRongServer::OnStart() {
    InitServices();
    if (Service* seat = FirstSeat())
        if (platform::SpriteRenderer* blanket = Blanket(*seat)) blanket->SetEnabled(false);
}

void MeiRongServer::SetLevel(Service& service, int level) {
    Server::SetLevel(service, level);
    Service* first = FirstSeat();
    if (!first) return;
    // Taken from the seat's state, so a level change in the middle of a treatment does not uncover
    // the guest.
    if (platform::SpriteRenderer* blanket = Blanket(*first))
        blanket->SetEnabled(first->GetServiceState() == ServiceState::Work);
    // The worker appears once the first seat has reached level 1.
    if (worker) worker->gameObject().SetActive(first->currentLevel > 0);
}

void MeiRongServer::invokeShowBlanket() {
    if (Service* seat = FirstSeat())
        if (platform::SpriteRenderer* blanket = Blanket(*seat)) blanket->SetEnabled(true);
}

std::function<void()> MeiRongServer::GetServiceFunc(Tourist& guest, Service& seat) {
    platform::Handle<MeiRongServer> self = *this;
    platform::Handle<Tourist> served = guest;
    const platform::Vec2 bed = seat.WorkerPoint();
    return [self, served, bed] {
        if (!self) return;
        if (self->bubble) self->bubble->Show();
        if (served) served->PlayMeiRong(bed);
        if (self->worker) self->worker->state().SetAnimation(0, "gongzuo", true);
        // The blanket follows 0.8 s after the guest is laid down. This delay has to stay shorter
        // than the treatment, or the blanket would return after the closing step had hidden it.
        self->Invoke("invokeShowBlanket", 0.8, [self] {
            if (self) self->invokeShowBlanket();
        });
    };
}

std::function<void()> MeiRongServer::GetCompleteServiceFunc(Tourist& guest, Service& seat) {
    platform::Handle<MeiRongServer> self = *this;
    platform::Handle<Tourist> served = guest;
    platform::Handle<Service> serving = seat;
    // The guest lies at the worker's point during the treatment and is put back at the guest's
    // point afterwards.
    const platform::Vec2 outside = seat.GuestPoint();
    return [self, served, serving, outside] {
        if (!self) return;
        if (self->bubble) self->bubble->EndShow();
        if (served) served->FinishMeiRong(outside);
        if (self->worker) self->worker->state().SetAnimation(0, "daiji", true);
        if (serving)
            if (platform::SpriteRenderer* blanket = Blanket(*serving)) blanket->SetEnabled(false);
    };
}

}  // namespace Vexel
