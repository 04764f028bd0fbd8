#pragma once
#include <string>
#include <vector>

#include "core/Bean.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Handle.h"
#include "salon/GuestQueue.h"
#include "salon/Service.h"
#include "salon/ServiceType.h"

namespace Vexel {

// A place in the salon where guests are served: a waiting line and its seats. It follows the
// saved levels of its seats and, every frame, hands the head of its line to an idle seat. The
// station kinds replace the hand-over with their own.
class Server : public platform::Component {
public:
    platform::Handle<GuestQueue> queue;
    std::vector<platform::Handle<Service>> services;
    ServiceType serviceType = ServiceType::NoContent;
    // While set, the plain hand-over does nothing.
    bool IsNoContentServer = true;

    virtual void SetLevel(Service& service, int level);
    virtual bool CanAcceptGuest();

    void InitServices();
    // An idle seat drawn at random; none when no seat is idle.
    Service* GetAvaliableService();
    bool IsServerOpened() const;
    GuestQueue* GetQueue() const { return queue.Get(); }
    void OnDataModifyHandler(Bean bean, const std::string& value);
    bool IsDataModifyRelated(Bean bean, const std::string& value) const;
    void OnServiceLevelUp(const std::string& serviceId, int level);

    void LoadFields(platform::FieldReader& fields) override;
    void OnStart() override { InitServices(); }
    void OnUpdate() override;
    void OnDestroy() override { dataModify_.Reset(); }

protected:
    // The head of the line and an idle seat for it, both or neither.
    struct HandOver {
        Service* seat = nullptr;
        Tourist* guest = nullptr;
    };
    HandOver TakeHead();

private:
    platform::Subscription dataModify_;
    std::vector<Service*> idle_;  // the draw's candidates, kept to spare a list every frame
};

}  // namespace Vexel
