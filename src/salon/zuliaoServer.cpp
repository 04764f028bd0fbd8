#include "salon/zuliaoServer.h"

#include "platform/FieldReader.h"
#include "platform/GameObject.h"
#include "salon/Tourist.h"

namespace Vexel {

void zuliaoServer::LoadFields(platform::FieldReader& fields) {
    BeautyServer::LoadFields(fields);
    fields.ReadComponent("worker", worker);
}

void zuliaoServer::SetLevel(Service& service, int level) {
    Server::SetLevel(service, level);
    if (worker && !services.empty() && services.front())
        worker->gameObject().SetActive(services.front()->currentLevel > 0);
}

std::function<void()> zuliaoServer::GetServiceFunc(Tourist& guest, Service&) {
    platform::Handle<ServerBubble> busy = bubble;
    platform::Handle<platform::SkeletonAnimation> therapist = worker;
    platform::Handle<Tourist> served = guest;
    return [busy, therapist, served] {
        if (busy) busy->Show();
        if (served) served->PlayZuliao();
        if (therapist) therapist->state().SetAnimation(0, "gongzuo", true);
    };
}

std::function<void()> zuliaoServer::GetCompleteServiceFunc(Tourist& guest, Service&) {
    platform::Handle<ServerBubble> busy = bubble;
    platform::Handle<platform::SkeletonAnimation> therapist = worker;
    platform::Handle<Tourist> served = guest;
    return [busy, therapist, served] {
        if (busy) busy->EndShow();
        if (served) served->AutoIdlWalk();
        if (therapist) therapist->state().SetAnimation(0, "daiji", true);
    };
}

}  // namespace Vexel
