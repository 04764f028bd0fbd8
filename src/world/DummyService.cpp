/*
 * Opens the adornment window for its groupId when tapped, provided SeatTap accepts the tap for
 * that group.
 */
#include "world/DummyService.h"

#include "platform/FieldReader.h"
#include "salon/SeatTap.h"

namespace Vexel {

void DummyService::LoadFields(platform::FieldReader& fields) { fields.Read("groupId", groupId); }

void DummyService::OnColliderRelease() {
    if (SeatTap::Accept(groupId)) SeatTap::OpenAdornInfo(groupId);
}

}  // namespace Vexel
