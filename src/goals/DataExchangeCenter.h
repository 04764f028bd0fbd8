#pragma once
#include "core/Notify.h"
#include "core/NotifyBody.h"
#include "platform/Component.h"
#include "platform/Event.h"

namespace Vexel {

// The reaction table that turns notifications into goal progress, sounds, comments and
// first-sighting dialogs. It listens from its first frame until it is destroyed.
class DataExchangeCenter : public platform::Component {
public:
    void OnStart() override;
    void OnDestroy() override { subscription_.Reset(); }

    void DataNotify(Notify id, const NotifyBody* body);
    bool Listening() const { return subscription_.Active(); }

private:
    platform::Subscription subscription_;
};

}  // namespace Vexel
